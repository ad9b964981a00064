#pragma once

#include <array>
#include <span>

#include "FormDesign.h"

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

// Every text a field is told after the window opens (70 kg, 175 cm, male), through a path of
// clicks, in order, as someone outside the program meets it: Qt's AT-SPI text and name events,
// Win32's WM_SETTEXT. A unit switch rewrites the entries one after another, and each rewrite
// recalculates with the later entries still in the old units; none of those half-converted
// results may reach a field, and a field whose text ends as it was is told nothing. The core,
// the Qt window and the Win32 window walk this one table.
struct FieldTellingCase {
    const char* name;
    std::span<const ControlId> clicks;
    ControlId field;
    std::span<const char* const> told;
};

inline constexpr ControlId kToImperial[] = {ControlId::radioFeetInches};
inline constexpr ControlId kThereAndBack[] = {ControlId::radioFeetInches, ControlId::radioKgCm};
inline constexpr ControlId kToFemale[] = {ControlId::radioFemale};
inline constexpr std::span<const char* const> kToldNothing{};
inline constexpr const char* kIdealInPounds[] = {"155.4"};
inline constexpr const char* kIdealThereAndBack[] = {"155.4", "70.5"};
inline constexpr const char* kWeightThereAndBack[] = {"154.32", "70.00"};
inline constexpr const char* kHeightThereAndBack[] = {"5", "175.0"};
inline constexpr const char* kInchesOnce[] = {"8.9"};
inline constexpr const char* kPoundsAndKilograms[] = {"lbs", "kg"};
inline constexpr const char* kFeetAndCentimetres[] = {"feet", "cm"};
inline constexpr const char* kFemaleIdeal[] = {"64.1"};

// clang-format off
inline constexpr std::array kFieldTellingCases{
    FieldTellingCase{"to lbs/feet/inches: the ideal weight once",   kToImperial,   ControlId::editIdealWeight, kIdealInPounds},
    // 22.9 before and after; on the way, 0.0 and 30.1 from a height still in centimetres.
    FieldTellingCase{"to lbs/feet/inches: the BMI keeps its text",  kToImperial,   ControlId::editBMI,         kToldNothing},
    FieldTellingCase{"there and back: the ideal weight, each once", kThereAndBack, ControlId::editIdealWeight, kIdealThereAndBack},
    FieldTellingCase{"there and back: the BMI told nothing",        kThereAndBack, ControlId::editBMI,         kToldNothing},
    FieldTellingCase{"there and back: the class told nothing",      kThereAndBack, ControlId::lblYouAre,       kToldNothing},
    FieldTellingCase{"there and back: the weight",                  kThereAndBack, ControlId::editWeight,      kWeightThereAndBack},
    FieldTellingCase{"there and back: the height",                  kThereAndBack, ControlId::editHeight,      kHeightThereAndBack},
    // Hidden again on the way back, it keeps its text.
    FieldTellingCase{"there and back: the inches once",             kThereAndBack, ControlId::editInches,      kInchesOnce},
    FieldTellingCase{"there and back: the weight's unit",           kThereAndBack, ControlId::lblWeight,       kPoundsAndKilograms},
    FieldTellingCase{"there and back: the height's unit",           kThereAndBack, ControlId::lblHeight,       kFeetAndCentimetres},
    FieldTellingCase{"there and back: the ideal weight's unit",     kThereAndBack, ControlId::lblIdealWeight,  kPoundsAndKilograms},
    FieldTellingCase{"female: the ideal weight once",               kToFemale,     ControlId::editIdealWeight, kFemaleIdeal},
    FieldTellingCase{"female: the BMI told nothing",                kToFemale,     ControlId::editBMI,         kToldNothing},
};
// clang-format on

}  // namespace halvane::testing
