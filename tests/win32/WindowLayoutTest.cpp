/*
 * Checks the layout arithmetic without opening a window: each case gives a control, a client size
 * and a dpi, and compares the resulting rectangle with fixed pixels. The cases cover nested
 * groups, anchors, scaling and clients smaller than the design.
 */
#include "WindowLayout.h"

#include <gtest/gtest.h>

namespace halvane {
namespace {

struct LayoutCase {
    const char* name;
    ControlId id;
    int clientWidth;
    int clientHeight;
    int dpi;
    PixelRect expected;
};

TEST(WindowLayoutTest, PlacesControlsByDesignAnchorsAndDpi) {
    // The design client is 405 by 495. At 505 by 595 the chart gains 100 each way: 390 + 100 = 490
    // and 233 + 100 = 333. At 10 by 10 its width would be 390 - 395 = -5, so it stops at 0. At 144
    // dpi, 57 * 1.5 = 85.5 gives 86.
    const LayoutCase cases[] = {
        {"window child at design size", ControlId::chartBMI, 405, 495, 96, {8, 256, 390, 233}},
        {"group child adds the group's place", ControlId::editWeight, 405, 495, 96,
         {104, 72, 57, 21}},
        {"nested group child adds both groups", ControlId::radioFemale, 405, 495, 96,
         {112, 152, 73, 17}},
        {"link inside the web box", ControlId::lblLink, 405, 495, 96, {248, 156, 97, 13}},
        {"chart grows right and down", ControlId::chartBMI, 505, 595, 96, {8, 256, 490, 333}},
        {"information box widens only", ControlId::groupInfo, 505, 595, 96, {8, 8, 490, 241}},
        {"left-top control inside a widened box stays", ControlId::GroupBox1, 505, 595, 96,
         {224, 128, 153, 49}},
        {"smaller than the design: no negative size", ControlId::chartBMI, 10, 10, 96,
         {8, 256, 0, 0}},
        {"144 dpi scales everything by 1.5", ControlId::editWeight, 608, 743, 144,
         {156, 108, 86, 32}},
        {"144 dpi chart at the scaled design size", ControlId::chartBMI, 608, 743, 144,
         {12, 384, 585, 350}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelRect r = PlaceControl(DesignOf(c.id), c.clientWidth, c.clientHeight, c.dpi);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}

// At 144 dpi, 11 becomes 16.5 and rounds to 17; -11 must mirror it as -17.
TEST(WindowLayoutTest, ScaledRoundsHalfAwayFromZero) {
    EXPECT_EQ(Scaled(11, 144), 17);
    EXPECT_EQ(Scaled(-11, 144), -17);
    EXPECT_EQ(Scaled(405, 96), 405);
    EXPECT_EQ(Scaled(1, 120), 1);  // 1.25
    EXPECT_EQ(Scaled(2, 120), 3);  // 2.5
}

}  // namespace
}  // namespace halvane
