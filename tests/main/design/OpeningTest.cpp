#include <gtest/gtest.h>

#include "ControlLayout.h"
#include "FormDesign.h"
#include "OpeningCases.h"
#include "WindowPlacement.h"

namespace halvane {
namespace {

TEST(OpeningTest, FontSizeCases) {
    for (const testing::FontSizeCase& c : testing::kFontSizeCases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(FontPixelSize(WindowFontDesign(), c.dpi), c.pixels);
    }
}

TEST(OpeningTest, PlacementCases) {
    for (const testing::PlacementCase& c : testing::kPlacementCases) {
        SCOPED_TRACE(c.name);
        const ScreenRect place = CentredIn(c.workArea, c.width, c.height);
        EXPECT_EQ(place.left, c.expected.left);
        EXPECT_EQ(place.top, c.expected.top);
        EXPECT_EQ(place.width, c.expected.width);
        EXPECT_EQ(place.height, c.expected.height);
    }
}

TEST(OpeningTest, WorkAreaCases) {
    for (const testing::WorkAreaCase& c : testing::kWorkAreaCases) {
        SCOPED_TRACE(c.name);
        const ClientSizes fitted{DesignClientSize(c.dpi), MinimumClientSize(c.dpi)};
        const WindowSizes sizes = SizesOnWorkArea(fitted, c.dpi, c.workArea, DesignFrame(c.dpi));
        EXPECT_EQ(sizes.client, c.client);
        EXPECT_EQ(sizes.minimum.client, c.minimumClient);
        EXPECT_EQ(sizes.minimum.outer, c.minimumOuter);
    }
}

// A window whose captions widened it keeps that width where the work area has room, and gives
// up only height; a work area the toolkit could not tell changes nothing.
TEST(OpeningTest, SizesOnWorkAreaKeepWhatTheCaptionsNeed) {
    const ClientSizes widened{{0, 0, 650, 495}, {0, 0, 640, 483}};
    // 480 less the design's frame: the chart 49 shorter.
    const WindowSizes laptop = SizesOnWorkArea(widened, 96, {0, 0, 1366, 480}, DesignFrame(96));
    EXPECT_EQ(laptop.client, (DesignRect{0, 0, 650, 446}));
    EXPECT_EQ(laptop.minimum.client, (DesignRect{0, 0, 640, 446}));
    EXPECT_EQ(laptop.minimum.outer, (DesignRect{0, 0, 648, 480}));
    // Narrower than the window: it opens as wide as its minimum, which the work area bounds.
    const WindowSizes narrow = SizesOnWorkArea(widened, 96, {0, 0, 630, 768}, DesignFrame(96));
    EXPECT_EQ(narrow.client, (DesignRect{0, 0, 640, 495}));
    EXPECT_EQ(narrow.minimum.client, (DesignRect{0, 0, 622, 483}));
    EXPECT_EQ(narrow.minimum.outer, (DesignRect{0, 0, 630, 517}));
    const WindowSizes unknown = SizesOnWorkArea(widened, 96, {0, 0, 0, 0}, DesignFrame(96));
    EXPECT_EQ(unknown.client, widened.design);
    EXPECT_EQ(unknown.minimum.client, widened.minimum);
}

// The column's rows are not cut for the chart: where they need more than the least chart, the
// window keeps that height, on a work area too short for it taller than the work area.
TEST(OpeningTest, SizesOnWorkAreaKeepTheColumnsRows) {
    struct Case {
        const char* name;
        int leastHeight;  // what the column's rows need
        int clientHeight;
    };
    const Case cases[] = {
        {"rows shorter than the least chart", 300, 422},
        {"rows taller than it", 450, 450},
        {"rows taller than the minimum: held to it", 500, 483},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientSizes fitted{DesignClientSize(96), MinimumClientSize(96)};
        fitted.leastHeight = c.leastHeight;
        const WindowSizes sizes = SizesOnWorkArea(fitted, 96, {0, 0, 800, 400}, DesignFrame(96));
        EXPECT_EQ(sizes.client.height, c.clientHeight);
    }
}

// The least outer size is the least client size in the frame the system draws: a toolkit that
// sizes a window by its frame and one that sizes it by its client area hold the same least
// client area.
TEST(OpeningTest, MinimumWindowSize) {
    struct Case {
        const char* name;
        int dpi;
        int grownX;  // by the captions, beyond the design's minimum client
        FrameSize frame;
        DesignRect client;
        DesignRect outer;
    };
    const Case cases[] = {
        {"the design's frame", 96, 0, {8, 34}, {0, 0, 607, 483}, {0, 0, 615, 517}},
        {"a long caption", 96, 5, {8, 34}, {0, 0, 612, 483}, {0, 0, 620, 517}},
        // Wine's title bar is shorter than the design's: the outer minimum, not the client's,
        // is shorter.
        {"Wine's frame", 96, 0, {8, 27}, {0, 0, 607, 483}, {0, 0, 615, 510}},
        // 607 x 1.5 = 910.5 and 483 x 1.5 = 724.5 round up.
        {"at 144 dpi", 144, 0, {12, 51}, {0, 0, 911, 725}, {0, 0, 923, 776}},
        // 607 x 1.25 = 758.75, 483 x 1.25 = 603.75.
        {"at 120 dpi", 120, 0, {10, 43}, {0, 0, 759, 604}, {0, 0, 769, 647}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClientSizes fitted{DesignClientSize(c.dpi), MinimumClientSize(c.dpi)};
        fitted.minimum.width += c.grownX;
        const WindowMinimum minimum = MinimumWindowSize(fitted, c.frame);
        EXPECT_EQ(minimum.client, c.client);
        EXPECT_EQ(minimum.outer, c.outer);
    }
}

}  // namespace
}  // namespace halvane
