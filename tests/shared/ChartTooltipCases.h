#pragma once

#include <array>

#include "ChartDescription.h"

// What the chart's tooltip says with the pointer at a point of the default chart (70 kg, 175 cm,
// metric, male; columns 155.0 to 195.0 cm). The rule's own test (tests/calc), the Qt window and the
// Win32 window walk this one table, so both windows say the same words under the mouse.
namespace halvane::testing {

enum class TooltipPlace {
    Column,     // on the column's line, inside the plot
    LeftOfPlot,  // over the left axis' labels
    AbovePlot,   // over the title, straight above the column
    BelowPlot,   // over the bottom axis' labels, straight below the column
};

struct ChartTooltipCase {
    const char* name;
    TooltipPlace place;
    int column;
    const char* expected;
};

inline constexpr const char* kWholeChartInWords =
    "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to 91.9 kg, "
    "obese from 91.9 kg; you: 70.0 kg, normal.";

// clang-format off
inline constexpr std::array kChartTooltipCases{
    ChartTooltipCase{"column 0, the left end", TooltipPlace::Column, 0,
        "At 155.0 cm: underweight below 44.4 kg, normal 44.4 to 60.1 kg, overweight 60.1 to 72.1 kg, obese from 72.1 kg."},
    ChartTooltipCase{"column 20, the person's height", TooltipPlace::Column, 20,
        "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to 91.9 kg, obese from 91.9 kg."},
    ChartTooltipCase{"column 40, the right end", TooltipPlace::Column, 40,
        "At 195.0 cm: underweight below 70.3 kg, normal 70.3 to 95.1 kg, overweight 95.1 to 114.1 kg, obese from 114.1 kg."},
    ChartTooltipCase{"left of the plot", TooltipPlace::LeftOfPlot, 0, kWholeChartInWords},
    // Column 20's x, but over the title: the plot's height bounds the columns too.
    ChartTooltipCase{"above the plot", TooltipPlace::AbovePlot, 20, kWholeChartInWords},
    ChartTooltipCase{"below the plot", TooltipPlace::BelowPlot, 20, kWholeChartInWords},
};
// clang-format on

// How long the tooltip stays while the pointer rests on the chart, in both windows: long enough
// to read its sentence, and no longer than a Win32 tooltip can hold (32,767 ms).
inline constexpr int kTooltipStaysMilliseconds = 30000;

// Where a row's pointer is in a chart laid out as `geometry`. A column's point sits a third of a
// column inside the plot from its line, so that a window's whole-pixel pointer still falls on it at
// the plot's ends; the points outside are 3 pixels off the plot's edge.
[[nodiscard]] inline PointF ChartTooltipPoint(const ChartTooltipCase& row,
                                              const PlotGeometry& geometry) {
    const RectF& plot = geometry.plot;
    const double span = geometry.xMax - geometry.xMin;
    const double middle = (geometry.xMin + geometry.xMax) / 2;
    double position = row.column;
    if (row.column < middle) position += 1.0 / 3;
    if (row.column > middle) position -= 1.0 / 3;
    const double x = plot.x + (position - geometry.xMin) / span * plot.width;
    const double middleY = plot.y + plot.height / 2;
    switch (row.place) {
        case TooltipPlace::Column:
            break;
        case TooltipPlace::LeftOfPlot:
            return {plot.x - 3, middleY};
        case TooltipPlace::AbovePlot:
            return {x, plot.y - 3};
        case TooltipPlace::BelowPlot:
            return {x, plot.y + plot.height + 3};
    }
    return {x, middleY};
}

}  // namespace halvane::testing
