#pragma once

#include <array>

#include "FormDesign.h"

// The age: a child's BMI read against the CDC's table for age and sex, none under 2, the adult
// answer from 20 and with no age. From the opening window: the background clicked, the sex and the
// units chosen, then the weight, the height (and inches), the age and the waist typed. The fake
// view, the Qt window and the Win32 window walk this one table; the core's walk also reads each
// child's row of the CDC table itself, as an oracle of the class and the percentile.
namespace halvane::testing {

struct ChildCase {
    const char* name;
    ControlId background;  // radioNotGiven is the opening choice: clicking it changes nothing
    bool male;
    bool metric;
    const char* weight;
    const char* height;
    const char* inches;  // read in lbs/feet/inches only
    const char* age;     // "" is an adult
    const char* waist;   // "" leaves the optional entry empty
    const char* youAre;  // lblYouAre
    const char* forAge;  // lblForAge: the percentile, or the share of the 95th
    const char* healthyWeight;
    const char* waistToHeight;
    const char* ageNote;
    // The class the CDC table's columns give (P5, P85, P95, 120% of P95), and the whole percentile
    // its LMS values give; "" and 0 for no child's class.
    const char* tableClass;
    int tablePercentile;
    // Then the units switched: 1 to lbs/feet/inches, 2 there and back; the age stays as typed.
    int switches = 0;
};

inline constexpr const char* kNoAgeNote = "";
inline constexpr const char* kAgeNote = "Under 20, the background does not change the class.";

// clang-format off
inline constexpr std::array kChildCases{
    //        name                                                background                        male   metric  weight  height inches age     waist  youAre                                  forAge                                                  healthyWeight                         waistToHeight                                        ageNote     table class       percentile
    // 28.2 kg at 130 cm is a BMI of 16.7: the adults' "Underweight", the 69th percentile of a boy of 8.
    ChildCase{"boy of 8, BMI 16.7: healthy weight",                 ControlId::radioNotGiven,        true,  true,  "28.2", "130", "0",  "8",     "",    "BMI-for-age: Healthy weight",          "69th percentile for age (CDC 2000 growth charts)",     "Healthy weight: 23.3 to 30.3 kg",    "",                                                  kNoAgeNote, "Healthy weight", 69},
    ChildCase{"girl of 12 at the 96th percentile: obesity",         ControlId::radioNotGiven,        false, true,  "58.6", "150", "0",  "12",    "",    "BMI-for-age: Obesity",                 "96th percentile for age (CDC 2000 growth charts)",     "Healthy weight: 33.4 to 48.9 kg",    "",                                                  kNoAgeNote, "Obesity",        96},
    // His P95 at 180.5 months is 26.84: 97 kg at 170 cm is 33.56, 125% of it.
    ChildCase{"boy of 15 at 125% of his P95: severe obesity",       ControlId::radioNotGiven,        true,  true,  "97",   "170", "0",  "15",    "",    "BMI-for-age: Severe obesity",          "125% of the 95th percentile (CDC 2000 growth charts)", "Healthy weight: 47.8 to 67.8 kg",    "",                                                  kNoAgeNote, "Severe obesity", 99},
    ChildCase{"girl of 10 in lbs/feet/inches: the 1st percentile",  ControlId::radioNotGiven,        false, false, "62.4", "4",   "10", "10",    "",    "BMI-for-age: Underweight",             "1st percentile for age (CDC 2000 growth charts)",      "Healthy weight: 67.2 to 95.6 lbs",   "",                                                  kNoAgeNote, "Underweight",    1},
    ChildCase{"a fraction of a year: 10.5",                         ControlId::radioNotGiven,        true,  true,  "40",   "140", "0",  "10.5",  "",    "BMI-for-age: Overweight",              "88th percentile for age (CDC 2000 growth charts)",     "Healthy weight: 28.2 to 38.8 kg",    "",                                                  kNoAgeNote, "Overweight",     88},
    ChildCase{"a child of 1: no class",                             ControlId::radioNotGiven,        true,  true,  "10",   "75",  "0",  "1",     "",    "BMI-for-age starts at 2 years.",       "",                                                     "",                                   "",                                                  kNoAgeNote, "",               0},
    ChildCase{"20 years: the adult answer",                         ControlId::radioNotGiven,        true,  true,  "70",   "175", "0",  "20",    "",    "You are: Normal",                      "",                                                     "Healthy weight: 56.7 to 76.6 kg",    "",                                                  kNoAgeNote, "",               0},
    ChildCase{"an empty age: today's answer",                       ControlId::radioNotGiven,        true,  true,  "70",   "175", "0",  "",      "",    "You are: Normal",                      "",                                                     "Healthy weight: 56.7 to 76.6 kg",    "",                                                  kNoAgeNote, "",               0},
    // An age is read as every entry is, from its first number; a text with none is no age.
    ChildCase{"an age of \".\": the adult answer",                  ControlId::radioNotGiven,        true,  true,  "70",   "175", "0",  ".",     "",    "You are: Normal",                      "",                                                     "Healthy weight: 56.7 to 76.6 kg",    "",                                                  kNoAgeNote, "",               0},
    ChildCase{"letters for an age: the adult answer",               ControlId::radioNotGiven,        true,  true,  "70",   "175", "0",  "abc",   "",    "You are: Normal",                      "",                                                     "Healthy weight: 56.7 to 76.6 kg",    "",                                                  kNoAgeNote, "",               0},
    ChildCase{"a space before the age: a boy of 8",                 ControlId::radioNotGiven,        true,  true,  "28.2", "130", "0",  " 8",    "",    "BMI-for-age: Healthy weight",          "69th percentile for age (CDC 2000 growth charts)",     "Healthy weight: 23.3 to 30.3 kg",    "",                                                  kNoAgeNote, "Healthy weight", 69},
    // The CDC's charts have no thresholds by background: the class stays, and the window says so.
    ChildCase{"a background under 20 changes nothing",              ControlId::radioLowerThresholds, true,  true,  "28.2", "130", "0",  "8",     "",    "BMI-for-age: Healthy weight",          "69th percentile for age (CDC 2000 growth charts)",     "Healthy weight: 23.3 to 30.3 kg",    "",                                                  kAgeNote,   "Healthy weight", 69},
    ChildCase{"under 2 the background is said to change nothing",  ControlId::radioOtherBackground, true,  true,  "10",   "75",  "0",  "1",     "",    "BMI-for-age starts at 2 years.",       "",                                                     "",                                   "",                                                  kAgeNote,   "",               0},
    ChildCase{"from 20 the background's thresholds",                ControlId::radioLowerThresholds, true,  true,  "73.5", "175", "0",  "20",    "",    "You are: Overweight",                  "",                                                     "Healthy weight: 56.7 to 70.4 kg",    "",                                                  kNoAgeNote, "",               0},
    // A child's one boundary: 0.50 is increased risk, and below it no band.
    ChildCase{"a child's waist at 0.50",                            ControlId::radioNotGiven,        true,  true,  "40",   "140", "0",  "10.5",  "70",  "BMI-for-age: Overweight",              "88th percentile for age (CDC 2000 growth charts)",     "Healthy weight: 28.2 to 38.8 kg",    "Waist-to-height ratio: 0.50, increased health risk", kNoAgeNote, "Overweight",     88},
    ChildCase{"a child's waist at 0.49",                            ControlId::radioNotGiven,        true,  true,  "40",   "140", "0",  "10.5",  "69",  "BMI-for-age: Overweight",              "88th percentile for age (CDC 2000 growth charts)",     "Healthy weight: 28.2 to 38.8 kg",    "Waist-to-height ratio: 0.49",                       kNoAgeNote, "Overweight",     88},
    ChildCase{"the unit switch leaves the age as typed",            ControlId::radioNotGiven,        true,  true,  "28.2", "130", "0",  "8",     "",    "BMI-for-age: Healthy weight",          "69th percentile for age (CDC 2000 growth charts)",     "Healthy weight: 51.4 to 66.9 lbs",   "",                                                  kNoAgeNote, "Healthy weight", 69, 1},
    // An age with a comma, read as every entry is.
    ChildCase{"there and back, 10,5 years",                         ControlId::radioNotGiven,        true,  true,  "28.2", "130", "0",  "10,5",  "",    "BMI-for-age: Healthy weight",          "46th percentile for age (CDC 2000 growth charts)",     "Healthy weight: 24.3 to 33.4 kg",    "",                                                  kNoAgeNote, "Healthy weight", 46, 2},
    ChildCase{"under 5 no ratio",                                   ControlId::radioNotGiven,        false, true,  "16",   "100", "0",  "4",     "50",  "BMI-for-age: Healthy weight",          "70th percentile for age (CDC 2000 growth charts)",     "Healthy weight: 13.7 to 16.8 kg",    "",                                                  kNoAgeNote, "Healthy weight", 70},
};
// clang-format on

}  // namespace halvane::testing
