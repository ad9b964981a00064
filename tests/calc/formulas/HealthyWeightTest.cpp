/*
 * Checks the weights that BMI limits give at a height, limit x metres squared, in kilograms and
 * pounds. The table compares them as one-decimal text, which hides small float errors, so a second
 * test compares exact floats. The last test sends an infinite height through the same functions.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "FormatFloat.h"
#include "HealthyWeight.h"

namespace halvane {
namespace {

constexpr float kNanF = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();

// Overweight starts at BMI 23 here and obese at 27.5; underweight still ends at 18.5, so only the
// upper end of the healthy range moves.
const ClassLimits& kLower = ClassLimitsFor(FamilyBackground::AsianMiddleEasternOrBlack);

std::string Shown(float weight) { return FormatFloat("0.0", weight, '.'); }

TEST(HealthyWeight, AsTheWindowShowsIt) {
    struct Case {
        float heightCm;
        const ClassLimits& limits;
        const char* lowestKg;
        const char* upToKg;
        const char* lowestLbs;
        const char* upToLbs;
    };
    const Case cases[] = {
        // 18.5 x 1.75^2 = 56.65625 and 25 x 1.75^2 = 76.5625: the half rounds up.
        {175, kDesignClassLimits, "56.7", "76.6", "124.9", "168.8"},
        {175, kLower, "56.7", "70.4", "124.9", "155.3"},
        {152.4f, kDesignClassLimits, "43.0", "58.1", "94.7", "128.0"},
        {0, kDesignClassLimits, "0.0", "0.0", "0.0", "0.0"},
        {-175, kDesignClassLimits, "0.0", "0.0", "0.0", "0.0"},  // no square of a negative height
        {kNanF, kDesignClassLimits, "0.0", "0.0", "0.0", "0.0"},
    };
    for (const Case& c : cases) {
        const WeightRange kg = HealthyWeightKg(c.heightCm, c.limits);
        // Converted from the unrounded kilograms: 56.65625 kg shows as 124.9 lbs, while the shown
        // 56.7 would give 125.0.
        const WeightRange lbs = InPounds(kg);
        EXPECT_EQ(Shown(kg.lowest), c.lowestKg) << c.heightCm << " cm";
        EXPECT_EQ(Shown(kg.upTo), c.upToKg) << c.heightCm << " cm";
        EXPECT_EQ(Shown(lbs.lowest), c.lowestLbs) << c.heightCm << " cm";
        EXPECT_EQ(Shown(lbs.upTo), c.upToLbs) << c.heightCm << " cm";
    }
}

// At 175 cm every product is exact in binary: any extra rounding of the height or the product
// moves these weights off their exact values.
TEST(HealthyWeight, ExactWeightsAtTheLimits) {
    const WeightRange kg = HealthyWeightKg(175, kDesignClassLimits);
    EXPECT_EQ(kg.lowest, 56.65625f);
    EXPECT_EQ(kg.upTo, 76.5625f);
    // The last argument is the median's BMI: 21.75 x 3.0625 = 66.609375.
    const LimitWeights limits = LimitWeightsKg(175, kLower, 21.75f);
    EXPECT_EQ(limits.normalFrom, 56.65625f);
    EXPECT_EQ(limits.overweightFrom, 70.4375f);
    EXPECT_EQ(limits.obeseFrom, 84.21875f);
    EXPECT_EQ(limits.median, 66.609375f);
}

TEST(HealthyWeight, InfiniteHeight) {
    // Infinity counts as a height and carries through the square and the conversion, whereas NaN
    // gives 0 in the table above.
    EXPECT_EQ(WeightAtBmiKg(25, kInfF), kInfF);
    EXPECT_EQ(InPounds(HealthyWeightKg(kInfF, kDesignClassLimits)).upTo, kInfF);
}

}  // namespace
}  // namespace halvane
