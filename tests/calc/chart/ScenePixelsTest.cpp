/*
 * Checks how a scene's fractional shapes become whole pixels: rectangles, the sides of a frame,
 * straight lines and the rows of an ellipse. Each test runs a table of shapes against the pixels
 * expected. A pixel rectangle's right and bottom lie one past its last pixel, which the expected
 * numbers rely on throughout. The ellipse test compares text pictures laid out in the box PixelsOf
 * gives, so it builds on the rounding the first test pins down.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScenePixels.h"

namespace halvane {
namespace {

// Writes the four edges, not a width and height, so a failure message reads in the same order as
// the tables.
std::string Shown(const PixelRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

TEST(ScenePixels, RectanglesRoundHalfAwayFromZero) {
    struct Row {
        RectF rect;
        PixelRect expected;
    };
    // Each edge is rounded by itself, not the size: in the third row the left edge -2.5 goes to -3
    // and the right edge -2.5 + 2 = -0.5 goes to -1.
    const Row rows[] = {
        {{10, 10, 30, 20}, {10, 10, 40, 30}},
        {{2.5, 3.4, 4, 4}, {3, 3, 7, 7}},  // 6.5 rounds up, 7.4 down
        {{-2.5, 0, 2, 1}, {-3, 0, -1, 1}},
        {{5, 5, 0, 0}, {5, 5, 5, 5}},
    };
    for (const Row& row : rows) EXPECT_EQ(PixelsOf(row.rect), row.expected) << Shown(row.expected);
}

TEST(ScenePixels, FrameSidesLieInsideTheRectangle) {
    struct Row {
        const char* name;
        RectF rect;
        double width;
        std::array<PixelRect, 4> expected;  // top, bottom, left, right
    };
    // The far sides are counted back from the exclusive edge: with 1 pixel the right side starts
    // at 40 - 1 = 39, with 2 at 38. In the last row a width of 3 exceeds the height of 2, so top
    // and bottom are both cut to rows 0 and 1.
    const Row rows[] = {
        {"1 pixel, as GDI's Rectangle draws it",
         {10, 10, 30, 20},
         1,
         {{{10, 10, 40, 11}, {10, 29, 40, 30}, {10, 10, 11, 30}, {39, 10, 40, 30}}}},
        {"2 pixels",
         {10, 10, 30, 20},
         2,
         {{{10, 10, 40, 12}, {10, 28, 40, 30}, {10, 10, 12, 30}, {38, 10, 40, 30}}}},
        {"no width still draws a pixel",
         {0, 0, 4, 4},
         0,
         {{{0, 0, 4, 1}, {0, 3, 4, 4}, {0, 0, 1, 4}, {3, 0, 4, 4}}}},
        // Wider than half the rectangle: the sides overlap and stay inside it.
        {"wider than the rectangle",
         {0, 0, 4, 2},
         3,
         {{{0, 0, 4, 2}, {0, 0, 4, 2}, {0, 0, 3, 2}, {1, 0, 4, 2}}}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FrameSides(row.rect, row.width), row.expected) << row.name;
}

TEST(ScenePixels, StraightSegmentsIncludeBothEnds) {
    struct Row {
        const char* name;
        LineSegment segment;
        PixelRect expected;
    };
    // The end point's own pixel is drawn, so a line from 4 to 8 has its right edge at 9, whichever
    // end comes first. An odd width spreads evenly about the line, 3 pixels at y 10 covering rows
    // 9 to 11; an even one puts its extra pixel below or to the right.
    const Row rows[] = {
        {"horizontal", {{4, 10}, {8, 10}, {}, 1}, {4, 10, 9, 11}},
        {"drawn right to left", {{8, 10}, {4, 10}, {}, 1}, {4, 10, 9, 11}},
        {"2 pixels: the second below", {{4, 10}, {8, 10}, {}, 2}, {4, 10, 9, 12}},
        {"3 pixels: centred", {{4, 10}, {8, 10}, {}, 3}, {4, 9, 9, 12}},
        {"vertical", {{20.4, 5}, {20.4, 9}, {}, 2}, {20, 5, 22, 10}},
        {"a point", {{3, 3}, {3, 3}, {}, 1}, {3, 3, 4, 4}},
    };
    for (const Row& row : rows) {
        const auto pixels = StraightSegmentPixels(row.segment);
        // Must stop the test here, as the next line reads the optional's value.
        ASSERT_TRUE(pixels.has_value()) << row.name;
        EXPECT_EQ(*pixels, row.expected) << row.name << ": " << Shown(*pixels);
    }
    // A slanting line is no single rectangle, so there is no result.
    EXPECT_FALSE(StraightSegmentPixels({{0, 0}, {5, 5}, {}, 1}).has_value());
}

// The ellipse's rows as a picture from its box's top left: '#' outline, 'o' fill, '.' neither;
// "" once a row leaves the box or strays from it.
std::vector<std::string> Picture(const std::vector<EllipseRow>& rows, const PixelRect& box) {
    std::vector<std::string> picture;
    int y = box.top;
    for (const EllipseRow& row : rows) {
        // Rows must follow one another from the top of the box without a gap. The left and right
        // checks also keep the writes below within the line's characters.
        if (row.y != y++ || row.left < box.left || row.right > box.right ||
            row.innerLeft < row.left || row.innerRight > row.right) {
            // One empty line rather than no lines, so a stray row cannot pass for an ellipse that
            // draws nothing.
            return {""};
        }
        std::string line(static_cast<std::size_t>(box.right - box.left), '.');
        for (int x = row.left; x < row.right; ++x) {
            // The fill runs from innerLeft up to but not including innerRight; where the two meet,
            // the whole row is outline.
            const bool inside = x >= row.innerLeft && x < row.innerRight;
            line[static_cast<std::size_t>(x - box.left)] = inside ? 'o' : '#';
        }
        picture.push_back(line);
    }
    return picture;
}

TEST(ScenePixels, EllipseFillsItsBoundsPixels) {
    struct Row {
        const char* name;
        RectF bounds;
        double penWidth;
        std::vector<std::string> expected;
    };
    // clang-format off
    const Row rows[] = {
        {"the 96 dpi marker: 7 x 5, every edge row and column reached", {10, 20, 7, 5}, 1,
         {".#####.",
          "##ooo##",
          "#ooooo#",
          "##ooo##",
          ".#####."}},
        {"the 144 dpi marker: a 2-pixel outline at each axis' ends", {0, 0, 9, 8}, 2,
         {"..#####..",
          ".#######.",
          "###ooo###",
          "##ooooo##",
          "##ooooo##",
          "###ooo###",
          ".#######.",
          "..#####.."}},
        {"fractional bounds take PixelsOf's box: 149..155 x 139..144", {148.654, 138.792, 5.934, 5.228}, 1,
         {".####.",
          "##oo##",
          "#oooo#",
          "##oo##",
          ".####."}},
        {"a pen of half the box or more: outline throughout", {0, 0, 4, 3}, 2,
         {".##.",
          "####",
          ".##."}},
        {"tall and thin: every row keeps its middle pixel", {0, 0, 1, 4}, 1,
         {"#", "#", "#", "#"}},
        {"a pen below 1 pixel draws 1", {0, 0, 5, 5}, 0.2,
         {".###.",
          "#ooo#",
          "#ooo#",
          "#ooo#",
          ".###."}},
        {"no width: nothing", {3, 3, 0, 6}, 1, {}},
        {"not a number: nothing", {std::nan(""), 0, 5, 5}, 1, {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FilledEllipse ellipse{row.bounds, {128, 0, 0}, {0, 0, 0}, row.penWidth};
        // Rows missing at the bottom pass through Picture and show up here as a picture with too
        // few lines. The last two shapes expect no rows at all, so their box is never used.
        EXPECT_EQ(Picture(EllipsePixels(ellipse), PixelsOf(row.bounds)), row.expected);
    }
}

}  // namespace
}  // namespace halvane
