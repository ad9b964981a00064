#pragma once

#include <windows.h>

namespace halvane {

// Runs the message loop until the main window is gone; Tab and the arrow keys move between the
// controls as in a dialog. Returns the code the window quit with.
int RunMessageLoop(HWND mainWindow);

}  // namespace halvane
