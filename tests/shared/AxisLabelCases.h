#pragma once

#include <array>
#include <string>

#include "ChartScene.h"

// The bottom axis of the window's chart as it opens: its labels keep at least a label's width
// apart, which both windows' fonts meet with the same stride. The core (tests/calc), the Qt window
// and the Win32 window walk these rows, each with its own font.
namespace halvane::testing {

struct AxisLabelCase {
    const char* name;
    int dpi;
    bool metric;
    const char* labels;  // left to right, a space between two
};

// clang-format off
inline constexpr std::array kAxisLabelCases{
    // "155.0" is about 29 pixels wide at 96 dpi, and ten of the 41 columns about 58: every
    // twentieth column. "61.0" is narrower: every tenth.
    //             name                         dpi  metric labels
    AxisLabelCase{"centimetres at 96 dpi",      96,  true,  "155.0 175.0 195.0"},
    AxisLabelCase{"inches at 96 dpi",           96,  false, "61.0 65.0 68.9 72.8 76.8"},
    AxisLabelCase{"centimetres at 144 dpi",     144, true,  "155.0 175.0 195.0"},
    AxisLabelCase{"inches at 144 dpi",          144, false, "61.0 65.0 68.9 72.8 76.8"},
};
// clang-format on

// The bottom axis' labels of a scene, left to right, a space between two: its axis texts below
// the plot.
[[nodiscard]] inline std::string BottomAxisTexts(const ChartScene& scene) {
    std::string texts;
    for (const SceneItem& item : scene.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            if (text->font == FontRole::AxisLabel &&
                text->origin.y > scene.plot.y + scene.plot.height) {
                if (!texts.empty()) texts += ' ';
                texts += text->text;
            }
        }
    }
    return texts;
}

}  // namespace halvane::testing
