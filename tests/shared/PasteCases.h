#pragma once

#include <array>

// Text pasted into the weight entry goes through the entry's typing limit of five characters:
// what fits goes in, and the results follow. Pasting is the toolkit's own (the clipboard, the
// selection, the edit control's limit), which the fake view does not have: the Qt window and the
// Win32 window walk this table, each through its real clipboard.
namespace halvane::testing {

struct PasteCase {
    const char* name;
    const char* start;  // set as the program sets it, before the paste
    bool selectAll;     // else the cursor at the end
    const char* pasted;
    const char* weight;  // the entry afterwards
    const char* bmi;     // at the default 175 cm
};

// clang-format off
inline constexpr std::array kPasteCases{
    //        name                               start    selectAll pasted       weight   bmi
    PasteCase{"over everything, the first five", "70",    true,     "123456789", "12345", "4031.0"},
    PasteCase{"after 70, what fits",             "70",    false,    "1234",      "70123", "22897.3"},
    PasteCase{"within the limit, all of it",     "70",    true,     "80",        "80",    "26.1"},
    PasteCase{"into a full entry, nothing",      "70000", false,    "9",         "70000", "22857.1"},
};
// clang-format on

}  // namespace halvane::testing
