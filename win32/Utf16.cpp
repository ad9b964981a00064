/*
 * Converts text between UTF-8 and UTF-16 with two system calls each way: the first counts the
 * units needed, the second fills a string of that size. Empty input returns early, because the
 * system functions treat a length of zero as an error. A failed conversion gives an empty string.
 */
#include "Utf16.h"

#include <climits>

#include <windows.h>

namespace halvane {
namespace {

// The system's conversions count in int; no text of a window comes near that.
[[nodiscard]] int LengthOf(std::size_t size) {
    // Clamped because a plain cast could turn negative, and -1 tells the system to read up to a
    // terminator.
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

}  // namespace

std::wstring Utf16(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int length = LengthOf(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    const int written = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed);
    wide.resize(static_cast<std::size_t>(written > 0 ? written : 0));
    return wide;
}

std::string Utf8(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int length = LengthOf(utf16.size());
    const int needed =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return {};
    std::string narrow(static_cast<std::size_t>(needed), '\0');
    const int written = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, narrow.data(), needed,
                                            nullptr, nullptr);
    narrow.resize(static_cast<std::size_t>(written > 0 ? written : 0));
    return narrow;
}

}  // namespace halvane
