#pragma once

#include <windows.h>

namespace halvane {

// Makes an edit control paste the way every one-line entry pastes (FirstLineOf): Ctrl+V,
// Shift+Insert and the context menu's Paste all come as WM_PASTE, which puts the clipboard text's
// first line in place of the selection, as an edit the user can undo, and within the control's
// text limit. A read-only control pastes nothing, and a clipboard without text changes nothing.
//   "72\r\n99" on the clipboard, all selected, Ctrl+V -> "72"
void PasteFirstLineOnly(HWND edit);

}  // namespace halvane
