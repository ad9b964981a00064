/*
 * Follows text of several lines pasted into an entry until only its first line is left.
 * FirstLineOf works on the pasted text alone, KeepFirstLine on the whole edit and its cursor. The
 * last test sends the shared cases down both ways, through LimitTyping with the weight entry's
 * limit, expects the same text from both, and recalculates the BMI from it.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "FormDesign.h"
#include "PasteCases.h"
#include "PastedLine.h"
#include "Recalculation.h"
#include "SBmi.h"
#include "TypingLimit.h"

namespace halvane {
namespace {

TEST(FirstLineOf, StopsAtTheFirstLineBreak) {
    struct Case {
        std::u16string pasted;
        std::u16string expected;
    };
    // clang-format off
    const Case cases[] = {
        {u"72",             u"72"},
        {u"",               u""},
        {u"72\n99",         u"72"},
        {u"72\r\n99",       u"72"},
        {u"72\r99",         u"72"},
        {u"72\n",           u"72"},
        {u"\n99",           u""},
        {u"\r\n",           u""},
        {u"72\v99",         u"72"},
        {u"72\f99",         u"72"},
        {u"72\u008599",     u"72"},
        {u"72\u202899",     u"72"},
        {u"72\u202999",     u"72"},
        // A tab or a space is no line break: the reader stops at it.
        {u"72\t99",         u"72\t99"},
        {u" 72 99",         u" 72 99"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Narrowing each UTF-16 unit to a char affects only the failure message, where U+2028
        // would print as "(".
        EXPECT_EQ(FirstLineOf(c.pasted), c.expected)
            << std::string(c.pasted.begin(), c.pasted.end());
    }
}

TEST(KeepFirstLine, KeepsTheInsertionsFirstLine) {
    struct Case {
        const char* name;
        std::u16string before;
        std::u16string after;  // what the toolkit would make of it
        std::size_t cursor;    // just after the insertion
        // The cursor marks the insertion's end, so what follows it must survive. In "72\n95" with
        // the cursor at 4, "2\n9" went in between "7" and "5"; "2" stays, the "5" closes up, and
        // the cursor lands at 2, after the kept part.
        EditedText expected;
    };
    // clang-format off
    const Case cases[] = {
        {"over everything",                u"70", u"72\n99",   5,  {u"72", 2}},
        {"at the end",                     u"7",  u"72\r\n99", 6,  {u"72", 2}},
        {"in the middle, the rest stays",  u"75", u"72\n95",   4,  {u"725", 2}},
        {"over a selection",               u"1234", u"1x\n4",  3,  {u"1x4", 2}},
        {"a first line that is empty",     u"70", u"\n99",     3,  {u"", 0}},
        {"one line: as it comes",          u"70", u"7072",     4,  {u"7072", 4}},
        {"typing: as it comes",            u"7",  u"77",       2,  {u"77", 2}},
        {"deleting: as it comes",          u"70", u"7",        1,  {u"7", 1}},
        {"a cursor past the end",          u"",   u"72\n99",   99, {u"72", 2}},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(KeepFirstLine(c.before, c.after, c.cursor), c.expected) << c.name;
    }
}

// Each row as the windows paste: Qt hands over the edit (KeepFirstLine), Win32 the pasted text
// (FirstLineOf); either way the typing limit of the design follows, and the BMI is recalculated.
TEST(PastedLine, SharedPasteCases) {
    const auto limit = static_cast<std::size_t>(DesignOf(ControlId::editWeight).maxTypedLength);
    const auto paste = [&](const std::u16string& before, std::u16string_view pasted,
                           bool selectAll) {
        std::u16string after = selectAll ? std::u16string() : before;
        after += pasted;
        // LimitTyping gives no value when it refuses the edit; the entry then keeps its old text.
        // The 0 is only a filler, as the cursors are not compared below.
        return LimitTyping(before, after, after.size(), limit).value_or(EditedText{before, 0});
    };
    for (const testing::PasteCase& c : testing::kPasteCases) {
        SCOPED_TRACE(c.name);
        const std::string startText(c.start);
        const std::string pastedText(c.pasted);
        // Copies char by char, which is right for ASCII only, so the shared cases must keep to it.
        const std::u16string start(startText.begin(), startText.end());
        const std::u16string pasted(pastedText.begin(), pastedText.end());

        const EditedText asText = paste(start, FirstLineOf(pasted), c.selectAll);
        std::u16string after = c.selectAll ? std::u16string() : start;
        after += pasted;
        const EditedText firstLine = KeepFirstLine(start, after, after.size());
        // The cursor has to come from KeepFirstLine, as the cut shortens the text: "7" with
        // "2\n99" pasted after it becomes "72", cursor 2.
        const EditedText asEdit = LimitTyping(start, firstLine.text, firstLine.cursor, limit)
                                      .value_or(EditedText{start, 0});

        const std::string weight(asText.text.begin(), asText.text.end());
        EXPECT_EQ(weight, c.weight) << "the pasted text's first line";
        EXPECT_EQ(asEdit.text, asText.text) << "the edit's first line";
        CalculatorInput input;
        input.weight = weight;
        // The other entries stay at CalculatorInput's defaults, so the expected BMI holds for
        // those.
        EXPECT_EQ(Recalculate(input, SBmi{}, {}).bmi, c.bmi);
    }
}

}  // namespace
}  // namespace halvane
