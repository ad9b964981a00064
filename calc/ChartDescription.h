#pragma once

#include <string>

#include "BmiChart.h"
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

}  // namespace halvane
