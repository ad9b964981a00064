#pragma once

#include <array>

#include "FormDesign.h"

// A number the program writes into an entry is read from its first digit, however long it is: the
// entry shows the text from its start, with the caret at the start and nothing selected, as the
// system's edit control leaves an entry after WM_SETTEXT. Each row types one entry in the units it
// names (70 kg, 175 cm, male before), switches units as often as it says and watches one entry,
// whose text must be wider than the entry at 96 and 144 dpi in both windows, or the row would show
// nothing. The core checks the text it writes; the Qt and Win32 windows also check what the entry
// shows first.
namespace halvane::testing {

struct LongNumberCase {
    const char* name;
    bool metric;  // typed in kg/cm; otherwise switched to lbs/feet/inches first
    ControlId typedInto;
    const char* typed;
    int switches;  // "sw": after typing, 0 none, 1 to the other units, 2 there and back
    ControlId watched;
    const char* shown;  // the watched entry's text at the end
};

// clang-format off
inline constexpr std::array kLongNumberCases{
    //             name                                            metric typedInto              typed      sw watched                     shown
    LongNumberCase{"99999 kg in pounds",                           true,  ControlId::editWeight, "99999",   1, ControlId::editWeight,      "220460.06"},
    // With the 8.9 inches the switch to feet left.
    LongNumberCase{"99999 feet in centimetres",                    false, ControlId::editHeight, "99999",   1, ControlId::editHeight,      "3047992.3"},
    LongNumberCase{"9999999 cm there and back",                    true,  ControlId::editHeight, "9999999", 2, ControlId::editHeight,      "9999999.0"},
    // The result fields are written on every keystroke, and again at a switch.
    LongNumberCase{"the ideal weight of 9999999 cm",               true,  ControlId::editHeight, "9999999", 0, ControlId::editIdealWeight, "9055029.0"},
    LongNumberCase{"the ideal weight of 99999 feet in kilograms",  false, ControlId::editHeight, "99999",   1, ControlId::editIdealWeight, "2759905.0"},
};
// clang-format on

// A number the user types as long as an entry takes shows whole as it is typed: the entry shows
// its first character, with the caret after its last, at 96 and 144 dpi in both windows, so no
// digit scrolls out of view. The core checks that the entry keeps the whole text and that the
// program writes none over it, which would move the caret.
struct TypedNumberCase {
    const char* name;
    ControlId entry;
    const char* typed;
};

// clang-format off
inline constexpr std::array kTypedNumberCases{
    //              name                   entry                 typed
    TypedNumberCase{"an age of 19.99",     ControlId::editAge,   "19.99"},
    TypedNumberCase{"a waist of 888.8 cm", ControlId::editWaist, "888.8"},
};
// clang-format on

}  // namespace halvane::testing
