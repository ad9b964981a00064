#pragma once

namespace halvane {

// The ideal weight in kilograms for a height: 50 kg at 60 inches plus 2.3 kg per inch for a man,
// 49 kg plus 1.7 kg per inch for a woman. No bound: small heights give negative weights.
//   (true, 152.4) -> 50      (false, 152.4) -> 49
//   (true, 175)   -> 70.46   (false, 175)   -> 64.13
//   (true, 0)     -> -88     (false, 0)     -> -53
[[nodiscard]] float CalcIdealWeight(bool male, float heightCm);

}  // namespace halvane
