#pragma once

#include <array>

// Entries typed into a window and the texts it must show. Both windows walk this one table, so the
// Qt and the Win32 window are held to the same texts. A weight longer than five characters cannot
// be typed (the entry limits typing): a test sets it as the program does when it switches units.
namespace halvane::testing {

struct WindowCase {
    const char* name;
    const char* weight;
    const char* height;
    const char* inches;  // typed only in lbs/feet/inches
    bool metric;
    bool male;
    const char* bmi;
    const char* idealWeight;
    const char* youAre;
};

// clang-format off
inline constexpr std::array kWindowCases{
    //         name                                weight    height  inches metric male   bmi     ideal    youAre
    WindowCase{"defaults",                         "70",     "175",  "0",   true,  true,  "22.9", "70.5",  "You are: Normal"},
    WindowCase{"female changes the ideal weight",  "70",     "175",  "0",   true,  false, "22.9", "64.1",  "You are: Normal"},
    WindowCase{"one more kilo crosses into 25",    "78",     "175",  "0",   true,  true,  "25.5", "70.5",  "You are: Overweight"},
    WindowCase{"exactly 25 is overweight",         "25",     "100",  "0",   true,  true,  "25.0", "2.6",   "You are: Overweight"},
    WindowCase{"exactly 18.5 is normal",           "18.5",   "100",  "0",   true,  false, "18.5", "13.9",  "You are: Normal"},
    WindowCase{"height 0, man",                    "70",     "0",    "0",   true,  true,  "0.0",  "-88.0", "You are: Underweight"},
    WindowCase{"empty height, woman",              "70",     "",     "0",   true,  false, "0.0",  "-53.0", "You are: Underweight"},
    WindowCase{"empty weight",                     "",       "175",  "0",   true,  true,  "0.0",  "70.5",  "You are: Underweight"},
    WindowCase{"letters read as 0",                "70",     "abc",  "0",   true,  true,  "0.0",  "-88.0", "You are: Underweight"},
    WindowCase{"comma decimal separator typed",    "70,5",   "175",  "0",   true,  true,  "23.0", "70.5",  "You are: Normal"},
    WindowCase{"full stop typed",                  "70.5",   "175",  "0",   true,  true,  "23.0", "70.5",  "You are: Normal"},
    WindowCase{"overflowing weight",               "1e99",   "175",  "0",   true,  true,  "INF",  "70.5",  "You are: Obese"},
    WindowCase{"imperial, man",                    "154.32", "5",    "8.9", false, true,  "22.9", "155.4", "You are: Normal"},
    WindowCase{"imperial, woman",                  "154.32", "5",    "8.9", false, false, "22.9", "141.4", "You are: Normal"},
};
// clang-format on

}  // namespace halvane::testing
