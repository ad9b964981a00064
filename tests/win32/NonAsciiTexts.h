#pragma once

#include <string_view>

// Texts beyond ASCII as the core hands them to a window (UTF-8) and as Windows must receive them
// (UTF-16), each UTF-16 written out by code unit so that it does not rest on the conversion under
// test.
namespace halvane::testing {

struct NonAsciiText {
    const char* name;
    std::string_view utf8;
    std::wstring_view utf16;
};

inline constexpr NonAsciiText kNonAsciiTexts[] = {
    {"Polish, every lower-case letter beyond ASCII", "Zażółć gęślą jaźń",
     L"Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144"},
    {"Polish capitals", "Waga: ĄĘŁŃÓŚŹŻ",
     L"Waga: \u0104\u0118\u0141\u0143\u00D3\u015A\u0179\u017B"},
    {"German umlauts and sharp s", "Größe über 1,80 m", L"Gr\u00F6\u00DFe \u00FCber 1,80 m"},
    // U+1F600 takes four bytes in UTF-8 and a surrogate pair in UTF-16.
    {"a character beyond the BMP", "BMI \xF0\x9F\x98\x80", L"BMI \xD83D\xDE00"},
};

}  // namespace halvane::testing
