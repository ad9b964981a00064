#include <string>

#include <gtest/gtest.h>

#include "FormDesign.h"
#include "TypingLimit.h"
#include "TypingLimitCases.h"
#include "UnitSwitch.h"

namespace halvane {
namespace {

TEST(TypingLimit, CutsAnInsertionToWhatFitsAsTheEditControlDoes) {
    struct Case {
        const char* name;
        std::u16string before;
        std::u16string after;  // what the toolkit would make of it
        std::size_t cursor;    // just after the insertion
        std::optional<EditedText> expected;
    };
    // clang-format off
    const Case cases[] = {
        {"typing within the limit",                u"7",      u"70",         2, EditedText{u"70", 2}},
        {"reaching the limit exactly",             u"7000",   u"70000",      5, EditedText{u"70000", 5}},
        {"pasting into an empty entry",            u"",       u"123456789",  9, EditedText{u"12345", 5}},
        {"pasting at the end keeps the start",     u"70",     u"701234",     6, EditedText{u"70123", 5}},
        {"pasting in the middle",                  u"70",     u"7abcd0",     5, EditedText{u"7abc0", 4}},
        // "3" of "12345" was selected: the selection goes, one character of "abc" fits.
        {"pasting over a selection",               u"12345",  u"12abc45",    5, EditedText{u"12a45", 3}},
        {"pasting over everything",                u"70",     u"1234567",    7, EditedText{u"12345", 5}},
        {"typing into a full entry is refused",    u"70000",  u"700001",     6, std::nullopt},
        // The program may set more than typing may (154.32): nothing more goes in.
        {"typing past the program's long text",    u"154.32", u"154.321",    7, std::nullopt},
        {"replacing in a long text is refused",    u"154.32", u"159.32",     3, std::nullopt},
        {"deleting from a long text",              u"154.32", u"15.32",      2, EditedText{u"15.32", 2}},
        {"deleting from a very long text",         u"1234567890", u"123456789", 9, EditedText{u"123456789", 9}},
        {"an unchanged long text stands",          u"154.32", u"154.32",     6, EditedText{u"154.32", 6}},
        {"a cursor past the end counts as the end", u"",      u"123456",     99, EditedText{u"12345", 5}},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(LimitTyping(c.before, c.after, c.cursor, 5), c.expected) << c.name;
    }
}

TEST(TypingLimit, NoLimitTakesEverything) {
    EXPECT_EQ(LimitTyping(u"", u"1234567", 7, 0), (EditedText{u"1234567", 7}));
}

// Lengths count UTF-16 units, as both toolkits count characters in an entry.
TEST(TypingLimit, CountsUtf16Units) {
    EXPECT_EQ(LimitTyping(u"", u"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 6, 5),
              (EditedText{u"\u00e9\u00e9\u00e9\u00e9\u00e9", 5}));
}

// Each key as a window hands it to the rule: the text before, the text the toolkit would make of
// it with the cursor at the end, and the entry's limit from the design.
TEST(TypingLimit, SharedTypingLimitCases) {
    for (const testing::TypingLimitCase& c : testing::kTypingLimitCases) {
        SCOPED_TRACE(c.name);
        const ControlDesign& entry = DesignOf(c.entry);
        std::string text(entry.text);
        if (c.switchedFirst) {
            CalculatorInput input;
            for (const EntryRewrite& rewrite : RewritesToImperial(input, DecimalSymbol{})) {
                ApplyRewrite(input, rewrite);
            }
            text = c.entry == ControlId::editWeight ? input.weight : input.height;
        }
        if (c.programText != nullptr) text = c.programText;
        std::u16string shown(text.begin(), text.end());
        std::string keys(c.typed);
        keys.append(static_cast<std::size_t>(c.held), keys.back());
        for (const char key : keys) {
            std::u16string after = shown;
            if (key == '\b') {
                if (!after.empty()) after.pop_back();
            } else {
                after.push_back(static_cast<char16_t>(key));
            }
            if (const auto kept = LimitTyping(shown, after, after.size(),
                                              static_cast<std::size_t>(entry.maxTypedLength))) {
                shown = kept->text;
            }
        }
        EXPECT_EQ(std::string(shown.begin(), shown.end()), c.expected);
    }
}

}  // namespace
}  // namespace halvane
