#include <string>

#include <gtest/gtest.h>

#include "DecimalSymbol.h"
#include "EntryToFloat.h"

namespace halvane {
namespace {

TEST(DecimalSymbolFrom, WrittenIsAPrintableAsciiSignElseAFullStop) {
    struct Case {
        const char* name;
        std::u16string localeText;
        char written;
        const char* alsoRead;  // UTF-8
    };
    // clang-format off
    const Case cases[] = {
        // The two common symbols, and third ASCII signs a user may set.
        {"German comma",                 u",",            ',',  ","},
        {"English full stop",            u".",            '.',  "."},
        {"semicolon",                    u";",            ';',  ";"},
        {"slash",                        u"/",            '/',  "/"},
        {"apostrophe",                   u"'",            '\'', "'"},
        {"tilde, the last printable",    u"~",            '~',  "~"},
        {"exclamation, the first",       u"!",            '!',  "!"},
        // A letter is an exponent or a word; a digit and a sign are part of the number.
        {"e would read as an exponent",  u"e",            '.',  ""},
        {"E would read as an exponent",  u"E",            '.',  ""},
        {"x is a letter all the same",   u"x",            '.',  ""},
        {"a digit",                      u"5",            '.',  ""},
        {"zero",                         u"0",            '.',  ""},
        {"plus",                         u"+",            '.',  ""},
        {"minus",                        u"-",            '.',  ""},
        // White space and controls separate, and cannot be seen.
        {"a space",                      u" ",            '.',  ""},
        {"a tab",                        u"\t",           '.',  ""},
        {"DEL",                          u"\x7F",         '.',  ""},
        {"a no-break space",             u"\u00A0",       '.',  ""},
        {"a narrow no-break space",      u"\u202F",       '.',  ""},
        {"a zero-width space",           u"\u200B",       '.',  ""},
        {"nothing set",                  u"",             '.',  ""},
        // Several characters or beyond ASCII: written as a full stop, read as the user's own.
        {"two full stops",               u"..",           '.',  ".."},
        {"two commas",                   u",,",           '.',  ",,"},
        {"Arabic comma and separator",   u"\u060C\u066B", '.',  "\u060C\u066B"},
        {"Arabic decimal separator",     u"\u066B",       '.',  "\u066B"},
        {"middle dot",                   u"\u00B7",       '.',  "\u00B7"},
        {"beyond the BMP",               u"\U0001D16D",   '.',  "\U0001D16D"},
        // One unreadable character spoils the whole symbol.
        {"a letter after a sign",        u".e",           '.',  ""},
        {"a digit after a sign",         u"\u066B" u"1",  '.',  ""},
        {"a space after a sign",         u"; ",           '.',  ""},
        {"a lone high surrogate",        u"\xD834",       '.',  ""},
        {"a lone low surrogate",         u"\xDD6D",       '.',  ""},
    };
    // clang-format on
    for (const auto& [name, localeText, written, alsoRead] : cases) {
        const DecimalSymbol symbol = DecimalSymbolFrom(localeText);
        EXPECT_EQ(symbol.written, written) << name;
        EXPECT_EQ(symbol.alsoRead, alsoRead) << name;
    }
}

// Whatever the rule makes of any single character, a number written with it reads back, and it
// never turns a number into another: "1e2" stays a hundred, "-5" minus five, "7 5" seven.
TEST(DecimalSymbolFrom, AnyCharacterKeepsNumbersAsTheyRead) {
    for (char32_t c = 0; c < 0x3100; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const DecimalSymbol symbol = DecimalSymbolFrom(std::u16string(1, static_cast<char16_t>(c)));
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_EQ(EntryToFloat(std::string("70") + symbol.written + "5", symbol), 70.5);
        if (!symbol.alsoRead.empty()) {
            EXPECT_EQ(EntryToFloat("70" + symbol.alsoRead + "5", symbol), 70.5);
        }
        EXPECT_EQ(EntryToFloat("1e2", symbol), 100);
        EXPECT_EQ(EntryToFloat("-5", symbol), -5);
        EXPECT_EQ(EntryToFloat(" 7 5", symbol), 7);
        EXPECT_EQ(EntryToFloat("12", symbol), 12);
    }
}

}  // namespace
}  // namespace halvane
