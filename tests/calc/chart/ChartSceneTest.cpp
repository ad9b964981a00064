#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "AxisLabelCases.h"
#include "BmiChart.h"
#include "ChartScene.h"
#include "FixedWidthMeasure.h"
#include "ListedLanguages.h"
#include "PersonChartArguments.h"
#include "Translation.h"

namespace halvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

BmiChart FilledWith(float weightKg, float heightCm, bool metric, char separator) {
    BmiChart chart;
    FillChart(chart, testing::PersonChartArguments(weightKg, heightCm, metric), separator);
    return chart;
}

BmiChart Filled(float weightKg, float heightCm, bool metric = true) {
    return FilledWith(weightKg, heightCm, metric, '.');
}

template <class T>
std::vector<const T*> ItemsOf(const ChartScene& scene) {
    std::vector<const T*> found;
    for (const SceneItem& item : scene.items) {
        if (const T* wanted = std::get_if<T>(&item)) found.push_back(wanted);
    }
    return found;
}

double ColumnX(const ChartScene& scene, double position) {
    return scene.plot.x + (position - scene.xMin) / (scene.xMax - scene.xMin) * scene.plot.width;
}

double ValueY(const ChartScene& scene, double value) {
    return scene.plot.y + scene.plot.height -
           (value - scene.axisMin) / (scene.axisMax - scene.axisMin) * scene.plot.height;
}

double PlotBottom(const ChartScene& scene) { return scene.plot.y + scene.plot.height; }

// The labels under the plot, left to right as drawn.
std::vector<const TextItem*> BottomLabels(const ChartScene& scene) {
    std::vector<const TextItem*> labels;
    for (const TextItem* text : ItemsOf<TextItem>(scene)) {
        if (text->font == FontRole::AxisLabel && text->origin.y > PlotBottom(scene)) {
            labels.push_back(text);
        }
    }
    return labels;
}

std::vector<const TextItem*> LeftLabels(const ChartScene& scene) {
    std::vector<const TextItem*> labels;
    for (const TextItem* text : ItemsOf<TextItem>(scene)) {
        if (text->font == FontRole::AxisLabel && text->origin.y <= PlotBottom(scene)) {
            labels.push_back(text);
        }
    }
    return labels;
}

// The y at which an area's line crosses a column; NaN when it has no point there.
double AreaYAt(const FilledPolygon& area, double x) {
    for (std::size_t p = 1; p + 1 < area.points.size(); ++p) {
        if (std::abs(area.points[p].x - x) < 1e-6) return area.points[p].y;
    }
    return kNaN;
}

struct Person {
    const char* name;
    float weightKg;
    float heightCm;
    bool metric;
};

const Person kPeople[] = {
    {"defaults", 70, 175, true},         {"150 kg", 150, 175, true},
    {"175.6 cm", 70, 175.6f, true},      {"height 1", 70, 1, true},
    {"imperial", 70, 175, false},        {"light and short", 30, 120, true},
    {"heavy imperial", 300, 190, false},
};

struct Size {
    double width;
    double height;
};

const Size kSizes[] = {{390, 233}, {1600, 233}, {800, 600}, {390, 1200}};

TEST(ChartScene, BackgroundAndTitle) {
    const testing::FixedWidthMeasure measure;
    for (const Size size : kSizes) {
        const ChartScene scene = BuildChartScene(Filled(70, 175), size.width, size.height, measure);
        ASSERT_FALSE(scene.items.empty());
        const auto* gradient = std::get_if<VerticalGradient>(&scene.items.front());
        ASSERT_NE(gradient, nullptr);
        EXPECT_EQ(gradient->rect.x, 0);
        EXPECT_EQ(gradient->rect.y, 0);
        EXPECT_EQ(gradient->rect.width, size.width);
        EXPECT_EQ(gradient->rect.height, size.height);
        EXPECT_EQ(gradient->top, (Rgb{0x46, 0x46, 0xFF}));
        EXPECT_EQ(gradient->bottom, (Rgb{0xA6, 0xCA, 0xF0}));

        const auto titles = ItemsOf<TextItem>(scene);
        const auto title = std::find_if(titles.begin(), titles.end(), [](const TextItem* t) {
            return t->font == FontRole::Title;
        });
        ASSERT_NE(title, titles.end());
        EXPECT_EQ((*title)->text, "BMI Chart");
        EXPECT_DOUBLE_EQ((*title)->origin.x + 9 * 6 / 2.0, size.width / 2);
        EXPECT_LT((*title)->origin.y + 12, scene.plot.y);
    }
}

