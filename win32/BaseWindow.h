#pragma once

#include <stdexcept>
#include <string>

#include <windows.h>

#include "CatchAndShow.h"
#include "ShowException.h"
#include "Translation.h"

namespace halvane {

// The window procedure of every window class of ours: finds the C++ object through GWLP_USERDATA
// and forwards to its HandleMessage. An exception never crosses the system's frames: it is shown
// here, and the message loop goes on.
template <class Derived>
class BaseWindow {
public:
    [[nodiscard]] HWND Window() const { return hwnd; }

    // Registers the window class Derived::kClassName with this window procedure, looking as
    // `look` says (its style, icon, cursor and background; the rest is filled in here). A class
    // that exists already, registered by an earlier window of its kind, is taken as it is; any
    // other failure throws std::runtime_error.
    static void RegisterWindowClass(HINSTANCE instance, WNDCLASSEXW look) {
        look.cbSize = sizeof look;
        look.lpfnWndProc = WindowProc;
        look.hInstance = instance;
        look.lpszClassName = Derived::kClassName;
        if (RegisterClassExW(&look) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
            // TRANSLATORS: shown when the program cannot start because the system refused it a
            // kind of window; "window class" is the system's term.
            throw std::runtime_error(std::string(Translatable("cannot register the window class")));
        }
    }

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

        // A window whose creation threw is not created: half its controls would be missing.
        LRESULT result = message == WM_CREATE ? -1 : message == WM_NCCREATE ? FALSE : 0;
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
