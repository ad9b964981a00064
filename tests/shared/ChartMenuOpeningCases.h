#pragma once

#include <array>

#include "ChartMenu.h"
#include "WindowPlacement.h"

// What opens the chart's context menu, and where a menu a key opened stands. The rules' own test
// (tests/main), the Qt window and the Win32 window walk these tables, so that both windows open
// the menu by the same inputs and at the same place.
namespace halvane::testing {

// An input on the focused chart with the modifiers held. The windows press F9 for Other.
struct ChartMenuOpeningCase {
    const char* name;
    ChartInput input;
    InputModifiers held;
    bool opens;
};

inline constexpr InputModifiers kNoKeys{};
inline constexpr InputModifiers kShift{.shift = true};
inline constexpr InputModifiers kControl{.control = true};
inline constexpr InputModifiers kAlt{.alt = true};

// clang-format off
inline constexpr std::array kChartMenuOpeningCases{
    //                   name                         input                   held                                 opens
    ChartMenuOpeningCase{"right click",               ChartInput::RightClick, kNoKeys,                             true},
    ChartMenuOpeningCase{"right click with Ctrl",     ChartInput::RightClick, kControl,                            true},
    ChartMenuOpeningCase{"Menu key",                  ChartInput::MenuKey,    kNoKeys,                             true},
    ChartMenuOpeningCase{"Shift+Menu key",            ChartInput::MenuKey,    kShift,                              true},
    ChartMenuOpeningCase{"Ctrl+Menu key",             ChartInput::MenuKey,    kControl,                            false},
    ChartMenuOpeningCase{"Alt+Menu key",              ChartInput::MenuKey,    kAlt,                                false},
    // F10 alone gives the window's menu bar the focus; Ctrl and Alt with it are other commands.
    ChartMenuOpeningCase{"F10",                       ChartInput::F10,        kNoKeys,                             false},
    ChartMenuOpeningCase{"Shift+F10",                 ChartInput::F10,        kShift,                              true},
    ChartMenuOpeningCase{"Ctrl+Shift+F10",            ChartInput::F10,        {.shift = true, .control = true},    false},
    ChartMenuOpeningCase{"Alt+Shift+F10",             ChartInput::F10,        {.shift = true, .alt = true},        false},
    ChartMenuOpeningCase{"Shift+F9",                  ChartInput::Other,      kShift,                              false},
};
// clang-format on

// Where a menu opened by a key has its top-left corner, on each axis: just inside the focus
// ring's corner, or at the work area's first pixel where that corner is off it.
enum class MenuCorner { InsideTheRing, WorkAreaStart };

// The chart's top-left corner from the work area's, in pixels (negative: off its left or top
// edge); where a key opens the menu. The windows move themselves there.
struct KeyMenuPlaceCase {
    const char* name;
    int chartX;
    int chartY;
    MenuCorner x;
    MenuCorner y;
};

// From the chart's edge to the first pixel inside its focus ring at 96 dpi: the ring is 1 pixel
// in and 2 wide (ChartFocusRing).
inline constexpr int kInsideTheRingAt96 = 3;

// clang-format off
inline constexpr std::array kKeyMenuPlaceCases{
    //               name                                         x      y     menu's x                   menu's y
    KeyMenuPlaceCase{"the chart on the screen",                   100,   80,   MenuCorner::InsideTheRing, MenuCorner::InsideTheRing},
    // The ring's inside is on the screen still: the menu stays there.
    KeyMenuPlaceCase{"a pixel off the left edge",                 -1,    80,   MenuCorner::InsideTheRing, MenuCorner::InsideTheRing},
    KeyMenuPlaceCase{"its left part off the screen",              -120,  80,   MenuCorner::WorkAreaStart, MenuCorner::InsideTheRing},
    KeyMenuPlaceCase{"its top off the screen",                    100,   -40,  MenuCorner::InsideTheRing, MenuCorner::WorkAreaStart},
    KeyMenuPlaceCase{"wholly left of the screen",                 -1500, 80,   MenuCorner::WorkAreaStart, MenuCorner::InsideTheRing},
};
// clang-format on

// Where a row's menu must have its corner, on the screen, for a chart whose top-left is `chart`
// and a work area `workArea`, with `inside` pixels from the chart's edge to the ring's inside.
[[nodiscard]] inline ScreenPoint ExpectedKeyMenuCorner(const KeyMenuPlaceCase& row,
                                                       ScreenPoint chart, ScreenRect workArea,
                                                       int inside = kInsideTheRingAt96) {
    return {row.x == MenuCorner::InsideTheRing ? chart.x + inside : workArea.left,
            row.y == MenuCorner::InsideTheRing ? chart.y + inside : workArea.top};
}

}  // namespace halvane::testing
