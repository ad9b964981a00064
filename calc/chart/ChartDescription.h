#pragma once

#include <string>
#include <string_view>

#include "BmiChart.h"
#include "ChartScene.h"
#include "Recalculation.h"

namespace halvane {

// The chart in words, for a screen reader (the chart's accessible description) and for the eye
// (its tooltip). Read from the chart's own data, so the words say what the picture shows: heights
// as the bottom axis labels them (cm, or inches with one decimal), weights in the chart's unit (kg
// or lbs) with one decimal as the window rounds its results, the user's decimal separator.
//
// The person's column, then the person: the weight the marker stands at and the class lblYouAre
// names.
//   70 kg, 175 cm, metric, Normal ->
//     "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to 91.9 kg,
//      obese from 91.9 kg; you: 70.0 kg, normal."
//   154.32 lbs, 5 feet 8.9 inches, imperial, Normal, ',' ->
//     "At 68,9 inches: underweight below 124,9 lbs, ...; you: 154,3 lbs, normal."
// A chart with no columns (a height that is no number, or beyond any person), or with its marker
// off every column, has nothing to describe: "No chart for this height."
[[nodiscard]] std::string DescribeChart(const BmiChart& chart, bool metric, WeightClass you,
                                        char decimalSeparator);
// The same with the person's class as a word, in the words of the chart's reference: a child's
// chart names the CDC's classes and the reference, one under 2 says it has no classes.
//   boy of 8, 28.2 kg, 130 cm, "healthy weight for age" ->
//     "At 130.0 cm, for age (CDC 2000 growth charts): underweight below 23.3 kg, healthy weight
//      23.3 to 30.3 kg, overweight 30.3 to 33.9 kg, obesity from 33.9 kg; you: 28.2 kg, healthy
//      weight for age."
//   a child of 1, 10 kg, 75 cm ->
//     "At 75.0 cm: no weight classes, since BMI-for-age starts at 2 years; you: 10.0 kg."
[[nodiscard]] std::string DescribeChart(const BmiChart& chart, bool metric, std::string_view you,
                                        char decimalSeparator);

// The person's class as a word within a sentence, in the current language, where the sentence
// does not agree it with the person: the chart in words ends with it, the copied result shows it.
//   Normal -> "normal";   under "de": Normal -> "Normalgewicht"
[[nodiscard]] std::string WeightClassWord(WeightClass weightClass);

// One column, 0 the leftmost, without the person; "" for a column the chart does not have.
//   column 5 of the defaults -> "At 160.0 cm: underweight below 47.4 kg, normal 47.4 to 64.0 kg,
//                                overweight 64.0 to 76.8 kg, obese from 76.8 kg."
[[nodiscard]] std::string DescribeColumn(const BmiChart& chart, int column, bool metric,
                                         char decimalSeparator);

// The column under a point of the chart, for a tooltip that follows the mouse: the plot spans
// plotWidth pixels from plotLeft and the point positions xMin to xMax; columns sit at whole point
// positions. -1 outside the plot or for a plot of no width.
//   plot 40 px wide from 10, positions 0 to 40 -> x 10 -> 0;  x 30.4 -> 20;  x 30.6 -> 21;
//                                                 x 9 -> -1;  x 51 -> -1
[[nodiscard]] int ColumnAt(double x, double plotLeft, double plotWidth, double xMin, double xMax);

// Where a laid-out chart has its columns: the plot area in the chart's pixels and the point
// positions its width spans (ChartScene's plot, xMin and xMax).
struct PlotGeometry {
    RectF plot;
    double xMin = 0;
    double xMax = 0;
};

[[nodiscard]] PlotGeometry PlotGeometryOf(const ChartScene& scene);

// The chart's tooltip with the pointer at `at`, in the chart's pixels: the column under it in
// words, as DescribeColumn says it, while the pointer is inside the plot; anywhere else (over the
// title, an axis or the legend) and over a column the chart does not have, `wholeChart`, the chart
// in words as DescribeChart says it. Both windows show this, so the words under the mouse are the
// same in each.
//   defaults, plot (44, 20) 300 x 150 from 0 to 40 ->
//     (44, 95)   -> "At 155.0 cm: underweight below 44.4 kg, ..."  (column 0, on the plot's edge)
//     (194, 95)  -> "At 175.0 cm: ..."                             (column 20)
//     (194, 10)  -> wholeChart                                     (above the plot, over the title)
//     (40, 95)   -> wholeChart                                     (over the left axis' labels)
[[nodiscard]] std::string ChartTooltip(const BmiChart& chart, const PlotGeometry& geometry,
                                       PointF at, bool metric, char decimalSeparator,
                                       std::string_view wholeChart);

}  // namespace halvane