// Each channel runs from the top colour at the top edge to the bottom colour at the bottom edge,
// half up, and holds its end colour beyond the rectangle.
TEST(ChartScene, GradientColourAtARow) {
    const VerticalGradient gradient{{0, 10, 390, 100}, {0, 0, 0}, {200, 100, 255}};
    struct Row {
        const char* name;
        double y;
        Rgb colour;
    };
    const Row rows[] = {
        // 1.0, 0.5 and 1.275: the halves round up.
        {"the first row's centre", 10.5, {1, 1, 1}},       {"the middle", 60, {100, 50, 128}},
        {"the last row's centre", 109.5, {199, 100, 254}}, {"above the rectangle", 3, {0, 0, 0}},
        {"below the rectangle", 500, {200, 100, 255}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Rgb colour = GradientColourAt(gradient, row.y);
        EXPECT_EQ(colour.r, row.colour.r);
        EXPECT_EQ(colour.g, row.colour.g);
        EXPECT_EQ(colour.b, row.colour.b);
    }
    const VerticalGradient flat{{0, 0, 390, 0}, {10, 20, 30}, {200, 100, 255}};
    EXPECT_EQ(GradientColourAt(flat, 0), (Rgb{10, 20, 30})) << "no height: the top colour";
}

// Drawn in index order, each area from its line down, the last to the plot's bottom: the visible
// bands are Underweight, Normal, Overweight and Obese from the bottom up.
TEST(ChartScene, BandsStackInClassOrder) {
    const testing::FixedWidthMeasure measure;
    const Rgb order[] = {ToRgb(0x0000FF), ToRgb(0x8080FF), ToRgb(0x008000), ToRgb(0xC08000)};
    for (const Person& person : kPeople) {
        for (const Size size : kSizes) {
            SCOPED_TRACE(std::string(person.name) + " at " + std::to_string(size.width));
            const BmiChart chart = Filled(person.weightKg, person.heightCm, person.metric);
            const ChartScene scene = BuildChartScene(chart, size.width, size.height, measure);
            const auto areas = ItemsOf<FilledPolygon>(scene);
            ASSERT_EQ(areas.size(), 4u);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(areas[i]->fill, order[i]) << i;
                const auto [left, right] =
                    std::minmax_element(areas[i]->points.begin(), areas[i]->points.end(),
                                        [](const PointF& a, const PointF& b) { return a.x < b.x; });
                EXPECT_DOUBLE_EQ(left->x, scene.plot.x) << i;
                EXPECT_DOUBLE_EQ(right->x, scene.plot.x + scene.plot.width) << i;
            }
            EXPECT_DOUBLE_EQ(areas[3]->points.front().y, PlotBottom(scene));
            EXPECT_DOUBLE_EQ(areas[3]->points.back().y, PlotBottom(scene));
            for (int column : {0, 1, 20, 39, 40}) {
                const double x = ColumnX(scene, column);
                for (int i = 0; i < 4; ++i) {
                    const double value = chart.Series(kSeriesInDrawingOrder[i])->Points()[column].y;
                    EXPECT_NEAR(AreaYAt(*areas[i], x), ValueY(scene, value), 1e-6) << column;
                }
                // Smaller y is higher up: each later band lies below the one before, strictly
                // where the column is not 0 cm (there all limits weigh 0).
                EXPECT_LE(AreaYAt(*areas[0], x), AreaYAt(*areas[1], x) + 1e-3) << column;
                EXPECT_LE(AreaYAt(*areas[1], x), AreaYAt(*areas[2], x)) << column;
                EXPECT_LE(AreaYAt(*areas[2], x), AreaYAt(*areas[3], x)) << column;
                EXPECT_LE(AreaYAt(*areas[3], x), PlotBottom(scene) + 1e-9) << column;
                if (column == 0 || column == 40) {
                    EXPECT_LT(AreaYAt(*areas[1], x), AreaYAt(*areas[2], x)) << column;
                    EXPECT_LT(AreaYAt(*areas[2], x), AreaYAt(*areas[3], x)) << column;
                }
            }
        }
    }
}

TEST(ChartScene, MedianLineInItsPointColour) {
    const testing::FixedWidthMeasure measure;
    const BmiChart chart = Filled(70, 175);
    const ChartScene scene = BuildChartScene(chart, 390, 233, measure);
    const auto lines = ItemsOf<Polyline>(scene);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->pen, ToRgb(0x0080FF));
    ASSERT_EQ(lines[0]->points.size(), 41u);
    EXPECT_NEAR(lines[0]->points[20].x, ColumnX(scene, 20), 1e-9);
    EXPECT_NEAR(lines[0]->points[20].y, ValueY(scene, 66.609375), 1e-6);
    // Over the areas, under the marker.
    const auto position = [&](auto predicate) {
        return std::find_if(scene.items.begin(), scene.items.end(), predicate) -
               scene.items.begin();
    };
    const auto line =
        position([](const SceneItem& i) { return std::holds_alternative<Polyline>(i); });
    const auto area =
        position([](const SceneItem& i) { return std::holds_alternative<FilledPolygon>(i); });
    const auto marker =
        position([](const SceneItem& i) { return std::holds_alternative<FilledEllipse>(i); });
    EXPECT_LT(area, line);
    EXPECT_LT(line, marker);
}

