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
#include "Utf16.h"
#include "WindowDriver.h"

// The chart's tooltip as Win32 shows it: the mouse moves over the chart, and the tooltip asks the
// window for its words as it shows them.
namespace halvane {
namespace {

using testing::Item;
using testing::TooltipOf;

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
