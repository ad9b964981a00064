/*
 * Runs two shared case tables, one of font pixel sizes by dpi and one of centred window
 * placements, against the functions that compute them; the trace names the failing row.
 */
#include <gtest/gtest.h>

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
        // Compared field by field, so a failure tells which one is off.
        const ScreenRect place = CentredIn(c.workArea, c.width, c.height);
        EXPECT_EQ(place.left, c.expected.left);
        EXPECT_EQ(place.top, c.expected.top);
        EXPECT_EQ(place.width, c.expected.width);
        EXPECT_EQ(place.height, c.expected.height);
    }
}

}  // namespace
}  // namespace halvane