// The points' colours, not the series' colours, fill the areas: a stretch takes its later
// point's colour.
TEST(ChartScene, AreaFollowsPointColours) {
    BmiChart chart;
    for (SeriesId id : {SeriesId::Overweight, SeriesId::Normal, SeriesId::Underweight,
                        SeriesId::Median, SeriesId::You}) {
        chart.RemoveSeries(id);
    }
    ChartSeries& area = *chart.Series(SeriesId::Obese);
    area.Add(1, "a", clGreen);
    area.Add(2, "b", clGreen);
    area.Add(3, "c", clGreen);
    area.Add(4, "d", clWhite);
    area.Add(5, "e", clWhite);
    const ChartScene scene = BuildChartScene(chart, 390, 233, testing::FixedWidthMeasure());
    const auto areas = ItemsOf<FilledPolygon>(scene);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0]->fill, ToRgb(clGreen));
    EXPECT_EQ(areas[1]->fill, ToRgb(clWhite));
    EXPECT_NEAR(areas[0]->points.back().x, ColumnX(scene, 2), 1e-9);
    EXPECT_NEAR(areas[1]->points.front().x, ColumnX(scene, 2), 1e-9);
}

// The left axis runs exactly from the smallest to the largest value, the marker's box included,
// with labels on multiples of a round step that never touch.
TEST(ChartScene, LeftAxisHoldsEveryValue) {
    const testing::FixedWidthMeasure measure;
    for (const Person& person : kPeople) {
        for (const Size size : kSizes) {
            SCOPED_TRACE(std::string(person.name) + " at " + std::to_string(size.height));
            const BmiChart chart = Filled(person.weightKg, person.heightCm, person.metric);
            const ChartScene scene = BuildChartScene(chart, size.width, size.height, measure);
            double low = kInf;
            double high = -kInf;
            for (SeriesId id : kPointSeries) {
                for (const ChartPoint& point : chart.Series(id)->Points()) {
                    low = std::min(low, point.y);
                    high = std::max(high, point.y);
                }
            }
            const ChartShape* you = chart.Shape();
            low = std::min({low, you->Y0, you->Y1});
            high = std::max({high, you->Y0, you->Y1});
            EXPECT_EQ(scene.axisMin, low);
            EXPECT_EQ(scene.axisMax, high);

            const double decade = std::pow(10.0, std::floor(std::log10(scene.axisStep) + 1e-9));
            const double mantissa = scene.axisStep / decade;
            EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                        std::abs(mantissa - 5) < 1e-9)
                << scene.axisStep;

            const auto labels = LeftLabels(scene);
            ASSERT_GE(labels.size(), 2u);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const double value = std::stod(labels[i]->text);
                EXPECT_NEAR(std::remainder(value, scene.axisStep), 0, 1e-9) << labels[i]->text;
                EXPECT_GE(value, low);
                EXPECT_LE(value, high);
                // Centred on its tick, on the nearest whole pixel.
                EXPECT_NEAR(labels[i]->origin.y + 6, ValueY(scene, value), 0.5);
                EXPECT_EQ(labels[i]->origin.y, std::round(labels[i]->origin.y));
                EXPECT_NEAR(labels[i]->origin.x + 6 * labels[i]->text.size(), scene.plot.x - 6,
                            1e-9);
                if (i > 0) EXPECT_GE(labels[i - 1]->origin.y - labels[i]->origin.y, 12);
            }
        }
    }
}

// At the design size the 41 labels of 5 characters cannot all fit: every 10th stays, from the
// first column, each centred on its tick. A wide chart keeps more.
TEST(ChartScene, BottomLabelsNeverOverlap) {
    const testing::FixedWidthMeasure measure;
    for (const Person& person : kPeople) {
        for (const Size size : kSizes) {
            SCOPED_TRACE(std::string(person.name) + " at " + std::to_string(size.width));
            const BmiChart chart = Filled(person.weightKg, person.heightCm, person.metric);
            const ChartScene scene = BuildChartScene(chart, size.width, size.height, measure);
            const auto labels = BottomLabels(scene);
            ASSERT_GE(labels.size(), 3u);
            const auto& points = chart.Series(SeriesId::Obese)->Points();
            std::size_t column = 0;
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const double width = 6.0 * labels[i]->text.size();
                const double centre = labels[i]->origin.x + width / 2;
                while (column < points.size() && points[column].label != labels[i]->text) ++column;
                ASSERT_LT(column, points.size()) << labels[i]->text << " is no column's label";
                // Centred on its tick, on the nearest whole pixel.
                EXPECT_NEAR(centre, ColumnX(scene, static_cast<double>(column)), 0.5);
                EXPECT_EQ(labels[i]->origin.x, std::round(labels[i]->origin.x));
                EXPECT_GE(labels[i]->origin.x, 0);
                EXPECT_LE(labels[i]->origin.x + width, scene.legend.x);
                if (i > 0) {
                    const double previousRight =
                        labels[i - 1]->origin.x + 6.0 * labels[i - 1]->text.size();
                    EXPECT_LT(previousRight, labels[i]->origin.x);
                }
            }
            EXPECT_EQ(labels.front()->text, points.front().label);
        }
    }
    const testing::FixedWidthMeasure sixPixels;
    const ChartScene design = BuildChartScene(Filled(70, 175), 390, 233, sixPixels);
    std::vector<std::string> texts;
    for (const TextItem* label : BottomLabels(design)) texts.push_back(label->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"155.0", "165.0", "175.0", "185.0", "195.0"}));
    EXPECT_GE(BottomLabels(BuildChartScene(Filled(70, 175), 1600, 233, sixPixels)).size(), 21u);
}

