#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "ChartBandCases.h"
#include "ChartControl.h"
#include "ChartFocusRing.h"
#include "ChartLayout.h"
#include "ChartPixelCases.h"
#include "ChildBandCases.h"
#include "ControlLayout.h"
#include "DesignFonts.h"
#include "FormDesign.h"
#include "GdiObjects.h"
#include "LinkColour.h"
#include "Recalculation.h"
#include "ScenePixels.h"
#include "THalvaneForm.h"
#include "Utf16.h"
#include "WindowDriver.h"

namespace halvane {
namespace {

using testing::Click;
using testing::CloseWindow;
using testing::DecimalSeparatorScope;
using testing::Item;
using testing::PixelsOnScreen;
using testing::SetTextOf;
using testing::TextOf;
using testing::Type;

// The window's chart control, found as the window procedure finds it.
const ChartControl& ChartOf(HWND window) {
    const HWND chart = Item(window, ControlId::chartBMI);
    return *reinterpret_cast<const ChartControl*>(GetWindowLongPtrA(chart, GWLP_USERDATA));
}

// The window's chart as it is on screen, row by row.
std::vector<std::uint32_t> ChartOnScreen(HWND window) {
    return PixelsOnScreen(Item(window, ControlId::chartBMI));
}

std::uint32_t Bgr(Rgb colour) {
    return (std::uint32_t{colour.r} << 16) | (std::uint32_t{colour.g} << 8) | colour.b;
}

// A chart control of its own at a dpi, in a plain window large enough for it, for a person,
// laid out as the form lays the window's chart out.
class ChartAtDpi {
public:
    // `windowFont`: the font the form hands its controls, whose face the chart falls back on.
    ChartAtDpi(int dpi, const char* weight, HFONT windowFont = nullptr)
        : dpi(dpi), control(layout.Scene()) {
        static const wchar_t* const kHostClass = L"HalvaneTestChartHost";
        WNDCLASSEXW hostClass{};
        hostClass.cbSize = sizeof hostClass;
        hostClass.lpfnWndProc = DefWindowProcW;
        hostClass.hInstance = GetModuleHandleW(nullptr);
        hostClass.lpszClassName = kHostClass;
        RegisterClassExW(&hostClass);  // fails harmlessly when a test registered it before
        host = CreateWindowExW(0, kHostClass, L"", WS_POPUP | WS_VISIBLE, 0, 0, 900, 600, nullptr,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
        hwnd = control.Create(host, 1, WS_CHILD | WS_VISIBLE | WS_TABSTOP, dpi);
        if (windowFont != nullptr)
            SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(windowFont), FALSE);
        layout.MeasureWith(&control);
        // The design's 390 x 233 chart at this dpi.
        SetWindowPos(hwnd, nullptr, 0, 0, Scaled(390, dpi), Scaled(233, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SetWeight(weight);
        UpdateWindow(hwnd);
    }
    ~ChartAtDpi() { DestroyWindow(host); }
    ChartAtDpi(const ChartAtDpi&) = delete;
    ChartAtDpi& operator=(const ChartAtDpi&) = delete;

    void SetWeight(const char* weight) {
        FillChart(chart, ChartArgumentsFor({weight, "175", "0", true, true}, {}), '.');
        control.Repaint(layout.LayOut(chart, true, Scaled(390, dpi), Scaled(233, dpi), dpi));
    }
    [[nodiscard]] HWND Window() const { return hwnd; }
    [[nodiscard]] const ChartControl& Control() const { return control; }

private:
    int dpi;
    BmiChart chart;
    ChartLayout layout;
    ChartControl control;
    HWND host = nullptr;
    HWND hwnd = nullptr;
};

// The ring's four sides on screen, every pixel in the rule's colour, and exactly its width across
// the left side halfway down. Empty when all is well, else what is wrong.
std::string RingProblems(const std::vector<std::uint32_t>& shown, int width, int height,
                         const FocusRing& ring) {
    const std::uint32_t colour = Bgr(ring.colour);
    for (const PixelRect& side : FrameSides(ring.rect, ring.width)) {
        for (int y = side.top; y < side.bottom; ++y) {
            for (int x = side.left; x < side.right; ++x) {
                if (shown[y * width + x] != colour) {
                    return "pixel " + std::to_string(x) + "," + std::to_string(y) +
                           " is not the ring's colour";
                }
            }
        }
    }
    const int middle = height / 2;
    int run = 0;
    for (int x = static_cast<int>(ring.rect.x); x < width && shown[middle * width + x] == colour;
         ++x) {
        ++run;
    }
    if (run != static_cast<int>(ring.width)) {
        return "the left side is " + std::to_string(run) + " pixels wide, not " +
               std::to_string(static_cast<int>(ring.width));
    }
    if (shown[middle * width] == colour) return "the ring reaches the chart's edge";
    return "";
}

// Both axes write their numbers with the user's separator. With no weight at a height of 1 cm the
// left axis runs from -1 to about 1.3 in fractional steps, the one case where the scene writes
// fractions itself.
TEST(ChartControlTest, AxesFollowACommaSeparator) {
    struct Row {
        const char* name;
        const char* weight;
        const char* height;
    };
    const Row rows[] = {
        {"a height of 1 cm", "70", "1"},
        {"zero weight at 1 cm", "0", "1"},
        {"defaults", "70", "175"},
    };
    const DecimalSeparatorScope comma(",");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto form = testing::OpenRanBeforeWindow();
        const HWND window = form->Window();
        Type(window, ControlId::editWeight, row.weight);
        Type(window, ControlId::editHeight, row.height);
        const ChartScene& scene = ChartOf(window).Scene();
        int labels = 0;
        int fractions = 0;
        for (const SceneItem& item : scene.items) {
            const auto* text = std::get_if<TextItem>(&item);
            if (text == nullptr || text->font != FontRole::AxisLabel) continue;
            ++labels;
            EXPECT_EQ(text->text.find('.'), std::string::npos) << text->text;
            if (text->text.find(',') != std::string::npos) ++fractions;
        }
        EXPECT_GT(labels, 5);
        EXPECT_GT(fractions, 0) << "the bottom labels have one decimal";
        CloseWindow(form);
    }
}

// A keystroke repaints only what changed, over a kept picture of the chart without its marker:
// after typing that moves the marker, flips the scale and switches the units there and back, the
// chart on screen is what a new window paints whole for the same entries.
TEST(ChartControlTest, ChartOnScreenAfterTypingIsAFreshChart) {
    const DecimalSeparatorScope fullStop(".");
    auto typed = testing::OpenRanBeforeWindow();
    HWND window = typed->Window();
    for (const char* weight : {"71", "7", "78", "150", "72.5"}) {
        Type(window, ControlId::editWeight, weight);
        UpdateWindow(window);
    }
    Click(window, ControlId::radioFeetInches);
    UpdateWindow(window);
    Click(window, ControlId::radioKgCm);
    Type(window, ControlId::editWeight, "64");
    const std::vector<std::uint32_t> afterTyping = ChartOnScreen(window);
    const std::string weight = TextOf(window, ControlId::editWeight);
    const std::string height = TextOf(window, ControlId::editHeight);
    CloseWindow(typed);

    auto fresh = testing::OpenRanBeforeWindow();
    window = fresh->Window();
    SetTextOf(window, ControlId::editWeight, weight);
    SetTextOf(window, ControlId::editHeight, height);
    InvalidateRect(Item(window, ControlId::chartBMI), nullptr, FALSE);
    const std::vector<std::uint32_t> painted = ChartOnScreen(window);
    CloseWindow(fresh);

    ASSERT_EQ(afterTyping.size(), painted.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < painted.size(); ++i) differing += afterTyping[i] != painted[i];
    EXPECT_EQ(differing, 0u) << "of " << painted.size() << " pixels";
}

// The bands move with the chosen thresholds, on the screen's pixels.
TEST(ChartControlTest, SharedChartBandCases) {
    for (const testing::ChartBandCase& c : testing::kChartBandCases) {
        SCOPED_TRACE(c.name);
        auto opened = testing::OpenRanBeforeWindow();
        const HWND window = opened->Window();
        Click(window, c.background);
        const std::vector<std::uint32_t> shown = ChartOnScreen(window);
        RECT client;
        GetClientRect(Item(window, ControlId::chartBMI), &client);
        const PointF at = testing::PersonsColumnAt(ChartOf(window).Scene(), c.kg);
        const auto index = static_cast<std::size_t>(static_cast<int>(at.y) * client.right +
                                                    static_cast<int>(at.x));
        ASSERT_LT(index, shown.size());
        EXPECT_EQ(shown[index], c.rgb);
        CloseWindow(opened);
    }
}

// A child's bands follow the CDC table's percentile curves, on the screen's pixels; under 2 there
// are none.
TEST(ChartControlTest, SharedChildBandCases) {
    for (const testing::ChildBandCase& c : testing::kChildBandCases) {
        SCOPED_TRACE(c.name);
        auto opened = testing::OpenRanBeforeWindow();
        const HWND window = opened->Window();
        if (!c.male) Click(window, ControlId::radioFemale);
        SetTextOf(window, ControlId::editWeight, c.weight);
        SetTextOf(window, ControlId::editHeight, c.height);
        SetTextOf(window, ControlId::editAge, c.age);
        const std::vector<std::uint32_t> shown = ChartOnScreen(window);
        RECT client;
        GetClientRect(Item(window, ControlId::chartBMI), &client);
        const double kg = testing::SampleKg(c, std::stod(c.age), std::stod(c.height));
        const PointF at = testing::PersonsColumnAt(ChartOf(window).Scene(), kg);
        const auto index = static_cast<std::size_t>(static_cast<int>(at.y) * client.right +
                                                    static_cast<int>(at.x));
        ASSERT_LT(index, shown.size());
        if (c.rgb == 0) {
            EXPECT_FALSE(testing::IsBandColour(shown[index])) << std::hex << shown[index];
        } else {
            EXPECT_EQ(shown[index], c.rgb);
        }
        CloseWindow(opened);
    }
}

// With the focus the window's chart shows the core's ring in the rule's colour; without it, none.
TEST(ChartControlTest, FocusRingShowsTheRulesColour) {
    auto form = testing::OpenRanBeforeWindow();
    const HWND window = form->Window();
    const HWND chart = Item(window, ControlId::chartBMI);
    RECT client;
    GetClientRect(chart, &client);
    const FocusRing ring = ChartOf(window).FocusRingNow();
    // The ring reads on the chart's blue: not Wine's or Windows' blue highlight.
    EXPECT_GE(ContrastRatio(ring.colour, Rgb{0x46, 0x46, 0xFF}), kFocusContrast);

    SetFocus(chart);
    ASSERT_EQ(GetFocus(), chart);
    InvalidateRect(chart, nullptr, FALSE);
    EXPECT_EQ(RingProblems(ChartOnScreen(window), client.right, client.bottom, ring), "");

    SetFocus(Item(window, ControlId::editWeight));
    const std::vector<std::uint32_t> unfocused = ChartOnScreen(window);
    EXPECT_NE(unfocused[client.bottom / 2 * client.right + static_cast<int>(ring.rect.x)],
              Bgr(ring.colour));
    CloseWindow(form);
}

// A chart of its own at 96 and 144 dpi: the ring as the rule says there (2 and 3 pixels wide), and
// after a keystroke's partial repaint the chart is what a fresh chart paints whole, its lines and
// legend at that dpi's widths.
TEST(ChartControlTest, ChartAtTheDpisOwnSizes) {
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        ChartAtDpi typed(dpi, "70");
        EXPECT_EQ(typed.Control().Scene().sizes, ChartSizesAt(dpi));
        RECT client;
        GetClientRect(typed.Window(), &client);
        ASSERT_EQ(client.right, Scaled(390, dpi));

        SetFocus(typed.Window());
        ASSERT_EQ(GetFocus(), typed.Window());
        InvalidateRect(typed.Window(), nullptr, FALSE);
        const FocusRing ring = typed.Control().FocusRingNow();
        EXPECT_EQ(ring.width, Scaled(2, dpi));
        EXPECT_EQ(RingProblems(PixelsOnScreen(typed.Window()), client.right, client.bottom, ring),
                  "");
        SetFocus(nullptr);

        for (const char* weight : {"71", "7", "78", "64"}) {
            typed.SetWeight(weight);
            UpdateWindow(typed.Window());
        }
        const std::vector<std::uint32_t> afterTyping = PixelsOnScreen(typed.Window());
        ChartAtDpi fresh(dpi, "64");
        const std::vector<std::uint32_t> painted = PixelsOnScreen(fresh.Window());
        ASSERT_EQ(afterTyping.size(), painted.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < painted.size(); ++i) differing += afterTyping[i] != painted[i];
        EXPECT_EQ(differing, 0u) << "of " << painted.size() << " pixels";

        // The plot's frame on screen is the scene's line wide: 2 pixels at 144 dpi.
        const ChartScene& scene = fresh.Control().Scene();
        const PixelRect frameTop = FrameSides(scene.plot, scene.sizes.line)[0];
        const int x = (frameTop.left + frameTop.right) / 2;
        int run = 0;
        for (int y = frameTop.top; y < client.bottom && painted[y * client.right + x] == 0; ++y)
            ++run;
        EXPECT_EQ(run, static_cast<int>(scene.sizes.line));
    }
}

// Each row of the shared table: a chart of its own at the design's size, in the form's font at
// that dpi, lands its plot and its marker on the pixels the Qt window paints them on.
TEST(ChartControlTest, SharedChartPixelCases) {
    for (const testing::ChartPixelCase& row : testing::kChartPixelCases) {
        SCOPED_TRACE(row.name);
        const UniqueGdiObject windowFont(CreateDesignFont(WindowFontDesign(), row.dpi, false));
        ChartAtDpi chart(row.dpi, testing::kChartPixelWeight, static_cast<HFONT>(windowFont.Get()));
        const int width = Scaled(390, row.dpi);
        const int height = Scaled(233, row.dpi);
        const std::vector<std::uint32_t> painted = PixelsOnScreen(chart.Window());
        ASSERT_EQ(painted.size(), static_cast<std::size_t>(width) * height);
        const ChartScene& scene = chart.Control().Scene();
        const PixelRect plot = PixelsOf(scene.plot);
        const PixelRect marker = testing::PaintedMarkerBox(
            scene, width, height, [&](int x, int y) { return painted[y * width + x]; });
        LOGFONTW face{};
        GetObjectW(chart.Control().Fonts().For(FontRole::AxisLabel), sizeof face, &face);
        auto shown = [](const PixelRect& r) {
            return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
                   std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
        };
        const std::string what = "in " + Utf8(face.lfFaceName) + " " +
                                 std::to_string(-face.lfHeight) + " px: plot " + shown(plot) +
                                 ", marker " + shown(marker);
        EXPECT_EQ(plot, row.plot) << what;
        EXPECT_EQ(marker, row.marker) << what;
        // The frame is painted on the plot's outer pixels.
        EXPECT_EQ(painted[plot.top * width + plot.left], 0u);
        EXPECT_EQ(painted[(plot.bottom - 1) * width + plot.right - 1], 0u);
    }
}

}  // namespace
}  // namespace halvane
