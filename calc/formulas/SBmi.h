#pragma once

namespace halvane {

// The body mass index in both unit systems. Arithmetic runs in double; only the result is rounded
// to float. A height of zero or less gives 0 rather than a division by zero.
//   CalcMetric(70, 1.75)         -> 22.857
//   CalcImperial(154.32, 5, 8.9) -> 22.855
//   CalcMetric(70, 0)            -> 0
class SBmi {
public:
    [[nodiscard]] float CalcMetric(float weightKg, float heightM) const;
    [[nodiscard]] float CalcImperial(float weightLbs, float heightFeet, float heightInches) const;
    // The height CalcImperial divides by, in metres: (5, 8.9) -> 1.75006
    [[nodiscard]] static float ImperialHeightM(float heightFeet, float heightInches);
};

}  // namespace halvane
