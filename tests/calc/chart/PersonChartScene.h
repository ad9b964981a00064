#pragma once

#include "BmiChart.h"
#include "ChartScene.h"
#include "FixedWidthMeasure.h"
#include "PersonChartArguments.h"

namespace halvane::testing {

// The chart of a person as the window opens it, 390 x 233 pixels, its texts measured one fixed
// advance a character.
inline ChartScene PersonChartScene(float weightKg, float heightCm) {
    BmiChart chart;
    FillChart(chart, PersonChartArguments(weightKg, heightCm), '.');
    return BuildChartScene(chart, 390, 233, FixedWidthMeasure{});
}

}  // namespace halvane::testing
