#pragma once

#include <array>

#include "FormDesign.h"

// Tab and Shift+Tab enter a group of radio buttons on the one that is checked, whichever it is, so
// the arrow keys then move within the group. The fake view (the design's tab stops), the Qt window
// and the Win32 window walk this one table.
namespace halvane::testing {

struct RadioGroupTabCase {
    const char* name;
    ControlId choice;  // clicked first
    ControlId from;    // the stop Tab or Shift+Tab leaves
    bool backwards;    // Shift+Tab
    ControlId expected;
};

// clang-format off
inline constexpr std::array kRadioGroupTabCases{
    //                name                                  choice                      from                   backwards expected
    RadioGroupTabCase{"Tab into sex, male checked",         ControlId::radioMale,       ControlId::editHeight, false, ControlId::radioMale},
    RadioGroupTabCase{"Tab into sex, female checked",       ControlId::radioFemale,     ControlId::editHeight, false, ControlId::radioFemale},
    RadioGroupTabCase{"Shift+Tab into sex, male checked",   ControlId::radioMale,       ControlId::radioKgCm,  true,  ControlId::radioMale},
    RadioGroupTabCase{"Shift+Tab into sex, female checked", ControlId::radioFemale,     ControlId::radioKgCm,  true,  ControlId::radioFemale},
    RadioGroupTabCase{"Tab into units, kg/cm checked",      ControlId::radioKgCm,       ControlId::radioMale,  false, ControlId::radioKgCm},
    RadioGroupTabCase{"Tab into units, lbs checked",        ControlId::radioFeetInches, ControlId::radioMale,  false, ControlId::radioFeetInches},
    RadioGroupTabCase{"Shift+Tab into units, lbs checked",  ControlId::radioFeetInches, ControlId::editBMI, true, ControlId::radioFeetInches},
    RadioGroupTabCase{"Tab into background, lower checked", ControlId::radioLowerThresholds, ControlId::lblLink, false, ControlId::radioLowerThresholds},
    RadioGroupTabCase{"Shift+Tab into background, other",   ControlId::radioOtherBackground, ControlId::editWaist, true, ControlId::radioOtherBackground},
};
// clang-format on

}  // namespace halvane::testing
