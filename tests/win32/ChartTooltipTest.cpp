#include <cmath>
#include <memory>
#include <string>

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include "ChartTooltipCases.h"
#include "DesignFonts.h"
#include "FormDesign.h"
#include "THalvaneForm.h"
#include "TooltipAfterTypingCases.h"
#include "Utf16.h"
#include "WindowDriver.h"

// The chart's tooltip as Win32 shows it: the mouse moves over the chart, and the tooltip asks the
// window for its words as it shows them.
namespace halvane {
namespace {

using testing::Item;
using testing::SetTextOf;
using testing::TooltipOf;

// Delivers what is posted and what the timers raise for `milliseconds`, or until `done`.
template <class Done>
bool PumpUntil(DWORD milliseconds, Done done) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (done()) return true;
        Sleep(10);
    }
    return done();
}

// The words a tooltip control shows now, as it holds them.
std::string ShowingText(HWND tooltip) {
    wchar_t text[1024] = {};
    SendMessageW(tooltip, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    return Utf8(text);
}

class ChartTooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = testing::OpenRanBeforeWindow();
        window = form->Window();
    }
    void TearDown() override { testing::CloseWindow(form); }

    // The words the tooltip shows with the mouse resting at `at`, in the chart's pixels.
    [[nodiscard]] std::string TooltipAt(PointF at) const {
        const HWND chart = Item(window, ControlId::chartBMI);
        const HWND tooltip = TooltipOf(window, chart);
        if (tooltip == nullptr) return "(no tooltip)";
        const LPARAM point = MAKELPARAM(std::lround(at.x), std::lround(at.y));
        SendMessageW(chart, WM_MOUSEMOVE, 0, point);
        return testing::ShownTooltipText(window, chart, tooltip);
    }

    std::unique_ptr<THalvaneForm> form;
    HWND window = nullptr;
};

TEST_F(ChartTooltipTest, WordsUnderThePointer) {
    const PlotGeometry geometry = PlotGeometryOf(form->Chart().Scene());
    RECT client{};
    GetClientRect(Item(window, ControlId::chartBMI), &client);
    for (const testing::ChartTooltipCase& row : testing::kChartTooltipCases) {
        SCOPED_TRACE(row.name);
        const PointF at = testing::ChartTooltipPoint(row, geometry);
        ASSERT_TRUE(at.x >= 0 && at.x < client.right && at.y >= 0 && at.y < client.bottom)
            << "the point is on the chart";
        EXPECT_EQ(TooltipAt(at), row.expected);
    }
}

// The tooltip shows with the mouse resting on a row's point, and an entry then takes a text as
// typing puts it: the tooltip, still showing, says what is under the pointer on the chart now.
TEST_F(ChartTooltipTest, SaysWhatIsUnderThePointerAfterTyping) {
    const HWND chart = Item(window, ControlId::chartBMI);
    const HWND tooltip = TooltipOf(window, chart);
    ASSERT_NE(tooltip, nullptr);
    SetForegroundWindow(window);
    for (const testing::TooltipAfterTypingCase& row : testing::kTooltipAfterTypingCases) {
        SCOPED_TRACE(row.name);
        SetTextOf(window, ControlId::editWeight, "70");
        SetTextOf(window, ControlId::editHeight, "175");
        const PointF at = testing::ChartTooltipPoint({row.name, row.place, row.column, ""},
                                                     PlotGeometryOf(form->Chart().Scene()));
        POINT screen{static_cast<LONG>(std::lround(at.x)), static_cast<LONG>(std::lround(at.y))};
        const LPARAM point = MAKELPARAM(screen.x, screen.y);
        ClientToScreen(chart, &screen);
        SetCursorPos(screen.x, screen.y);
        // Through the chart's window procedure, which the tooltip watches.
        SendMessageW(chart, WM_MOUSEMOVE, 0, point);
        ASSERT_TRUE(PumpUntil(3000, [tooltip] { return IsWindowVisible(tooltip) != FALSE; }))
            << "the tooltip shows over the chart";
        const std::string before = ShowingText(tooltip);
        SetTextOf(window, row.entry, row.typed);
        PumpUntil(200, [] { return false; });
        EXPECT_TRUE(IsWindowVisible(tooltip));
        EXPECT_EQ(ShowingText(tooltip), row.expected) << "before: " << before;
        SendMessageW(tooltip, TTM_POP, 0, 0);
    }
    SetTextOf(window, ControlId::editWeight, "70");
    SetTextOf(window, ControlId::editHeight, "175");
}

// The tooltip wraps its lines at the design's width for the screen's dpi, where Qt's are broken.
TEST_F(ChartTooltipTest, WrapsAtTheDesignsWidth) {
    const HWND tooltip = TooltipOf(window, Item(window, ControlId::chartBMI));
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETMAXTIPWIDTH, 0, 0), TooltipWrapWidth(ScreenDpi()));
}

// The tooltip stays as long as the shared table says, in both windows.
TEST_F(ChartTooltipTest, StaysLongEnoughToRead) {
    const HWND tooltip = TooltipOf(window, Item(window, ControlId::chartBMI));
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0),
              testing::kTooltipStaysMilliseconds);
}

}  // namespace
}  // namespace halvane
