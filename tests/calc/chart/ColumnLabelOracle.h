#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "Units.h"

namespace halvane::testing {

// A chart column's two labels, worked out with integers rather than by the formatter: the height
// in the unit shown is the double nearest the column in centimetres times the chart's factor (the
// float nearest kInchesPerCentimetre, or 1), which is exactly m x 2^-shift; the tenths label rounds
// it half away from zero, the whole label truncates it toward zero, and neither writes "-0".
//   -20, metric, '.' -> {"-20.0", "-20"}    157, inches, '.' -> {"61.8", "61"}
//   -1, inches, ','  -> {"-0,4", "0"}       2147483520, inches -> {"845465933.6", "845465933"}
struct ColumnLabels {
    std::string tenths;
    std::string whole;
};

inline ColumnLabels ExpectedColumnLabels(long long column, bool metric, char separator) {
    const double factor = metric ? 1.0 : double{static_cast<float>(kInchesPerCentimetre)};
    const double height = static_cast<double>(column) * factor;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(height), &exponent);
    // |height| = m x 2^(exponent - 53); a column within an int keeps |height| below 2^53.
    const auto m = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    const int shift = 53 - exponent;
    const std::uint64_t half = shift > 0 ? std::uint64_t{1} << (shift - 1) : 0;
    const std::uint64_t tenths = (10 * m + half) >> shift;
    const std::uint64_t whole = m >> shift;
    const std::string sign = height < 0 ? "-" : "";
    return {(tenths != 0 ? sign : "") + std::to_string(tenths / 10) + separator +
                std::to_string(tenths % 10),
            (whole != 0 ? sign : "") + std::to_string(whole)};
}

}  // namespace halvane::testing
