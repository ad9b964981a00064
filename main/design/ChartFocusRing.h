#pragma once

#include <span>

#include "ChartScene.h"
#include "TColor.h"

namespace halvane {

// The least contrast a focus indicator needs against what it is drawn on: WCAG's 3:1 for parts of
// a control that are not text.
inline constexpr double kFocusContrast = 3.0;

// The colour of a focus ring drawn over `backdrop` (every colour the ring crosses): the theme's
// highlight where it reaches 3:1 on each of them, else black or white, whichever has the higher
// least contrast. ContrastRatio (LinkColour.h) measures, as for the link.
//   the chart's gradient 4646FF..A6CAF0, highlight 308CC6  -> black (3.6:1 at the blue top)
//   the same, highlight 101010                              -> 101010 (3.2:1 at the top)
//   black, highlight 0078D7                                 -> 0078D7 (4.7:1)
[[nodiscard]] Rgb FocusRingColourOn(std::span<const Rgb> backdrop, Rgb themeHighlight);

// Where and how the chart shows its focus: a solid line 2 design pixels wide, 1 design pixel in
// from the chart's edge, so that it runs over the gradient's margin and covers no label; solid,
// since half the dots of a dotted ring would be in the backdrop's colour. Sizes at `dpi` as the
// chart's (half a pixel up); the colour by FocusRingColourOn over the scene's gradient.
//   390 x 233 at 96 dpi  -> the ring's outer edge {1, 1, 388, 231}, 2 pixels wide
//   585 x 350 at 144 dpi -> {2, 2, 581, 346}, 3 pixels wide
struct FocusRing {
    RectF rect;  // the ring's outer edge; the line lies inside it (ScenePixels' FrameSides)
    double width = 0;
    Rgb colour;
    friend bool operator==(const FocusRing&, const FocusRing&) = default;
};

[[nodiscard]] FocusRing ChartFocusRing(const ChartScene& scene, int dpi, Rgb themeHighlight);

}  // namespace halvane
