#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "BmiChart.h"
#include "ColumnLabelOracle.h"
#include "PersonChartArguments.h"
#include "SBmi.h"

namespace halvane {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kFloatMax = std::numeric_limits<float>::max();

// The rebuild as the recalculation calls it.
void Fill(BmiChart& chart, float weightKg, float heightCm, bool metric, char separator) {
    FillChart(chart, testing::PersonChartArguments(weightKg, heightCm, metric), separator);
}

// A person with the class limits the recalculation passes, columns fromCm to toCm.
ChartArguments Columns(float weightKg, float heightCm, float fromCm, float toCm) {
    return {weightKg, heightCm, fromCm, toCm, 18.5f, 25, 30, 21.75f, true};
}

TEST(BmiChart, SixSeriesInDrawingOrder) {
    struct Row {
        const char* name;
        SeriesKind kind;
        const char* title;
        TColor colour;
    };
    const Row rows[] = {
        {"Series5", SeriesKind::Area, "Obese", 0x0000FF},
        {"Series3", SeriesKind::Area, "Overweight", 0x8080FF},
        {"Series2", SeriesKind::Area, "Normal", 0x008000},
        {"Series1", SeriesKind::Area, "Underweight", 0xC08000},
        {"Series4", SeriesKind::Line, "Median", 0x00FFFF},
        {"Series6", SeriesKind::Shape, "You", 0x000080},
    };
    const BmiChart chart;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const ChartSeries* series = chart.Series(i);
        ASSERT_NE(series, nullptr);
        EXPECT_EQ(series->name, rows[i].name);
        EXPECT_EQ(series->kind, rows[i].kind);
        EXPECT_EQ(series->title, rows[i].title);
        EXPECT_EQ(series->colour, rows[i].colour);
    }
    EXPECT_EQ(chart.Series(5), chart.Shape());
    EXPECT_EQ(chart.Series(-1), nullptr);
    EXPECT_EQ(chart.Series(6), nullptr);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(chart.Series(i), chart.Series(kSeriesInDrawingOrder[i])) << i;
    }
}

// The person's cases, with the values of the chart as the user sees them: `column` is a point
// index at which the "Normal" and "Median" values are checked.
TEST(FillChart, PersonCases) {
    struct Row {
        const char* name;
        float weightKg;
        float heightCm;
        bool metric;
        char separator;
        int points;
        const char* firstLabel;
        const char* lastLabel;
        const char* firstWholeLabel;  // series 1 to 4
        double obeseTop;
        int column;
        double normalAt;
        double medianAt;
        double x0, x1, y0, y1;
    };
    const Row rows[] = {
        {"defaults", 70, 175, true, '.', 41, "155.0", "195.0", "155", 114.075, 20, 76.5625,
         66.609375, 19.5, 20.5, 69, 71},
        {"heavier than the obese top", 150, 175, true, '.', 41, "155.0", "195.0", "155", 152, 20,
         76.5625, 66.609375, 19.5, 20.5, 149, 151},
        // 195 <= 195.6, and the first column is truncated to 155: still centred on column 20.
        // The top is taken at toCm, not at the last column.
        {"height not whole", 70, 175.6f, true, '.', 41, "155.0", "195.0", "155", 114.77808, 20,
         76.5625, 66.609375, 19.5, 20.5, 69, 71},
        // Negative columns are squared; 70 kg is above 30 x 0.305^2, so the top is 72.
        // fromCm -9.5 truncates to -9: columns -9 to 30, one fewer.
        {"under 20 cm, not whole", 70, 10.5f, true, '.', 40, "-9.0", "30.0", "-9", 72, 0, 0.2025,
         0.176175, 19.5, 20.5, 69, 71},
        {"imperial", 70, 175, false, '.', 41, "61.0", "76.8", "61", 251.49230, 20, 168.79141,
         146.84853, 19.5, 20.5, 152.11895, 156.52820},
        {"comma separator", 70, 175, true, ',', 41, "155,0", "195,0", "155", 114.075, 20, 76.5625,
         66.609375, 19.5, 20.5, 69, 71},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BmiChart chart;
        Fill(chart, row.weightKg, row.heightCm, row.metric, row.separator);
        for (SeriesId id : kPointSeries) {
            ASSERT_EQ(chart.Series(id)->Points().size(), static_cast<std::size_t>(row.points))
                << static_cast<int>(id);
        }
        const auto& obese = chart.Series(SeriesId::Obese)->Points();
        EXPECT_EQ(obese.front().label, row.firstLabel);
        EXPECT_EQ(obese.back().label, row.lastLabel);
        for (const ChartPoint& point : obese) EXPECT_NEAR(point.y, row.obeseTop, 1e-4);
        for (SeriesId id :
             {SeriesId::Overweight, SeriesId::Normal, SeriesId::Underweight, SeriesId::Median}) {
            EXPECT_EQ(chart.Series(id)->Points().front().label, row.firstWholeLabel)
                << static_cast<int>(id);
        }
        EXPECT_NEAR(chart.Series(SeriesId::Normal)->Points()[row.column].y, row.normalAt, 1e-4);
        EXPECT_NEAR(chart.Series(SeriesId::Median)->Points()[row.column].y, row.medianAt, 1e-4);

        const ChartShape* you = chart.Shape();
        EXPECT_EQ(you->xyStyle, XYStyle::Axis);
        EXPECT_NEAR(you->X0, row.x0, 1e-4);
        EXPECT_NEAR(you->X1, row.x1, 1e-4);
        EXPECT_NEAR(you->Y0, row.y0, 1e-4);
        EXPECT_NEAR(you->Y1, row.y1, 1e-4);
        EXPECT_EQ(chart.LabelSeparator(), row.separator) << "kept for the left axis";
    }
}

