#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "ChartScene.h"
#include "SceneChange.h"
#include "ScenePixels.h"

// The chart at 175 cm and 70 kg, the opening values, at the design's 390 x 233 pixels scaled to
// each dpi: where the plot's frame and the "You" marker land on the screen's whole pixels. The Qt
// and the Win32 window walk this one table on their own painted pixels and must land on the same
// ones; the core walks it with the chart font's whole-pixel extents the windows measure.
namespace halvane::testing {

// A text of the chart as both windows measure it, in whole pixels.
struct MeasuredChartText {
    const char* text;
    int width;
};

// The chart font's extents at a dpi as both windows measure them: DejaVu Sans, the face both fall
// back on where the system has no Arial (the test machines' fonts), at 11, 17 and 22 pixels. Its
// digits are all one width.
struct ChartFontExtents {
    int lineHeight;
    int digit;
    int point;
    std::array<MeasuredChartText, 7> words;
};

struct ChartPixelCase {
    const char* name;
    int dpi;
    ChartFontExtents font;  // for the core, which measures no font of its own
    PixelRect plot;         // the plot's frame, outer edges
    PixelRect marker;       // the marker's outline and fill, as painted
};

// clang-format off
inline constexpr std::array kChartPixelCases{
    ChartPixelCase{"96 dpi",  96,
                   {13, 7, 4, {{{"BMI Chart", 55}, {"Underweight", 71}, {"Normal", 41},
                                {"Overweight", 65}, {"Obese", 36}, {"Median", 40}, {"You", 21}}}},
                   {33, 27, 269, 208}, {148, 139, 154, 144}},
    ChartPixelCase{"144 dpi", 144,
                   {20, 11, 5, {{{"BMI Chart", 84}, {"Underweight", 109}, {"Normal", 62},
                                 {"Overweight", 98}, {"Obese", 53}, {"Median", 62}, {"You", 31}}}},
                   {51, 41, 399, 312}, {221, 209, 229, 216}},
    ChartPixelCase{"192 dpi", 192,
                   {25, 14, 7, {{{"BMI Chart", 107}, {"Underweight", 142}, {"Normal", 78},
                                 {"Overweight", 128}, {"Obese", 70}, {"Median", 80}, {"You", 40}}}},
                   {66, 52, 539, 417}, {297, 278, 308, 288}},
};
// clang-format on

inline constexpr const char* kChartPixelWeight = "70";
inline constexpr const char* kChartPixelHeight = "175";

// The pixels the scene's marker was painted on, found on the painted chart: the box around every
// pixel of exactly its fill's or its outline's colour within a few pixels of its bounds. `rgbAt(x,
// y)` gives a pixel's colour as 0xRRGGBB. An empty box where no such pixel is.
template <class RgbAt>
[[nodiscard]] PixelRect PaintedMarkerBox(const ChartScene& scene, int width, int height,
                                         RgbAt rgbAt) {
    if (scene.marker >= scene.items.size()) return {};
    const auto* marker = std::get_if<FilledEllipse>(&scene.items[scene.marker]);
    if (marker == nullptr) return {};
    auto packed = [](Rgb c) {
        return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
    };
    const std::uint32_t fill = packed(marker->fill);
    const std::uint32_t pen = packed(marker->pen);
    const PixelRect bounds = PixelsOf(marker->bounds);
    const int reach = 2 + static_cast<int>(scene.sizes.markerOutline) * 2;
    PixelRect found{bounds.right, bounds.bottom, bounds.left, bounds.top};
    for (int y = std::max(0, bounds.top - reach); y < std::min(height, bounds.bottom + reach);
         ++y) {
        for (int x = std::max(0, bounds.left - reach); x < std::min(width, bounds.right + reach);
             ++x) {
            const std::uint32_t shown = rgbAt(x, y) & 0xFFFFFFu;
            if (shown != fill && shown != pen) continue;
            found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1),
                     std::max(found.bottom, y + 1)};
        }
    }
    if (found.left >= found.right) return {};
    return found;
}

}  // namespace halvane::testing
