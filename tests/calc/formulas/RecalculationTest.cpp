#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Recalculation.h"
#include "WindowCases.h"

namespace halvane {
namespace {

CalculatorInput InputOf(const testing::WindowCase& c) {
    return {c.weight, c.height, c.inches, c.metric, c.male};
}

TEST(Recalculate, WindowCases) {
    for (const testing::WindowCase& c : testing::kWindowCases) {
        SCOPED_TRACE(c.name);
        const CalculatorResults r = Recalculate(InputOf(c), SBmi{}, {'.'});
        EXPECT_EQ(r.bmi, c.bmi);
        EXPECT_EQ(r.idealWeight, c.idealWeight);
        EXPECT_EQ(r.youAre, c.youAre);
    }
}

TEST(Recalculate, MoreCases) {
    struct Case {
        CalculatorInput input;
        char separator;
        const char* bmi;
        const char* idealWeight;
        const char* weightClass;  // after "You are: "
    };
    // clang-format off
    const Case cases[] = {
        // A comma separator for the output.
        {{"70", "175", "0", true, true},        ',', "22,9",  "70,5",   "Normal"},
        {{"154,32", "5", "8,9", false, false},  ',', "22,9",  "141,4",  "Normal"},
        // The class comes from the float, not the text: 18.47 shows as 18.5, 24.96 as 25.0.
        {{"18.47", "100", "0", true, true},     '.', "18.5",  "2.6",    "Underweight"},
        {{"24.96", "100", "0", true, true},     '.', "25.0",  "2.6",    "Normal"},
        {{"30", "100", "0", true, true},        '.', "30.0",  "2.6",    "Obese"},
        // Metric never reads the inches; imperial does.
        {{"70", "175", "12", true, true},       '.', "22.9",  "70.5",   "Normal"},
        {{"70", "175", "x", true, true},        '.', "22.9",  "70.5",   "Normal"},
        {{"154.32", "5", "0", false, true},     '.', "30.1",  "110.2",  "Obese"},
        {{"154.32", "0", "0", false, true},     '.', "0.0",   "-194.0", "Underweight"},
        {{"", "", "", false, false},            '.', "0.0",   "-116.8", "Underweight"},
        // Negative entries are computed as they come.
        {{"-70", "175", "0", true, true},       '.', "-22.9", "70.5",   "Underweight"},
        {{"70", "-175", "0", true, true},       '.', "0.0",   "-246.5", "Underweight"},
        // Beyond the float range, and the results of infinite entries.
        {{"1e38", "1", "0", true, true},        '.', "INF",   "-87.1",  "Obese"},
        {{"-1e99", "175", "0", true, true},     '.', "-INF",  "70.5",   "Underweight"},
        {{"70", "1e99", "0", true, true},       '.', "0.0",   "INF",    "Underweight"},
        {{"70", "-1e99", "0", false, false},    '.', "0.0",   "-INF",   "Underweight"},
        {{"1e99", "1e99", "0", true, true},     '.', "NAN",   "INF",    "Underweight"},
        {{"70", "1e30", "0", true, true},       '.', "0.0",   "9.05511808585798E29", "Underweight"},
        // The word INF is not read.
        {{"+INF", "175", "0", true, true},      '.', "0.0",   "70.5",   "Underweight"},
    };
    // clang-format on
    for (const auto& [input, separator, bmi, idealWeight, weightClass] : cases) {
        SCOPED_TRACE(input.weight + " | " + input.height + " | " + input.inches +
                     (input.bMetric ? ", metric" : ", imperial") +
                     (input.bMale ? ", man" : ", woman"));
        const CalculatorResults r = Recalculate(input, SBmi{}, {separator});
        EXPECT_EQ(r.bmi, bmi);
        EXPECT_EQ(r.idealWeight, idealWeight);
        EXPECT_EQ(r.youAre, std::string("You are: ") + weightClass);
    }
}

TEST(WeightClassText, LimitsBelongToTheUpperClass) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        float bmi;
        const char* text;
    };
    const Case cases[] = {
        {std::nextafter(18.5f, 0.0f), "You are: Underweight"},
        {18.5f, "You are: Normal"},
        {std::nextafter(25.0f, 0.0f), "You are: Normal"},
        {25, "You are: Overweight"},
        {std::nextafter(30.0f, 0.0f), "You are: Overweight"},
        {30, "You are: Obese"},
        {0, "You are: Underweight"},
        {-5, "You are: Underweight"},
        {kNan, "You are: Underweight"},
        {-kInf, "You are: Underweight"},
        {kInf, "You are: Obese"},
    };
    for (const auto& [bmi, text] : cases) EXPECT_EQ(WeightClassText(bmi), text) << bmi;
}