// Each imperial label is the column in inches: 155 cm -> 61.0, 156 cm -> 61.4, one per centimetre.
TEST(FillChart, ImperialLabelsFollowEachCentimetre) {
    BmiChart chart;
    Fill(chart, 70, 175, false, '.');
    const auto& obese = chart.Series(SeriesId::Obese)->Points();
    EXPECT_EQ(obese[1].label, "61.4");
    EXPECT_EQ(obese[20].label, "68.9");
    const auto& normal = chart.Series(SeriesId::Normal)->Points();
    EXPECT_EQ(normal[1].label, "61");
    EXPECT_EQ(normal[3].label, "62");  // 157 cm is 61.81 inches: truncated, not rounded
}

TEST(FillChart, PointsArePositionsWithTheColourTable) {
    BmiChart chart;
    Fill(chart, 70, 175, true, '.');
    // The colours as TColor values, 0x00BBGGRR: red, salmon, green, steel blue, and an orange
    // line while the legend keeps the median series' yellow.
    const TColor expected[] = {0x0000FF, 0x8080FF, 0x008000, 0xC08000, 0x0080FF};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const auto& points = chart.Series(kPointSeries[i])->Points();
        for (std::size_t p = 0; p < points.size(); ++p) {
            EXPECT_EQ(points[p].x, static_cast<double>(p));
            EXPECT_EQ(points[p].colour, expected[i]);
        }
    }
    EXPECT_EQ(chart.Series(SeriesId::Median)->colour, clYellow);
    // Each limit lies above the one below it; the flat top meets the BMI-30 curve at the last
    // column, short of it by the float rounding of the top.
    for (std::size_t p = 0; p < 41; ++p) {
        EXPECT_GT(chart.Series(SeriesId::Obese)->Points()[p].y + 1e-4,
                  chart.Series(SeriesId::Overweight)->Points()[p].y);
        EXPECT_GT(chart.Series(SeriesId::Overweight)->Points()[p].y,
                  chart.Series(SeriesId::Normal)->Points()[p].y);
        EXPECT_GT(chart.Series(SeriesId::Normal)->Points()[p].y,
                  chart.Series(SeriesId::Median)->Points()[p].y);
        EXPECT_GT(chart.Series(SeriesId::Median)->Points()[p].y,
                  chart.Series(SeriesId::Underweight)->Points()[p].y);
    }
}

TEST(FillChart, RefillReplacesThePoints) {
    BmiChart chart;
    Fill(chart, 150, 175, true, '.');
    Fill(chart, 70, 0, false, '.');
    Fill(chart, 70, 175, true, '.');
    for (SeriesId id : kPointSeries) {
        EXPECT_EQ(chart.Series(id)->Points().size(), 41u) << static_cast<int>(id);
    }
    EXPECT_NEAR(chart.Series(SeriesId::Obese)->Points().front().y, 114.075, 1e-4);
    EXPECT_EQ(chart.Series(SeriesId::Obese)->Points().front().label, "155.0");
}

TEST(FillChart, MissingSeriesAreSkipped) {
    for (SeriesId missing : kSeriesInDrawingOrder) {
        SCOPED_TRACE(static_cast<int>(missing));
        BmiChart chart;
        chart.RemoveSeries(missing);
        FillChart(chart, Columns(70, 175, 155, 195), '.');
        EXPECT_EQ(chart.Series(missing), nullptr);
        for (SeriesId id : kPointSeries) {
            if (id != missing) {
                EXPECT_EQ(chart.Series(id)->Points().size(), 41u) << static_cast<int>(id);
            }
        }
    }
}

