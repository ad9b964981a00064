#pragma once

#include <array>

#include "FormDesign.h"

// The window as it opens after a first run: 70 kg, 175 cm, kg/cm, male, and the results for them.
// The form, the Qt window and the Win32 window walk this one table.
namespace halvane::testing {

struct StartCase {
    ControlId control;
    const char* text;  // an entry's text or a caption; "%1" is the maker's web host
    bool shown;
    bool checked;   // radio buttons
    bool readOnly;  // entries
};

// clang-format off
inline constexpr std::array kStartCases{
    //        control                     text                     shown  checked readOnly
    StartCase{ControlId::editWeight,      "70",                    true,  false,  false},
    StartCase{ControlId::editHeight,      "175",                   true,  false,  false},
    // Hidden in kg/cm, holding the inches it will show.
    StartCase{ControlId::editInches,      "0",                     false, false,  false},
    StartCase{ControlId::lblInches,       "inches",                false, false,  false},
    StartCase{ControlId::editBMI,         "22.9",                  true,  false,  true},
    StartCase{ControlId::editIdealWeight, "70.5",                  true,  false,  true},
    StartCase{ControlId::lblYouAre,       "You are: Normal",       true,  false,  false},
    StartCase{ControlId::lblWeight,       "kg",                    true,  false,  false},
    StartCase{ControlId::lblHeight,       "cm",                    true,  false,  false},
    StartCase{ControlId::lblIdealWeight,  "kg",                    true,  false,  false},
    StartCase{ControlId::groupInfo,       "Your information",      true,  false,  false},
    StartCase{ControlId::groupSystem,     "System",                true,  false,  false},
    StartCase{ControlId::radioKgCm,       "kg/cm",                 true,  true,   false},
    StartCase{ControlId::radioFeetInches, "lbs/feet/inches",       true,  false,  false},
    StartCase{ControlId::radioMale,       "Male",                  true,  true,   false},
    StartCase{ControlId::radioFemale,     "Female",                true,  false,  false},
    // No background given: the general thresholds.
    StartCase{ControlId::radioNotGiven,   "Not given",             true,  true,   false},
    StartCase{ControlId::radioOtherBackground, "Other",            true,  false,  false},
    StartCase{ControlId::Label6,          "More free software at:", true, false,  false},
    StartCase{ControlId::lblLink,         "%1",                    true,  false,  false},
    // Every keystroke recalculates: the design's button is never shown.
    StartCase{ControlId::btnCalculate,    "Calculate",             false, false,  false},
};
// clang-format on

}  // namespace halvane::testing
