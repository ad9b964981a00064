#pragma once

#include <array>
#include <span>

#include "FormDesign.h"

// Clicks on the radio buttons from the opening window (70 kg, 175 cm, kg/cm, male): which buttons
// are checked and the results after them. The sex and the unit system are two independent
// choices. The form, the Qt window and the Win32 window walk this one table.
namespace halvane::testing {

struct ChoiceCase {
    const char* name;
    std::span<const ControlId> clicks;
    bool kgCm, feetInches, male, female;  // checked
    const char* bmi;
    const char* idealWeight;
    const char* youAre;
};

inline constexpr ControlId kFemale[] = {ControlId::radioFemale};
inline constexpr ControlId kFemaleThenMale[] = {ControlId::radioFemale, ControlId::radioMale};
inline constexpr ControlId kFemaleThenImperial[] = {ControlId::radioFemale,
                                                    ControlId::radioFeetInches};

// clang-format off
inline constexpr std::array kChoiceCases{
    //         name                                      clicks               kgCm   ftIn   male   female bmi     ideal    youAre
    ChoiceCase{"female changes the ideal weight only",   kFemale,             true,  false, false, true,  "22.9", "64.1",  "You are: Normal"},
    ChoiceCase{"and back to male",                       kFemaleThenMale,     true,  false, true,  false, "22.9", "70.5",  "You are: Normal"},
    ChoiceCase{"female, then lbs/feet/inches: both kept", kFemaleThenImperial, false, true,  false, true,  "22.9", "141.4", "You are: Normal"},
};
// clang-format on

}  // namespace halvane::testing
