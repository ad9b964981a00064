#include <cmath>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "BmiChart.h"
#include "ChartDescription.h"
#include "ChartTooltipCases.h"
#include "Recalculation.h"
#include "SBmi.h"
#include "Translation.h"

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
        // A height of 0 or less gives a BMI of 0, underweight, while at such a height every band
        // lies at 0 kg or above: there is no chart to place the person on.
        {"height 0", {"70", "0", "0", true, true}, '.', "No chart for this height."},
        {"an empty height", {"70", "", "0", true, true}, '.', "No chart for this height."},
        {"a negative height", {"70", "-175", "0", true, true}, '.', "No chart for this height."},
        {"just below 0", {"70", "-0.5", "0", true, true}, '.', "No chart for this height."},
        {"minus 5 feet and 8.9 inches",
         {"154.32", "-5", "8.9", false, true},
         '.',
         "No chart for this height."},
        // Half a centimetre is a BMI of 2.8 million: obese, above every band there.
        {"half a centimetre",
         {"70", "0.5", "0", true, true},
         '.',
         "At 1.0 cm: underweight below 0.0 kg, normal 0.0 to 0.0 kg, overweight 0.0 to 0.0 kg, "
         "obese from 0.0 kg; you: 70.0 kg, obese."},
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

class DescribeChartInLanguages : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage(""); }
};

