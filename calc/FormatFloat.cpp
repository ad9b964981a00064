#include "FormatFloat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace halvane {
namespace {

// Enough significant digits to hold any double's exact decimal expansion.
constexpr int kExactDigits = 800;
// What is written first: enough for most values to settle their first 19 digits at a tenth of the
// cost of the whole expansion.
constexpr int kQuickDigits = 40;
constexpr int kSignificantDigits = 18;
constexpr int kGeneralDigits = 15;

// The decimal form of a finite non-zero magnitude: digits d0 d1 d2 ... meaning d0.d1d2... x
// 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The magnitude correctly rounded to `count` significant digits.
Decimal Scientific(double magnitude, int count) {
    char buffer[kExactDigits + 16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, count - 1);
    Decimal decimal;
    decimal.digits.reserve(count);
    const char* p = buffer;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p != '.') decimal.digits.push_back(*p);
    }
    std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, decimal.exponent);
    return decimal;
}

// The number of significant digits in the exact decimal expansion, from the decimal exponent of
// the first digit: each binary place after the point adds one decimal place.
//   0.25 (two binary places, first digit at 10^-1) -> 2      70.4645690918 as a float -> 19
int ExactDigitCount(double magnitude, int firstExponent) {
    int exponent = 0;
    const auto mantissa =
        static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &exponent), 53));
    const int lowestBit = exponent - 53 + std::countr_zero(mantissa);
    return firstExponent + 1 + (lowestBit < 0 ? -lowestBit : 0);
}

// The leading digits of the exact expansion, at least the first 19 of them exact (truncated, never
// rounded), which is all the rounding below looks at.
Decimal LeadingDigits(double magnitude) {
    Decimal decimal = Scientific(magnitude, kQuickDigits);
    // Short expansions, which every float has, come out whole.
    if (ExactDigitCount(magnitude, decimal.exponent) <= kQuickDigits) return decimal;
    // Rounding at the 40th digit reaches the first 19 only through a carry over a run of nines,
    // which leaves zeros from the 20th digit on; then only the whole expansion tells.
    if (decimal.digits.find_first_not_of('0', kSignificantDigits + 1) != std::string::npos) {
        return decimal;
    }
    return Scientific(magnitude, kExactDigits);
}

// Keeps the first `keep` digits and rounds half up at the first dropped digit. A carry out of the
// first digit raises the exponent: 9.96 kept to two digits is 1.0 x 10^1.
void RoundHalfUp(Decimal& decimal, int keep) {
    if (keep < 0) {
        decimal.digits = "0";
        return;
    }
    const bool up = keep < static_cast<int>(decimal.digits.size()) && decimal.digits[keep] >= '5';
    // Keeping more digits than there are pads with zeros: 1e17 shown with two decimals.
    decimal.digits.resize(keep, '0');
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && decimal.digits[i] == '9') decimal.digits[i--] = '0';
    if (i >= 0) {
        ++decimal.digits[i];
    } else {
        decimal.digits.insert(decimal.digits.begin(), '1');
        decimal.digits.pop_back();
        ++decimal.exponent;
        if (keep == 0) decimal.digits = "1";
    }
}

// 15 significant digits, trailing zeros dropped, exponent without sign or
// padding: 1.23456789012346E18.
std::string General(bool negative, Decimal decimal, char separator) {
    RoundHalfUp(decimal, kGeneralDigits);
    std::string digits = decimal.digits;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) {
        text += separator;
        text.append(digits, 1);
    }
    return text + "E" + std::to_string(decimal.exponent);
}

int DecimalsOf(std::string_view pattern) {
    if (pattern == "0") return 0;
    if (pattern == "0.00") return 2;
    return 1;
}

}  // namespace

std::string FormatFloat(std::string_view pattern, double value, char decimalSeparator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const int decimals = DecimalsOf(pattern);
    const bool negative = std::signbit(value);
    std::string units;  // the rounded magnitude times 10^decimals, as decimal digits
    if (value != 0) {
        Decimal decimal = LeadingDigits(std::fabs(value));
        RoundHalfUp(decimal, kSignificantDigits);
        if (decimal.exponent >= kSignificantDigits) {
            return General(negative, LeadingDigits(std::fabs(value)), decimalSeparator);
        }
        // Digits before the pattern's last place: exponent + 1 before the point, then the decimals.
        const int keep = decimal.exponent + 1 + decimals;
        if (keep >= 0) {
            const int before = decimal.exponent;
            RoundHalfUp(decimal, keep);
            if (keep == 0 && decimal.exponent > before) {
                units = "1";  // 0.06 shown with one decimal: the first dropped digit rounds up
            } else if (keep > 0) {
                units = decimal.digits;
                if (decimal.exponent > before) units.push_back('0');
            }
        }
        while (units.size() > 1 && units.front() == '0') units.erase(units.begin());
        if (units == "0") units.clear();
    }

    // A value that rounds to zero shows no minus sign: -0.04 is "0.0".
    std::string text = negative && !units.empty() ? "-" : "";
    if (units.size() < static_cast<std::size_t>(decimals) + 1) {
        units.insert(0, decimals + 1 - units.size(), '0');
    }
    text.append(units, 0, units.size() - decimals);
    if (decimals > 0) {
        text += decimalSeparator;
        text.append(units, units.size() - decimals);
    }
    return text;
}

}  // namespace halvane
