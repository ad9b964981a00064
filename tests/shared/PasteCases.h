#pragma once

#include <array>

// Text pasted into the weight entry: its first line only, as a single-line edit control takes it,
// then the entry's typing limit of five characters: what fits goes in, and the results follow.
// The rule's own test (tests/main) walks this table as each window hands it the paste; the Qt
// window and the Win32 window walk it through their real clipboards.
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
    // A number copied with its line's end, or a column of them: the first line alone.
    PasteCase{"two lines, the first",            "70",    true,     "72\n99",    "72",    "23.5"},
    PasteCase{"Windows' line break, the first",  "70",    true,     "72\r\n99",  "72",    "23.5"},
    PasteCase{"a line break at its end",         "70",    true,     "72\r\n",    "72",    "23.5"},
    PasteCase{"after 7, the first line",         "7",     false,    "2\n99",     "72",    "23.5"},
    PasteCase{"the first line, then the limit",  "",      true,     "123456\n7", "12345", "4031.0"},
    // An empty first line takes the selection away and puts nothing in.
    PasteCase{"an empty first line",             "70",    true,     "\n99",      "",      "0.0"},
};
// clang-format on

}  // namespace halvane::testing