// A wide font thins the labels further; a font too wide for any two leaves the first column's.
TEST(ChartScene, BottomLabelsThinWithTheFont) {
    struct Row {
        double perCharacter;
        std::size_t labels;
    };
    // Labels of 5 characters, columns about 36 px apart at 6 px per character. Two labels keep a
    // label's width between them: 30 px labels need 60 between their middles, so every second
    // column. At 30 px per character the legend's titles leave the plot 27 px a column: 150 px
    // labels need 300, more than 10 columns give, so every twentieth: the first, middle and last.
    const Row rows[] = {{1, 41}, {6, 21}, {14, 9}, {30, 3}, {60, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.perCharacter);
        const ChartScene scene = BuildChartScene(Filled(70, 175), 1600, 233,
                                                 testing::FixedWidthMeasure(row.perCharacter));
        EXPECT_EQ(BottomLabels(scene).size(), row.labels);
    }
}

// The window's chart as it opens, in a fixed font about as wide as the windows' own: 7 pixels a
// character at 96 dpi, scaled with the dpi.
TEST(ChartScene, AxisLabelCases) {
    for (const testing::AxisLabelCase& c : testing::kAxisLabelCases) {
        SCOPED_TRACE(c.name);
        const double scale = c.dpi / 96.0;
        const ChartScene scene =
            BuildChartScene(Filled(70, 175, c.metric), 390 * scale, 233 * scale,
                            testing::FixedWidthMeasure(7 * scale, 13 * scale), c.dpi);
        EXPECT_EQ(testing::BottomAxisTexts(scene), c.labels);
    }
}

TEST(ChartScene, TicksAreBlack) {
    const ChartScene scene =
        BuildChartScene(Filled(70, 175), 390, 233, testing::FixedWidthMeasure());
    const auto ticks = ItemsOf<LineSegment>(scene);
    ASSERT_FALSE(ticks.empty());
    for (const LineSegment* tick : ticks) EXPECT_EQ(tick->pen, (Rgb{0, 0, 0}));
    const auto frames = ItemsOf<FrameRect>(scene);
    ASSERT_FALSE(frames.empty());
    EXPECT_DOUBLE_EQ(frames.front()->rect.x, scene.plot.x);
    EXPECT_DOUBLE_EQ(frames.front()->rect.width, scene.plot.width);
    EXPECT_EQ(frames.front()->pen, (Rgb{0, 0, 0}));
}

// The six titles in series order, each beside a swatch of its series' colour, in a white box at
// the right of the plot.
TEST(ChartScene, LegendListsTheSeries) {
    struct LegendRow {
        const char* title;
        Rgb colour;
    };
    const LegendRow expected[] = {
        {"Obese", {255, 0, 0}},         {"Overweight", {255, 128, 128}}, {"Normal", {0, 128, 0}},
        {"Underweight", {0, 128, 192}}, {"Median", {255, 255, 0}},       {"You", {128, 0, 0}},
    };
    for (const Size size : kSizes) {
        SCOPED_TRACE(size.width);
        const ChartScene scene =
            BuildChartScene(Filled(70, 175), size.width, size.height, testing::FixedWidthMeasure());
        EXPECT_GE(scene.legend.x, scene.plot.x + scene.plot.width);
        EXPECT_LE(scene.legend.x + scene.legend.width, size.width);
        EXPECT_GE(scene.legend.y, scene.plot.y);

        std::vector<const TextItem*> titles;
        for (const TextItem* text : ItemsOf<TextItem>(scene)) {
            if (text->font == FontRole::Legend) titles.push_back(text);
        }
        ASSERT_EQ(titles.size(), 6u);
        const auto fills = ItemsOf<FilledRect>(scene);
        ASSERT_FALSE(fills.empty());
        EXPECT_EQ(fills.front()->fill, (Rgb{255, 255, 255}));
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(expected[i].title);
            EXPECT_EQ(titles[i]->text, expected[i].title);
            if (i > 0) EXPECT_GT(titles[i]->origin.y, titles[i - 1]->origin.y);
            const double middle = titles[i]->origin.y + 6;
            const auto swatch =
                std::find_if(fills.begin() + 1, fills.end(), [&](const FilledRect* r) {
                    return r->rect.y <= middle && middle <= r->rect.y + r->rect.height &&
                           r->rect.x < titles[i]->origin.x;
                });
            ASSERT_NE(swatch, fills.end());
            EXPECT_EQ((*swatch)->fill, expected[i].colour);
            EXPECT_GE((*swatch)->rect.x, scene.legend.x);
            EXPECT_LE(titles[i]->origin.x + 6 * titles[i]->text.size(),
                      scene.legend.x + scene.legend.width);
        }
    }
}

