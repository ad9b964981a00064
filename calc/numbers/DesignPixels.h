#pragma once

namespace halvane {

// Every length of the design (a control's place, the window's sizes, a font's height, the chart's
// margins and lines, the focus ring) is a pixel at this many dots per inch.
inline constexpr int kDesignDpi = 96;

// The one rule from a design pixel to the screen's: times dpi / 96, rounded half away from zero,
// as Windows' MulDiv rounds, so that both windows and the chart give every length the same pixels.
//   Scaled(11, 144) -> 17 (16.5);   Scaled(-11, 144) -> -17;   Scaled(2, 120) -> 3 (2.5)
//   Scaled(1, 120)  -> 1 (1.25);    Scaled(405, 96) -> 405
[[nodiscard]] int Scaled(int designPixels, int dpi);

}  // namespace halvane
