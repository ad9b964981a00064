/*
 * Checks what switching between metric and imperial units does to the texts in the entries: which
 * are rewritten, in which order and with how many decimals. The table tests send typed texts
 * through one direction and compare the whole list of rewrites, so an extra or misplaced one fails
 * as a wrong text does. The round trips feed the rewritten texts back in as input; the last of
 * them applies the rewrites to one input in place and also checks that the BMI and the chart's
 * arguments survive. Texts are compared rather than numbers because a later switch reads the
 * rounded text again.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DecimalSymbol.h"
#include "Recalculation.h"
#include "UnitSwitch.h"

namespace halvane {
namespace {

// One set of entry texts, as typed or as rewritten. inches is nullptr where no rewrite of it is
// expected.
struct Texts {
    const char* weight;
    const char* height;
    const char* inches;
};

// Builds the list in the order the rewrites must come: weight, height, then inches. withInches
// must be false when t.inches is nullptr, as no text can be made from it.
std::vector<EntryRewrite> Expected(const Texts& t, bool withInches) {
    std::vector<EntryRewrite> rewrites{{MeasureField::Weight, t.weight},
                                       {MeasureField::Height, t.height}};
    if (withInches) rewrites.push_back({MeasureField::Inches, t.inches});
    return rewrites;
}

void ExpectRewrites(const std::vector<EntryRewrite>& actual,
                    const std::vector<EntryRewrite>& expected) {
    // The loop indexes both lists by the size of actual, so a difference in length has to end the
    // helper here. ASSERT leaves only this function; the calling test goes on to its next case.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].field, expected[i].field) << "rewrite " << i;
        EXPECT_EQ(actual[i].text, expected[i].text) << "rewrite " << i;
    }
}

struct SwitchCase {
    const char* name;
    Texts before;
    char separator;
    Texts after;
};

// Feet are whole and inches take the rest: 175 cm is 68.90 inches, so 5 feet and 8.9. The carry
// goes by the shown decimal: 182.8 cm leaves 11.97 inches, which would show as 12.0 and so becomes
// 6 feet 0.0, while 182.7 cm leaves 11.93 and stays at 5 feet 11.9. Inches typed beforehand do not
// count, as the 7 under "height 0" shows.
TEST(UnitSwitch, ToImperial) {
    const SwitchCase cases[] = {
        {"defaults", {"70", "175", "0"}, '.', {"154.32", "5", "8.9"}},
        {"comma separator", {"70", "175", "0"}, ',', {"154,32", "5", "8,9"}},
        {"typed comma", {"70,5", "175,5", "0"}, '.', {"155.43", "5", "9.1"}},
        {"under a foot", {"70", "30", "0"}, '.', {"154.32", "0", "11.8"}},
        {"height 0", {"70", "0", "7"}, '.', {"154.32", "0", "0.0"}},
        {"empty entries", {"", "", ""}, '.', {"0.00", "0", "0.0"}},
        {"letters read as 0", {"kg", "cm", "in"}, '.', {"0.00", "0", "0.0"}},
        {"negative keeps the sign", {"-70", "-175", "0"}, '.', {"-154.32", "-5", "-8.9"}},
        {"exactly six feet", {"0", "182.88", "0"}, '.', {"0.00", "6", "0.0"}},
        {"inches that show as a foot carry", {"0", "182.8", "0"}, '.', {"0.00", "6", "0.0"}},
        {"and so below zero", {"0", "-182.8", "0"}, ',', {"0,00", "-6", "0,0"}},
        {"just below the carry", {"0", "182.7", "0"}, '.', {"0.00", "5", "11.9"}},
        {"infinite height", {"70", "1e999", "0"}, '.', {"154.32", "INF", "NAN"}},
        {"beyond 18 digits",
         {"1e30", "1e30", "0"},
         '.',
         {"2.20462262184878E30", "3.2808397937863E28", "0.0"}},
    };
    for (const auto& [name, before, separator, after] : cases) {
        SCOPED_TRACE(name);
        const CalculatorInput input{before.weight, before.height, before.inches, true, true};
        ExpectRewrites(RewritesToImperial(input, {separator}), Expected(after, true));
    }
}

// Feet and inches are added before rounding: 5 feet 8.9 inches is 152.4 + 22.606 = 175.006 cm,
// shown as 175.0. Parts of opposite signs therefore cancel, and opposite infinities give NAN.
TEST(UnitSwitch, ToMetricLeavesTheInchesText) {
    const SwitchCase cases[] = {
        {"back from the defaults", {"154.32", "5", "8.9"}, '.', {"70.00", "175.0", nullptr}},
        {"comma separator", {"154,32", "5", "8,9"}, ',', {"70,00", "175,0", nullptr}},
        {"inches alone", {"0", "0", "12"}, '.', {"0.00", "30.5", nullptr}},
        {"empty entries", {"", "", ""}, '.', {"0.00", "0.0", nullptr}},
        {"negative", {"-154.32", "-5", "-8.9"}, '.', {"-70.00", "-175.0", nullptr}},
        {"parts of opposite signs", {"1", "1", "-12"}, '.', {"0.45", "0.0", nullptr}},
        {"infinite", {"1e999", "-1e999", "0"}, '.', {"INF", "-INF", nullptr}},
        {"infinities that cancel", {"0", "1e999", "-1e999"}, '.', {"0.00", "NAN", nullptr}},
    };
    for (const auto& [name, before, separator, after] : cases) {
        SCOPED_TRACE(name);
        const CalculatorInput input{before.weight, before.height, before.inches, false, true};
        ExpectRewrites(RewritesToMetric(input, {separator}), Expected(after, false));
    }
}

// Each direction rounds to the shown decimals, so a round trip does not give the typed texts back.
TEST(UnitSwitch, RoundTripFromTheDefaults) {
    const CalculatorInput metric{"70", "175", "0", true, true};
    // The indexes below rely on the order weight, height, inches.
    const auto imperial = RewritesToImperial(metric, {'.'});
    const CalculatorInput converted{imperial[0].text, imperial[1].text, imperial[2].text, false,
                                    true};
    ExpectRewrites(RewritesToMetric(converted, {'.'}),
                   Expected({"70.00", "175.0", nullptr}, false));
}

// The optional waist is rewritten last, with one decimal as the height is; an empty one stays.
TEST(UnitSwitch, TheWaistAsTheHeight) {
    struct Case {
        const char* name;
        bool toImperial;
        const char* waist;
        char separator;
        const char* rewritten;  // nullptr: no rewrite of the waist
    };
    // An inch is 2.54 cm, so 80 cm is 31.496 inches, shown as 31.5, and 31.5 inches is 80.01 cm,
    // shown as 80.0. Unlike an empty weight or height, which becomes a zero, an empty waist gets
    // no rewrite.
    const Case cases[] = {
        {"80 cm to inches", true, "80", '.', "31.5"},
        {"with a comma", true, "80", ',', "31,5"},
        {"typed with a comma", true, "80,5", '.', "31.7"},
        {"31.5 inches to cm", false, "31.5", '.', "80.0"},
        {"letters read as 0, as in the height", true, "abc", '.', "0.0"},
        {"empty to inches", true, "", '.', nullptr},
        {"empty to cm", false, "", '.', nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalculatorInput input{"70", "175", "0", !c.toImperial, true};
        input.waist = c.waist;
        const auto rewrites = c.toImperial ? RewritesToImperial(input, {c.separator})
                                           : RewritesToMetric(input, {c.separator});
        // The waist comes last when it is rewritten, so the last element tells; the check for an
        // empty list must come before back().
        const bool rewritten = !rewrites.empty() && rewrites.back().field == MeasureField::Waist;
        // Fatal on purpose: past this line a rewritten waist means c.rewritten is not nullptr, so
        // the comparison below has a text to read.
        ASSERT_EQ(rewritten, c.rewritten != nullptr);
        if (rewritten) EXPECT_EQ(rewrites.back().text, c.rewritten);
    }
}

// Switches the input in place. All rewrites are worked out from the old texts before the first is
// applied, and bMetric flips last because it chooses the direction. Going to metric leaves the old
// inches text in the input.
void Switch(CalculatorInput& input, const DecimalSymbol& symbol) {
    const auto rewrites =
        input.bMetric ? RewritesToImperial(input, symbol) : RewritesToMetric(input, symbol);
    for (const EntryRewrite& rewrite : rewrites) ApplyRewrite(input, rewrite);
    input.bMetric = !input.bMetric;
}

// Whatever decimal symbol the user's regional settings give, the window reads back what it writes:
// 70 kg and 175 cm switched to lbs/feet/inches and back come back as 70 and 175, and the BMI stays
// 22.9 written with the symbol. Every printable ASCII sign, and symbols the rule writes as a full
// stop.
TEST(UnitSwitch, RoundTripUnderEveryDecimalSymbol) {
    std::vector<std::u16string> localeTexts;
    // Letters, digits, plus and minus are in this range too; they cannot serve as a decimal symbol
    // and take the full stop instead.
    for (char16_t c = u'!'; c <= u'~'; ++c) localeTexts.emplace_back(1, c);
    for (const char16_t* text : {u"\u066B", u"\u00B7", u"\u060C\u066B", u"..", u" ", u""}) {
        localeTexts.emplace_back(text);
    }
    for (const std::u16string& localeText : localeTexts) {
        const DecimalSymbol symbol = DecimalSymbolFrom(localeText);
        const std::string w(1, symbol.written);
        SCOPED_TRACE("written '" + w + "', also read \"" + symbol.alsoRead + '"');
        CalculatorInput input{"70", "175", "0", true, true};
        input.waist = "80";
        // 70 / 1.75² is 22.857, shown as 22.9.
        EXPECT_EQ(Recalculate(input, SBmi{}, symbol).bmi, "22" + w + "9");

        Switch(input, symbol);
        EXPECT_EQ(input.waist, "31" + w + "5");
        EXPECT_EQ(input.weight, "154" + w + "32");
        EXPECT_EQ(input.height, "5");
        EXPECT_EQ(input.inches, "8" + w + "9");
        EXPECT_EQ(Recalculate(input, SBmi{}, symbol).bmi, "22" + w + "9");
        const ChartArguments imperial = ChartArgumentsFor(input, symbol);
        // The imperial texts are rounded, so the values come back only nearly: 154.32 lbs is
        // 69.998 kg, and 5 feet 8.9 inches is 175.006 cm.
        EXPECT_NEAR(imperial.weightKg, 70, 0.005);
        EXPECT_NEAR(imperial.heightCm, 175, 0.05);

        Switch(input, symbol);
        EXPECT_EQ(input.waist, "80" + w + "0");
        EXPECT_EQ(input.weight, "70" + w + "00");
        EXPECT_EQ(input.height, "175" + w + "0");
        const ChartArguments back = ChartArgumentsFor(input, symbol);
        // Exact equality holds here because the values are read from the rounded texts, 70.00 and
        // 175.0. The inches entry still says 8.9, so this also shows that a metric height ignores
        // it.
        EXPECT_EQ(back.weightKg, 70);
        EXPECT_EQ(back.heightCm, 175);
        EXPECT_EQ(Recalculate(input, SBmi{}, symbol).bmi, "22" + w + "9");
    }
}

// The argument is true for metric. The inches entry shows only in imperial, where the height label
// covers just the feet.
TEST(UnitSwitch, Labels) {
    const UnitLabels metric = UnitLabelsFor(true);
    EXPECT_EQ(metric.weight, "kg");
    EXPECT_EQ(metric.height, "cm");
    EXPECT_EQ(metric.idealWeight, "kg");
    EXPECT_FALSE(metric.inchesVisible);
    const UnitLabels imperial = UnitLabelsFor(false);
    EXPECT_EQ(imperial.weight, "lbs");
    EXPECT_EQ(imperial.height, "feet");
    EXPECT_EQ(imperial.idealWeight, "lbs");
    EXPECT_TRUE(imperial.inchesVisible);
}

}  // namespace
}  // namespace halvane