TEST(ChartScene, LegendSkipsAMissingSeries) {
    BmiChart chart = Filled(70, 175);
    chart.RemoveSeries(SeriesId::Median);
    const ChartScene scene = BuildChartScene(chart, 390, 233, testing::FixedWidthMeasure());
    std::vector<std::string> titles;
    for (const TextItem* text : ItemsOf<TextItem>(scene)) {
        if (text->font == FontRole::Legend) titles.push_back(text->text);
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Obese", "Overweight", "Normal", "Underweight", "You"}));
    EXPECT_TRUE(ItemsOf<Polyline>(scene).empty());
}

// Without the first series the bottom labels come from the next one that has points.
TEST(ChartScene, BottomLabelsFromTheFirstSeriesWithPoints) {
    BmiChart chart = Filled(70, 175);
    chart.RemoveSeries(SeriesId::Obese);
    const ChartScene scene = BuildChartScene(chart, 390, 233, testing::FixedWidthMeasure());
    const auto labels = BottomLabels(scene);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front()->text, "155");
}

// The circle sits over column 20, centred on the person's weight, one column wide and 2 kg tall.
TEST(ChartScene, MarkerOverThePerson) {
    for (const Person& person : kPeople) {
        for (const Size size : kSizes) {
            SCOPED_TRACE(std::string(person.name) + " at " + std::to_string(size.width));
            const ChartScene scene =
                BuildChartScene(Filled(person.weightKg, person.heightCm, person.metric), size.width,
                                size.height, testing::FixedWidthMeasure());
            const auto markers = ItemsOf<FilledEllipse>(scene);
            ASSERT_EQ(markers.size(), 1u);
            const RectF& box = markers[0]->bounds;
            const double shown = person.metric ? 1.0 : double{2.2046225f};
            EXPECT_NEAR(box.x + box.width / 2, ColumnX(scene, 20), 1e-3);
            EXPECT_NEAR(box.width, ColumnX(scene, 1) - ColumnX(scene, 0), 1e-3);
            EXPECT_NEAR(box.y + box.height / 2, ValueY(scene, person.weightKg * shown), 1e-3);
            EXPECT_NEAR(box.height, ValueY(scene, 0) - ValueY(scene, 2 * shown), 1e-3);
            EXPECT_EQ(markers[0]->fill, (Rgb{128, 0, 0}));
        }
    }
}

// Tick labels use the user's decimal separator when the step is below 1.
TEST(ChartScene, FractionalTicksUseTheSeparator) {
    const ChartScene scene =
        BuildChartScene(FilledWith(0, 1, true, ','), 390, 233, testing::FixedWidthMeasure());
    ASSERT_LT(scene.axisStep, 1);
    const auto labels = LeftLabels(scene);
    ASSERT_GE(labels.size(), 2u);
    for (const TextItem* label : labels) {
        EXPECT_NE(label->text.find(','), std::string::npos) << label->text;
        EXPECT_EQ(label->text.find('.'), std::string::npos) << label->text;
        EXPECT_NE(label->text, "-0,0");
    }
}

class BrokenMeasure : public TextMeasure {
public:
    explicit BrokenMeasure(double value) : value(value) {}
    [[nodiscard]] double TextWidth(std::string_view, FontRole) const override { return value; }
    [[nodiscard]] double TextHeight(FontRole) const override { return value; }

private:
    double value;
};

void ExpectSane(double value, const char* what) {
    EXPECT_TRUE(std::isfinite(value)) << what << " is " << value;
}

void ExpectSane(const PointF& point) {
    ExpectSane(point.x, "x");
    ExpectSane(point.y, "y");
}

void ExpectSane(const RectF& rect) {
    ExpectSane(rect.x, "x");
    ExpectSane(rect.y, "y");
    ExpectSane(rect.width, "width");
    ExpectSane(rect.height, "height");
    EXPECT_GE(rect.width, 0);
    EXPECT_GE(rect.height, 0);
}

