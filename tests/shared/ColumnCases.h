#pragma once

#include <array>

#include "FormDesign.h"

// The column beside the design's window as the user's entries fill it: each of its lines as tall
// as its text needs at the column's width, in the window's font, and no taller than the longest
// text it can show; none while it shows nothing, and then the lines below it come up, but a line
// above an entry or a choice (the healthy weight, empty under 2) keeps its room. No entry or
// choice of the window moves from where it was with nothing typed, so none moves under the
// user's pointer. No two of the column's controls overlap, and every one ends above the column's
// lower edge. The form's own
// test (tests/main, with a measure that wraps at fixed letter widths), the Qt window and the Win32
// window walk this table.
namespace halvane::testing {

// The column's lines, top to bottom.
inline constexpr std::array kColumnLines{ControlId::lblHealthyWeight, ControlId::lblWaistToHeight,
                                         ControlId::lblWaistNote, ControlId::lblForAge,
                                         ControlId::lblAgeNote};

struct ColumnCase {
    const char* name;
    const char* weight;  // kg, at the default 175 cm
    const char* waist;   // cm; "" for none
    const char* age;     // years; "" for an adult
    bool lowerThresholds;
    // Whether each of kColumnLines shows a text.
    std::array<bool, kColumnLines.size()> shown;
};

// clang-format off
inline constexpr std::array kColumnCases{
    //         name                                       weight waist  age   lower   healthy ratio  note   for age age note
    ColumnCase{"as opened",                               "70",  "",    "",   false, {true,   false, false, false,  false}},
    ColumnCase{"a waist",                                 "70",  "80",  "",   false, {true,   true,  false, false,  false}},
    // A BMI of 35.9: the guidance uses the ratio below 35, and the note says so.
    ColumnCase{"a waist at a BMI of 35 or more",          "110", "105", "",   false, {true,   true,  true,  false,  false}},
    ColumnCase{"a child with a background chosen",        "40",  "70",  "12", true,  {true,   true,  false, true,   true}},
    ColumnCase{"a child, no waist",                       "40",  "",    "12", false, {true,   false, false, true,   false}},
    // No healthy weight under 2, and no line at all.
    ColumnCase{"a child under 2",                         "10",  "",    "1",  false, {false,  false, false, false,  false}},
};
// clang-format on

}  // namespace halvane::testing
