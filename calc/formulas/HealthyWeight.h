#pragma once

#include "ClassLimits.h"

namespace halvane {

// The weights from `lowest` up to, but not including, `upTo`, in one unit.
struct WeightRange {
    float lowest;
    float upTo;
};

// The weight at each class limit and at the median line, for one height, in one unit.
struct LimitWeights {
    float normalFrom;
    float overweightFrom;
    float obeseFrom;
    float median;
};

// The weight in kilograms that gives a BMI at a height: bmi x (height in metres)^2, the metres a
// float as the BMI takes them. A height of zero or less (or NaN) gives 0, as the BMI does.
//   (25, 175) -> 76.5625    (18.5, 175) -> 56.65625    (25, 0) -> 0
[[nodiscard]] float WeightAtBmiKg(float bmi, float heightCm);

// The healthy weights for a height under a set of limits: from the normal class's lowest BMI to
// below the overweight class's. Shown with one decimal.
//   (175, design)           -> 56.7 to 76.6 kg
//   (175, lower thresholds) -> 56.7 to 70.4 kg
//   (0, design)             -> 0 to 0
[[nodiscard]] WeightRange HealthyWeightKg(float heightCm, const ClassLimits& limits);

// The weight at each limit and at the median BMI, for the chart's band edges at one height.
//   (175, design, 21.75) -> 56.66, 76.56, 91.88, 66.61 kg
[[nodiscard]] LimitWeights LimitWeightsKg(float heightCm, const ClassLimits& limits,
                                          float medianBmi);

// Kilograms to pounds, each weight a product with the factor: 56.65625 kg -> 124.906 lbs.
[[nodiscard]] WeightRange InPounds(const WeightRange& kilograms);
[[nodiscard]] LimitWeights InPounds(const LimitWeights& kilograms);

}  // namespace halvane
