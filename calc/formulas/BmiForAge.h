#pragma once

#include <optional>

#include "CdcBmiForAge.h"
#include "ClassLimits.h"
#include "HealthyWeight.h"

namespace halvane {

// Which answer an age asks for: the adult classes, the BMI read against the CDC table for age and
// sex, or none at all (the table starts at 2 years).
enum class AgeRule { Adult, BmiForAge, UnderTwo };

// The CDC's classes for children and teens, from the lowest; apart from the adult classes.
enum class ChildWeightClass { Underweight, HealthyWeight, Overweight, Obesity };

// A child's BMI read against the row for its age and sex.
struct BmiForAgeResult {
    ChildWeightClass weightClass;
    // At 120% of the 95th-percentile BMI or more, or a BMI of 35 or more; always obesity too.
    bool severeObesity;
    float percentile;     // 100 x Phi(z), from 0 to 100
    int shownPercentile;  // rounded, inside its class's range, from 1 to 99
    float percentOfP95;   // 100 x BMI / P95
};

// The rule at an age in years (months = years x 12); no age is an adult. Children are from 24
// months up to, not including, 240: at exactly 20 years the adult rules apply.
//   none -> Adult   20 -> Adult   19.99 -> BmiForAge   2 -> BmiForAge   1.99 -> UnderTwo
//   -3 -> UnderTwo   NaN -> UnderTwo
[[nodiscard]] AgeRule AgeRuleFor(std::optional<float> ageYears);

// The table's row for a child: at floor(months) + 0.5, or the row 24 at exactly 24.0 months; no
// row (nullptr) outside 24 up to 240 months.
//   (boy, 2.0) -> 24   (boy, 2.525) -> 30.5   (girl, 8) -> 96.5   (boy, 19.99) -> 239.5
//   (boy, 20) -> none  (boy, 1) -> none
[[nodiscard]] const BmiForAgeRow* BmiForAgeRowFor(bool male, float ageYears);

// The LMS z-score of a BMI at a row: ((BMI / M)^L - 1) / (L x S), or ln(BMI / M) / S where L is 0.
// A BMI of 0 or less is at minus infinity.
//   (boy at 30.5 months, 18.0) -> 1.2472
[[nodiscard]] float BmiForAgeZ(const BmiForAgeRow& row, float bmi);

// 100 x Phi(z): (boy at 30.5 months, 18.0) -> 89.38.
[[nodiscard]] float BmiForAgePercentile(const BmiForAgeRow& row, float bmi);

// The row's class limits as the BMI is held, as floats: P5, P85 and P95 from the table's own
// columns, which the LMS formula reproduces only to about 1e-8 (half of them a hair under their
// own percentile), so a BMI at a column is in the class above it.
[[nodiscard]] ClassLimits ChildClassLimits(const BmiForAgeRow& row);
// The row's median BMI, M (the P50 column): the child's ideal and the chart's median line.
[[nodiscard]] float ChildMedianBmi(const BmiForAgeRow& row);

// The class, the percentile and the share of P95. The shown percentile never crosses the class's
// cut-off: a BMI at P85 shows 85, one just under it 84; the top shows 99 and the bottom 1.
//   (boy of 8, 16.7)   -> HealthyWeight, 69
//   (boy at 30.5, 18)  -> Overweight, 89
//   (boy of 15, 1.25 x P95) -> Obesity, severe, 125%
[[nodiscard]] BmiForAgeResult BmiForAgeOf(const BmiForAgeRow& row, float bmi);

// The child's ideal weight, at the median BMI for the height: M x height^2 (kg).
[[nodiscard]] float ChildIdealWeightKg(const BmiForAgeRow& row, float heightCm);
// The healthy weights at the height: from the P5 BMI to below the P85 BMI (kg).
[[nodiscard]] WeightRange ChildHealthyWeightKg(const BmiForAgeRow& row, float heightCm);
// The chart's band edges at one height, the weights of the P5, P85 and P95 BMI, and its median
// line, the P50 BMI (kg).
[[nodiscard]] LimitWeights ChildLimitWeightsKg(const BmiForAgeRow& row, float heightCm);

}  // namespace halvane