TEST(ChartArgumentsFor, ThePersonAndTheColumnsAroundTheHeight) {
    struct Case {
        const char* name;
        CalculatorInput input;
        float weightKg;
        float heightCm;
        float fromCm;
        float toCm;
    };
    // The imperial rows were worked out with python3's decimal module: the exact product of the
    // typed text and the factor (0.45359237 kg a pound, 30.48 cm a foot, 2.54 cm an inch), rounded
    // once to the nearest float, written here to nine digits.
    const Case cases[] = {
        {"defaults", {"70", "175", "0", true, true}, 70, 175, 155, 195},
        {"metric ignores the inches", {"70", "175", "9", true, true}, 70, 175, 155, 195},
        // 69.9983745384 kg; 175.006 cm, whose float 175.005997 is kept by the limits.
        {"imperial",
         {"154.32", "5", "8.9", false, true},
         69.9983749f,
         175.005997f,
         155.005997f,
         195.005997f},
        // 0.045359237 kg and 0.2286 cm. Rounding 0.10 and 0.09 to floats first would give
        // 0.045359239 and 0.22860001.
        {"imperial, one rounding",
         {"0.10", "0", "0.09", false, true},
         0.0453592353f,
         0.228599995f,
         -19.7714005f,
         20.2285995f},
        {"nothing readable", {"", "", "", true, true}, 0, 0, -20, 20},
    };
    for (const auto& [name, input, weightKg, heightCm, fromCm, toCm] : cases) {
        SCOPED_TRACE(name);
        const ChartArguments a = ChartArgumentsFor(input, {});
        EXPECT_EQ(a.weightKg, weightKg);
        EXPECT_EQ(a.heightCm, heightCm);
        EXPECT_EQ(a.fromCm, fromCm);
        EXPECT_EQ(a.toCm, toCm);
        EXPECT_EQ(a.underBmi, 18.5f);
        EXPECT_EQ(a.normalBmi, 25.0f);
        EXPECT_EQ(a.overBmi, 30.0f);
        EXPECT_EQ(a.medianBmi, 21.75f);
        EXPECT_EQ(a.metric, input.bMetric);
        EXPECT_EQ(GetWeightKg(input, {}), weightKg);
        EXPECT_EQ(GetHeightCm(input, {}), heightCm);
    }
}

// The range limits are rounded after the addition: a float height plus 20 in float arithmetic can
// land on another float.
// The chart's band limits are the background's; its median line stays the design's 21.75.
TEST(ChartArgumentsFor, TheBackgroundsLimitsAndTheDesignsMedian) {
    struct Case {
        FamilyBackground background;
        float under, normal, over;
    };
    const Case cases[] = {
        {FamilyBackground::NotGiven, 18.5f, 25.0f, 30.0f},
        {FamilyBackground::AsianMiddleEasternOrBlack, 18.5f, 23.0f, 27.5f},
        {FamilyBackground::Other, 18.5f, 25.0f, 30.0f},
    };
    for (const Case& c : cases) {
        CalculatorInput input;
        input.background = c.background;
        const ChartArguments a = ChartArgumentsFor(input, {});
        EXPECT_EQ(a.underBmi, c.under);
        EXPECT_EQ(a.normalBmi, c.normal);
        EXPECT_EQ(a.overBmi, c.over);
        EXPECT_EQ(a.medianBmi, 21.75f);
    }
}

TEST(ChartArgumentsFor, RangeLimitsRoundedOnce) {
    const ChartArguments a = ChartArgumentsFor({"70", "16777217", "0", true, true}, {});
    EXPECT_EQ(a.heightCm, 16777216.0f);
    EXPECT_EQ(a.fromCm, 16777196.0f);
    EXPECT_EQ(a.toCm, 16777236.0f);
}

}  // namespace
}  // namespace halvane
