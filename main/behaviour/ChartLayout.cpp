#include "ChartLayout.h"

#include <utility>

namespace halvane {

void ChartLayout::MeasureWith(const TextMeasure* given) {
    measure = given;
    measureChanged = true;
}

std::vector<PixelRect> ChartLayout::LayOut(const BmiChart& chart, bool refilled, int width,
                                           int height, int dpi) {
    const bool reframed =
        measureChanged || width != laidWidth || height != laidHeight || dpi != laidDpi;
    if (!refilled && !reframed) return {};
    laidWidth = width;
    laidHeight = height;
    laidDpi = dpi;
    measureChanged = false;
    if (measure == nullptr || width <= 0 || height <= 0) {
        scene = {};
        return {};
    }
    ChartScene laid = BuildChartScene(chart, width, height, *measure, dpi);
    // Every text of the old scene was measured with another font, or lies elsewhere now: what is
    // on screen tells nothing of what stays.
    std::vector<PixelRect> parts = reframed ? std::vector<PixelRect>{{0, 0, width, height}}
                                            : ChangeBetween(scene, laid, *measure).parts;
    scene = std::move(laid);
    return parts;
}

}  // namespace halvane
