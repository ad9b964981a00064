#pragma once

#include <array>

#include "FormDesign.h"

// The family background, the waist and the healthy weight. From the opening window: the
// background clicked, the weight, the height and the waist typed, then the units switched
// `switches` times. The fake view, the Qt window and the Win32 window walk this one table.
namespace halvane::testing {

struct AdultCase {
    const char* name;
    ControlId background;  // radioNotGiven is the opening choice: clicking it changes nothing
    const char* weight;
    const char* height;
    const char* waist;  // typed key by key; "" leaves the optional entry empty
    int switches;       // 1 to lbs/feet/inches, 2 there and back to kg/cm
    const char* youAre;
    const char* healthyWeight;  // lblHealthyWeight
    const char* waistToHeight;  // lblWaistToHeight; "" shows nothing
    const char* note;           // lblWaistNote
    const char* heightShown;    // editHeight after the switches
    const char* waistShown;     // editWaist after the switches
    const char* waistUnit;      // lblWaist
};

inline constexpr ControlId kNotGiven = ControlId::radioNotGiven;
inline constexpr ControlId kLower = ControlId::radioLowerThresholds;
inline constexpr ControlId kOther = ControlId::radioOtherBackground;

// clang-format off
inline constexpr std::array kAdultCases{
    //        name                                          background weight   height waist  switches youAre                  healthyWeight                         waistToHeight                                            note                                                   height   waist    unit
    // 73.5 kg at 175 cm is a BMI of 24.0; 27.5 kg at 100 cm one of 27.5. The lower thresholds are
    // NICE's: overweight from 23, obese from 27.5.
    AdultCase{"BMI 24.0, not given: normal",                  kNotGiven, "73.5",  "175", "",    0, "You are: Normal",      "Healthy weight: 56.7 to 76.6 kg",    "",                                                      "",                                                    "175",   "", "cm"    },
    AdultCase{"BMI 24.0, lower thresholds: overweight",       kLower,    "73.5",  "175", "",    0, "You are: Overweight",  "Healthy weight: 56.7 to 70.4 kg",    "",                                                      "",                                                    "175",   "", "cm"    },
    AdultCase{"BMI 24.0, other: normal",                      kOther,    "73.5",  "175", "",    0, "You are: Normal",      "Healthy weight: 56.7 to 76.6 kg",    "",                                                      "",                                                    "175",   "", "cm"    },
    AdultCase{"BMI 27.5, lower thresholds: obese",            kLower,    "27.5",  "100", "",    0, "You are: Obese",       "Healthy weight: 18.5 to 23.0 kg",    "",                                                      "",                                                    "100",   "", "cm"    },
    AdultCase{"BMI 27.5, not given: overweight",              kNotGiven, "27.5",  "100", "",    0, "You are: Overweight",  "Healthy weight: 18.5 to 25.0 kg",    "",                                                      "",                                                    "100",   "", "cm"    },
    AdultCase{"lower thresholds in lbs/feet/inches",          kLower,    "73.5",  "175", "",    1, "You are: Overweight",  "Healthy weight: 124.9 to 155.3 lbs", "",                                                      "",                                                    "5",     "", "inches"},
    AdultCase{"waist 80 at 175 cm",                           kNotGiven, "70",    "175", "80",  0, "You are: Normal",      "Healthy weight: 56.7 to 76.6 kg",    "Waist-to-height ratio: 0.46, no increased health risk", "",                                                    "175",   "80", "cm"    },
    AdultCase{"waist 90",                                     kNotGiven, "70",    "175", "90",  0, "You are: Normal",      "Healthy weight: 56.7 to 76.6 kg",    "Waist-to-height ratio: 0.51, increased health risk",    "",                                                    "175",   "90", "cm"    },
    AdultCase{"waist 105",                                    kNotGiven, "70",    "175", "105", 0, "You are: Normal",      "Healthy weight: 56.7 to 76.6 kg",    "Waist-to-height ratio: 0.60, high health risk",         "",                                                    "175",   "105", "cm"    },
    // The guidance names no band below 0.4.
    AdultCase{"waist 60: a ratio without a band",             kNotGiven, "70",    "175", "60",  0, "You are: Normal",      "Healthy weight: 56.7 to 76.6 kg",    "Waist-to-height ratio: 0.34",                           "",                                                    "175",   "60", "cm"    },
    // 107.2 kg at 175 cm is a BMI of 35.0.
    AdultCase{"a BMI of 35: the ratio with the note",         kNotGiven, "107.2", "175", "105", 0, "You are: Obese",       "Healthy weight: 56.7 to 76.6 kg",    "Waist-to-height ratio: 0.60, high health risk",         "Health guidance uses this ratio for a BMI below 35.", "175",   "105", "cm"    },
    AdultCase{"letters in the waist: no ratio",               kNotGiven, "70",    "175", "abc", 0, "You are: Normal",      "Healthy weight: 56.7 to 76.6 kg",    "",                                                      "",                                                    "175",   "abc", "cm"    },
    // The waist takes five typed characters, as the weight does.
    AdultCase{"typing stops at five",                         kNotGiven, "70",    "175", "105.55", 0, "You are: Normal",   "Healthy weight: 56.7 to 76.6 kg",    "Waist-to-height ratio: 0.60, high health risk",         "",                                                    "175",   "105.5", "cm"  },
    // The waist is converted as the height is: inches with one decimal, and back to centimetres
    // with one decimal.
    AdultCase{"waist 80 to lbs/feet/inches",                  kNotGiven, "70",    "175", "80",  1, "You are: Normal",      "Healthy weight: 124.9 to 168.8 lbs", "Waist-to-height ratio: 0.46, no increased health risk", "",                                                    "5",     "31.5", "inches"},
    AdultCase{"waist 80 there and back",                      kNotGiven, "70",    "175", "80",  2, "You are: Normal",      "Healthy weight: 56.7 to 76.6 kg",    "Waist-to-height ratio: 0.46, no increased health risk", "",                                                    "175.0", "80.0", "cm"    },
    AdultCase{"an empty waist stays empty there and back",    kNotGiven, "70",    "175", "",    2, "You are: Normal",      "Healthy weight: 56.7 to 76.6 kg",    "",                                                      "",                                                    "175.0", "", "cm"    },
    // A height that gives no BMI has no weights that give a healthy one: the line stays empty,
    // with any background.
    AdultCase{"height 0: no healthy weights",                 kNotGiven, "70",    "0",   "",    0, "You are: Underweight", "",                                   "",                                                      "",                                                    "0",     "", "cm"    },
    AdultCase{"a negative height: no healthy weights",        kLower,    "70",    "-175", "",   0, "You are: Underweight", "",                                   "",                                                      "",                                                    "-175",  "", "cm"    },
};
// clang-format on

}  // namespace halvane::testing
