#pragma once

#include <string>
#include <string_view>

namespace halvane {

// Formats a value with one of the patterns "0", "0.0" or "0.00": the value is first written with
// 18 significant digits, then rounded half away from zero at the first digit the pattern drops.
// No thousands separators; the decimal separator is the user's.
//   ("0.0", 0.25, '.')  -> "0.3"       ("0.0", -0.25, '.')     -> "-0.3"
//   ("0.0", -0.04, '.') -> "0.0"       ("0.00", 154.323, '.')  -> "154.32"
//   ("0", 5.5, '.')     -> "6"         ("0.0", 22.9, ',')      -> "22,9"
//   ("0.0", 1e19, '.')  -> "1E19"      ("0.0", inf, '.')       -> "INF"
//   ("0.0", nan, '.')   -> "NAN"
// A value with more than 18 digits before the point falls back to 15 significant digits in
// scientific notation: 1.23456789012346E18. A pattern other than the three reads as "0.0".
[[nodiscard]] std::string FormatFloat(std::string_view pattern, double value,
                                      char decimalSeparator);

}  // namespace halvane
