#pragma once

#include <array>

// A user whose regional settings give a comma: every number the window writes has a comma, and a
// typed weight reads with a comma or a full stop. A setting changed while the window is open takes
// effect at the next recalculation. The fake view, the Qt window and the Win32 window walk this one
// table.
namespace halvane::testing {

struct CommaLocaleCase {
    const char* name;
    bool setWhileOpen;  // else set before the window opens
    const char* typed;  // typed into the weight entry first; nullptr: the opening 70 kept
    int switches;       // then: 0 none, 1 to lbs/feet/inches, 2 there and back to kg/cm
    const char* weight;
    const char* height;
    const char* inches;  // the hidden entry keeps its text
    const char* bmi;
    const char* idealWeight;
    const char* youAre;  // the class read from the comma-written BMI
};

// clang-format off
inline constexpr std::array kCommaLocaleCases{
    //              name                                         while  typed    switches weight    height   inches bmi     ideal    youAre
    CommaLocaleCase{"as opened",                                 false, nullptr, 0,       "70",     "175",   "0",   "22,9", "70,5",  "You are: Normal"},
    CommaLocaleCase{"comma typed",                               false, "70,5",  0,       "70,5",   "175",   "0",   "23,0", "70,5",  "You are: Normal"},
    // A full stop still reads as the decimal point, as the user may have typed one out of habit.
    CommaLocaleCase{"full stop typed",                           false, "70.5",  0,       "70.5",   "175",   "0",   "23,0", "70,5",  "You are: Normal"},
    CommaLocaleCase{"comma typed, to lbs/feet/inches",           false, "70,5",  1,       "155,43", "5",     "8,9", "23,0", "155,4", "You are: Normal"},
    CommaLocaleCase{"to lbs/feet/inches",                        false, nullptr, 1,       "154,32", "5",     "8,9", "22,9", "155,4", "You are: Normal"},
    CommaLocaleCase{"there and back to kg/cm",                   false, nullptr, 2,       "70,00",  "175,0", "8,9", "22,9", "70,5",  "You are: Normal"},
    CommaLocaleCase{"set while open, comma typed",               true,  "70,5",  0,       "70,5",   "175",   "0",   "23,0", "70,5",  "You are: Normal"},
    CommaLocaleCase{"set while open, typed, to lbs/feet/inches", true,  "70,5",  1,       "155,43", "5",     "8,9", "23,0", "155,4", "You are: Normal"},
};
// clang-format on

}  // namespace halvane::testing
