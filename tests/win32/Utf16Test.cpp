/*
 * Converts tables of text pairs between UTF-8 and UTF-16 and compares the results exactly.
 * Well-formed pairs must survive both directions. Malformed input is checked one way at a time,
 * because once a bad sequence has been replaced, converting back cannot restore it.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "NonAsciiTexts.h"
#include "Utf16.h"

namespace halvane {
namespace {

using testing::kNonAsciiTexts;
using testing::NonAsciiText;

TEST(Utf16Test, WellFormedTextsConvertBothWays) {
    // The explicit length of 3 keeps the text after the NUL; a view built from the bare literal
    // would end at "a".
    const NonAsciiText plain[] = {
        {"empty", "", L""},
        {"ASCII", "You are: Normal", L"You are: Normal"},
        {"an embedded NUL is kept", std::string_view("a\0b", 3), std::wstring_view(L"a\0b", 3)},
    };
    const auto convertsBothWays = [](const NonAsciiText& text) {
        SCOPED_TRACE(text.name);
        EXPECT_EQ(Utf16(text.utf8), text.utf16);
        EXPECT_EQ(Utf8(text.utf16), text.utf8);
    };
    for (const NonAsciiText& text : plain) convertsBothWays(text);
    for (const NonAsciiText& text : kNonAsciiTexts) convertsBothWays(text);
}

// Malformed input comes from nowhere in the program, but a window must never fail on it: each bad
// sequence becomes U+FFFD, the rest is kept.
TEST(Utf16Test, MalformedTextBecomesTheReplacementCharacter) {
    struct Case {
        const char* name;
        std::string_view utf8;
        std::wstring_view utf16;
    };
    // C5 opens a two-byte sequence, so it is bad both at the end and before "z", which must itself
    // survive.
    const Case toUtf16[] = {
        {"a lone continuation byte", "a\x80z", L"a\uFFFDz"},
        {"a byte UTF-8 never uses", "\xFF", L"\uFFFD"},
        {"a sequence cut off at the end", "ab\xC5", L"ab\uFFFD"},
        {"a sequence cut off before ASCII", "\xC5z", L"\uFFFDz"},
    };
    for (const Case& c : toUtf16) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf16(c.utf8), c.utf16);
    }

    // EF BF BD is U+FFFD encoded in UTF-8.
    const Case toUtf8[] = {
        {"a lone high surrogate", "a\xEF\xBF\xBD", L"a\xD800"},
        {"a lone low surrogate", "\xEF\xBF\xBDz", L"\xDC00z"},
    };
    for (const Case& c : toUtf8) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf8(c.utf16), c.utf8);
    }
}

}  // namespace
}  // namespace halvane
