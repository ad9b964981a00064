#pragma once

#include <windows.h>

#include "CatchAndShow.h"
#include "ShowException.h"

namespace halvane {

// The window procedure of every window class of ours: finds the C++ object through GWLP_USERDATA
// and forwards to its HandleMessage. An exception never crosses the system's frames: it is shown
// here, and the message loop goes on.
template <class Derived>
class BaseWindow {
public:
    [[nodiscard]] HWND Window() const { return hwnd; }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        Derived* self = nullptr;
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            self = static_cast<Derived*>(create->lpCreateParams);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->hwnd = window;
        } else {
            self = reinterpret_cast<Derived*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        }
        if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);

        LRESULT result = 0;
        CatchAndShow([&] { result = self->HandleMessage(message, wParam, lParam); }, ShowException);
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            self->hwnd = nullptr;
        }
        return result;
    }

protected:
    BaseWindow() = default;
    ~BaseWindow() = default;

    HWND hwnd = nullptr;
};

}  // namespace halvane
