#include "BmiChart.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "FormatFloat.h"
#include "Translation.h"
#include "Units.h"

namespace halvane {
namespace {

struct UnitFactors {
    float label;  // centimetres to the shown height unit
    float value;  // kilograms to the shown weight unit
};

// The chart takes its factors as floats: the ones nearest Units.h's.
UnitFactors FactorsFor(bool metric) {
    if (metric) return {1.0f, 1.0f};
    return {static_cast<float>(kInchesPerCentimetre), static_cast<float>(kPoundsPerKilogram)};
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

// The legend's titles.
// TRANSLATORS: the chart's legend, beside the band of obese weights. The legend names each band
// with a noun or a word that needs no agreement: "Obese", "Overweight", "Normal", "Underweight".
constexpr std::string_view kObeseTitle = Translatable("Obese");
// TRANSLATORS: the chart's legend, beside the band of overweight weights, as "Obese".
constexpr std::string_view kOverweightTitle = Translatable("Overweight");
// TRANSLATORS: the chart's legend, beside the band of normal weights, as "Obese".
constexpr std::string_view kNormalTitle = Translatable("Normal");
// TRANSLATORS: the chart's legend, beside the band of underweight weights, as "Obese".
constexpr std::string_view kUnderweightTitle = Translatable("Underweight");
// TRANSLATORS: the chart's legend, beside the line through the middle of the normal band.
constexpr std::string_view kMedianTitle = Translatable("Median");
// TRANSLATORS: the chart's legend, beside the marker that shows the person.
constexpr std::string_view kYouTitle = Translatable("You");
// TRANSLATORS: the chart's legend for a child or teen, beside the band from the 5th to the 85th
// percentile for age: the CDC's word, as "Obese".
constexpr std::string_view kHealthyWeightTitle = Translatable("Healthy weight");
// TRANSLATORS: the chart's legend for a child or teen, beside the band from the 95th percentile
// for age: the CDC's word, as "Obese".
constexpr std::string_view kObesityTitle = Translatable("Obesity");

}  // namespace

BmiChart::BmiChart()
    : points{std::make_unique<ChartSeries>("Series5", SeriesKind::Area, std::string(kObeseTitle),
                                           clRed),
             std::make_unique<ChartSeries>("Series3", SeriesKind::Area,
                                           std::string(kOverweightTitle), 0x8080FF),
             std::make_unique<ChartSeries>("Series2", SeriesKind::Area, std::string(kNormalTitle),
                                           clGreen),
             std::make_unique<ChartSeries>("Series1", SeriesKind::Area,
                                           std::string(kUnderweightTitle), 0xC08000),
             std::make_unique<ChartSeries>("Series4", SeriesKind::Line, std::string(kMedianTitle),
                                           clYellow)},
      you(std::make_unique<ChartShape>("Series6", SeriesKind::Shape, std::string(kYouTitle),
                                       clMaroon)) {}

ChartSeries* BmiChart::Series(SeriesId id) {
    if (id == SeriesId::You) return you.get();
    return points[static_cast<std::size_t>(id)].get();
}

const ChartSeries* BmiChart::Series(SeriesId id) const {
    if (id == SeriesId::You) return you.get();
    return points[static_cast<std::size_t>(id)].get();
}

ChartSeries* BmiChart::Series(int index) {
    if (index < 0 || index >= static_cast<int>(kSeriesInDrawingOrder.size())) return nullptr;
    return Series(kSeriesInDrawingOrder[static_cast<std::size_t>(index)]);
}

const ChartSeries* BmiChart::Series(int index) const {
    if (index < 0 || index >= static_cast<int>(kSeriesInDrawingOrder.size())) return nullptr;
    return Series(kSeriesInDrawingOrder[static_cast<std::size_t>(index)]);
}

std::string_view LegendTitleOf(const BmiChart& chart, SeriesId id) {
    if (chart.Reference() == ChartReference::CdcForAge) {
        if (id == SeriesId::Normal) return kHealthyWeightTitle;
        if (id == SeriesId::Obese) return kObesityTitle;
    }
    const ChartSeries* series = chart.Series(id);
    return series != nullptr ? std::string_view(series->title) : std::string_view();
}

void BmiChart::RemoveSeries(SeriesId id) {
    if (id == SeriesId::You)
        you.reset();
    else
        points[static_cast<std::size_t>(id)].reset();
}

namespace {

// The columns of a fill: `count` whole centimetres from `first`.
struct ColumnRange {
    int first = 0;
    int count = 0;
};

ColumnRange ColumnsOf(const ChartArguments& person) {
    ColumnRange range;
    // A height of 0 or less, or none at all, gives no BMI (a BMI of 0, "Underweight"), while every
    // band is at 0 kg or above there: any column would put the person in a band the result does
    // not say.
    if (!(person.heightCm > 0)) return range;
    if (!FirstColumn(person.fromCm, range.first)) return range;
    // The float comparison follows the column as the chart sees it; the cap ends the loop where
    // floats can no longer tell neighbouring centimetres apart.
    while (range.count < kMaxColumns &&
           static_cast<float>(range.first + range.count) <= person.toCm) {
        ++range.count;
    }
    return range;
}

// Points for every column, with the value and the label each column gives.
template <typename LabelOf, typename ValueOf>
void Refill(ChartSeries& series, ColumnRange range, LabelOf labelOf, TColor colour,
            ValueOf valueOf) {
    series.Clear();
    for (int x = range.first; x < range.first + range.count; ++x) {
        series.Add(valueOf(x), labelOf(x), colour);
    }
}

// The "You" marker: a box one column wide and two kilograms high around the person.
void PlaceYou(BmiChart& chart, const ChartArguments& person, double valueFactor) {
    if (ChartShape* you = chart.Shape()) {
        you->xyStyle = XYStyle::Axis;
        you->X0 = double{person.heightCm} - person.fromCm - 0.5;
        you->Y0 = (double{person.weightKg} - 1) * valueFactor;
        you->X1 = double{person.heightCm} - person.fromCm + 0.5;
        you->Y1 = (double{person.weightKg} + 1) * valueFactor;
    }
}

}  // namespace

void FillChart(BmiChart& chart, const ChartArguments& person, char decimalSeparator) {
    const UnitFactors factors = FactorsFor(person.metric);
    const double valueFactor = factors.value;
    chart.decimalSeparator = decimalSeparator;
    const ColumnRange range = ColumnsOf(person);
    const auto tenthsOf = [&](int x) {
        return FormatFloat("0.0", static_cast<double>(x) * factors.label, decimalSeparator);
    };
    const auto wholeOf = [&](int x) { return IntegerLabel(x, factors.label); };

    if (ChartSeries* obese = chart.Series(SeriesId::Obese)) {
        auto top = static_cast<float>(double{person.overBmi} * person.toCm * person.toCm *
                                      kSquareMetresPerSquareCentimetre);
        if (person.weightKg > top) top = static_cast<float>(double{person.weightKg} + 2);
        const double value = double{top} * valueFactor;
        Refill(*obese, range, tenthsOf, PointColourOf(SeriesId::Obese),
               [value](int) { return value; });
    }
    struct Curve {
        SeriesId id;
        float bmi;
    };
    const Curve curves[] = {
        {SeriesId::Overweight, person.overBmi},
        {SeriesId::Normal, person.normalBmi},
        {SeriesId::Underweight, person.underBmi},
        {SeriesId::Median, person.medianBmi},
    };
    for (const Curve& curve : curves) {
        if (ChartSeries* series = chart.Series(curve.id)) {
            Refill(*series, range, wholeOf, PointColourOf(curve.id), [&curve, valueFactor](int x) {
                return static_cast<double>(x) * curve.bmi * x * kSquareMetresPerSquareCentimetre *
                       valueFactor;
            });
        }
    }
    // Hidden, not emptied: their points still give the axes and the columns the person stands on.
    chart.reference = person.reference;
    for (const SeriesId id : kPointSeries) {
        if (ChartSeries* series = chart.Series(id)) {
            series->hidden = person.reference == ChartReference::NoBands;
        }
    }
    PlaceYou(chart, person, valueFactor);
}

}  // namespace halvane
