/*
 * Checks how the window opens: its font height at a given dpi, its place in the work area, and
 * where the first keys typed go. The tests walk rows from OpeningCases.h; those that need a window
 * open a real one with OpenRanBeforeWindow and shut it with CloseWindow before the next row.
 * WorkAreaScope changes a setting of the whole desktop, so its test must not run beside others
 * that place windows.
 */
#include <memory>
#include <string>

#include <windows.h>
#include <gtest/gtest.h>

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