// Each unit system's sentence is whole in each language: the units are written into it in the
// form that follows a number with one decimal, not taken from the captions beside the entries
// (Polish "cale" there, "68,9 cala" here). French keeps a number and its unit together with a
// no-break space, as the sentence is also a tooltip that wraps.
TEST_F(DescribeChartInLanguages, EachUnitSystemReadsAsOneSentence) {
    struct Case {
        const char* language;
        bool metric;
        const char* expected;
    };
    // 70 kg and 175 cm, or 154,32 lbs and 5 feet 8,9 inches, with a comma: normal weight.
    const Case cases[] = {
        {"pl", false,
         "Przy wzroście 68,9 cala: niedowaga poniżej 124,9 lb, waga prawidłowa od 124,9 do "
         "168,8 lb, nadwaga od 168,8 do 202,5 lb, otyłość od 202,5 lb; Ty: 154,3 lb, waga "
         "prawidłowa."},
        {"pl", true,
         "Przy wzroście 175,0 cm: niedowaga poniżej 56,7 kg, waga prawidłowa od 56,7 do 76,6 kg, "
         "nadwaga od 76,6 do 91,9 kg, otyłość od 91,9 kg; Ty: 70,0 kg, waga prawidłowa."},
        {"fr", false,
         "Pour 68,9\u00A0pouces\u00A0: insuffisance pondérale en dessous de 124,9\u00A0lb, poids "
         "normal de 124,9 à 168,8\u00A0lb, surpoids de 168,8 à 202,5\u00A0lb, obésité à partir de "
         "202,5\u00A0lb\u00A0; vous\u00A0: 154,3\u00A0lb, poids normal."},
        {"fr", true,
         "Pour 175,0\u00A0cm\u00A0: insuffisance pondérale en dessous de 56,7\u00A0kg, poids "
         "normal de 56,7 à 76,6\u00A0kg, surpoids de 76,6 à 91,9\u00A0kg, obésité à partir de "
         "91,9\u00A0kg\u00A0; vous\u00A0: 70,0\u00A0kg, poids normal."},
        {"de", false,
         "Bei 68,9\u00A0Zoll: Untergewicht unter 124,9\u00A0lb, Normalgewicht 124,9 bis "
         "168,8\u00A0lb, "
         "Übergewicht 168,8 bis 202,5\u00A0lb, Adipositas ab 202,5\u00A0lb; Sie: 154,3\u00A0lb, "
         "Normalgewicht."},
        {"de", true,
         "Bei 175,0\u00A0cm: Untergewicht unter 56,7\u00A0kg, Normalgewicht 56,7 bis 76,6\u00A0kg, "
         "Übergewicht "
         "76,6 bis 91,9\u00A0kg, Adipositas ab 91,9\u00A0kg; Sie: 70,0\u00A0kg, Normalgewicht."},
        {"es", false,
         "Para 68,9\u00A0pulgadas: bajo peso por debajo de 124,9\u00A0lb, peso normal de 124,9 a "
         "168,8\u00A0lb, "
         "sobrepeso de 168,8 a 202,5\u00A0lb, obesidad a partir de 202,5\u00A0lb; usted: "
         "154,3\u00A0lb, peso "
         "normal."},
        {"es", true,
         "Para 175,0\u00A0cm: bajo peso por debajo de 56,7\u00A0kg, peso normal de 56,7 a "
         "76,6\u00A0kg, "
         "sobrepeso de 76,6 a 91,9\u00A0kg, obesidad a partir de 91,9\u00A0kg; usted: "
         "70,0\u00A0kg, peso "
         "normal."},
        {"it", false,
         "Per 68,9 pollici: sottopeso sotto 124,9 lb, normopeso da 124,9 a 168,8 lb, sovrappeso "
         "da 168,8 a 202,5 lb, obesità da 202,5 lb in su; tu: 154,3 lb, normopeso."},
        {"it", true,
         "Per 175,0 cm: sottopeso sotto 56,7 kg, normopeso da 56,7 a 76,6 kg, sovrappeso da 76,6 "
         "a 91,9 kg, obesità da 91,9 kg in su; tu: 70,0 kg, normopeso."},
        {"pt_BR", false,
         "Com 68,9 polegadas de altura: abaixo do peso com menos de 124,9 lb, peso normal de "
         "124,9 a 168,8 lb, sobrepeso de 168,8 a 202,5 lb, obesidade a partir de 202,5 lb; você: "
         "154,3 lb, peso normal."},
        {"pt_BR", true,
         "Com 175,0 cm de altura: abaixo do peso com menos de 56,7 kg, peso normal de 56,7 a "
         "76,6 kg, sobrepeso de 76,6 a 91,9 kg, obesidade a partir de 91,9 kg; você: 70,0 kg, "
         "peso normal."},
        {"nl", false,
         "Bij een lengte van 68,9 inch: ondergewicht onder 124,9 lb, normaal gewicht van 124,9 "
         "tot 168,8 lb, overgewicht van 168,8 tot 202,5 lb, obesitas vanaf 202,5 lb; u: 154,3 lb, "
         "normaal gewicht."},
        {"nl", true,
         "Bij een lengte van 175,0 cm: ondergewicht onder 56,7 kg, normaal gewicht van 56,7 tot "
         "76,6 kg, overgewicht van 76,6 tot 91,9 kg, obesitas vanaf 91,9 kg; u: 70,0 kg, normaal "
         "gewicht."},
    };
    const CalculatorInput metric{"70", "175", "0", true, true};
    const CalculatorInput imperial{"154,32", "5", "8,9", false, true};
    for (const Case& c : cases) {
        ASSERT_TRUE(UseLanguage(c.language)) << c.language;
        EXPECT_EQ(Described(c.metric ? metric : imperial, ','), c.expected)
            << c.language << (c.metric ? ", metric" : ", imperial");
    }
}

// The sentence without the person, as the tooltip over a column shows it.
TEST_F(DescribeChartInLanguages, AColumnReadsAsOneSentence) {
    const BmiChart metric = ChartFor("70", "175");
    BmiChart imperial;
    FillChart(imperial, ChartArgumentsFor({"154.32", "5", "8.9", false, true}, {}), ',');
    ASSERT_TRUE(UseLanguage("pl"));
    // The columns run from 155 cm; the 20th is 175 cm, 68,9 inches.
    EXPECT_EQ(DescribeColumn(imperial, 20, false, ','),
              "Przy wzroście 68,9 cala: niedowaga poniżej 124,9 lb, waga prawidłowa od 124,9 do "
              "168,8 lb, nadwaga od 168,8 do 202,5 lb, otyłość od 202,5 lb.");
    ASSERT_TRUE(UseLanguage("fr"));
    EXPECT_EQ(DescribeColumn(metric, 20, true, '.'),
              "Pour 175.0\u00A0cm\u00A0: insuffisance pondérale en dessous de 56.7\u00A0kg, poids "
              "normal de 56.7 à 76.6\u00A0kg, surpoids de 76.6 à 91.9\u00A0kg, obésité à partir de "
              "91.9\u00A0kg.");
}

