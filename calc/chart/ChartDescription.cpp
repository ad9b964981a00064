#include "ChartDescription.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "CdcBmiForAge.h"
#include "FormatFloat.h"
#include "Translation.h"

namespace halvane {
namespace {

// The series that hold the class limits, by the limit: the weight at BMI 18.5, 25 and 30.
constexpr SeriesId kUnderweightLimit = SeriesId::Underweight;
constexpr SeriesId kNormalLimit = SeriesId::Normal;
constexpr SeriesId kOverweightLimit = SeriesId::Overweight;
// The first series carries the bottom axis' labels.
constexpr SeriesId kAxisLabels = SeriesId::Obese;

constexpr std::string_view kNoChart = Translatable("No chart for this height.");

// A column's limits, and the same followed by the person: one whole sentence per unit system, so
// that each language writes its units in the form its grammar wants after the numbers and orders
// the parts freely. %1 the height, %2 to %4 the limits at BMI 18.5, 25 and 30, %5 the person's
// weight and %6 the person's class word.
struct ChartSentences {
    std::string_view column;
    std::string_view withPerson;
};

constexpr ChartSentences kMetricSentences{
    // TRANSLATORS: the chart in words, for a screen reader and as the chart's tooltip: the weight
    // classes at one height. %1 is the height in centimetres, %2, %3 and %4 the weights in
    // kilograms at BMI 18.5, 25 and 30. Every number has one decimal ("175.0", "56.7"), so write
    // each unit in the form that follows a fraction. The tooltip wraps at spaces: where the
    // language keeps a number and its unit together, join them with a no-break space.
    Translatable("At %1 cm: underweight below %2 kg, normal %2 to %3 kg, overweight %3 to %4 kg, "
                 "obese from %4 kg."),
    // TRANSLATORS: the same as "At %1 cm: ...", followed by the person: %5 is the person's weight
    // in kilograms, with one decimal, and %6 the person's class ("normal", "obese", ...).
    Translatable("At %1 cm: underweight below %2 kg, normal %2 to %3 kg, overweight %3 to %4 kg, "
                 "obese from %4 kg; you: %5 kg, %6."),
};

constexpr ChartSentences kImperialSentences{
    // TRANSLATORS: the chart in words, for a screen reader and as the chart's tooltip: the weight
    // classes at one height. %1 is the height in inches, %2, %3 and %4 the weights in pounds at
    // BMI 18.5, 25 and 30. Every number has one decimal ("68.9", "124.9"), so write each unit in
    // the form that follows a fraction. The tooltip wraps at spaces: where the language keeps a
    // number and its unit together, join them with a no-break space.
    Translatable("At %1 inches: underweight below %2 lbs, normal %2 to %3 lbs, overweight %3 to "
                 "%4 lbs, obese from %4 lbs."),
    // TRANSLATORS: the same as "At %1 inches: ...", followed by the person: %5 is the person's
    // weight in pounds, with one decimal, and %6 the person's class ("normal", "obese", ...).
    Translatable("At %1 inches: underweight below %2 lbs, normal %2 to %3 lbs, overweight %3 to "
                 "%4 lbs, obese from %4 lbs; you: %5 lbs, %6."),
};

// A child's chart: the bands are the CDC's percentiles for the age and sex, named with its words
// and its reference. %1 to %6 as in the adults' sentences, %7 the reference's name.
constexpr ChartSentences kChildMetricSentences{
    // TRANSLATORS: the chart in words for a child or teen, as "At %1 cm: underweight below %2 kg,
    // ...": the bands are the 5th, 85th and 95th percentiles of BMI for the age and sex, so the
    // classes are the CDC's ("healthy weight", "obesity"). %2, %3 and %4 are the weights in
    // kilograms at those percentiles; %7 is the reference ("CDC 2000 growth charts"), in English.
    Translatable("At %1 cm, for age (%7): underweight below %2 kg, healthy weight %2 to %3 kg, "
                 "overweight %3 to %4 kg, obesity from %4 kg."),
    // TRANSLATORS: the same as "At %1 cm, for age (%7): ...", followed by the person: %5 is the
    // person's weight in kilograms and %6 the class ("healthy weight for age").
    Translatable("At %1 cm, for age (%7): underweight below %2 kg, healthy weight %2 to %3 kg, "
                 "overweight %3 to %4 kg, obesity from %4 kg; you: %5 kg, %6."),
};

constexpr ChartSentences kChildImperialSentences{
    // TRANSLATORS: as "At %1 cm, for age (%7): ...", in inches and pounds.
    Translatable("At %1 inches, for age (%7): underweight below %2 lbs, healthy weight %2 to %3 "
                 "lbs, overweight %3 to %4 lbs, obesity from %4 lbs."),
    // TRANSLATORS: as "At %1 cm, for age (%7): ...; you: %5 kg, %6.", in inches and pounds.
    Translatable("At %1 inches, for age (%7): underweight below %2 lbs, healthy weight %2 to %3 "
                 "lbs, overweight %3 to %4 lbs, obesity from %4 lbs; you: %5 lbs, %6."),
};

// Under 2: no bands. %1 the height, %5 the person's weight.
constexpr ChartSentences kNoBandsMetricSentences{
    // TRANSLATORS: the chart in words for a child under 2, whose chart has no bands: the CDC's
    // BMI for age starts at 2 years. %1 is the height in centimetres with one decimal.
    Translatable("At %1 cm: no weight classes, since BMI-for-age starts at 2 years."),
    // TRANSLATORS: the same, followed by the person's weight in kilograms (%5).
    Translatable("At %1 cm: no weight classes, since BMI-for-age starts at 2 years; you: %5 kg."),
};

constexpr ChartSentences kNoBandsImperialSentences{
    // TRANSLATORS: as "At %1 cm: no weight classes, ...", in inches.
    Translatable("At %1 inches: no weight classes, since BMI-for-age starts at 2 years."),
    // TRANSLATORS: as "At %1 cm: no weight classes, ...; you: %5 kg.", in inches and pounds.
    Translatable(
        "At %1 inches: no weight classes, since BMI-for-age starts at 2 years; you: %5 lbs."),
};

const ChartSentences& SentencesFor(ChartReference reference, bool metric) {
    switch (reference) {
        case ChartReference::Adult:
            break;
        case ChartReference::CdcForAge:
            return metric ? kChildMetricSentences : kChildImperialSentences;
        case ChartReference::NoBands:
            return metric ? kNoBandsMetricSentences : kNoBandsImperialSentences;
    }
    return metric ? kMetricSentences : kImperialSentences;
}

std::string_view ClassWordText(WeightClass weightClass) {
    switch (weightClass) {
        case WeightClass::Underweight:
            break;
        case WeightClass::Normal:
            // TRANSLATORS: the person's class at the end of the chart in words ("...; you: 70.0 kg,
            // normal.") and in the copied result ("BMI 22.9 (normal); ..."). Lower case, within a
            // sentence. Neither sentence agrees it with the person's sex: use a noun ("normal
            // weight") or a word that needs no agreement.
            return Translatable("normal");
        case WeightClass::Overweight:
            // TRANSLATORS: the person's class at the end of the chart in words, as "normal": a
            // noun or a word that needs no agreement with the person.
            return Translatable("overweight");
        case WeightClass::Obese:
            // TRANSLATORS: the person's class at the end of the chart in words, as "normal": a
            // noun or a word that needs no agreement with the person.
            return Translatable("obese");
    }
    // TRANSLATORS: the person's class at the end of the chart in words, as "normal": a noun or a
    // word that needs no agreement with the person.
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
                           const std::string* yourWeight, std::string_view you) {
    const auto limit = [&](SeriesId series) {
        return FormatFloat("0.0", chart.Series(series)->Points()[column].y, decimalSeparator);
    };
    const std::string under = limit(kUnderweightLimit);
    const std::string normal = limit(kNormalLimit);
    const std::string over = limit(kOverweightLimit);
    const std::string& height = chart.Series(kAxisLabels)->Points()[column].label;
    const ChartSentences& sentences = SentencesFor(chart.Reference(), metric);
    if (yourWeight == nullptr) {
        return FillIn(Translate(sentences.column),
                      {height, under, normal, over, "", "", kCdcReference});
    }
    return FillIn(Translate(sentences.withPerson),
                  {height, under, normal, over, *yourWeight, you, kCdcReference});
}

}  // namespace

std::string WeightClassWord(WeightClass weightClass) {
    return Translate(ClassWordText(weightClass));
}

std::string DescribeColumn(const BmiChart& chart, int column, bool metric, char decimalSeparator) {
    if (column < 0 || column >= ColumnCount(chart)) return {};
    return ColumnSentence(chart, column, metric, decimalSeparator, nullptr, {});
}

std::string DescribeChart(const BmiChart& chart, bool metric, WeightClass you,
                          char decimalSeparator) {
    return DescribeChart(chart, metric, std::string_view(WeightClassWord(you)), decimalSeparator);
}

std::string DescribeChart(const BmiChart& chart, bool metric, std::string_view you,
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

PlotGeometry PlotGeometryOf(const ChartScene& scene) {
    return {scene.plot, scene.xMin, scene.xMax};
}

std::string ChartTooltip(const BmiChart& chart, const PlotGeometry& geometry, PointF at,
                         bool metric, char decimalSeparator, std::string_view wholeChart) {
    const RectF& plot = geometry.plot;
    // The column is found by x alone; above or below the plot the pointer is over something else.
    const bool inPlot = at.y >= plot.y && at.y <= plot.y + plot.height;
    const int column =
        inPlot ? ColumnAt(at.x, plot.x, plot.width, geometry.xMin, geometry.xMax) : -1;
    std::string words = DescribeColumn(chart, column, metric, decimalSeparator);
    if (words.empty()) return std::string(wholeChart);
    return words;
}

}  // namespace halvane