// Each column's labels are its height in the unit shown: in tenths on the obese band, whole on
// the others. The literal rows sit at the rules' edges; every column of each of those fills is also
// checked against labels worked out with integers.
TEST(FillChart, EveryColumnIsLabelledWithItsHeight) {
    struct Row {
        const char* name;
        float fromCm;
        bool metric;
        char separator;
        std::size_t column;  // from fromCm
        const char* tenths;
        const char* whole;
    };
    const Row rows[] = {
        {"across zero: the first", -20, true, '.', 0, "-20.0", "-20"},
        {"across zero: 0 has no sign", -20, true, '.', 20, "0.0", "0"},
        {"across zero: the last", -20, true, '.', 40, "20.0", "20"},
        {"a comma", -20, true, ',', 0, "-20,0", "-20"},
        {"lowest int", -2147483648.0f, true, ',', 0, "-2147483648,0", "-2147483648"},
        // The float nearest below the last first column the chart takes, int max - 41.
        {"highest first column: its last", 2147483520.0f, true, '.', 40, "2147483560.0",
         "2147483560"},
        {"inches: -20 cm", -20, false, ',', 0, "-7,9", "-7"},
        // -1 cm is -0.39 inches: the whole label is truncated toward zero, and 0 has no sign.
        {"inches: -1 cm", -20, false, ',', 19, "-0,4", "0"},
        {"inches: 155 cm", 155, false, '.', 0, "61.0", "61"},
        // 157 cm is 61.81 inches: rounded in tenths, truncated as a whole.
        {"inches: 157 cm", 155, false, '.', 2, "61.8", "61"},
        {"inches: 195 cm", 155, false, '.', 40, "76.8", "76"},
        // The float factor, 0.39370078: 1/2.54 exactly would give 845465952.8.
        {"inches: the highest first column", 2147483520.0f, false, '.', 0, "845465933.6",
         "845465933"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BmiChart chart;
        // The person's height places the marker only; the labels are the range's.
        ChartArguments person = Columns(70, 175, row.fromCm, row.fromCm + 40);
        person.metric = row.metric;
        FillChart(chart, person, row.separator);
        const auto& tenths = chart.Series(SeriesId::Obese)->Points();
        const auto& whole = chart.Series(SeriesId::Median)->Points();
        ASSERT_EQ(tenths.size(), 41u);
        ASSERT_EQ(whole.size(), 41u);
        EXPECT_EQ(tenths[row.column].label, row.tenths);
        EXPECT_EQ(whole[row.column].label, row.whole);
        for (std::size_t p = 0; p < tenths.size(); ++p) {
            const auto column = static_cast<long long>(row.fromCm) + static_cast<long long>(p);
            const testing::ColumnLabels expected =
                testing::ExpectedColumnLabels(column, row.metric, row.separator);
            EXPECT_EQ(tenths[p].label, expected.tenths) << column;
            EXPECT_EQ(whole[p].label, expected.whole) << column;
        }
    }
}

// Every float the entries can produce ends the loop with at most 41 columns; `columns` is the
// count when it is fixed.
TEST(FillChart, ColumnsAreBoundedForEveryFloat) {
    struct Row {
        const char* name;
        float weightKg;
        float heightCm;
        float fromCm;
        float toCm;
        int columns;  // -1: any count up to 41
    };
    const Row rows[] = {
        {"NaN height", 70, kNaN, kNaN, kNaN, 0},
        {"NaN upper limit", 70, 175, 155, kNaN, 0},
        {"infinite height", 70, kInf, kInf, kInf, 0},
        {"minus infinite height", 70, -kInf, -kInf, -kInf, 0},
        // A person of 175 cm where the range alone is at its edge: a height of 0 or less has no
        // columns whatever the range.
        {"from minus infinity to infinity", 70, 175, -kInf, kInf, 0},
        {"largest float", 70, kFloatMax, kFloatMax, kFloatMax, 0},
        {"lowest float", 70, 175, -kFloatMax, -kFloatMax, 0},
        {"beyond an int", 70, 3e9f, 3e9f, 3e9f, 0},
        {"below an int", 70, 175, -3e9f, -3e9f, 0},
        {"just inside an int, open end", 70, 2e9f, 2e9f, kInf, 41},
        {"lowest int, open end", 70, 175, -2147483648.0f, kInf, 41},
        // Floats 64 apart: the columns all compare equal to toCm.
        {"floats 64 apart", 70, 1e9f, 1e9f, 1e9f, -1},
        {"floats 2 apart", 70, 3e7f, 3e7f - 20, 3e7f + 20, 41},
        {"from above to", 70, 175, 195, 155, 0},
        {"one column", 70, 175, 175, 175.5f, 1},
        {"open end", 70, 175, 155, kInf, 41},
        {"NaN weight", kNaN, 175, 155, 195, 41},
        {"infinite weight", kInf, 175, 155, 195, 41},
        {"largest weight", kFloatMax, 175, 155, 195, 41},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BmiChart chart;
        FillChart(chart, Columns(row.weightKg, row.heightCm, row.fromCm, row.toCm), '.');
        const std::size_t count = chart.Series(SeriesId::Obese)->Points().size();
        EXPECT_LE(count, static_cast<std::size_t>(kMaxColumns));
        if (row.columns >= 0) EXPECT_EQ(count, static_cast<std::size_t>(row.columns));
        for (SeriesId id :
             {SeriesId::Overweight, SeriesId::Normal, SeriesId::Underweight, SeriesId::Median}) {
            EXPECT_EQ(chart.Series(id)->Points().size(), count) << static_cast<int>(id);
        }
        // The columns are whole centimetres one apart, so the labels never repeat.
        const auto& points = chart.Series(SeriesId::Obese)->Points();
        for (std::size_t p = 1; p < points.size(); ++p) {
            EXPECT_NE(points[p].label, points[p - 1].label);
        }
    }
}

// The class the marker stands in: the band at its column holding its weight, a limit belonging
// to the class above it. None for a chart without the marker on a column.
std::optional<WeightClass> MarkedClass(const BmiChart& chart) {
    const ChartShape& you = *chart.Shape();
    const auto& under = chart.Series(SeriesId::Underweight)->Points();
    const double middle = std::round((you.X0 + you.X1) / 2);
    if (!(middle >= 0 && middle < static_cast<double>(under.size()))) return std::nullopt;
    const auto column = static_cast<std::size_t>(middle);
    const double weight = (you.Y0 + you.Y1) / 2;
    if (weight < under[column].y) return WeightClass::Underweight;
    if (weight < chart.Series(SeriesId::Normal)->Points()[column].y) return WeightClass::Normal;
    if (weight < chart.Series(SeriesId::Overweight)->Points()[column].y) {
        return WeightClass::Overweight;
    }
    return WeightClass::Obese;
}

// Whatever the height entry holds, the chart puts the person in the class the result says, or
// has no columns at all: a height that gives no BMI has nothing to place the person by.
TEST(FillChart, MarksThePersonInTheResultsClassOrNowhere) {
    struct Row {
        const char* name;
        CalculatorInput input;
        bool charted;
    };
    // clang-format off
    const Row rows[] = {
        {"175 cm",                        {"70", "175", "0", true, true},      true},
        {"0",                             {"70", "0", "0", true, true},        false},
        {"empty",                         {"70", "", "0", true, true},         false},
        {"letters",                       {"70", "abc", "0", true, true},      false},
        {"-0",                            {"70", "-0", "0", true, true},       false},
        {"-175",                          {"70", "-175", "0", true, true},     false},
        {"-0.5",                          {"70", "-0.5", "0", true, true},     false},
        {"-175, heavy",                   {"150", "-175", "0", true, true},    false},
        {"half a centimetre",             {"70", "0.5", "0", true, true},      true},
        // Centimetres above 0 that come to 0 m or less on the BMI's way.
        {"1e-44 cm, 0 m",                 {"70", "1e-44", "0", true, true},    false},
        {"cancelling feet and inches",    {"154.32", "0.1", "-1.19999999", false, true}, false},
        {"10.5 cm",                       {"70", "10.5", "0", true, true},     true},
        {"beyond any number",             {"70", "1e99", "0", true, true},     false},
        {"beyond an int",                 {"70", "3e9", "0", true, true},      false},
        {"a kilometre",                   {"70", "100000", "0", true, true},   true},
        {"5 feet 8.9 inches",             {"154.32", "5", "8.9", false, true}, true},
        {"minus 5 feet, plus 8.9 inches", {"154.32", "-5", "8.9", false, true}, false},
        {"0 feet, minus 1 inch",          {"154.32", "0", "-1", false, true},  false},
        {"empty feet and inches",         {"154.32", "", "", false, true},     false},
        {"feet beyond any number",        {"154.32", "1e99", "0", false, true}, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BmiChart chart;
        FillChart(chart, ChartArgumentsFor(row.input, {}), '.');
        const WeightClass said = Recalculate(row.input, SBmi{}, {}).weightClass;
        const std::optional<WeightClass> marked = MarkedClass(chart);
        EXPECT_EQ(marked.has_value(), row.charted);
        if (marked) EXPECT_EQ(*marked, said);
        if (!row.charted) EXPECT_TRUE(chart.Series(SeriesId::Obese)->Points().empty());
    }
}

}  // namespace
}  // namespace halvane