// Every place of every sentence is filled and the height kept, in every catalogue: a translation
// that names a place the code does not fill (%7) would show it as written, one that drops %1
// would describe no height.
TEST_F(DescribeChartInLanguages, NoPlaceIsLeftUnfilled) {
    for (const std::string_view language : CatalogueLanguages()) {
        ASSERT_TRUE(UseLanguage(language));
        for (const bool metric : {true, false}) {
            const CalculatorInput metricInput{"70", "175", "0", true, true};
            const CalculatorInput imperialInput{"154.32", "5", "8.9", false, true};
            const CalculatorInput& input = metric ? metricInput : imperialInput;
            const char* height = metric ? "175.0" : "68.9";
            BmiChart chart;
            FillChart(chart, ChartArgumentsFor(input, {}), '.');
            for (const std::string& text :
                 {Described(input, '.'), DescribeColumn(chart, 20, metric, '.')}) {
                EXPECT_EQ(text.find('%'), std::string::npos) << language << ": " << text;
                EXPECT_NE(text.find(height), std::string::npos) << language << ": " << text;
            }
        }
    }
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

// A plot placed as a window lays out the default chart: off whole pixels, as the scene's often is.
constexpr PlotGeometry kPlot{{44.45, 20.5, 300.3, 150}, 0, 40};

TEST(ChartTooltip, TheColumnUnderThePointerInsideThePlotOnly) {
    const BmiChart chart = ChartFor("70", "175");
    const std::string whole = DescribeChart(chart, true, WeightClass::Normal, '.');
    ASSERT_EQ(whole, halvane::testing::kWholeChartInWords);
    for (const halvane::testing::ChartTooltipCase& row : halvane::testing::kChartTooltipCases) {
        const PointF at = halvane::testing::ChartTooltipPoint(row, kPlot);
        EXPECT_EQ(ChartTooltip(chart, kPlot, at, true, '.', whole), row.expected) << row.name;
    }
}

TEST(ChartTooltip, TheWholeChartWhereThePointHasNoColumn) {
    const BmiChart chart = ChartFor("70", "175");
    const std::string whole = "the whole chart";
    // On the plot's frame the column still counts: both ends of the plot are columns.
    EXPECT_EQ(ChartTooltip(chart, kPlot, {44.45, 20.5}, true, '.', whole),
              DescribeColumn(chart, 0, true, '.'));
    EXPECT_EQ(ChartTooltip(chart, kPlot, {344.75, 170.5}, true, '.', whole),
              DescribeColumn(chart, 40, true, '.'));
    EXPECT_EQ(ChartTooltip(chart, kPlot, {345, 95}, true, '.', whole), whole) << "right of it";
    EXPECT_EQ(ChartTooltip(chart, kPlot, {std::nan(""), 95}, true, '.', whole), whole);
    EXPECT_EQ(ChartTooltip(chart, kPlot, {194, std::nan("")}, true, '.', whole), whole);
    // Not yet laid out: a plot of no size.
    EXPECT_EQ(ChartTooltip(chart, {}, {0, 0}, true, '.', whole), whole);
    // A chart not filled yet has no columns, so nothing to say of one.
    const BmiChart empty;
    EXPECT_EQ(ChartTooltip(empty, kPlot, {194, 95}, true, '.', whole), whole);
}

TEST(ChartTooltip, AColumnInTheChartsUnitsAndSeparator) {
    BmiChart chart;
    FillChart(chart, ChartArgumentsFor({"154.32", "5", "8.9", false, true}, {','}), ',');
    EXPECT_EQ(ChartTooltip(chart, kPlot, {194.6, 95}, false, ',', ""),
              "At 68,9 inches: underweight below 124,9 lbs, normal 124,9 to 168,8 lbs, overweight "
              "168,8 to 202,5 lbs, obese from 202,5 lbs.");
}
