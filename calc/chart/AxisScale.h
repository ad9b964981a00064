#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// The smallest round step (1, 2 or 5 times a power of ten) that is at least `minimumStep`, so that
// axis labels read as people count.
//   7.6 -> 10     12 -> 20     0.03 -> 0.05     250 -> 500     10 -> 10
// A step that is not positive and finite reads as 1; one whose round step would overflow is kept.
[[nodiscard]] double RoundStep(double minimumStep);

// The values of the multiples of `step` within [min, max], lowest first, at most `maxTicks`.
// Values that floats cannot tell apart from the one before are left out.
//   (44.45, 114.075, 10) -> 50, 60, ..., 110        (-1, 1.2, 0.5) -> -1, -0.5, 0, 0.5, 1
[[nodiscard]] std::vector<double> TicksWithin(double min, double max, double step, int maxTicks);

// The pattern that shows every multiple of `step` exactly enough: "0" for whole steps, then "0.0"
// and "0.00".
//   10 -> "0"     0.5 -> "0.0"     0.05 -> "0.00"
[[nodiscard]] std::string_view LabelPatternFor(double step);

}  // namespace halvane
