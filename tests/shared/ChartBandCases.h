#pragma once

#include <array>
#include <cstdint>

#include "ChartScene.h"
#include "FormDesign.h"

// The chart's bands under the family background's thresholds: the colour the window shows at a
// weight in the person's column (175 cm, the opening height), after the background was clicked.
// At 175 cm the design's limits are 56.7, 76.6 and 91.9 kg, the lower thresholds' 56.7, 70.4 and
// 84.2 kg. The Qt and the Win32 window walk this one table on their own pixels.
namespace halvane::testing {

struct ChartBandCase {
    const char* name;
    ControlId background;
    double kg;
    std::uint32_t rgb;  // 0xRRGGBB
};

inline constexpr std::uint32_t kUnderweightBlue = 0x0080C0;
inline constexpr std::uint32_t kNormalGreen = 0x008000;
inline constexpr std::uint32_t kOverweightSalmon = 0xFF8080;
inline constexpr std::uint32_t kObeseRed = 0xFF0000;

// clang-format off
inline constexpr std::array kChartBandCases{
    ChartBandCase{"not given: 74 kg is normal",         ControlId::radioNotGiven,        74, kNormalGreen},
    ChartBandCase{"lower thresholds: 74 kg overweight", ControlId::radioLowerThresholds, 74, kOverweightSalmon},
    ChartBandCase{"other: 74 kg is normal",             ControlId::radioOtherBackground, 74, kNormalGreen},
    ChartBandCase{"not given: 88 kg overweight",        ControlId::radioNotGiven,        88, kOverweightSalmon},
    ChartBandCase{"lower thresholds: 88 kg obese",      ControlId::radioLowerThresholds, 88, kObeseRed},
    ChartBandCase{"lower thresholds: 61 kg normal",     ControlId::radioLowerThresholds, 61, kNormalGreen},
    ChartBandCase{"lower thresholds: 50 kg underweight", ControlId::radioLowerThresholds, 50, kUnderweightBlue},
};
// clang-format on

// Where a weight in the person's column (20 of 41) lies in the chart's pixels.
[[nodiscard]] inline PointF PersonsColumnAt(const ChartScene& scene, double kg) {
    return {
        scene.plot.x + (20 - scene.xMin) / (scene.xMax - scene.xMin) * scene.plot.width,
        scene.plot.y + scene.plot.height * (scene.axisMax - kg) / (scene.axisMax - scene.axisMin)};
}

}  // namespace halvane::testing
