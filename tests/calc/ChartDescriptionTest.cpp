#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "BmiChart.h"
#include "ChartDescription.h"
#include "Recalculation.h"
#include "SBmi.h"

using namespace halvane;

namespace {

// The chart and the class as the window has them after recalculating for the entries.
std::string Described(const CalculatorInput& input, char separator) {
    BmiChart chart;
    FillChart(chart, ChartArgumentsFor(input, {separator}), separator);
    const CalculatorResults results = Recalculate(input, SBmi{}, {separator});
    return DescribeChart(chart, input.bMetric, results.weightClass, separator);
}

BmiChart ChartFor(const char* weight, const char* height) {
    BmiChart chart;
    FillChart(chart, ChartArgumentsFor({weight, height, "0", true, true}, {}), '.');
    return chart;
}

}  // namespace

TEST(DescribeChart, PeopleInBothUnitSystems) {
    struct Case {
        const char* name;
        CalculatorInput input;
        char separator;
        const char* expected;
    };
    // Limits at 175 cm: 56.65625, 76.5625 and 91.875 kg; in lbs 124.906, 168.791, 202.550.
    const Case cases[] = {
        {"defaults",
         {"70", "175", "0", true, true},
         '.',
         "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to "
         "91.9 kg, obese from 91.9 kg; you: 70.0 kg, normal."},
        {"defaults with a comma",
         {"70", "175", "0", true, true},
         ',',
         "At 175,0 cm: underweight below 56,7 kg, normal 56,7 to 76,6 kg, overweight 76,6 to "
         "91,9 kg, obese from 91,9 kg; you: 70,0 kg, normal."},
        // 5 feet 8.9 inches is 175.006 cm: the person's column is 175 cm, labelled 68.9 inches.
        {"imperial",
         {"154.32", "5", "8.9", false, true},
         '.',
         "At 68.9 inches: underweight below 124.9 lbs, normal 124.9 to 168.8 lbs, overweight "
         "168.8 to 202.5 lbs, obese from 202.5 lbs; you: 154.3 lbs, normal."},
        {"imperial with a comma",
         {"154,32", "5", "8,9", false, false},
         ',',
         "At 68,9 inches: underweight below 124,9 lbs, normal 124,9 to 168,8 lbs, overweight "
         "168,8 to 202,5 lbs, obese from 202,5 lbs; you: 154,3 lbs, normal."},
        {"obese above the red area's top",
         {"150", "175", "0", true, true},
         '.',
         "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to "
         "91.9 kg, obese from 91.9 kg; you: 150.0 kg, obese."},
        {"underweight",
         {"40", "160", "0", true, false},
         '.',
         "At 160.0 cm: underweight below 47.4 kg, normal 47.4 to 64.0 kg, overweight 64.0 to "
         "76.8 kg, obese from 76.8 kg; you: 40.0 kg, underweight."},
        // The columns are whole centimetres: 175.6 cm stands on the 175 cm column.
        {"a height between columns",
         {"70", "175.6", "0", true, true},
         '.',
         "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to "
         "91.9 kg, obese from 91.9 kg; you: 70.0 kg, normal."},
        // The BMI of a height 0 reads as 0, so underweight, whatever the limits say.
        {"height 0",
         {"70", "0", "0", true, true},
         '.',
         "At 0.0 cm: underweight below 0.0 kg, normal 0.0 to 0.0 kg, overweight 0.0 to 0.0 kg, "
         "obese from 0.0 kg; you: 70.0 kg, underweight."},
        {"a height beyond any number",
         {"70", "1e99", "0", true, true},
         '.',
         "No chart for this height."},
        {"a weight beyond any number",
         {"1e99", "175", "0", true, true},
         '.',
         "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to "
         "91.9 kg, obese from 91.9 kg; you: INF kg, obese."},
    };
    for (const Case& c : cases) EXPECT_EQ(Described(c.input, c.separator), c.expected) << c.name;
}

TEST(DescribeChart, AChartMissingASeriesSaysNothingWrong) {
    for (const SeriesId missing :
         {SeriesId::Obese, SeriesId::Overweight, SeriesId::Normal, SeriesId::Underweight}) {
        BmiChart chart = ChartFor("70", "175");
        chart.RemoveSeries(missing);
        EXPECT_EQ(DescribeChart(chart, true, WeightClass::Normal, '.'), "No chart for this height.")
            << static_cast<int>(missing);
    }
    // Without its marker the chart still has its bands, but no person to place on them.
    BmiChart chart = ChartFor("70", "175");
    chart.RemoveSeries(SeriesId::You);
    EXPECT_EQ(DescribeChart(chart, true, WeightClass::Normal, '.'), "No chart for this height.");
}

TEST(DescribeColumn, EachColumnAndNoOther) {
    const BmiChart chart = ChartFor("70", "160");
    struct Case {
        int column;
        const char* expected;
    };
    const Case cases[] = {
        {0,
         "At 140.0 cm: underweight below 36.3 kg, normal 36.3 to 49.0 kg, overweight 49.0 to "
         "58.8 kg, obese from 58.8 kg."},
        {20,
         "At 160.0 cm: underweight below 47.4 kg, normal 47.4 to 64.0 kg, overweight 64.0 to "
         "76.8 kg, obese from 76.8 kg."},
        {40,
         "At 180.0 cm: underweight below 59.9 kg, normal 59.9 to 81.0 kg, overweight 81.0 to "
         "97.2 kg, obese from 97.2 kg."},
        {-1, ""},
        {41, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DescribeColumn(chart, c.column, true, '.'), c.expected) << c.column;
    }
}

TEST(ColumnAt, NearestColumnInsideThePlotOnly) {
    struct Case {
        double x;
        int expected;
    };
    // A plot 40 px wide from x 10 over the positions 0 to 40: one column per pixel.
    const Case cases[] = {
        {10, 0}, {30.4, 20}, {30.6, 21}, {50, 40}, {9.9, -1}, {50.1, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(ColumnAt(c.x, 10, 40, 0, 40), c.expected) << c.x;
    // The chart's own axis runs half a column either side of the first and last column.
    EXPECT_EQ(ColumnAt(10.4, 10, 41, -0.5, 40.5), 0);
    EXPECT_EQ(ColumnAt(50.6, 10, 41, -0.5, 40.5), 40);
    // A plot of no width, an empty range or a point that is no number: no column.
    EXPECT_EQ(ColumnAt(10, 10, 0, 0, 40), -1);
    EXPECT_EQ(ColumnAt(20, 10, 40, 40, 40), -1);
    EXPECT_EQ(ColumnAt(std::nan(""), 10, 40, 0, 40), -1);
}
