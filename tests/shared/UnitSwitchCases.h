#pragma once

#include <array>

// Switching units from the opening 70 kg and 175 cm converts the entries, relabels the units and
// shows or hides the inches entry and its label; the results stay the same person's. The fake
// view, the Qt window and the Win32 window walk this one table.
namespace halvane::testing {

struct UnitSwitchCase {
    const char* name;
    int switches;  // 1 to lbs/feet/inches, 2 there and back to kg/cm
    const char* weight;
    const char* height;
    const char* inches;  // the hidden entry keeps its text
    const char* weightUnit;
    const char* heightUnit;
    const char* idealWeightUnit;
    bool inchesShown;  // the inches entry and its label
    const char* bmi;
    const char* idealWeight;
};

// clang-format off
inline constexpr std::array kUnitSwitchCases{
    //             name                   switches weight    height   inches weightUnit heightUnit idealUnit shown  bmi     ideal
    UnitSwitchCase{"to lbs/feet/inches",  1,       "154.32", "5",     "8.9", "lbs",     "feet",    "lbs",    true,  "22.9", "155.4"},
    UnitSwitchCase{"and back to kg/cm",   2,       "70.00",  "175.0", "8.9", "kg",      "cm",      "kg",     false, "22.9", "70.5"},
};
// clang-format on

}  // namespace halvane::testing
