#pragma once

#include "TColor.h"

namespace halvane {

// The contrast of two colours as WCAG 2 measures it, from 1 (the same) to 21 (black on white):
// (L1 + 0.05) / (L2 + 0.05) of their relative luminances, the lighter over the darker.
//   white, black -> 21;   blue 0000FF on white -> 8.59;   blue on dark grey 353535 -> 1.43
[[nodiscard]] double ContrastRatio(Rgb a, Rgb b);

// The least contrast at which text reads: WCAG's level AA for text of normal size.
inline constexpr double kReadableContrast = 4.5;

// The link's colour on a window's background: the design's colour where it reads there, else the
// theme's own link colour; where neither reads, whichever stands out more.
//   design blue, light grey F0F0F0, theme link 308CC6      -> design blue (7.5:1)
//   design blue, dark grey 353535, theme link 2A82DA       -> theme link (3.1:1 beats 1.4:1)
//   design blue, black, theme link yellow (high contrast)  -> yellow
[[nodiscard]] Rgb LinkColourOn(Rgb background, Rgb designColour, Rgb themeLink);

}  // namespace halvane
