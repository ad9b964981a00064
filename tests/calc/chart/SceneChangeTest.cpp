#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "BmiChart.h"
#include "ChartScene.h"
#include "FixedWidthMeasure.h"
#include "PersonChartArguments.h"
#include "SceneChange.h"

namespace halvane {
namespace {

ChartScene SceneFor(float weightKg, float heightCm, double width = 390, double height = 233,
                    bool metric = true) {
    BmiChart chart;
    FillChart(chart, testing::PersonChartArguments(weightKg, heightCm, metric), '.');
    return BuildChartScene(chart, width, height, testing::FixedWidthMeasure());
}

bool Covers(const PixelRect& area, const RectF& rect) {
    return area.left <= rect.x && area.top <= rect.y && rect.x + rect.width <= area.right &&
           rect.y + rect.height <= area.bottom;
}

// The parts of the scene in the order BuildChartScene draws them. The change rule finds what stays
// put as a run at the start and one at the end, so a part moving elsewhere in the order would make
// a keystroke repaint the axes and the legend, or leave stale pixels.
enum class Part {
    Background,
    Title,
    Bands,
    Median,
    Marker,
    PlotFrame,
    LeftAxis,
    BottomAxis,
    Legend
};

Part PartOf(const SceneItem& item, const ChartScene& scene) {
    const double plotBottom = scene.plot.y + scene.plot.height;
    const auto inLegend = [&](double x, double y) {
        return x >= scene.legend.x && y >= scene.legend.y;
    };
    if (std::holds_alternative<VerticalGradient>(item)) return Part::Background;
    if (std::holds_alternative<FilledPolygon>(item)) return Part::Bands;
    if (std::holds_alternative<Polyline>(item)) return Part::Median;
    if (std::holds_alternative<FilledEllipse>(item)) return Part::Marker;
    if (const auto* frame = std::get_if<FrameRect>(&item)) {
        return frame->rect == scene.plot ? Part::PlotFrame : Part::Legend;
    }
    if (const auto* fill = std::get_if<FilledRect>(&item)) {
        EXPECT_TRUE(inLegend(fill->rect.x, fill->rect.y));
        return Part::Legend;
    }
    if (const auto* tick = std::get_if<LineSegment>(&item)) {
        // The left axis' ticks lie across, the bottom axis' upright.
        return tick->from.x == tick->to.x ? Part::BottomAxis : Part::LeftAxis;
    }
    const auto& text = std::get<TextItem>(item);
    if (text.font == FontRole::Title) return Part::Title;
    if (text.font == FontRole::Legend) return Part::Legend;
    return text.origin.y > plotBottom ? Part::BottomAxis : Part::LeftAxis;
}

TEST(SceneChange, SceneItemsComeInAFixedOrderOfParts) {
    struct Row {
        const char* name;
        float weightKg;
        float heightCm;
        double width;
        double height;
    };
    const Row rows[] = {
        {"defaults", 70, 175, 390, 233},
        {"below the bands", 7, 175, 390, 233},
        {"above the obese top", 150, 175, 390, 233},
        {"large chart", 70, 175, 1600, 1200},
        {"height 1", 0, 1, 390, 233},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ChartScene scene = SceneFor(row.weightKg, row.heightCm, row.width, row.height);
        std::vector<Part> parts;
        for (const SceneItem& item : scene.items) {
            const Part part = PartOf(item, scene);
            if (parts.empty() || parts.back() != part) parts.push_back(part);
        }
        const std::vector<Part> expected = {
            Part::Background, Part::Title,    Part::Bands,      Part::Median, Part::Marker,
            Part::PlotFrame,  Part::LeftAxis, Part::BottomAxis, Part::Legend,
        };
        EXPECT_EQ(parts, expected);
        ASSERT_LT(scene.marker, scene.items.size());
        EXPECT_TRUE(std::holds_alternative<FilledEllipse>(scene.items[scene.marker]));
    }
}

// Each row: two persons in turn, and what a window must paint again.
TEST(SceneChange, WhatChangesBetweenTwoScenes) {
    struct Row {
        const char* name;
        float weightBefore;
        float weightAfter;
        bool onlyTheMarker;  // the bands, the axes and the legend stay put
        bool leftAxisMoves;
    };
    const Row rows[] = {
        {"a keystroke within the scale", 70, 71, true, false},
        {"a decimal typed", 70, 70.5f, true, false},
        {"the first digit: 7 kg lies below the bands", 70, 7, false, true},
        {"back again", 7, 70, false, true},
        // Above the obese top the top follows the weight: the scale grows with every kilogram.
        {"heavier than the top", 150, 151, false, true},
        // The first band's lowest point moves, and with it the part of the gradient it covers.
        {"up to the obese top", 114, 115, false, true},
    };
    const testing::FixedWidthMeasure measure;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ChartScene before = SceneFor(row.weightBefore, 175);
        const ChartScene after = SceneFor(row.weightAfter, 175);
        const SceneChange change = ChangeBetween(before, after, measure);
        ASSERT_FALSE(change.area.Empty());
        EXPECT_TRUE(Covers(change.area, ItemBounds(before.items[before.marker], measure)));
        EXPECT_TRUE(Covers(change.area, ItemBounds(after.items[after.marker], measure)));
        if (row.onlyTheMarker) {
            EXPECT_EQ(change.head, after.marker);
            EXPECT_EQ(change.tail, after.items.size() - after.marker - 1);
            EXPECT_LT(change.area.right - change.area.left, 40);
            EXPECT_LT(change.area.bottom - change.area.top, 40);
        } else {
            EXPECT_LT(change.head, after.marker) << "the bands moved";
        }
        // Every changed item lies in the area, in either scene.
        for (std::size_t i = change.head; i < before.items.size() - change.tail; ++i) {
            const PixelRect item = CoveringPixels(ItemBounds(before.items[i], measure), 390, 233);
            if (item.Empty()) continue;
            EXPECT_LE(change.area.left, item.left) << i;
            EXPECT_GE(change.area.right, item.right) << i;
        }
        EXPECT_EQ(change.area.left == 0, row.leftAxisMoves)
            << "the left labels lie at the chart's left edge";
        // The legend, right of the plot, is not painted again.
        EXPECT_LE(change.area.right, after.legend.x) << "the legend is painted again";
    }
}

// A marker's move repaints its old and its new place apart, so that the pixels repainted are two
// markers' however far the marker goes. The marker is a box of axis values (2 kg high, 1 column wide), so
// it grows with the plot as what it shows does; nothing else adds to it at any size. Anything else
// repaints the area alone.
TEST(SceneChange, AMarkersMoveRepaintsTwoMarkersAtAnySize) {
    struct Row {
        const char* name;
        float weightBefore;
        float weightAfter;
        double width;
        double height;
        bool apart;  // false: one rectangle, the area
    };
    const Row rows[] = {
        // A kilogram moves the circle less than its size: the two overlap, one rectangle.
        {"70 -> 71 kg, the design size", 70, 71, 390, 233, false},
        {"70 -> 79 kg, the design size", 70, 79, 390, 233, true},
        {"70 -> 71 kg, the chart of a 1600 x 1200 window", 70, 71, 1584, 936, false},
        {"70 -> 79 kg, the chart of a 1600 x 1200 window", 70, 79, 1584, 936, true},
        {"70 -> 75 kg, a chart of 1600 x 1200", 70, 75, 1600, 1200, true},
        {"79 -> 70 kg, back down", 79, 70, 1584, 936, true},
        {"7 -> 70 kg, a change of scale", 7, 70, 1584, 936, false},
    };
    const testing::FixedWidthMeasure measure;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ChartScene before = SceneFor(row.weightBefore, 175, row.width, row.height);
        const ChartScene after = SceneFor(row.weightAfter, 175, row.width, row.height);
        const SceneChange change = ChangeBetween(before, after, measure);
        if (!row.apart) {
            EXPECT_EQ(change.parts, std::vector<PixelRect>{change.area});
            continue;
        }
        const auto markerPixels = [&](const ChartScene& scene) {
            return CoveringPixels(ItemBounds(scene.items[scene.marker], measure), row.width,
                                  row.height);
        };
        EXPECT_EQ(change.parts,
                  (std::vector<PixelRect>{markerPixels(before), markerPixels(after)}));
        const PixelRect& old = change.parts[0];
        EXPECT_LT(old.right - old.left, row.width / 20) << "a marker's size, not the plot's";
    }
}

