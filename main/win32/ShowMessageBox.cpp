/*
 * Shows UTF-8 text through the ANSI or the Unicode message box, after checking the bytes of both
 * text and caption.
 */
#include "ShowMessageBox.h"

#include <algorithm>
#include <string>

#include "Utf16.h"

namespace halvane {
namespace {

[[nodiscard]] bool IsPlainAscii(std::string_view text) {
    // Compared as unsigned: where char is signed, a byte such as 0xC3 would be negative and pass
    // as ASCII.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

MessageBoxPath MessageBoxPathFor(std::string_view text, std::string_view caption) {
    return IsPlainAscii(text) && IsPlainAscii(caption) ? MessageBoxPath::Ansi
                                                       : MessageBoxPath::Wide;
}

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
    if (MessageBoxPathFor(text, caption) == MessageBoxPath::Ansi) {
        // A string_view need not end in a null; these copies do, and they last until the call
        // returns.
        return MessageBoxA(owner, std::string(text).c_str(), std::string(caption).c_str(), type);
    }
    return MessageBoxW(owner, Utf16(text).c_str(), Utf16(caption).c_str(), type);
}

}  // namespace halvane
