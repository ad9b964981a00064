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
    const ClientSizes widened{{0, 0, 450, 725}, {0, 0, 440, 713}};
    // 714 less the design's frame: the chart 39 shorter.
    const WindowSizes laptop = SizesOnWorkArea(widened, 96, {0, 0, 1366, 714}, DesignFrame(96));
    EXPECT_EQ(laptop.client, (DesignRect{0, 0, 450, 680}));
    EXPECT_EQ(laptop.minimum.client, (DesignRect{0, 0, 440, 680}));
    EXPECT_EQ(laptop.minimum.outer, (DesignRect{0, 0, 448, 714}));
    // Narrower than the window: it opens as wide as its minimum, which the work area bounds.
    const WindowSizes narrow = SizesOnWorkArea(widened, 96, {0, 0, 420, 768}, DesignFrame(96));
    EXPECT_EQ(narrow.client, (DesignRect{0, 0, 440, 725}));
    EXPECT_EQ(narrow.minimum.client, (DesignRect{0, 0, 412, 713}));
    EXPECT_EQ(narrow.minimum.outer, (DesignRect{0, 0, 420, 747}));
    const WindowSizes unknown = SizesOnWorkArea(widened, 96, {0, 0, 0, 0}, DesignFrame(96));
    EXPECT_EQ(unknown.client, widened.design);
    EXPECT_EQ(unknown.minimum.client, widened.minimum);
}

}  // namespace
}  // namespace halvane
