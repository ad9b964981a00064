#include "ChartDescription.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "FormatFloat.h"
#include "Translation.h"
#include "UnitSwitch.h"

namespace halvane {
namespace {

// The series that hold the class limits, by the limit: the weight at BMI 18.5, 25 and 30.
constexpr SeriesId kUnderweightLimit = SeriesId::Underweight;
constexpr SeriesId kNormalLimit = SeriesId::Normal;
constexpr SeriesId kOverweightLimit = SeriesId::Overweight;
// The first series carries the bottom axis' labels.
constexpr SeriesId kAxisLabels = SeriesId::Obese;

constexpr std::string_view kNoChart = Translatable("No chart for this height.");

// A column's limits, and the same followed by the person. Whole sentences, so that a translation
// can order its parts freely: %1 the height, %2 its unit, %3 to %5 the limits at BMI 18.5, 25 and
// 30, %6 the weight unit, %7 the person's weight and %8 the person's class word.
// TRANSLATORS: the chart in words for a screen reader.
constexpr std::string_view kColumnSentence = Translatable(
    "At %1 %2: underweight below %3 %6, normal %3 to %4 %6, overweight %4 to %5 %6, obese from "
    "%5 %6.");
// TRANSLATORS: the chart in words for a screen reader, with the person at the end.
constexpr std::string_view kChartSentence = Translatable(
    "At %1 %2: underweight below %3 %6, normal %3 to %4 %6, overweight %4 to %5 %6, obese from "
    "%5 %6; you: %7 %6, %8.");

// The bottom axis' unit: the columns are centimetres, labelled in inches in imperial mode.
std::string_view HeightUnit(bool metric) {
    return metric ? Translatable("cm") : Translatable("inches");
}

std::string_view ClassWord(WeightClass weightClass) {
    switch (weightClass) {
        case WeightClass::Underweight:
            break;
        // TRANSLATORS: the person's class at the end of the chart's description.
        case WeightClass::Normal:
            return Translatable("normal");
        case WeightClass::Overweight:
            return Translatable("overweight");
        case WeightClass::Obese:
            return Translatable("obese");
    }
    return Translatable("underweight");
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

namespace {

// The sentence with a column's values filled in, and the person's where `you` is given.
std::string ColumnSentence(const BmiChart& chart, int column, bool metric, char decimalSeparator,
                           const std::string* yourWeight, WeightClass you) {
    const auto limit = [&](SeriesId series) {
        return FormatFloat("0.0", chart.Series(series)->Points()[column].y, decimalSeparator);
    };
    const std::string under = limit(kUnderweightLimit);
    const std::string normal = limit(kNormalLimit);
    const std::string over = limit(kOverweightLimit);
    const std::string heightUnit = Translate(HeightUnit(metric));
    const std::string weightUnit = Translate(UnitLabelsFor(metric).weight);
    const std::string& height = chart.Series(kAxisLabels)->Points()[column].label;
    if (yourWeight == nullptr) {
        return FillIn(Translate(kColumnSentence),
                      {height, heightUnit, under, normal, over, weightUnit});
    }
    return FillIn(Translate(kChartSentence), {height, heightUnit, under, normal, over, weightUnit,
                                              *yourWeight, Translate(ClassWord(you))});
}

}  // namespace

std::string DescribeColumn(const BmiChart& chart, int column, bool metric, char decimalSeparator) {
    if (column < 0 || column >= ColumnCount(chart)) return {};
    return ColumnSentence(chart, column, metric, decimalSeparator, nullptr, WeightClass::Normal);
}

std::string DescribeChart(const BmiChart& chart, bool metric, WeightClass you,
                          char decimalSeparator) {
    const ChartShape* marker = chart.Shape();
    const int column = marker ? PersonColumn(*marker, ColumnCount(chart)) : -1;
    if (column < 0 || column >= ColumnCount(chart)) return Translate(kNoChart);
    const std::string weight = FormatFloat("0.0", (marker->Y0 + marker->Y1) / 2, decimalSeparator);
    return ColumnSentence(chart, column, metric, decimalSeparator, &weight, you);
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
