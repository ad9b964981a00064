#include "ChartDescription.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "FormatFloat.h"
#include "UnitSwitch.h"

namespace halvane {
namespace {

// The series that hold the class limits, by the limit: the weight at BMI 18.5, 25 and 30.
constexpr SeriesId kUnderweightLimit = SeriesId::Underweight;
constexpr SeriesId kNormalLimit = SeriesId::Normal;
constexpr SeriesId kOverweightLimit = SeriesId::Overweight;
// The first series carries the bottom axis' labels.
constexpr SeriesId kAxisLabels = SeriesId::Obese;

constexpr std::string_view kNoChart = "No chart for this height.";

// The bottom axis' unit: the columns are centimetres, labelled in inches in imperial mode.
std::string_view HeightUnit(bool metric) { return metric ? "cm" : "inches"; }

std::string_view ClassWord(WeightClass weightClass) {
    switch (weightClass) {
        case WeightClass::Underweight:
            break;
        case WeightClass::Normal:
            return "normal";
        case WeightClass::Overweight:
            return "overweight";
        case WeightClass::Obese:
            return "obese";
    }
    return "underweight";
}

int ColumnCount(const BmiChart& chart) {
    int count = -1;
    for (const SeriesId index : {kAxisLabels, kOverweightLimit, kNormalLimit, kUnderweightLimit}) {
        const ChartSeries* series = chart.Series(index);
        if (series == nullptr) return 0;
        const int points = static_cast<int>(series->Points().size());
        count = count < 0 ? points : std::min(count, points);
    }
    return count < 0 ? 0 : count;
}

// The column the marker stands on: the one nearest the middle of its box.
int PersonColumn(const ChartShape& you, int columns) {
    const double middle = (you.X0 + you.X1) / 2;
    if (!std::isfinite(middle)) return -1;
    const double nearest = std::round(middle);
    if (nearest < 0 || nearest >= columns) return -1;
    return static_cast<int>(nearest);
}

}  // namespace

std::string DescribeColumn(const BmiChart& chart, int column, bool metric, char decimalSeparator) {
    if (column < 0 || column >= ColumnCount(chart)) return {};
    const std::string unit = " " + std::string(UnitLabelsFor(metric).weight);
    const auto limit = [&](SeriesId series) {
        return FormatFloat("0.0", chart.Series(series)->Points()[column].y, decimalSeparator);
    };
    const std::string under = limit(kUnderweightLimit);
    const std::string normal = limit(kNormalLimit);
    const std::string over = limit(kOverweightLimit);
    return "At " + chart.Series(kAxisLabels)->Points()[column].label + " " +
           std::string(HeightUnit(metric)) + ": underweight below " + under + unit + ", normal " +
           under + " to " + normal + unit + ", overweight " + normal + " to " + over + unit +
           ", obese from " + over + unit + ".";
}

std::string DescribeChart(const BmiChart& chart, bool metric, WeightClass you,
                          char decimalSeparator) {
    const ChartShape* marker = chart.Shape();
    const int column = marker ? PersonColumn(*marker, ColumnCount(chart)) : -1;
    std::string text = DescribeColumn(chart, column, metric, decimalSeparator);
    if (text.empty()) return std::string(kNoChart);
    text.pop_back();  // the full stop: the person follows
    const double weight = (marker->Y0 + marker->Y1) / 2;
    return text + "; you: " + FormatFloat("0.0", weight, decimalSeparator) + " " +
           std::string(UnitLabelsFor(metric).weight) + ", " + std::string(ClassWord(you)) + ".";
}

int ColumnAt(double x, double plotLeft, double plotWidth, double xMin, double xMax) {
    if (!(plotWidth > 0) || !(xMax > xMin) || !(x >= plotLeft) || !(x <= plotLeft + plotWidth)) {
        return -1;
    }
    const double position = std::round(xMin + (x - plotLeft) / plotWidth * (xMax - xMin));
    if (!(position >= 0) || position > 1e9) return -1;
    return static_cast<int>(position);
}

}  // namespace halvane
