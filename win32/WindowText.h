#pragma once

#include <cstddef>
#include <string>

#include <windows.h>

#include "Utf16.h"

namespace halvane {

// A control's whole text in UTF-8, "" for no control.
[[nodiscard]] inline std::string WindowText(HWND window) {
    if (window == nullptr) return {};
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return Utf8(text);
}

}  // namespace halvane
