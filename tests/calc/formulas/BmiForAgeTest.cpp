#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "BmiForAge.h"

namespace halvane {
namespace {

constexpr float kNanF = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();

using Class = ChildWeightClass;

const BmiForAgeRow& RowFor(bool male, float ageYears) {
    const BmiForAgeRow* row = BmiForAgeRowFor(male, ageYears);
    if (row == nullptr) throw std::logic_error("no row");
    return *row;
}

TEST(AgeRuleFor, Ages) {
    struct Case {
        std::optional<float> ageYears;
        AgeRule rule;
    };
    const Case cases[] = {
        {std::nullopt, AgeRule::Adult},  // an empty age: today's answer
        {20, AgeRule::Adult},            // exactly 20: the adult rules
        {kInfF, AgeRule::Adult},
        {19.99f, AgeRule::BmiForAge},
        {std::nextafter(20.0f, 0.0f), AgeRule::BmiForAge},
        {2, AgeRule::BmiForAge},
        {std::nextafter(2.0f, 0.0f), AgeRule::UnderTwo},
        {1, AgeRule::UnderTwo},
        {0, AgeRule::UnderTwo},
        {-3, AgeRule::UnderTwo},
        {kNanF, AgeRule::UnderTwo},
    };
    for (const auto& [ageYears, rule] : cases) {
        EXPECT_EQ(AgeRuleFor(ageYears), rule) << (ageYears ? *ageYears : -1);
    }
}

TEST(BmiForAgeRowFor, TheRowOfAnAge) {
    struct Case {
        bool male;
        float ageYears;
        double rowMonths;  // 0: no row
    };
    const Case cases[] = {
        {true, 2, 24},  // exactly 24.0 months: the row 24, not 24.5
        {false, 2, 24},
        {true, std::nextafter(2.0f, 3.0f), 24.5},
        {true, 2.04f, 24.5},    // 24.48 months
        {true, 2.0834f, 25.5},  // 25.0008 months
        {true, 2.525f, 30.5},   // 30.3 months, the README's boy
        {true, 8, 96.5},
        {false, 8, 96.5},
        {false, 12, 144.5},
        {true, 19.99f, 239.5},  // 239.88 months
        {true, std::nextafter(20.0f, 0.0f), 239.5},
        // The rows 240 and 240.5 are never read: at 20 the adult rules apply.
        {true, 20, 0},
        {true, 1, 0},
        {true, std::nextafter(2.0f, 0.0f), 0},
        {true, -2, 0},
        {true, kNanF, 0},
        {false, kInfF, 0},
    };
    for (const auto& [male, ageYears, rowMonths] : cases) {
        const BmiForAgeRow* row = BmiForAgeRowFor(male, ageYears);
        if (rowMonths == 0) {
            EXPECT_EQ(row, nullptr) << ageYears << " years";
            continue;
        }
        ASSERT_NE(row, nullptr) << ageYears << " years";
        EXPECT_EQ(row->ageMonths, rowMonths) << ageYears << " years";
        EXPECT_EQ(row->male, male) << ageYears << " years";
    }
}

// A BMI at one of the row's P5, P85 or P95 columns is in the class above and shows that
// percentile; one float step under it is in the class below and shows the percentile just under.
TEST(BmiForAgeOf, AtEachCutOffOfEveryRow) {
    struct Edge {
        double BmiForAgeRow::*column;
        Class at;
        int shownAt;
        Class under;
        int shownUnder;
    };
    const Edge edges[] = {
        {&BmiForAgeRow::p5, Class::HealthyWeight, 5, Class::Underweight, 4},
        {&BmiForAgeRow::p85, Class::Overweight, 85, Class::HealthyWeight, 84},
        {&BmiForAgeRow::p95, Class::Obesity, 95, Class::Overweight, 94},
    };
    for (const BmiForAgeRow& row : CdcBmiForAgeRows()) {
        if (row.ageMonths >= 240) continue;  // never read
        for (const Edge& edge : edges) {
            SCOPED_TRACE(::testing::Message() << (row.male ? "male " : "female ") << row.ageMonths
                                              << " months, column " << edge.shownAt);
            const auto bmi = static_cast<float>(row.*edge.column);
            const BmiForAgeResult at = BmiForAgeOf(row, bmi);
            EXPECT_EQ(at.weightClass, edge.at);
            EXPECT_EQ(at.shownPercentile, edge.shownAt);
            const BmiForAgeResult under = BmiForAgeOf(row, std::nextafter(bmi, 0.0f));
            EXPECT_EQ(under.weightClass, edge.under);
            EXPECT_EQ(under.shownPercentile, edge.shownUnder);
        }
    }
}

TEST(BmiForAgeOf, Children) {
    struct Case {
        const char* name;
        bool male;
        float ageYears;
        float bmi;
        Class weightClass;
        int shownPercentile;
        bool severeObesity;
    };
    const Case cases[] = {
        // The README's worked example: row 30.5, z 1.2472, the 89.38th percentile.
        {"boy of 30.3 months", true, 2.525f, 18.0f, Class::Overweight, 89, false},
        // The columns of row 96.5 as written in the file: P85 17.95575444, P95 20.06792538.
        {"boy of 8 at P85", true, 8, 17.95575444f, Class::Overweight, 85, false},
        {"boy of 8 just under P85", true, 8, 17.955f, Class::HealthyWeight, 84, false},
        {"boy of 8 at P95", true, 8, 20.06792538f, Class::Obesity, 95, false},
        {"boy of 8 just under P95", true, 8, 20.067f, Class::Overweight, 94, false},
        // The adult rules call this underweight.
        {"boy of 8, 16.7", true, 8, 16.7f, Class::HealthyWeight, 69, false},
        {"girl of 12 at the 96th percentile", false, 12, 26.06f, Class::Obesity, 96, false},
        {"boy of 15 at 125% of P95", true, 15, 33.546f, Class::Obesity, 99, true},
        // 120% of P95 is 32.204 at this row.
        {"boy of 15 just under 120% of P95", true, 15, 32.2f, Class::Obesity, 99, false},
        {"boy of 15 at 120% of P95", true, 15, 32.205f, Class::Obesity, 99, true},
        // A BMI of 35 is severe obesity at 110% of P95.
        {"girl of 19.99, 35", false, 19.99f, 35, Class::Obesity, 97, true},
        {"girl of 19.99, 34.9", false, 19.99f, 34.9f, Class::Obesity, 97, false},
        // The ends of the shown range: 1st and 99th, never 0th or 100th.
        {"boy of 2, 10", true, 2, 10, Class::Underweight, 1, false},
        {"boy of 2, 0", true, 2, 0, Class::Underweight, 1, false},
        {"boy of 2, -16", true, 2, -16, Class::Underweight, 1, false},
        {"boy of 2, 60", true, 2, 60, Class::Obesity, 99, true},
        {"boy of 2, infinite", true, 2, kInfF, Class::Obesity, 99, true},
        {"boy of 2, NaN", true, 2, kNanF, Class::Underweight, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BmiForAgeResult r = BmiForAgeOf(RowFor(c.male, c.ageYears), c.bmi);
        EXPECT_EQ(r.weightClass, c.weightClass);
        EXPECT_EQ(r.shownPercentile, c.shownPercentile);
        EXPECT_EQ(r.severeObesity, c.severeObesity);
    }
}

TEST(BmiForAgeOf, ReadmeWorkedExample) {
    const BmiForAgeRow& row = RowFor(true, 2.525f);
    EXPECT_NEAR(BmiForAgeZ(row, 18.0f), 1.2472, 5e-5);
    EXPECT_NEAR(BmiForAgeOf(row, 18.0f).percentile, 89.38, 5e-3);
}

TEST(BmiForAgeOf, PercentOfP95) {
    // Row 180.5: P95 26.83688026.
    EXPECT_NEAR(BmiForAgeOf(RowFor(true, 15), 33.546f).percentOfP95, 125.0, 1e-3);
    EXPECT_NEAR(BmiForAgeOf(RowFor(true, 15), 26.83688f).percentOfP95, 100.0, 1e-4);
}

// Weights at 128 cm for a boy of 8 (row 96.5: P5 13.7957, M 15.7823, P85 17.9558, P95 20.0679),
// each BMI x 1.28^2.
TEST(ChildWeights, AtAHeight) {
    const BmiForAgeRow& row = RowFor(true, 8);
    EXPECT_NEAR(ChildIdealWeightKg(row, 128), 25.857736, 1e-4);
    const WeightRange healthy = ChildHealthyWeightKg(row, 128);
    EXPECT_NEAR(healthy.lowest, 22.602953, 1e-4);
    EXPECT_NEAR(healthy.upTo, 29.418709, 1e-4);
    const LimitWeights limits = ChildLimitWeightsKg(row, 128);
    EXPECT_NEAR(limits.normalFrom, 22.602953, 1e-4);
    EXPECT_NEAR(limits.overweightFrom, 29.418709, 1e-4);
    EXPECT_NEAR(limits.obeseFrom, 32.879288, 1e-4);
    EXPECT_NEAR(limits.median, 25.857736, 1e-4);
    // No height, no weights.
    EXPECT_EQ(ChildHealthyWeightKg(row, 0).upTo, 0);
    EXPECT_EQ(ChildIdealWeightKg(row, -128), 0);
}

}  // namespace
}  // namespace halvane
