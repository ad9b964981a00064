/*
 * Works out the rectangle, line width and colour of the chart's focus ring. The scene's gradients
 * are sampled into a list of backdrop colours, and the theme's highlight is measured against that
 * list, with black or white as the fallback. Nothing is painted here; the caller gets plain
 * values.
 */
#include "ChartFocusRing.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "ControlLayout.h"
#include "DesignPixels.h"
#include "LinkColour.h"

namespace halvane {
namespace {

constexpr int kRingWidth = 2;  // design pixels
constexpr int kRingInset = 1;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
// A gradient's colours are taken at this many steps, its ends included.
constexpr int kGradientSteps = 16;

double LeastContrast(Rgb colour, std::span<const Rgb> backdrop) {
    // 21 is the highest WCAG contrast, black on white, so an empty backdrop gives 21 and the
    // highlight is kept.
    double least = 21;
    for (const Rgb& under : backdrop) least = std::min(least, ContrastRatio(colour, under));
    return least;
}

// The difference is taken as an int, so a falling channel works: 166 to 70 at 0.5 gives 118.
std::uint8_t Between(std::uint8_t a, std::uint8_t b, double at) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * at));
}

// Every colour the ring crosses: it runs down the whole of each gradient.
std::vector<Rgb> BackdropColours(const ChartScene& scene) {
    std::vector<Rgb> colours;
    for (const SceneItem& item : scene.items) {
        const auto* gradient = std::get_if<VerticalGradient>(&item);
        if (gradient == nullptr) continue;
        // Both ends count, so each gradient adds 17 colours.
        for (int step = 0; step <= kGradientSteps; ++step) {
            const double at = static_cast<double>(step) / kGradientSteps;
            colours.push_back({Between(gradient->top.r, gradient->bottom.r, at),
                               Between(gradient->top.g, gradient->bottom.g, at),
                               Between(gradient->top.b, gradient->bottom.b, at)});
        }
    }
    return colours;
}

}  // namespace

Rgb FocusRingColourOn(std::span<const Rgb> backdrop, Rgb themeHighlight) {
    if (LeastContrast(themeHighlight, backdrop) >= kFocusContrast) return themeHighlight;
    return LeastContrast(kWhite, backdrop) > LeastContrast(kBlack, backdrop) ? kWhite : kBlack;
}

FocusRing ChartFocusRing(const ChartScene& scene, int dpi, Rgb themeHighlight) {
    if (dpi < 1) dpi = kDesignDpi;
    const double inset = Scaled(kRingInset, dpi);
    FocusRing ring;
    // The inset comes off both sides; a scene smaller than that gets a size of 0, not a negative
    // one.
    ring.rect = {inset, inset, std::max(0.0, scene.width - 2 * inset),
                 std::max(0.0, scene.height - 2 * inset)};
    ring.width = Scaled(kRingWidth, dpi);
    const std::vector<Rgb> backdrop = BackdropColours(scene);
    ring.colour = FocusRingColourOn(backdrop, themeHighlight);
    return ring;
}

}  // namespace halvane
