#pragma once

#include <memory>
#include <vector>

#include "ChartSeries.h"
#include "Recalculation.h"

namespace halvane {

// The chart's six series in drawing order, each drawn over the ones before it:
//   0 "Obese", 1 "Overweight", 2 "Normal", 3 "Underweight" (areas), 4 "Median" (line),
//   5 "You" (shape).
class BmiChart {
public:
    BmiChart();

    // The series at `index`, or null: a missing series is skipped.
    [[nodiscard]] ChartSeries* Series(int index);
    [[nodiscard]] const ChartSeries* Series(int index) const;
    [[nodiscard]] int SeriesCount() const { return static_cast<int>(series.size()); }

    // Takes the series at `index` out, leaving its index empty so the others keep theirs.
    void RemoveSeries(int index);

private:
    std::vector<std::unique_ptr<ChartSeries>> series;
};

// Every point gets an explicit colour from this table; entry 4 colours the median line orange while
// its legend keeps the series' yellow. Entry 5 is not used.
inline constexpr TColor kPointColours[6] = {0x0000FF, 0x8080FF, 0x008000,
                                            0xC08000, 0x0080FF, 0xFFFFFF};

// The most columns the chart ever has: the person's height and 20 centimetres either side.
inline constexpr int kMaxColumns = 41;

// Refills the chart for a person: one column per centimetre from fromCm up to toCm, the class
// limits as weights at each column, and the marker box around the person. Labels use the user's
// decimal separator. Heights for which no sane columns exist (not finite, beyond an int) leave the
// series empty. Always returns true.
bool FillChart(BmiChart& chart, float weightKg, float heightCm, float fromCm, float toCm,
               float underBmi, float normalBmi, float overBmi, float medianBmi, bool metric,
               char decimalSeparator = '.');

// The rebuild at the end of every recalculation.
inline bool FillChart(BmiChart& chart, const ChartArguments& a, char decimalSeparator) {
    return FillChart(chart, a.weightKg, a.heightCm, a.fromCm, a.toCm, a.underBmi, a.normalBmi,
                     a.overBmi, a.medianBmi, a.metric, decimalSeparator);
}

}  // namespace halvane
