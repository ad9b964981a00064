/*
 * Paints small scenes into a bitmap in memory and reads single pixels back, so the painter is
 * judged by what lands on the surface. A painting test builds a ChartScene, hands it with
 * ChartFontHandles to PaintChartScene on the Canvas's device context, then asks the Canvas for
 * colours. A new Canvas is white, and the tests take a white pixel to mean that nothing was
 * painted there. The last two tests use no Canvas: they check which faces the system reports and
 * what the chart fonts were created with.
 */
#include <cstdint>
#include <string>

#include <windows.h>
#include <gtest/gtest.h>

#include "ChartPainter.h"
#include "ControlLookCases.h"
#include "FormDesign.h"
#include "Utf16.h"

namespace halvane {
namespace {

// The coordinates in the tests are written for this size, such as the polylines that end at x =
// 199, so a change here means going through them too.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A 32-bit bitmap in memory, with its pixels readable.
class Canvas {
public:
    // A new memory DC holds a 1 by 1 monochrome bitmap, so the DIB section has to be selected
    // before anything can be drawn. The bitmap it replaces is kept in previous for the destructor.
    Canvas() : dc(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kWidth;
        info.bmiHeader.biHeight = -kHeight;  // top-down rows
        info.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel a row is exactly kWidth values with no padding, which is what lets At
        // index with y * kWidth + x.
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        pixels = static_cast<const std::uint32_t*>(bits);
        previous = SelectObject(dc, bitmap);
        RECT all{0, 0, kWidth, kHeight};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas() {
        // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
        // first. The memory behind pixels goes with the bitmap.
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    [[nodiscard]] HDC Dc() const { return dc; }
    [[nodiscard]] Rgb At(int x, int y) const {
        // GDI may hold drawing calls in a batch; the flush makes them reach the memory before it
        // is read directly. x and y must lie inside the bitmap.
        GdiFlush();
        // A pixel reads as 0x00RRGGBB: 0x00FF8000 gives 255, 128, 0, which is kOrange. The casts
        // drop the higher bits, so the unused top byte plays no part.
        const std::uint32_t pixel = pixels[y * kWidth + x];
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel)};
    }

private:
    HDC dc;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    const std::uint32_t* pixels = nullptr;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kSteel{0, 128, 192};
constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kOrange{255, 128, 0};

struct ItemCase {
    const char* name;
    SceneItem item;
    int x, y;  // a pixel the item must cover
    Rgb expected;
    int outsideX, outsideY;  // a pixel it must leave alone
};

TEST(ChartPainterTest, EveryItemKindPaintsItsColourWhereItLies) {
    const ItemCase cases[] = {
        {"filled rect", FilledRect{{10, 10, 30, 20}, kRed}, 20, 20, kRed, 45, 20},
        {"frame rect draws the edge", FrameRect{{10, 10, 30, 20}, kMaroon}, 10, 20, kMaroon, 20,
         20},
        {"polygon fills inside", FilledPolygon{{{10, 90}, {60, 40}, {110, 90}}, kGreen}, 60, 80,
         kGreen, 15, 45},
        {"polyline", Polyline{{{0, 50}, {199, 50}}, kOrange, 1}, 100, 50, kOrange, 100, 55},
        {"thick polyline covers its width", Polyline{{{0, 50}, {199, 50}}, kOrange, 5}, 100, 52,
         kOrange, 100, 56},
        {"line segment", LineSegment{{100, 0}, {100, 99}, kSteel}, 100, 30, kSteel, 103, 30},
        {"ellipse fills its middle", FilledEllipse{{50, 20, 40, 40}, kMaroon, kMaroon}, 70, 40,
         kMaroon, 51, 21},
        {"colour bytes are not swapped", FilledRect{{0, 0, 200, 100}, Rgb{1, 2, 3}}, 5, 5,
         Rgb{1, 2, 3}, 5, 5},
    };
    const ChartFontHandles fonts(96, nullptr);
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas;
        ChartScene scene;
        scene.items.push_back(c.item);
        PaintChartScene(canvas.Dc(), scene, fonts);
        EXPECT_EQ(canvas.At(c.x, c.y), c.expected);
        // The rectangle that fills the bitmap has no pixel outside it, so its row repeats the
        // inside pixel and skips this check.
        if (c.outsideX != c.x || c.outsideY != c.y) {
            EXPECT_EQ(canvas.At(c.outsideX, c.outsideY), kWhite);
        }
    }
}

// Red climbs by 96 over 100 rows, about one a row, so a tolerance of 3 allows for rounding at the
// ends and still fails a gradient that runs upside down.
TEST(ChartPainterTest, GradientRunsFromTopColourToBottomColour) {
    Canvas canvas;
    ChartScene scene;
    scene.items.push_back(
        VerticalGradient{{0, 0, kWidth, kHeight}, {70, 70, 255}, {166, 202, 240}});
    PaintChartScene(canvas.Dc(), scene, ChartFontHandles(96, nullptr));
    const Rgb top = canvas.At(kWidth / 2, 0);
    const Rgb bottom = canvas.At(kWidth / 2, kHeight - 1);
    EXPECT_NEAR(top.r, 70, 3);
    EXPECT_NEAR(top.b, 255, 3);
    EXPECT_NEAR(bottom.r, 166, 3);
    EXPECT_NEAR(bottom.g, 202, 3);
    EXPECT_NEAR(bottom.b, 240, 3);
    EXPECT_EQ(canvas.At(0, 0), canvas.At(kWidth - 1, 0)) << "each row has one colour";
}

TEST(ChartPainterTest, TextIsDrawnInItsColourAndMeasuredWithTheSameFont) {
    Canvas canvas;
    const ChartFontHandles fonts(96, nullptr);
    const GdiTextMeasure measure(fonts);
    const double width = measure.TextWidth("BMI Chart", FontRole::Title);
    EXPECT_GT(width, 20);
    EXPECT_LT(width, 120);
    // The longer text holds the title twice and a space, so its width must follow the text's
    // length to pass.
    EXPECT_GT(measure.TextWidth("BMI Chart BMI Chart", FontRole::Title), width * 1.8);
    const double height = measure.TextHeight(FontRole::Legend);
    EXPECT_GE(height, 10);
    EXPECT_LE(height, 16);

    ChartScene scene;
    scene.items.push_back(TextItem{{10, 10}, "BMI Chart", FontRole::Title, kRed});
    PaintChartScene(canvas.Dc(), scene, fonts);
    int red = 0;
    int outsideBox = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Smoothed glyph edges can be blends of red and white. Whatever is not white counts as
            // ink for the box check, while the red count takes exact matches.
            if (canvas.At(x, y) == kWhite) continue;
            const bool inBox = x >= 10 && x < 10 + width && y >= 10 && y < 10 + height;
            if (!inBox) ++outsideBox;
            if (canvas.At(x, y) == kRed) ++red;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(outsideBox, 0) << "the text stays in the box the measure gave";
}

// All four items share one scene, so the painter has to get past each of them to reach the next.
// The pixel 25, 25 lies on the line between the polygon's two points and would turn red if that
// line were drawn.
TEST(ChartPainterTest, DegenerateItemsPaintNothingAndDoNotFail) {
    Canvas canvas;
    ChartScene scene;
    scene.items.push_back(FilledPolygon{{{1, 1}, {50, 50}}, kRed});
    scene.items.push_back(Polyline{{{1, 1}}, kRed, 1});
    // Converting a double this large to int is undefined in C++, so such coordinates cannot simply
    // be cast on their way to GDI.
    scene.items.push_back(FilledRect{{1e300, -1e300, 1e300, 1e300}, kRed});
    scene.items.push_back(TextItem{{5, 5}, "", FontRole::AxisLabel, kRed});
    PaintChartScene(canvas.Dc(), scene, ChartFontHandles(96, nullptr));
    EXPECT_EQ(canvas.At(25, 25), kWhite);
}

// Wine lists the faces fontconfig knows and those of its own fonts package, which these machines
// leave out: DejaVu Sans comes with fontconfig on Debian, and Tahoma is Wine's own.
TEST(SystemHasFace, FindsOnlyTheFacesInstalled) {
    struct Row {
        const char* face;
        bool present;
    };
    const Row rows[] = {
        {"DejaVu Sans", true},
        {"dejavu sans", true},  // GDI matches face names in any case
        {"DejaVu Sans Mono", true},
        {"DejaVu", false},               // the start of a face is not a face
        {"DejaVu Sans Nowhere", false},  // nor is a face with more after it
        {"No Such Face", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SystemHasFace(Utf16(row.face)), row.present) << row.face;
    }
}

// Every text of the chart in the font of the shared table's rows whose system has Arial as this
// one has or has not: the design's face, else the window's own face, at the row's pixels.
TEST(ChartPainterTest, FontsAreTheDesignsAtTheScreensDotsPerInch) {
    const HFONT window = CreateFontA(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH, "Tahoma");
    // The expected face depends on the system, so a run checks the rows written for its own state
    // and passes over the others.
    const bool hasArial = SystemHasFace(Utf16(testing::kChartDesignFace));
    for (const testing::ChartFontCase& row : testing::kChartFontCases) {
        if (row.systemHasArial != hasArial) continue;
        SCOPED_TRACE(row.name);
        const std::string face(row.face == testing::ChartFace::Design ? testing::kChartDesignFace
                                                                      : "Tahoma");
        const ChartFontHandles fonts(row.dpi, window);
        for (FontRole role : {FontRole::Title, FontRole::AxisLabel, FontRole::Legend}) {
            LOGFONTA logical{};
            // GetObject returns the LOGFONT a font was created with, not the face GDI mapped it
            // to, so this compares the request itself.
            ASSERT_NE(GetObjectA(fonts.For(role), sizeof logical, &logical), 0);
            EXPECT_EQ(std::string(logical.lfFaceName), face);
            // Negative: the characters' height, not the cell's.
            EXPECT_EQ(logical.lfHeight, -row.pixels);
        }
    }
    DeleteObject(window);
}

}  // namespace
}  // namespace halvane
