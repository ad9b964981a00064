#pragma once

#include <optional>
#include <string>

#include "ClassLimits.h"
#include "Recalculation.h"
#include "WaistToHeight.h"

namespace halvane {

// The adult results beyond the BMI in words, in the current language, each a whole sentence with
// the numbers as the window shows them. The window shows them in labels; the copied result
// repeats them.

// The healthy weights for the height, in the unit system shown:
//   "56.7", "76.6", metric   -> "Healthy weight: 56.7 to 76.6 kg"
//   "124.9", "168.8", imperial -> "Healthy weight: 124.9 to 168.8 lbs"
//   "", "" (no range: under 2, or a height with no BMI) -> ""
[[nodiscard]] std::string HealthyWeightText(const CalculatorResults& results, bool metric);

// The same, naming the background's thresholds where they are not the design's, for the copied
// result, which no choice on screen stands beside:
//   lower thresholds, metric -> "Healthy weight: 56.7 to 70.4 kg (lower thresholds for this
//                                background)"
//   not given or other       -> as HealthyWeightText
[[nodiscard]] std::string HealthyWeightWithThresholdsText(const CalculatorResults& results,
                                                          bool metric, FamilyBackground background);

// The ratio with its band; "" without a ratio. Below 0.40 there is no band to name.
//   0.46 -> "Waist-to-height ratio: 0.46, no increased health risk"
//   0.51 -> "Waist-to-height ratio: 0.51, increased health risk"
//   0.60 -> "Waist-to-height ratio: 0.60, high health risk"
//   0.34 -> "Waist-to-height ratio: 0.34"
[[nodiscard]] std::string WaistToHeightText(const std::optional<WaistToHeight>& ratio);

// What is said beside a ratio at a BMI of 35 or more; "" otherwise.
//   -> "Health guidance uses this ratio for a BMI below 35."
[[nodiscard]] std::string WaistToHeightNote(const std::optional<WaistToHeight>& ratio);

}  // namespace halvane
