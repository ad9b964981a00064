#pragma once

#include <array>
#include <cstdint>

#include "CdcBmiForAge.h"
#include "ChartBandCases.h"

// A child's chart: its bands' edges at the person's column are the weights of the 5th, 85th and
// 95th percentile BMI of the CDC table's row for the age and sex, read from the table here. The
// colour the window shows a kilogram either side of each edge, on its own pixels; under 2 no band
// at all. The Qt and the Win32 window walk this one table.
namespace halvane::testing {

struct ChildBandCase {
    const char* name;
    bool male;
    const char* age;
    const char* weight;
    const char* height;  // the person's column
    int percentile;      // the edge: 5, 85 or 95; 0 for a weight of its own (`offsetKg` alone)
    double offsetKg;     // from the edge
    std::uint32_t rgb;   // 0xRRGGBB; 0 for none of the bands' colours
};

// clang-format off
inline constexpr std::array kChildBandCases{
    // The person stands at 40 kg, clear of every sample; the median (26.7 kg) too.
    //            name                                   male   age   weight  height pct offset rgb
    ChildBandCase{"boy of 8: under his P5, underweight", true,  "8",  "40",   "130", 5,  -1.0, kUnderweightBlue},
    ChildBandCase{"boy of 8: over his P5, healthy",      true,  "8",  "40",   "130", 5,   1.0, kNormalGreen},
    ChildBandCase{"boy of 8: under his P85, healthy",    true,  "8",  "40",   "130", 85, -1.0, kNormalGreen},
    ChildBandCase{"boy of 8: over his P85, overweight",  true,  "8",  "40",   "130", 85,  1.0, kOverweightSalmon},
    ChildBandCase{"boy of 8: under his P95, overweight", true,  "8",  "40",   "130", 95, -1.0, kOverweightSalmon},
    ChildBandCase{"boy of 8: over his P95, obesity",     true,  "8",  "40",   "130", 95,  1.0, kObeseRed},
    // The adults' limits at 130 cm are 31.3, 42.3 and 50.7 kg: a girl of 12's P85 is 36.7.
    ChildBandCase{"girl of 12: over her P85, overweight", false, "12", "40",  "130", 85,  1.0, kOverweightSalmon},
    ChildBandCase{"girl of 12: under her P85, healthy",  false, "12", "40",   "130", 85, -1.0, kNormalGreen},
    // Under 2: only the axes and the person.
    ChildBandCase{"a child of 1: no band at 8 kg",       true,  "1",  "10",   "75",  0,   8.0, 0},
    ChildBandCase{"a child of 1: no band at 12 kg",      true,  "1",  "10",   "75",  0,  12.0, 0},
    ChildBandCase{"a child of 1: no band at 16 kg",      true,  "1",  "10",   "75",  0,  16.0, 0},
};
// clang-format on

// The weight in kilograms at a percentile's BMI of the table's row for a whole-years age, at a
// height: the row at the middle of the month, read from the table.
[[nodiscard]] inline double TableEdgeKg(bool male, double years, int percentile, double heightCm) {
    const double rowMonths = years * 12 + 0.5;
    for (const BmiForAgeRow& row : CdcBmiForAgeRows()) {
        if (row.male != male || row.ageMonths != rowMonths) continue;
        const double bmi = percentile == 5 ? row.p5 : percentile == 85 ? row.p85 : row.p95;
        return bmi * heightCm * heightCm / 10000;
    }
    return 0;
}

// Where the row's sample lies, in kilograms.
[[nodiscard]] inline double SampleKg(const ChildBandCase& c, double years, double heightCm) {
    if (c.percentile == 0) return c.offsetKg;
    return TableEdgeKg(c.male, years, c.percentile, heightCm) + c.offsetKg;
}

// Whether a shown colour is one of the bands'.
[[nodiscard]] inline bool IsBandColour(std::uint32_t rgb) {
    return rgb == kUnderweightBlue || rgb == kNormalGreen || rgb == kOverweightSalmon ||
           rgb == kObeseRed;
}

}  // namespace halvane::testing
