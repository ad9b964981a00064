/*
 * Copies a window's text through the ANSI calls into a string.
 */
#pragma once

#include <cstddef>
#include <string>

#include <windows.h>

namespace halvane {

// A control's whole text, "" for no control.
[[nodiscard]] inline std::string WindowText(HWND window) {
    if (window == nullptr) return {};
    const int length = GetWindowTextLengthA(window);
    // One char more for the null GetWindowTextA writes: "BMI" takes 4, and the resize below leaves
    // 3.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = GetWindowTextA(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

}  // namespace halvane