TEST(SceneChange, SameSceneChangesNothingAndAnotherSizeEverything) {
    const testing::FixedWidthMeasure measure;
    const ChartScene scene = SceneFor(70, 175);
    const SceneChange same = ChangeBetween(scene, scene, measure);
    EXPECT_TRUE(same.area.Empty());
    EXPECT_TRUE(same.parts.empty());
    EXPECT_EQ(same.head, scene.items.size());

    const SceneChange resized = ChangeBetween(scene, SceneFor(70, 175, 500, 300), measure);
    EXPECT_EQ(resized.area, (PixelRect{0, 0, 500, 300}));
    EXPECT_EQ(resized.parts, std::vector<PixelRect>{resized.area});

    const SceneChange fromNothing = ChangeBetween(ChartScene{}, scene, measure);
    EXPECT_EQ(fromNothing.area, (PixelRect{0, 0, 390, 233}));
}

TEST(SceneChange, ItemBoundsReachWherePaintMayGo) {
    const testing::FixedWidthMeasure measure;
    struct Row {
        const char* name;
        SceneItem item;
        RectF bounds;
    };
    const Rgb ink{0, 0, 0};
    const Row rows[] = {
        {"rectangle, 2 px for rounding", FilledRect{{10, 10, 30, 20}, ink}, {8, 8, 34, 24}},
        {"thick line, half its pen more", Polyline{{{0, 0}, {10, 0}}, ink, 2}, {-3, -3, 16, 6}},
        {"tick drawn right to left", LineSegment{{10, 5}, {6, 5}, ink}, {4, 3, 8, 4}},
        // Glyphs may overhang their advances: half the text's height either side.
        {"text", TextItem{{10, 10}, "ab", FontRole::AxisLabel, ink}, {4, 8, 24, 16}},
        {"polygon without points paints nothing", FilledPolygon{{}, ink}, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ItemBounds(row.item, measure), row.bounds);
    }
}

