/*
 * Builds a scene of one full-size background gradient; plot and axis range keep their zero
 * defaults.
 */
#include "ChartScene.h"

namespace halvane {

ChartScene BuildChartScene(const BmiChart&, double width, double height, const TextMeasure&) {
    ChartScene scene;
    scene.items.push_back(VerticalGradient{{0, 0, width, height}, ToRgb(0xFF4646), ToRgb(clSkyBlue)});
    return scene;
}

}  // namespace halvane
