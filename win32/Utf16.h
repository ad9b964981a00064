#pragma once

#include <string>
#include <string_view>

namespace halvane {

// Every text of the window is UTF-8 in our code and UTF-16 where it meets Windows: the W functions
// show any letter whatever the ANSI code page, where the A ones turn "ł" into "?" on a Western one.
// Malformed input never fails: a bad sequence becomes the system's replacement (U+FFFD since
// Vista and under Wine; Windows XP leaves it out).
//   Utf16("kg")              -> L"kg"
//   Utf16("Wzrost: ż")       -> L"Wzrost: \u017C"
//   Utf16("\xF0\x9F\x98\x80") -> L"\xD83D\xDE00" (a surrogate pair)
//   Utf16("a\xFFz")          -> L"a\xFFFDz"
[[nodiscard]] std::wstring Utf16(std::string_view utf8);

//   Utf8(L"\u0142")  -> "\xC5\x82" ("ł")
//   Utf8(L"\xD800")  -> "\xEF\xBF\xBD" (a lone surrogate, U+FFFD)
[[nodiscard]] std::string Utf8(std::wstring_view utf16);

}  // namespace halvane
