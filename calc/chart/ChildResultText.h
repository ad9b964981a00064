#pragma once

#include <string>

#include "ClassLimits.h"
#include "Recalculation.h"

namespace halvane {

// A child's results in words, in the current language, each a whole sentence or phrase with its
// numbers as the window shows them. The reference is the CDC's, and the window names it.

// A whole number as the language writes its ordinal, for a percentile.
//   English: 1 -> "1st"   2 -> "2nd"   3 -> "3rd"   4 -> "4th"   11 -> "11th"   12 -> "12th"
//            21 -> "21st"   62 -> "62nd"   93 -> "93rd"   99 -> "99th"
//   under "de": 62 -> "62.";   under "fr": 1 -> "1er", 62 -> "62e"
[[nodiscard]] std::string OrdinalOf(int number);

// What lblYouAre says beside a child's BMI; "" for an adult.
//   healthy weight -> "BMI-for-age: Healthy weight";   severe -> "BMI-for-age: Severe obesity"
//   under 2        -> "BMI-for-age starts at 2 years."
[[nodiscard]] std::string ForAgeClassText(const CalculatorResults& results);

// The line under the child's rows: the percentile, or for severe obesity the share of the 95th
// percentile, with the reference; "" for an adult and under 2.
//   62nd, healthy weight -> "62nd percentile for age (CDC 2000 growth charts)"
//   severe, 121%         -> "121% of the 95th percentile (CDC 2000 growth charts)"
[[nodiscard]] std::string ForAgePercentileText(const CalculatorResults& results);

// What is said when a family background is chosen under 20, where it changes nothing; "" from 20
// on, and with "Not given".
[[nodiscard]] std::string ForAgeBackgroundNote(const CalculatorResults& results,
                                               FamilyBackground background);

// The age as typed, for the copied result; "" for an adult.
//   "8" -> "Age in years: 8";   "10,5" -> "Age in years: 10,5"
[[nodiscard]] std::string ForAgeAgeText(const CalculatorInput& input,
                                        const CalculatorResults& results);

// The class as a word within a sentence, for the copied result's first line and the chart in
// words' end; an adult's is WeightClassWord's.
//   healthy weight -> "healthy weight for age";   under 2 -> "no class under 2 years"
[[nodiscard]] std::string ResultClassWord(const CalculatorResults& results);

}  // namespace halvane
