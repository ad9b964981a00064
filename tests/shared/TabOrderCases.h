#pragma once

#include <array>
#include <optional>

#include "FormDesign.h"

// The stops Tab visits from the weight entry, one full round back to it, for each state of the
// choices: the hidden inches entry and Calculate button are skipped, a group of radio buttons is
// one stop (its checked button), the link ends its box's turn, the column beside the box (the
// background, the waist, the age) follows it, and the chart comes last. The fake view (the design's focus order and tab
// stops), the Qt window and the Win32 window walk this one table.
namespace halvane::testing {

inline constexpr std::size_t kMaxTabStops = 13;

struct TabOrderCase {
    const char* name;
    bool metric;
    bool male;
    // From editWeight on, until the round comes back to it; the first empty place ends the list.
    std::array<std::optional<ControlId>, kMaxTabStops> stops;
};

// clang-format off
inline constexpr std::array kTabOrderCases{
    TabOrderCase{"as opened, kg/cm and male", true, true,
                 {ControlId::editHeight, ControlId::radioMale, ControlId::radioKgCm,
                  ControlId::editBMI, ControlId::editIdealWeight, ControlId::lblLink,
                  ControlId::radioNotGiven, ControlId::editWaist, ControlId::editAge,
                  ControlId::chartBMI, ControlId::editWeight}},
    // The inches entry, once shown, comes right after the height; each pair is entered on its
    // checked button.
    TabOrderCase{"lbs/feet/inches and female", false, false,
                 {ControlId::editHeight, ControlId::editInches, ControlId::radioFemale,
                  ControlId::radioFeetInches, ControlId::editBMI, ControlId::editIdealWeight,
                  ControlId::lblLink, ControlId::radioNotGiven, ControlId::editWaist,
                  ControlId::editAge, ControlId::chartBMI, ControlId::editWeight}},
};
// clang-format on

}  // namespace halvane::testing
