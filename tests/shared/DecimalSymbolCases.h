#pragma once

#include <array>

// A user's decimal symbol that is neither a comma nor a full stop, set in the regional settings:
// the window writes with it where it can and reads back whatever it writes. 70 kg (or the typed
// weight) and 175 cm are switched to lbs/feet/inches and back. The fake view, the Qt window and
// the Win32 window walk this one table.
namespace halvane::testing {

struct DecimalSymbolCase {
    const char* name;
    const char16_t* localeSymbol;  // UTF-16, as the regional settings and Qt hold it
    const char* weight;            // typed into the weight entry, UTF-8
    const char* bmi;               // after typing, in kg/cm
    const char* pounds;            // the weight entry after the switch to lbs/feet/inches
    const char* inches;            // the inches entry after it (the feet are 5)
    const char* imperialBmi;
    const char* kilograms;    // the weight entry after the switch back to kg/cm
    const char* centimetres;  // the height entry after it
    const char* bmiBack;
};

// clang-format off
inline constexpr std::array kDecimalSymbolCases{
    //                name                                 symbol       weight         bmi     pounds    inches imperial kilograms centimetres back
    DecimalSymbolCase{"semicolon",                         u";",         "70",          "22;9", "154;32", "8;9", "22;9",  "70;00",  "175;0",    "22;9"},
    DecimalSymbolCase{"slash",                             u"/",         "70",          "22/9", "154/32", "8/9", "22/9",  "70/00",  "175/0",    "22/9"},
    DecimalSymbolCase{"semicolon typed",                   u";",         "70;5",        "23;0", "155;43", "8;9", "23;0",  "70;50",  "175;0",    "23;0"},
    // A letter would read as an exponent: the window writes a full stop.
    DecimalSymbolCase{"the letter e is not written",       u"e",         "70",          "22.9", "154.32", "8.9", "22.9",  "70.00",  "175.0",    "22.9"},
    // The Arabic symbol (U+066B) is not ASCII: the window writes a full stop and reads the user's.
    DecimalSymbolCase{"Arabic symbol typed",               u"\u066B",    "70\u066B5",    "23.0", "155.43", "8.9", "23.0",  "70.50",  "175.0",    "23.0"},
};
// clang-format on

}  // namespace halvane::testing
