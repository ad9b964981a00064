#pragma once

#include <windows.h>

namespace halvane {

// The keyboard side of the web link, a SS_NOTIFY static that the caller gives WS_TABSTOP: while it
// has the focus, Return, the keypad's Enter or Space sends the parent the same STN_CLICKED a mouse
// click sends, once per press however long the key is held (OpensLink), and a dotted focus
// rectangle lines its edge. Enter is the link's own, so the dialog navigation does not also treat
// it as the default button's.
//   Tab onto the link, Space -> one STN_CLICKED;   Enter held for 3 repeats -> one STN_CLICKED
void MakeKeyboardLink(HWND label);

}  // namespace halvane
