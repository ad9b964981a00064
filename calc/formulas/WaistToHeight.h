#pragma once

#include <optional>
#include <string>

namespace halvane {

// What a waist-to-height ratio tells of health risk. `None`: the ratio is shown without a band.
enum class WaistToHeightBand { None, NoIncreasedRisk, IncreasedRisk, HighRisk };

// Which bands apply at an age: an adult's three, a child's one boundary, or no ratio at all.
enum class WaistToHeightRule { Adult, Child, NoRatio };

// The ratio as the window shows it.
struct WaistToHeight {
    float ratio;
    std::string shown;  // two decimals, with the user's separator: "0.46"
    WaistToHeightBand band;
    // An adult with a BMI of 35 or more: the guidance uses the ratio below 35, and the window says
    // so beside it.
    bool beyondGuidance;
};

// The rule at an age in years; no age is an adult.
//   none -> Adult   20 -> Adult   19.99 -> Child   5 -> Child   4.99 -> NoRatio   NaN -> NoRatio
[[nodiscard]] WaistToHeightRule WaistToHeightRuleFor(std::optional<float> ageYears);

// The band of a ratio, read from its two decimals as shown, so the number and the band agree:
// 0.395 shows as 0.40 and is in the 0.40 band.
//   adult: 0.39 -> None, 0.40 -> NoIncreasedRisk, 0.49 -> NoIncreasedRisk, 0.50 -> IncreasedRisk,
//          0.59 -> IncreasedRisk, 0.60 -> HighRisk
//   child: 0.49 -> None, 0.50 -> IncreasedRisk, 0.75 -> IncreasedRisk
//   NoRatio: None
[[nodiscard]] WaistToHeightBand WaistToHeightBandOf(float ratio, WaistToHeightRule rule);

// The ratio of a waist to a height, both in centimetres (or both in inches), with its band for
// the age and the note for a BMI of 35 or more. No ratio under 5 years, nor where the waist or the
// height is not above 0 or the ratio is not finite.
//   (80, 175, adult, 26.1)  -> 0.46, NoIncreasedRisk
//   (90, 175, adult, 26.1)  -> 0.51, IncreasedRisk
//   (105, 175, adult, 36.0) -> 0.60, HighRisk, beyond the guidance
//   (80, 175, age 4, 16)    -> none
[[nodiscard]] std::optional<WaistToHeight> WaistToHeightFor(float waistCm, float heightCm,
                                                            std::optional<float> ageYears,
                                                            float bmi, char decimalSeparator);

}  // namespace halvane
