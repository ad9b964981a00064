#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "ChartSeries.h"
#include "Recalculation.h"

namespace halvane {

// The chart's six series, in drawing order: each is drawn over the ones before it. The design
// numbers them 0 to 5 in this order.
enum class SeriesId { Obese, Overweight, Normal, Underweight, Median, You };

inline constexpr std::array<SeriesId, 6> kSeriesInDrawingOrder = {
    SeriesId::Obese,       SeriesId::Overweight, SeriesId::Normal,
    SeriesId::Underweight, SeriesId::Median,     SeriesId::You};

// The five series made of points, in drawing order: every series but the "You" marker.
inline constexpr std::array<SeriesId, 5> kPointSeries = {SeriesId::Obese, SeriesId::Overweight,
                                                         SeriesId::Normal, SeriesId::Underweight,
                                                         SeriesId::Median};

// The most columns the chart ever has: the person's height and 20 centimetres either side.
inline constexpr int kMaxColumns = 41;

// The series and the decimal separator their labels were written with. The separator travels with
// the data so that whatever lays the chart out writes its own numbers (the left axis) the same way
// as the labels it was given (the bottom axis).
class BmiChart {
public:
    BmiChart();

    // The series, or null once removed: a missing series is skipped.
    [[nodiscard]] ChartSeries* Series(SeriesId id);
    [[nodiscard]] const ChartSeries* Series(SeriesId id) const;
    // The "You" marker's box, or null once removed.
    [[nodiscard]] ChartShape* Shape() { return you.get(); }
    [[nodiscard]] const ChartShape* Shape() const { return you.get(); }
    // The design's numbering, for whoever speaks it; the program itself names each series.
    // 0 "Obese" to 5 "You"; any other index has no series.
    //   Series(5) -> the "You" shape;  Series(6) -> null
    [[nodiscard]] ChartSeries* Series(int index);
    [[nodiscard]] const ChartSeries* Series(int index) const;

    // Takes a series out; the others keep their places.
    void RemoveSeries(SeriesId id);

    // The separator of the last fill. Before any fill the chart has no points, and an empty chart's
    // left axis (0 to 100) has no fractions to write.
    [[nodiscard]] char LabelSeparator() const { return decimalSeparator; }
    // What the bands of the last fill stand for; under 2 the bands and the median are hidden.
    [[nodiscard]] ChartReference Reference() const { return reference; }

private:
    friend void FillChart(BmiChart&, const ChartArguments&, char);

    // The five point series, Obese to Median.
    std::array<std::unique_ptr<ChartSeries>, 5> points;
    std::unique_ptr<ChartShape> you;
    char decimalSeparator = '.';
    ChartReference reference = ChartReference::Adult;
};

// Every point gets an explicit colour from this table, in the design's numbering; entry 4 colours
// the median line orange while its legend keeps the series' yellow. Entry 5 is not used.
inline constexpr TColor kPointColours[6] = {0x0000FF, 0x8080FF, 0x008000,
                                            0xC08000, 0x0080FF, 0xFFFFFF};

// The colour of a series' points: Median -> 0x0080FF (orange).
[[nodiscard]] constexpr TColor PointColourOf(SeriesId id) {
    return kPointColours[static_cast<std::size_t>(id)];
}

// A series' title in the legend, in English: its own, but for a child the CDC's words for the
// healthy and the obesity bands.
//   Normal -> "Normal";   Normal of a child's chart -> "Healthy weight";   Obese -> "Obesity"
[[nodiscard]] std::string_view LegendTitleOf(const BmiChart& chart, SeriesId id);

// Refills the chart for a person: one column per centimetre from fromCm up to toCm, the class
// limits as weights at each column, and the marker box around the person. The bottom labels are
// written with `decimalSeparator`, which the chart keeps for its left axis. Heights for which no
// sane columns exist (not above 0, not finite, beyond an int) leave the series empty.
//   70 kg, 175 cm, 155 to 195, metric, ',' -> 41 columns labelled "155,0" to "195,0"; the box
//   spans x 19.5 to 20.5 and y 69 to 71
//   70 kg, 0 cm or -175 cm -> no columns: that height gives no BMI to place the person by
void FillChart(BmiChart& chart, const ChartArguments& person, char decimalSeparator);

}  // namespace halvane
