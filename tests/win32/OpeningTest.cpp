#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "AxisLabelCases.h"
#include "ControlLayout.h"
#include "DesignFonts.h"
#include "FormDesign.h"
#include "GdiObjects.h"
#include "OpeningCases.h"
#include "THalvaneForm.h"
#include "WindowDriver.h"
#include "WindowPlacement.h"

namespace halvane {
namespace {

using testing::Item;
using testing::TextOf;

[[nodiscard]] LONG HeightOf(HFONT font) {
    // Zeroed first, so a handle GetObjectW cannot read gives height 0, which matches no row with a
    // real pixel size.
    LOGFONTW design{};
    GetObjectW(font, sizeof design, &design);
    return design.lfHeight;
}

TEST(OpeningTest, FontSizeCases) {
    for (const testing::FontSizeCase& c : testing::kFontSizeCases) {
        SCOPED_TRACE(c.dpi);
        const UniqueGdiObject font(CreateDesignFont(WindowFontDesign(), c.dpi, false));
        EXPECT_EQ(HeightOf(static_cast<HFONT>(font.Get())), -c.pixels);
    }
}

TEST(OpeningTest, ControlsShowTheFontOfTheScreensDpi) {
    const int dpi = ScreenDpi();
    // Stays null when the table has no row for this screen's dpi; the assertion then ends the test
    // before the row is read.
    const testing::FontSizeCase* row = nullptr;
    for (const testing::FontSizeCase& c : testing::kFontSizeCases) {
        if (c.dpi == dpi) row = &c;
    }
    ASSERT_NE(row, nullptr) << "no row for " << dpi << " dpi";
    auto form = testing::OpenRanBeforeWindow();
    for (const ControlId id : {ControlId::Label1, ControlId::editWeight, ControlId::radioKgCm,
                               ControlId::groupInfo, ControlId::lblLink}) {
        SCOPED_TRACE(std::string(DesignOf(id).name));
        const auto font =
            reinterpret_cast<HFONT>(SendMessageW(Item(form->Window(), id), WM_GETFONT, 0, 0));
        EXPECT_EQ(HeightOf(font), -row->pixels);
    }
    testing::CloseWindow(form);
}

// The primary monitor's work area, set for one test and put back afterwards.
class WorkAreaScope {
public:
    explicit WorkAreaScope(ScreenRect area) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &saved, 0);
        // ScreenRect holds a size and RECT holds edges: left 100 with width 800 becomes right 900.
        RECT wanted{area.left, area.top, area.left + area.width, area.top + area.height};
        set = SystemParametersInfoW(SPI_SETWORKAREA, 0, &wanted, 0) != FALSE;
    }
    ~WorkAreaScope() { SystemParametersInfoW(SPI_SETWORKAREA, 0, &saved, 0); }
    WorkAreaScope(const WorkAreaScope&) = delete;
    WorkAreaScope& operator=(const WorkAreaScope&) = delete;

    bool set = false;

private:
    RECT saved{};
};

TEST(OpeningTest, PlacementCases) {
    // The window's own size, not the row's: the rows' figures are the rule's (tests/main).
    for (const testing::PlacementCase& c : testing::kPlacementCases) {
        SCOPED_TRACE(c.name);
        // Declared before the form and so destroyed after it: the area is put back at the end of
        // each row, even when an assertion leaves early.
        const WorkAreaScope workArea(c.workArea);
        ASSERT_TRUE(workArea.set);
        auto form = testing::OpenRanBeforeWindow();
        RECT outer;
        GetWindowRect(form->Window(), &outer);
        const ScreenRect expected =
            CentredIn(c.workArea, outer.right - outer.left, outer.bottom - outer.top);
        EXPECT_EQ(outer.left, expected.left);
        EXPECT_EQ(outer.top, expected.top);
        testing::CloseWindow(form);
    }
}

// Centred on the work area, which a panel makes smaller than the screen: centred on the whole
// screen it would stand 40 pixels too far left and 30 too high.
TEST(OpeningTest, IsCentredOnTheWorkArea) {
    const ScreenRect area{80, 60, 944, 708};
    const WorkAreaScope workArea(area);
    ASSERT_TRUE(workArea.set);
    auto form = testing::OpenRanBeforeWindow();
    RECT outer;
    GetWindowRect(form->Window(), &outer);
    EXPECT_LE(std::abs((outer.left - area.left) - (area.left + area.width - outer.right)), 1);
    EXPECT_LE(std::abs((outer.top - area.top) - (area.top + area.height - outer.bottom)), 1);
    testing::CloseWindow(form);
}