struct SaneItem {
    void operator()(const VerticalGradient& item) const {
        ExpectSane(item.rect);
    }
    void operator()(const FilledRect& item) const { ExpectSane(item.rect); }
    void operator()(const FrameRect& item) const { ExpectSane(item.rect); }
    void operator()(const FilledPolygon& item) const {
        for (const PointF& point : item.points) ExpectSane(point);
    }
    void operator()(const Polyline& item) const {
        for (const PointF& point : item.points) ExpectSane(point);
        ExpectSane(item.penWidth, "pen width");
    }
    void operator()(const LineSegment& item) const {
        ExpectSane(item.from);
        ExpectSane(item.to);
    }
    void operator()(const FilledEllipse& item) const { ExpectSane(item.bounds); }
    void operator()(const TextItem& item) const {
        ExpectSane(item.origin);
        EXPECT_FALSE(item.text.empty());
    }
};

// Whatever the person, the size and the font, every coordinate is finite and no rectangle is
// inverted. A person that cannot be placed gives an empty plot from 0 to 100 without a marker.
TEST(ChartScene, BadInputDrawsNoGarbage) {
    constexpr float kFloatInf = std::numeric_limits<float>::infinity();
    constexpr float kFloatNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    struct Row {
        const char* name;
        float weightKg;
        float heightCm;
        bool empty;
    };
    const Row people[] = {
        {"defaults", 70, 175, false},
        {"NaN weight", kFloatNaN, 175, true},
        {"infinite weight", kFloatInf, 175, true},
        {"minus infinite weight", -kFloatInf, 175, true},
        {"NaN height", 70, kFloatNaN, true},
        {"infinite height", 70, kFloatInf, true},
        {"largest weight", kFloatMax, 175, false},
        {"lowest weight", -kFloatMax, 175, false},
        {"largest height", 70, kFloatMax, true},  // beyond an int: no columns
        {"height floats cannot split", 70, 1e9f, false},
        {"height near an int's end", 70, 2.1e9f, false},
        {"huge weight, tiny range", 1e30f, 0, false},
        {"zero everything", 0, 0, false},
        {"negative everything", -70, -175, false},
    };
    const Size sizes[] = {{390, 233},  {0, 0},     {1, 1},         {-50, -20}, {kNaN, 233},
                          {390, kInf}, {1e9, 1e9}, {1e300, 1e300}, {3, 400},   {400, 3}};
    const testing::FixedWidthMeasure good;
    const BrokenMeasure notANumber(kNaN);
    const BrokenMeasure negative(-40);
    const BrokenMeasure huge(1e300);
    const TextMeasure* const measures[] = {&good, &notANumber, &negative, &huge};

    for (const Row& person : people) {
        const BmiChart chart = Filled(person.weightKg, person.heightCm);
        for (const Size size : sizes) {
            for (std::size_t m = 0; m < std::size(measures); ++m) {
                SCOPED_TRACE(std::string(person.name) + " at " + std::to_string(size.width) +
                             " x " + std::to_string(size.height) + ", measure " +
                             std::to_string(m));
                const ChartScene scene =
                    BuildChartScene(chart, size.width, size.height, *measures[m]);
                for (const SceneItem& item : scene.items) std::visit(SaneItem{}, item);
                ExpectSane(scene.plot);
                ExpectSane(scene.legend);
                ExpectSane(scene.axisMin, "axis min");
                ExpectSane(scene.axisMax, "axis max");
                EXPECT_LT(scene.axisMin, scene.axisMax);
                EXPECT_GT(scene.axisStep, 0);
                if (person.empty) {
                    EXPECT_EQ(scene.axisMin, 0);
                    EXPECT_EQ(scene.axisMax, 100);
                    EXPECT_TRUE(ItemsOf<FilledEllipse>(scene).empty());
                    EXPECT_TRUE(ItemsOf<FilledPolygon>(scene).empty());
                    EXPECT_TRUE(ItemsOf<Polyline>(scene).empty());
                }
            }
        }
    }
}

TEST(ChartScene, UnfilledChartIsEmptyPlot) {
    const ChartScene scene = BuildChartScene(BmiChart(), 390, 233, testing::FixedWidthMeasure());
    EXPECT_EQ(scene.axisMin, 0);
    EXPECT_EQ(scene.axisMax, 100);
    EXPECT_TRUE(ItemsOf<FilledEllipse>(scene).empty());
    EXPECT_TRUE(BottomLabels(scene).empty());
    std::vector<std::string> texts;
    for (const TextItem* label : LeftLabels(scene)) texts.push_back(label->text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "0");
    EXPECT_EQ(texts.back(), "100");
}

}  // namespace
}  // namespace halvane

