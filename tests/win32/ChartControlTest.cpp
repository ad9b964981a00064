#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "ChartControl.h"
#include "THalvaneForm.h"
#include "WindowDriver.h"

namespace halvane {
namespace {

using testing::Click;
using testing::CloseWindow;
using testing::DecimalSeparatorScope;
using testing::Item;
using testing::SetTextOf;
using testing::TextOf;
using testing::Type;

// The window's chart control, found as the window procedure finds it.
const ChartControl& ChartOf(HWND window) {
    const HWND chart = Item(window, ControlId::chartBMI);
    return *reinterpret_cast<const ChartControl*>(GetWindowLongPtrA(chart, GWLP_USERDATA));
}

// The chart as it is on screen, row by row.
std::vector<std::uint32_t> ChartOnScreen(HWND window) {
    const HWND chart = Item(window, ControlId::chartBMI);
    UpdateWindow(chart);
    RECT client;
    GetClientRect(chart, &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    const HDC screen = GetDC(chart);
    const HDC copy = CreateCompatibleDC(screen);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> shown(pixels, pixels + client.right * client.bottom);
    for (std::uint32_t& pixel : shown) pixel &= 0xFFFFFF;
    SelectObject(copy, previous);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(chart, screen);
    return shown;
}

// Both axes write their numbers with the user's separator. With no height the left axis runs
// from -1 to 1.2 in steps of 0.5, the one case where the scene writes fractions itself.
TEST(ChartControlTest, AxesFollowACommaSeparator) {
    struct Row {
        const char* name;
        const char* weight;
        const char* height;
    };
    const Row rows[] = {
        {"empty height", "70", ""},
        {"zero height", "70", "0"},
        {"zero weight and height", "0", "0"},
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

}  // namespace
}  // namespace halvane
