#pragma once

#include <array>

// Keys typed one by one at the end of the opening weight (70 kg, 175 cm, male): each recalculates
// the results at once. The form, the Qt window and the Win32 window walk this one path.
namespace halvane::testing {

struct TypingStep {
    char key;  // '\b' deletes the last character
    const char* weight;
    const char* bmi;
    const char* idealWeight;
    const char* youAre;
};

// clang-format off
inline constexpr std::array kTypingSteps{
    //         key   weight  bmi      ideal   youAre
    TypingStep{'8',  "708",  "231.2", "70.5", "You are: Obese"},
    TypingStep{'\b', "70",   "22.9",  "70.5", "You are: Normal"},
    TypingStep{'\b', "7",    "2.3",   "70.5", "You are: Underweight"},
    TypingStep{'8',  "78",   "25.5",  "70.5", "You are: Overweight"},
    // An empty weight reads as 0.
    TypingStep{'\b', "7",    "2.3",   "70.5", "You are: Underweight"},
    TypingStep{'\b', "",     "0.0",   "70.5", "You are: Underweight"},
};
// clang-format on

}  // namespace halvane::testing