TEST(SceneChange, CoveringPixelsRoundOutwardsWithinTheChart) {
    struct Row {
        RectF area;
        PixelRect pixels;
    };
    const Row rows[] = {
        {{2.5, 3.2, 10, 10}, {2, 3, 13, 14}},
        {{-5, -5, 10, 10}, {0, 0, 5, 5}},
        {{380, 230, 50, 50}, {380, 230, 390, 233}},
        {{400, 10, 5, 5}, {}},  // right of the chart
        {{10, 10, 0, 5}, {}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CoveringPixels(row.area, 390, 233), row.pixels)
            << row.area.x << ", " << row.area.y;
    }
}

// A part is painted from the items that may leave paint in it, in drawing order: the marker's
// place takes the items under and over it, a part away from the marker leaves it out, and a part
// past the chart's edge counts within the chart.
TEST(SceneChange, ItemsReachingAPart) {
    const testing::FixedWidthMeasure measure;
    const Rgb ink{0, 0, 0};
    // 40 x 30 pixels, each item's bounds known (ItemBounds widens a shape by 2 pixels, and a text
    // by half its 12 pixel height across): 0 the gradient, 1 a band from row 10, 2 the marker at
    // 8,10 to 18,20, 3 the plot's frame, 4 a label at the bottom right.
    ChartScene scene;
    scene.width = 40;
    scene.height = 30;
    scene.items = {
        VerticalGradient{{0, 0, 40, 30}, ink, ink},
        FilledRect{{0, 10, 40, 20}, Rgb{0, 128, 0}},
        FilledEllipse{{10, 12, 6, 6}, Rgb{255, 0, 0}, ink},
        FrameRect{{4, 4, 32, 22}, ink},
        TextItem{{30, 24}, "50", FontRole::AxisLabel, ink},
    };
    scene.marker = 2;
    struct Row {
        const char* name;
        PixelRect part;
        std::vector<std::size_t> items;
    };
    const Row rows[] = {
        {"the whole chart", {0, 0, 40, 30}, {0, 1, 2, 3, 4}},
        {"the marker's place", {8, 10, 18, 20}, {0, 1, 2, 3}},
        {"above the band, inside the frame", {8, 5, 30, 7}, {0, 3}},
        // A frame's bounds take in what it encloses.
        {"under the marker", {8, 22, 18, 23}, {0, 1, 3}},
        {"the label's corner", {34, 26, 40, 30}, {0, 1, 3, 4}},
        {"past the chart's top left", {-5, -5, 3, 3}, {0, 3}},
        {"wholly outside", {40, 0, 50, 30}, {}},
        {"empty", {5, 5, 5, 30}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ItemsReaching(scene, row.part, measure), row.items);
    }
}

}  // namespace
}  // namespace halvane
