#pragma once

#include <span>

namespace halvane {

// One row of the CDC's BMI-for-age table: one sex at one age, the LMS parameters and the smoothed
// percentiles as BMI (kg/m2). Doubles, so the table keeps the published file's digits; what the
// core computes from it is passed on as floats, as every other quantity.
struct BmiForAgeRow {
    bool male;
    double ageMonths;  // 24, 24.5, 25.5, ..., 239.5, 240, 240.5
    double l;          // Box-Cox power
    double m;          // median BMI
    double s;          // generalised coefficient of variation
    double p3;
    double p5;
    double p10;
    double p25;
    double p50;
    double p75;
    double p85;
    double p90;
    double p95;
    double p97;
};

// The whole table as the file lists it: the males' 219 rows, then the females', each by age.
// Source: CDC 2000 growth charts for the United States, BMI-for-age, 2 to 20 years (National
// Center for Health Statistics), a work of the US government in the public domain. The table is
// data/cdc/cdc-bmi-for-age-2000.csv, written into the program by the build
// (cmake/EmbedCdcBmiForAge.cmake); nothing is read at run time.
[[nodiscard]] std::span<const BmiForAgeRow> CdcBmiForAgeRows();

// The table's name as the window gives it, the reference a child's answer names; not translated,
// as a title is not.
inline constexpr const char* kCdcReference = "CDC 2000 growth charts";

}  // namespace halvane
