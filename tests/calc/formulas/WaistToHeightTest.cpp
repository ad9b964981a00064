#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "WaistToHeight.h"

namespace halvane {
namespace {

constexpr float kNanF = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();
constexpr std::optional<float> kAdult = std::nullopt;

using Band = WaistToHeightBand;

TEST(WaistToHeight, AdultsAt175Cm) {
    struct Case {
        float waistCm;
        float bmi;
        const char* shown;
        Band band;
        bool beyondGuidance;
    };
    const Case cases[] = {
        {80, 22.9f, "0.46", Band::NoIncreasedRisk, false},
        {90, 22.9f, "0.51", Band::IncreasedRisk, false},
        {105, 22.9f, "0.60", Band::HighRisk, false},
        {68, 22.9f, "0.39", Band::None, false},  // no band below 0.4
        {70, 22.9f, "0.40", Band::NoIncreasedRisk, false},
        {87.5f, 22.9f, "0.50", Band::IncreasedRisk, false},
        {175, 22.9f, "1.00", Band::HighRisk, false},
        // 35 and more: the ratio and its band, with the note.
        {105, 35.0f, "0.60", Band::HighRisk, true},
        {105, std::nextafter(35.0f, 0.0f), "0.60", Band::HighRisk, false},
    };
    for (const Case& c : cases) {
        const auto r = WaistToHeightFor(c.waistCm, 175, kAdult, c.bmi, '.');
        ASSERT_TRUE(r) << c.waistCm << " cm";
        EXPECT_EQ(r->shown, c.shown) << c.waistCm << " cm";
        EXPECT_EQ(r->band, c.band) << c.waistCm << " cm";
        EXPECT_EQ(r->beyondGuidance, c.beyondGuidance) << c.waistCm << " cm, BMI " << c.bmi;
    }
}

// The band follows the two decimals shown, not the float: a ratio a hair under a limit that
// shows as the limit is in the limit's band.
TEST(WaistToHeightBandOf, FollowsTheShownValue) {
    struct Case {
        float ratio;
        WaistToHeightRule rule;
        Band band;
    };
    const Case cases[] = {
        {0.395f, WaistToHeightRule::Adult, Band::NoIncreasedRisk},  // shows 0.40
        {0.3949999f, WaistToHeightRule::Adult, Band::None},         // shows 0.39
        {0.495f, WaistToHeightRule::Adult, Band::IncreasedRisk},    // shows 0.50
        {0.4949999f, WaistToHeightRule::Adult, Band::NoIncreasedRisk},
        {0.595f, WaistToHeightRule::Adult, Band::HighRisk},  // shows 0.60
        {0.5949999f, WaistToHeightRule::Adult, Band::IncreasedRisk},
        {0.59f, WaistToHeightRule::Adult, Band::IncreasedRisk},
        {0.6f, WaistToHeightRule::Adult, Band::HighRisk},
        {1e20f, WaistToHeightRule::Adult, Band::HighRisk},  // shown as 1E20
        {0, WaistToHeightRule::Adult, Band::None},
        // A child has the one boundary, 0.5.
        {0.4949999f, WaistToHeightRule::Child, Band::None},
        {0.495f, WaistToHeightRule::Child, Band::IncreasedRisk},
        {0.45f, WaistToHeightRule::Child, Band::None},
        {0.65f, WaistToHeightRule::Child, Band::IncreasedRisk},  // no high band for a child
        {0.65f, WaistToHeightRule::NoRatio, Band::None},
        {kNanF, WaistToHeightRule::Adult, Band::None},
    };
    for (const auto& [ratio, rule, band] : cases) {
        EXPECT_EQ(WaistToHeightBandOf(ratio, rule), band)
            << ratio << ", rule " << static_cast<int>(rule);
    }
}

TEST(WaistToHeightRuleFor, Ages) {
    struct Case {
        std::optional<float> ageYears;
        WaistToHeightRule rule;
    };
    const Case cases[] = {
        {std::nullopt, WaistToHeightRule::Adult},  // an empty age is an adult
        {20, WaistToHeightRule::Adult},
        {45, WaistToHeightRule::Adult},
        {kInfF, WaistToHeightRule::Adult},
        {19.99f, WaistToHeightRule::Child},
        {5, WaistToHeightRule::Child},
        {std::nextafter(5.0f, 0.0f), WaistToHeightRule::NoRatio},
        {1, WaistToHeightRule::NoRatio},
        {-10, WaistToHeightRule::NoRatio},
        {kNanF, WaistToHeightRule::NoRatio},
    };
    for (const auto& [ageYears, rule] : cases) {
        EXPECT_EQ(WaistToHeightRuleFor(ageYears), rule) << (ageYears ? *ageYears : -1);
    }
}

TEST(WaistToHeight, ChildrenAndTheNote) {
    // A child of 12 with a BMI of 36: the child's band, and no note (the BMI-35 note is the
    // adults' guidance).
    const auto child = WaistToHeightFor(90, 175, 12.0f, 36, '.');
    ASSERT_TRUE(child);
    EXPECT_EQ(child->band, Band::IncreasedRisk);
    EXPECT_FALSE(child->beyondGuidance);
    EXPECT_FALSE(WaistToHeightFor(50, 100, 4.5f, 16, '.'));
    EXPECT_TRUE(WaistToHeightFor(50, 100, 5.0f, 16, '.'));
}

TEST(WaistToHeight, NoRatioWithoutAWaistOrAHeight) {
    struct Case {
        float waistCm;
        float heightCm;
    };
    const Case cases[] = {
        {0, 175}, {-80, 175}, {kNanF, 175}, {kInfF, 175},
        {80, 0},  {80, -175}, {80, kNanF},  {80, 1e-45f},  // the ratio overflows a float
    };
    for (const auto& [waistCm, heightCm] : cases) {
        EXPECT_FALSE(WaistToHeightFor(waistCm, heightCm, kAdult, 22.9f, '.'))
            << waistCm << " cm at " << heightCm << " cm";
    }
    // A waist at an infinite height is a ratio of 0, shown without a band.
    const auto flat = WaistToHeightFor(80, kInfF, kAdult, 22.9f, '.');
    ASSERT_TRUE(flat);
    EXPECT_EQ(flat->shown, "0.00");
    EXPECT_EQ(flat->band, Band::None);
}

TEST(WaistToHeight, UsersSeparator) {
    const auto r = WaistToHeightFor(80, 175, kAdult, 22.9f, ',');
    ASSERT_TRUE(r);
    EXPECT_EQ(r->shown, "0,46");
    EXPECT_EQ(r->band, Band::NoIncreasedRisk);  // the band reads its own digits, not the text
}

}  // namespace
}  // namespace halvane
