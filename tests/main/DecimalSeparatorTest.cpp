/*
 * Feeds DecimalSeparatorFrom one locale text per row and compares the char it returns. A comma or
 * an apostrophe comes back as itself, while empty text, two signs, or a character that could be
 * mistaken for part of a number falls back to the full stop.
 */
#include <gtest/gtest.h>

#include "DecimalSeparator.h"

namespace halvane {
namespace {

TEST(DecimalSeparator, OnePrintableAsciiSignOrAFullStop) {
    struct Case {
        const char* name;
        // UTF-16, so a row can hold U+066B, which a single char cannot carry.
        std::u16string localeText;
        char expected;
    };
    // clang-format off
    const Case cases[] = {
        {"German comma",                  u",",      ','},
        {"English full stop",             u".",      '.'},
        {"an apostrophe is a sign",       u"'",      '\''},
        {"Arabic decimal separator",      u"\u066B", '.'},
        {"nothing set",                   u"",       '.'},
        {"two characters",                u",,",     '.'},
        {"a space",                       u" ",      '.'},
        {"a no-break space",              u"\u00A0", '.'},
        {"a digit would read as a digit", u"5",      '.'},
        {"a minus would read as a sign",  u"-",      '.'},
        {"a plus would read as a sign",   u"+",      '.'},
        {"a control character",           u"\t",     '.'},
        {"DEL",                           u"\x7F",   '.'},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(DecimalSeparatorFrom(c.localeText), c.expected) << c.name;
}

}  // namespace
}  // namespace halvane