[[nodiscard]] bool Inside(const RECT& inner, const ScreenRect& area) {
    return inner.left >= area.left && inner.top >= area.top &&
           inner.right <= area.left + area.width && inner.bottom <= area.top + area.height;
}

TEST(OpeningTest, WorkAreaCases) {
    // The window's own frame, not the design's: the rows' figures are the rule's (tests/main).
    for (const testing::WorkAreaCase& c : testing::kWorkAreaCases) {
        SCOPED_TRACE(c.name);
        // The system keeps a window within the screen's height, whatever the work area says: a
        // window the rule opens taller than the screen is cut to it.
        if (c.workArea.top + c.workArea.height > GetSystemMetrics(SM_CYSCREEN) ||
            c.client.height + DesignFrame(c.dpi).height > GetSystemMetrics(SM_CYSCREEN)) {
            std::printf("not run on a screen %d high: %s\n", GetSystemMetrics(SM_CYSCREEN), c.name);
            continue;
        }
        const WorkAreaScope workArea(c.workArea);
        ASSERT_TRUE(workArea.set);
        auto form = testing::OpenRanBeforeWindowAt(c.dpi);
        const HWND window = form->Window();
        RECT outer;
        GetWindowRect(window, &outer);
        RECT client;
        GetClientRect(window, &client);
        // Whole on the work area where the least chart fits it, else its title bar at its top.
        if (LeastClientHeight(c.dpi) + (outer.bottom - outer.top) - client.bottom <=
            c.workArea.height) {
            EXPECT_TRUE(Inside(outer, c.workArea))
                << outer.left << ", " << outer.top << ", " << outer.right << ", " << outer.bottom;
        } else {
            EXPECT_EQ(outer.top, c.workArea.top);
            EXPECT_EQ(client.bottom, LeastClientHeight(c.dpi));
        }
        // The chart gave up height only where the design's did not fit: then to the last pixel.
        const int designHeight = DesignClientSize(c.dpi).height;
        if (client.bottom < designHeight) {
            EXPECT_TRUE(outer.bottom - outer.top == c.workArea.height ||
                        client.bottom == LeastClientHeight(c.dpi));
        }
        EXPECT_EQ(client.right, c.client.width);
        MINMAXINFO info{};
        SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_LE(info.ptMinTrackSize.x, c.workArea.width);
        EXPECT_LE(info.ptMinTrackSize.y, c.workArea.height);
        testing::CloseWindow(form);
    }
}

TEST(OpeningTest, AxisLabelCases) {
    for (const testing::AxisLabelCase& c : testing::kAxisLabelCases) {
        SCOPED_TRACE(c.name);
        auto form = testing::OpenRanBeforeWindowAt(c.dpi);
        if (!c.metric) testing::Click(form->Window(), ControlId::radioFeetInches);
        EXPECT_EQ(testing::BottomAxisTexts(form->Chart().Scene()), c.labels);
        testing::CloseWindow(form);
    }
}

TEST(OpeningTest, TypingStraightAfterOpening) {
    for (const testing::OpeningTypingCase& c : testing::kOpeningTypingCases) {
        SCOPED_TRACE(c.name);
        const testing::DecimalSeparatorScope fullStop(".");
        auto form = testing::OpenRanBeforeWindow();
        const HWND window = form->Window();
        // The test has not set the focus itself; opening the window must have put it in the weight
        // entry.
        ASSERT_EQ(GetFocus(), Item(window, ControlId::editWeight));
        // Digits' virtual keys are their characters.
        for (const char key : std::string(c.typed)) testing::PressKey(window, key);
        EXPECT_EQ(TextOf(window, ControlId::editWeight), c.weight);
        EXPECT_EQ(TextOf(window, ControlId::editBMI), c.bmi);
        EXPECT_EQ(TextOf(window, ControlId::lblYouAre), c.youAre);
        testing::CloseWindow(form);
    }
}

}  // namespace
}  // namespace halvane
