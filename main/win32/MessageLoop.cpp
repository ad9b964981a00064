/*
 * Pumps the thread's messages until WM_QUIT, dialog keys first.
 */
#include "MessageLoop.h"

namespace halvane {

int RunMessageLoop(HWND mainWindow) {
    MSG message;
    // GetMessageA returns -1 on error, which ends the loop too.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsWindow(mainWindow) && IsDialogMessageA(mainWindow, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace halvane
