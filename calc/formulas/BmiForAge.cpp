#include "BmiForAge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace halvane {
namespace {

constexpr double kMonthsPerYear = 12;
constexpr double kFirstMonth = 24;
constexpr double kAdultFromMonth = 240;

// Source: CDC, Defining child BMI categories, after the 2000 growth charts: severe obesity from
// 120% of the 95th-percentile BMI, or from a BMI of 35.
constexpr double kSevereShareOfP95 = 1.2;
constexpr float kSevereBmi = 35;

// The whole percentiles each class may show, so that the number shown never names the class next
// to it, in ChildWeightClass order.
struct ShownRange {
    double lowest;
    double highest;
};
constexpr ShownRange kShownRanges[] = {{1, 4}, {5, 84}, {85, 94}, {95, 99}};

double AgeMonths(float ageYears) { return double{ageYears} * kMonthsPerYear; }

ChildWeightClass ChildClassOf(WeightClass weightClass) {
    switch (weightClass) {
        case WeightClass::Underweight:
            return ChildWeightClass::Underweight;
        case WeightClass::Normal:
            return ChildWeightClass::HealthyWeight;
        case WeightClass::Overweight:
            return ChildWeightClass::Overweight;
        case WeightClass::Obese:
            return ChildWeightClass::Obesity;
    }
    return ChildWeightClass::Underweight;
}

double ZOf(const BmiForAgeRow& row, float bmi) {
    if (!(bmi > 0)) {
        return std::isnan(bmi) ? bmi : -std::numeric_limits<double>::infinity();
    }
    const double ratio = double{bmi} / row.m;
    if (row.l == 0) return std::log(ratio) / row.s;
    return (std::pow(ratio, row.l) - 1) / (row.l * row.s);
}

// 100 x Phi(z), with Phi(z) = erfc(-z / sqrt 2) / 2.
double PercentileOf(const BmiForAgeRow& row, float bmi) {
    return 50 * std::erfc(-ZOf(row, bmi) / std::numbers::sqrt2);
}

// Rounded from the double, so a float's last digit cannot tip the half.
int ShownPercentile(double percentile, ChildWeightClass weightClass) {
    const ShownRange range = kShownRanges[static_cast<int>(weightClass)];
    double shown = std::round(percentile);
    // A NaN is no percentile at all: the class's lowest.
    if (!(shown >= range.lowest)) shown = range.lowest;
    if (shown > range.highest) shown = range.highest;
    return static_cast<int>(shown);
}

}  // namespace

AgeRule AgeRuleFor(std::optional<float> ageYears) {
    if (!ageYears) return AgeRule::Adult;
    const double months = AgeMonths(*ageYears);
    if (months >= kAdultFromMonth) return AgeRule::Adult;
    if (months >= kFirstMonth) return AgeRule::BmiForAge;
    return AgeRule::UnderTwo;
}

const BmiForAgeRow* BmiForAgeRowFor(bool male, float ageYears) {
    if (AgeRuleFor(ageYears) != AgeRule::BmiForAge) return nullptr;
    const double months = AgeMonths(ageYears);
    // A row at a.5 covers the ages from a up to a + 1 months; the row 24 is the second birthday.
    const double rowMonths = months == kFirstMonth ? kFirstMonth : std::floor(months) + 0.5;
    const auto rows = CdcBmiForAgeRows();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const BmiForAgeRow& r) {
        return r.male == male && r.ageMonths == rowMonths;
    });
    return row == rows.end() ? nullptr : &*row;
}

float BmiForAgeZ(const BmiForAgeRow& row, float bmi) { return static_cast<float>(ZOf(row, bmi)); }

float BmiForAgePercentile(const BmiForAgeRow& row, float bmi) {
    return static_cast<float>(PercentileOf(row, bmi));
}

ClassLimits ChildClassLimits(const BmiForAgeRow& row) {
    return {static_cast<float>(row.p5), static_cast<float>(row.p85), static_cast<float>(row.p95)};
}

float ChildMedianBmi(const BmiForAgeRow& row) { return static_cast<float>(row.m); }

BmiForAgeResult BmiForAgeOf(const BmiForAgeRow& row, float bmi) {
    const ChildWeightClass weightClass = ChildClassOf(WeightClassUnder(bmi, ChildClassLimits(row)));
    const double percentile = PercentileOf(row, bmi);
    const bool severe =
        weightClass == ChildWeightClass::Obesity &&
        (bmi >= static_cast<float>(kSevereShareOfP95 * row.p95) || bmi >= kSevereBmi);
    return {weightClass, severe, static_cast<float>(percentile),
            ShownPercentile(percentile, weightClass),
            static_cast<float>(100 * double{bmi} / row.p95)};
}

float ChildIdealWeightKg(const BmiForAgeRow& row, float heightCm) {
    return WeightAtBmiKg(ChildMedianBmi(row), heightCm);
}

WeightRange ChildHealthyWeightKg(const BmiForAgeRow& row, float heightCm) {
    return HealthyWeightKg(heightCm, ChildClassLimits(row));
}

LimitWeights ChildLimitWeightsKg(const BmiForAgeRow& row, float heightCm) {
    return LimitWeightsKg(heightCm, ChildClassLimits(row), ChildMedianBmi(row));
}

}  // namespace halvane
