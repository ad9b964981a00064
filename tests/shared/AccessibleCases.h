#pragma once

#include <array>

#include "ChartTooltipCases.h"
#include "FormDesign.h"

// What a screen reader hears of the window: each control's name, role and description. The design's
// own test (tests/main), the form, the Qt window and the Win32 window walk these tables, so both
// windows say the same of every control.
namespace halvane::testing {

// The chart in words as the window opens (70 kg, 175 cm, metric, male): the chart's description
// and the tooltip off its plot.
inline constexpr const char* kChartInWordsAtTheStart = kWholeChartInWords;

// A control as the window opens. "%1" stands for the maker's web host, which the build sets; an
// empty description is none.
struct AccessibleCase {
    ControlId control;  // Window: the window itself
    const char* name;
    const char* description;
    AccessibleRole role;
};

// clang-format off
inline constexpr std::array kAccessibleCases{
    //             control                     name                        description                 role
    AccessibleCase{ControlId::Window,          "Brevalo Free Halvane 1.0", "",                         AccessibleRole::Frame},
    AccessibleCase{ControlId::groupInfo,       "Your information",         "",                         AccessibleRole::Grouping},
    // Named by its own caption.
    AccessibleCase{ControlId::groupSystem,     "System",                   "",                         AccessibleRole::Grouping},
    // Boxes with no caption, named by the design.
    AccessibleCase{ControlId::groupSex,        "Sex",                      "",                         AccessibleRole::Grouping},
    AccessibleCase{ControlId::GroupBox1,       "Web link",                 "",                         AccessibleRole::Grouping},
    // An entry's description is its unit, or for the BMI its class.
    AccessibleCase{ControlId::editWeight,      "Your weight",              "kg",                       AccessibleRole::Text},
    AccessibleCase{ControlId::editHeight,      "Your height",              "cm",                       AccessibleRole::Text},
    AccessibleCase{ControlId::editBMI,         "Your BMI is",              "You are: Normal",          AccessibleRole::Text},
    // Hidden in kg/cm, yet named and described.
    AccessibleCase{ControlId::editInches,      "Inches",                   "inches",                   AccessibleRole::Text},
    AccessibleCase{ControlId::editIdealWeight, "Ideal weight",             "kg",                       AccessibleRole::Text},
    AccessibleCase{ControlId::radioKgCm,       "kg/cm",                    "",                         AccessibleRole::RadioButton},
    AccessibleCase{ControlId::radioFeetInches, "lbs/feet/inches",          "",                         AccessibleRole::RadioButton},
    AccessibleCase{ControlId::radioMale,       "Male",                     "",                         AccessibleRole::RadioButton},
    AccessibleCase{ControlId::radioFemale,     "Female",                   "",                         AccessibleRole::RadioButton},
    AccessibleCase{ControlId::groupBackground, "Family background",        "",                         AccessibleRole::Grouping},
    AccessibleCase{ControlId::radioNotGiven,   "Not given",                "",                         AccessibleRole::RadioButton},
    // Described by the backgrounds it stands for, listed under it.
    AccessibleCase{ControlId::radioLowerThresholds, "One of these backgrounds:",
                   "South Asian, Chinese, other Asian, Middle Eastern, Black African or African-Caribbean",
                                                                                               AccessibleRole::RadioButton},
    AccessibleCase{ControlId::radioOtherBackground, "Other",               "",                         AccessibleRole::RadioButton},
    AccessibleCase{ControlId::editWaist,       "Your waist",               "cm",                       AccessibleRole::Text},
    AccessibleCase{ControlId::editAge,         "Your age",                 "years",                    AccessibleRole::Text},
    // A result line with nothing to say is silent, not named after the box it lies in.
    AccessibleCase{ControlId::lblWaistToHeight, "",                        "",                         AccessibleRole::StaticText},
    AccessibleCase{ControlId::lblLink,         "%1",                       "Click here to visit %1",   AccessibleRole::Link},
    AccessibleCase{ControlId::chartBMI,        "BMI Chart",                kChartInWordsAtTheStart,    AccessibleRole::Chart},
};
// clang-format on

// The descriptions after a user's path: to lbs/feet/inches where the row is not metric, the
// entries typed that are given (nullptr: left as they are), then back to kg/cm where the row says.
// A screen reader keeps the objects it has, so it must hear each new unit and class from them.
struct DescriptionCase {
    const char* name;
    bool metric;
    bool comma;  // the regional settings' decimal symbol is a comma
    const char* weight;
    const char* height;
    const char* inches;
    bool backToMetric;
    // What is heard of editWeight, editHeight, editInches (nullptr: hidden), editIdealWeight,
    // editBMI and chartBMI.
    const char* weightUnit;
    const char* heightUnit;
    const char* inchesUnit;
    const char* idealWeightUnit;
    const char* weightClass;
    const char* chart;
};

// clang-format off
inline constexpr std::array kDescriptionCases{
    DescriptionCase{"as the window opens", true, false, nullptr, nullptr, nullptr, false,
        "kg", "cm", nullptr, "kg", "You are: Normal", kChartInWordsAtTheStart},
    DescriptionCase{"metric, underweight", true, false, "40", "160", nullptr, false,
        "kg", "cm", nullptr, "kg", "You are: Underweight",
        "At 160.0 cm: underweight below 47.4 kg, normal 47.4 to 64.0 kg, overweight 64.0 to 76.8 kg, obese from 76.8 kg; you: 40.0 kg, underweight."},
    DescriptionCase{"metric, a comma, overweight", true, true, "80,5", "175", nullptr, false,
        "kg", "cm", nullptr, "kg", "You are: Overweight",
        "At 175,0 cm: underweight below 56,7 kg, normal 56,7 to 76,6 kg, overweight 76,6 to 91,9 kg, obese from 91,9 kg; you: 80,5 kg, overweight."},
    DescriptionCase{"switched to lbs/feet/inches", false, false, nullptr, nullptr, nullptr, false,
        "lbs", "feet", "inches", "lbs", "You are: Normal",
        "At 68.9 inches: underweight below 124.9 lbs, normal 124.9 to 168.8 lbs, overweight 168.8 to 202.5 lbs, obese from 202.5 lbs; you: 154.3 lbs, normal."},
    DescriptionCase{"imperial, obese", false, false, "300", nullptr, nullptr, false,
        "lbs", "feet", "inches", "lbs", "You are: Obese",
        "At 68.9 inches: underweight below 124.9 lbs, normal 124.9 to 168.8 lbs, overweight 168.8 to 202.5 lbs, obese from 202.5 lbs; you: 300.0 lbs, obese."},
    DescriptionCase{"imperial, a comma, obese", false, true, "300", "5", "8,9", false,
        "lbs", "feet", "inches", "lbs", "You are: Obese",
        "At 68,9 inches: underweight below 124,9 lbs, normal 124,9 to 168,8 lbs, overweight 168,8 to 202,5 lbs, obese from 202,5 lbs; you: 300,0 lbs, obese."},
    // A height that gives no BMI (0.0, underweight) has no chart to place the person on.
    DescriptionCase{"a negative height: no chart", true, false, nullptr, "-175", nullptr, false,
        "kg", "cm", nullptr, "kg", "You are: Underweight", "No chart for this height."},
    DescriptionCase{"height 0: no chart", true, false, nullptr, "0", nullptr, false,
        "kg", "cm", nullptr, "kg", "You are: Underweight", "No chart for this height."},
    DescriptionCase{"imperial, negative feet: no chart", false, false, nullptr, "-5", nullptr, false,
        "lbs", "feet", "inches", "lbs", "You are: Underweight", "No chart for this height."},
    // 300 lbs comes back as 136.08 kg.
    DescriptionCase{"300 lbs, back to kg/cm", false, false, "300", nullptr, nullptr, true,
        "kg", "cm", nullptr, "kg", "You are: Obese",
        "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to 91.9 kg, obese from 91.9 kg; you: 136.1 kg, obese."},
};
// clang-format on

}  // namespace halvane::testing