namespace halvane {
namespace {

// The design's pixels times dpi / 96, half a pixel up, a line never under 1 pixel. 144 dpi is the
// row where rounding shows: 1.5 becomes 2, 4.5 becomes 5.
TEST(ChartSizes, DesignPixelsScaledByTheDpi) {
    struct Row {
        int dpi;
        ChartSizes expected;
    };
    //        margin title tick minor label spacing room legendGap pad swatchGap rowGap
    //        swatchMin below line median outline
    const Row rows[] = {
        {96, {6, 4, 4, 2, 2, 4, 3, 8, 4, 4, 2, 6, 3, 1, 2, 1}},
        {144, {9, 6, 6, 3, 3, 6, 5, 12, 6, 6, 3, 9, 5, 2, 3, 2}},
        {192, {12, 8, 8, 4, 4, 8, 6, 16, 8, 8, 4, 12, 6, 2, 4, 2}},
        // 1.25 times: a 1-pixel line stays 1 pixel, 2.5 rounds up.
        {120, {8, 5, 5, 3, 3, 5, 4, 10, 5, 5, 3, 8, 4, 1, 3, 1}},
        // A screen that reports no dpi is taken as the design's.
        {0, {6, 4, 4, 2, 2, 4, 3, 8, 4, 4, 2, 6, 3, 1, 2, 1}},
        {-96, {6, 4, 4, 2, 2, 4, 3, 8, 4, 4, 2, 6, 3, 1, 2, 1}},
        // Below the design's dpi a line keeps its 1 pixel.
        {48, {3, 2, 2, 1, 1, 2, 2, 4, 2, 2, 1, 3, 2, 1, 1, 1}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ChartSizesAt(row.dpi), row.expected) << row.dpi << " dpi";
    }
    // Bounded, so a wild dpi cannot push the chart's coordinates past any screen.
    EXPECT_EQ(ChartSizesAt(1 << 30), ChartSizesAt(16 * 96));
}

// The scene draws every size it holds: the lines and the legend are as wide and as far apart as
// ChartSizesAt says, at each dpi.
TEST(ChartSizes, SceneDrawsItsSizes) {
    for (int dpi : {96, 144, 192}) {
        SCOPED_TRACE(dpi);
        const double scale = dpi / 96.0;
        const ChartSizes sizes = ChartSizesAt(dpi);
        const ChartScene scene =
            BuildChartScene(Filled(70, 175), 390 * scale, 233 * scale,
                            testing::FixedWidthMeasure(6 * scale, 13 * scale), dpi);
        EXPECT_EQ(scene.sizes, sizes);
        for (const FrameRect* frame : ItemsOf<FrameRect>(scene))
            EXPECT_EQ(frame->width, sizes.line);
        for (const LineSegment* tick : ItemsOf<LineSegment>(scene))
            EXPECT_EQ(tick->width, sizes.line);
        const auto lines = ItemsOf<Polyline>(scene);
        ASSERT_FALSE(lines.empty());
        for (const Polyline* line : lines) EXPECT_EQ(line->penWidth, sizes.medianLine);
        const auto markers = ItemsOf<FilledEllipse>(scene);
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_EQ(markers.front()->penWidth, sizes.markerOutline);

        // The swatches: the legend's text less the inset, one row's gap apart, the padding from
        // the legend's edge.
        const auto fills = ItemsOf<FilledRect>(scene);
        ASSERT_EQ(fills.size(), 7u);  // the legend's box and six swatches
        // The font's 19.5 pixels at 144 dpi lay out as 20.
        const double text = std::ceil(13 * scale);
        const double side = text - sizes.swatchBelowText;
        for (std::size_t i = 1; i < fills.size(); ++i) {
            EXPECT_DOUBLE_EQ(fills[i]->rect.width, side);
            EXPECT_DOUBLE_EQ(fills[i]->rect.x, scene.legend.x + sizes.legendPadding);
            if (i > 1) {
                EXPECT_DOUBLE_EQ(fills[i]->rect.y - (fills[i - 1]->rect.y + side),
                                 text - side + sizes.legendRowGap);
            }
        }
        EXPECT_DOUBLE_EQ(fills[1]->rect.y - scene.legend.y,
                         sizes.legendPadding + (text + sizes.legendRowGap - side) / 2);
        EXPECT_EQ(scene.plot.y,
                  std::ceil(sizes.margin + text + std::max(sizes.titleGap, text / 2 + sizes.line)));
    }
}

// A toolkit that measures in fractions of a pixel (Qt) lays the chart out on the pixels of one
// that measures the same font in whole pixels (GDI): every extent rounds up, never down into the
// text's ink, and the plot's edges are whole pixels.
TEST(ChartScene, FractionalMeasureLaysOutAsItsWholePixels) {
    struct Row {
        const char* name;
        double advance;  // a character's, fractional
        double height;
        double wholeAdvance;  // what a whole-pixel measure of the same texts would give
        double wholeHeight;
        int dpi;
    };
    // clang-format off
    const Row rows[] = {
        {"96 dpi, Qt's 12.797 high against GDI's 13", 6.2,    12.797, 0, 13, 96},
        {"144 dpi, a hair below whole pixels",        8.9999, 18.9999, 9, 19, 144},
        {"192 dpi, a hair above: noise, not ink",     12.00001, 24.0001, 12, 24, 192},
    };
    // clang-format on
    // Widths are rounded per text, not per character: a measure of whole pixels per text.
    class WholeTexts : public TextMeasure {
    public:
        WholeTexts(double advance, double wholeAdvance, double height)
            : advance(advance), wholeAdvance(wholeAdvance), height(height) {}
        [[nodiscard]] double TextWidth(std::string_view text, FontRole) const override {
            const double width = advance * static_cast<double>(text.size());
            return wholeAdvance > 0 ? wholeAdvance * static_cast<double>(text.size())
                                    : std::ceil(width);
        }
        [[nodiscard]] double TextHeight(FontRole) const override { return height; }

    private:
        double advance;
        double wholeAdvance;
        double height;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double scale = row.dpi / 96.0;
        const BmiChart chart = Filled(70, 175);
        const ChartScene fractional =
            BuildChartScene(chart, 390 * scale, 233 * scale,
                            testing::FixedWidthMeasure(row.advance, row.height), row.dpi);
        const ChartScene whole =
            BuildChartScene(chart, 390 * scale, 233 * scale,
                            WholeTexts(row.advance, row.wholeAdvance, row.wholeHeight), row.dpi);
        EXPECT_EQ(fractional.plot, whole.plot);
        EXPECT_EQ(fractional.legend, whole.legend);
        EXPECT_TRUE(fractional.items == whole.items) << "the axes' labels, ticks or legend moved";
        for (double edge : {fractional.plot.x, fractional.plot.y, fractional.plot.width,
                            fractional.plot.height}) {
            EXPECT_EQ(edge, std::round(edge));
        }
    }
}

using testing::ListedLanguages;

// Characters of one advance each, counted as code points, at a dpi.
class ScaledMeasure : public TextMeasure {
public:
    ScaledMeasure(double advance, double height) : advance(advance), height(height) {}
    [[nodiscard]] double TextWidth(std::string_view text, FontRole) const override {
        const auto continuation = std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        });
        return advance * static_cast<double>(text.size() - continuation);
    }
    [[nodiscard]] double TextHeight(FontRole) const override { return height; }

private:
    double advance;
    double height;
};

