#include "BmiChart.h"

#include <cmath>
#include <limits>
#include <string>

#include "FormatFloat.h"

namespace halvane {
namespace {

struct UnitFactors {
    float label;  // centimetres to the shown height unit
    float value;  // kilograms to the shown weight unit
};

UnitFactors FactorsFor(bool metric) {
    if (metric) return {1.0f, 1.0f};
    return {0.39370078f, 2.2046225f};
}

// The first column: fromCm truncated toward zero. No columns when that is not a sane int, so the
// loop below always ends; beyond ±2^31 no person is meant anyway.
bool FirstColumn(float fromCm, int& first) {
    const double truncated = std::trunc(double{fromCm});
    if (!std::isfinite(truncated)) return false;
    if (truncated < std::numeric_limits<int>::min() ||
        truncated > std::numeric_limits<int>::max() - kMaxColumns) {
        return false;
    }
    first = static_cast<int>(truncated);
    return true;
}

// The whole-number label of series 1 to 4: x * labelFactor truncated toward zero.
std::string IntegerLabel(int x, float labelFactor) {
    return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(x) * labelFactor)));
}

}  // namespace

BmiChart::BmiChart() {
    series.push_back(std::make_unique<ChartSeries>("Series5", SeriesKind::Area, "Obese", clRed));
    series.push_back(
        std::make_unique<ChartSeries>("Series3", SeriesKind::Area, "Overweight", 0x8080FF));
    series.push_back(std::make_unique<ChartSeries>("Series2", SeriesKind::Area, "Normal", clGreen));
    series.push_back(
        std::make_unique<ChartSeries>("Series1", SeriesKind::Area, "Underweight", 0xC08000));
    series.push_back(
        std::make_unique<ChartSeries>("Series4", SeriesKind::Line, "Median", clYellow));
    series.push_back(std::make_unique<ChartShape>("Series6", SeriesKind::Shape, "You", clMaroon));
}

ChartSeries* BmiChart::Series(int index) {
    if (index < 0 || index >= SeriesCount()) return nullptr;
    return series[index].get();
}

const ChartSeries* BmiChart::Series(int index) const {
    if (index < 0 || index >= SeriesCount()) return nullptr;
    return series[index].get();
}

void BmiChart::RemoveSeries(int index) {
    if (index >= 0 && index < SeriesCount()) series[index].reset();
}

bool FillChart(BmiChart& chart, float weightKg, float heightCm, float fromCm, float toCm,
               float underBmi, float normalBmi, float overBmi, float medianBmi, bool metric,
               char decimalSeparator) {
    const UnitFactors factors = FactorsFor(metric);

    std::vector<int> columns;
    int first = 0;
    if (FirstColumn(fromCm, first)) {
        // The float comparison follows the column as the chart sees it; the cap ends the loop where
        // floats can no longer tell neighbouring centimetres apart.
        for (int x = first;
             static_cast<int>(columns.size()) < kMaxColumns && static_cast<float>(x) <= toCm; ++x) {
            columns.push_back(x);
        }
    }

    if (ChartSeries* obese = chart.Series(0)) {
        obese->Clear();
        auto top = static_cast<float>(double{overBmi} * toCm * toCm * 0.0001);
        if (weightKg > top) top = static_cast<float>(double{weightKg} + 2);
        for (int x : columns) {
            obese->Add(double{top} * factors.value,
                       FormatFloat("0.0", static_cast<double>(x) * factors.label, decimalSeparator),
                       kPointColours[0]);
        }
    }

    const float limits[3] = {overBmi, normalBmi, underBmi};
    for (int i = 1; i <= 3; ++i) {
        if (ChartSeries* band = chart.Series(i)) {
            band->Clear();
            for (int x : columns) {
                band->Add(static_cast<double>(x) * limits[i - 1] * x * 0.0001 * factors.value,
                          IntegerLabel(x, factors.label), kPointColours[i]);
            }
        }
    }

    if (ChartSeries* median = chart.Series(4)) {
        median->Clear();
        for (int x : columns) {
            median->Add(static_cast<double>(x) * medianBmi * x * 0.0001 * factors.value,
                        IntegerLabel(x, factors.label), kPointColours[4]);
        }
    }

    if (auto* you = dynamic_cast<ChartShape*>(chart.Series(5))) {
        you->xyStyle = XYStyle::Axis;
        you->X0 = double{heightCm} - fromCm - 0.5;
        you->Y0 = (double{weightKg} - 1) * factors.value;
        you->X1 = double{heightCm} - fromCm + 0.5;
        you->Y1 = (double{weightKg} + 1) * factors.value;
    }
    return true;
}

}  // namespace halvane
