#pragma once

#include <array>

#include "ChartTooltipCases.h"
#include "FormDesign.h"

namespace halvane::testing {

// The tooltip shown with the pointer resting on a row's point of the default chart, then a text put
// into an entry while the pointer stays: the tooltip then says what is under the pointer on the
// chart as it is now, never the words of the chart before. The form carries the new words only
// where they changed; each window shows the row's words in a tooltip still shown.
struct TooltipAfterTypingCase {
    const char* name;
    TooltipPlace place;
    int column;
    ControlId entry;
    const char* typed;
    const char* expected;
};

// clang-format off
inline constexpr std::array kTooltipAfterTypingCases{
    // The whole chart in words names the person.
    TooltipAfterTypingCase{"left of the plot, another weight", TooltipPlace::LeftOfPlot, 0,
        ControlId::editWeight, "78",
        "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to 91.9 kg, "
        "obese from 91.9 kg; you: 78.0 kg, overweight."},
    // The columns follow the height: the pointer is over another height's column now.
    TooltipAfterTypingCase{"column 20, another height", TooltipPlace::Column, 20,
        ControlId::editHeight, "180",
        "At 180.0 cm: underweight below 59.9 kg, normal 59.9 to 81.0 kg, overweight 81.0 to 97.2 kg, obese from 97.2 kg."},
    // A column's limits do not depend on the weight: the same words.
    TooltipAfterTypingCase{"column 20, another weight", TooltipPlace::Column, 20,
        ControlId::editWeight, "71",
        "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to 91.9 kg, obese from 91.9 kg."},
};
// clang-format on

}  // namespace halvane::testing