class LegendInLanguages : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage(""); }
};

// Every title of the legend, in every language, keeps clear of the inner edge of the legend's
// border by 3 of the design's pixels at each dpi (whole pixels, rounded down), also where the
// font's advance is no whole pixel: a glyph's ink may overhang its advance by a pixel or two.
TEST_F(LegendInLanguages, NoTitleTouchesTheBorder) {
    std::vector<std::string> languages = ListedLanguages();
    ASSERT_FALSE(languages.empty()) << "cannot read " << HALVANE_LINGUAS;
    languages.insert(languages.begin(), "");  // English
    struct Font {
        const char* name;
        double advance;  // at 96 dpi
        double height;
    };
    const Font fonts[] = {{"whole pixels", 6, 13}, {"fractional advance", 6.37, 13.4}};
    for (const std::string& language : languages) {
        ASSERT_EQ(UseLanguage(language), !language.empty()) << language;
        for (const Font& font : fonts) {
            for (int dpi : {96, 144, 192}) {
                SCOPED_TRACE(language + ", " + font.name + ", " + std::to_string(dpi) + " dpi");
                const double scale = dpi / 96.0;
                const ScaledMeasure measure(font.advance * scale, font.height * scale);
                const ChartScene scene =
                    BuildChartScene(Filled(70, 175), 390 * scale, 233 * scale, measure, dpi);
                const RectF& legend = scene.legend;
                const double border = scene.sizes.line;
                const double clear = std::floor(3 * scale);
                const double innerLeft = legend.x + border;
                const double innerTop = legend.y + border;
                const double innerRight = legend.x + legend.width - border;
                const double innerBottom = legend.y + legend.height - border;
                int titles = 0;
                for (const TextItem* text : ItemsOf<TextItem>(scene)) {
                    if (text->font != FontRole::Legend) continue;
                    ++titles;
                    SCOPED_TRACE(text->text);
                    const double right =
                        text->origin.x + measure.TextWidth(text->text, FontRole::Legend);
                    const double bottom = text->origin.y + measure.TextHeight(FontRole::Legend);
                    EXPECT_GE(text->origin.x, innerLeft + clear);
                    EXPECT_GE(text->origin.y, innerTop + clear);
                    EXPECT_LE(right + clear, innerRight);
                    EXPECT_LE(bottom + clear, innerBottom);
                }
                EXPECT_EQ(titles, 6);
                // The border itself lies on whole pixels, so no window rounds it onto a title.
                EXPECT_EQ(legend.x, std::round(legend.x));
                EXPECT_EQ(legend.y, std::round(legend.y));
                EXPECT_EQ(legend.width, std::round(legend.width));
                EXPECT_EQ(legend.height, std::round(legend.height));
            }
        }
    }
}

}  // namespace
}  // namespace halvane
