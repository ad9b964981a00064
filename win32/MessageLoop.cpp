/*
 * Offers each message to the main window's dialog navigation while that window exists, and
 * dispatches what it leaves until WM_QUIT.
 */
#include "MessageLoop.h"

namespace halvane {

int RunMessageLoop(HWND mainWindow) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsWindow(mainWindow) && IsDialogMessageW(mainWindow, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace halvane
