#pragma once

#include <windows.h>

namespace halvane {

// A group box draws only its frame and caption. The window clips its children, so the inside of a
// box is painted by nobody unless the box erases it: this makes the box erase its inside with the
// brush its parent gives statics. The controls in the box lie above it and are clipped out.
void EraseGroupBoxInside(HWND box);

}  // namespace halvane
