#include "FormatFloat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace halvane {
namespace {

// Enough significant digits to hold any double's exact decimal expansion.
constexpr int kExactDigits = 800;
// What is written first: enough for most values to settle their first 19 digits at a tenth of the
// cost of the whole expansion.
constexpr int kQuickDigits = 40;
constexpr int kSignificantDigits = 18;
constexpr int kGeneralDigits = 15;

// The digits the rounding below reads: it looks at the 19th digit at most and keeps at most 20
// (17 before the point and two decimals, then a carry's new digit).
constexpr int kKeptDigits = 24;

// The leading digits of a finite non-zero magnitude's decimal form: d0 d1 d2 ... meaning
// d0.d1d2... x 10^exponent. They live in the value itself, so a number costs no allocation.
struct Decimal {
    std::array<char, kKeptDigits> digits{};
    int size = 0;
    int exponent = 0;

    [[nodiscard]] std::string_view View() const {
        return {digits.data(), static_cast<std::size_t>(size)};
    }
};

// The magnitude correctly rounded to Count significant digits, of which the first kKeptDigits are
// kept. `zerosAfter` tells whether every digit past the 19th is a zero.
template <int Count>
Decimal Scientific(double magnitude, bool& zerosAfter) {
    char buffer[Count + 16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, Count - 1);
    // "d.ddde+xx", or "de+xx" for one digit: the first digit moves onto the point, so that the
    // digits are one run, copied at once.
    const char* e = std::find(buffer, result.ptr, 'e');
    const char* first = buffer;
    if (e - buffer > 1) {
        buffer[1] = buffer[0];
        first = buffer + 1;
    }
    const std::string_view digits(first, static_cast<std::size_t>(e - first));
    zerosAfter = digits.find_first_not_of('0', kSignificantDigits + 1) == std::string_view::npos;
    Decimal decimal;
    decimal.size = static_cast<int>(std::min<std::size_t>(digits.size(), kKeptDigits));
    std::copy_n(first, decimal.size, decimal.digits.begin());
    std::from_chars(e + (e[1] == '+' ? 2 : 1), result.ptr, decimal.exponent);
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
    bool zerosAfter = false;
    const Decimal decimal = Scientific<kQuickDigits>(magnitude, zerosAfter);
    // Short expansions, which every float has, come out whole.
    if (ExactDigitCount(magnitude, decimal.exponent) <= kQuickDigits) return decimal;
    // Rounding at the 40th digit reaches the first 19 only through a carry over a run of nines,
    // which leaves zeros from the 20th digit on; then only the whole expansion tells.
    if (!zerosAfter) return decimal;
    return Scientific<kExactDigits>(magnitude, zerosAfter);
}

// Keeps the first `keep` digits and rounds half up at the first dropped digit. A carry out of the
// first digit raises the exponent: 9.96 kept to two digits is 1.0 x 10^1.
void RoundHalfUp(Decimal& decimal, int keep) {
    if (keep < 0) {
        decimal.digits[0] = '0';
        decimal.size = 1;
        return;
    }
    const bool up = keep < decimal.size && decimal.digits[keep] >= '5';
    // Keeping more digits than there are pads with zeros: 1e17 shown with two decimals.
    std::fill(decimal.digits.begin() + std::min(decimal.size, keep), decimal.digits.begin() + keep,
              '0');
    decimal.size = keep;
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && decimal.digits[i] == '9') decimal.digits[i--] = '0';
    if (i >= 0) {
        ++decimal.digits[i];
    } else {
        // Every kept digit was a nine: 1 and zeros, one place higher.
        decimal.digits[0] = '1';
        decimal.size = std::max(keep, 1);
        ++decimal.exponent;
    }
}

// 15 significant digits, trailing zeros dropped, exponent without sign or
// padding: 1.23456789012346E18.
std::string General(bool negative, Decimal decimal, char separator) {
    RoundHalfUp(decimal, kGeneralDigits);
    std::string_view digits = decimal.View();
    while (digits.size() > 1 && digits.back() == '0') digits.remove_suffix(1);
    std::string text = negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) {
        text += separator;
        text.append(digits, 1);
    }
    return text + "E" + std::to_string(decimal.exponent);
}

// A whole number below 10^17 is its own exact expansion, shorter than the 18 digits it is first
// written with, so no rounding touches it: its digits, then the pattern's zeros. Every metric
// label of the chart is one.
//   (155, 1, ',') -> "155,0"      (-0.0, 1, '.') -> "0.0"
bool IsSmallWholeNumber(double value) {
    return std::fabs(value) < 1e17 && std::trunc(value) == value;
}

std::string WholeNumber(double value, int decimals, char separator) {
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + 20, static_cast<long long>(value)).ptr;
    if (decimals > 0) {
        *end++ = separator;
        end = std::fill_n(end, decimals, '0');
    }
    return {buffer, end};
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
    if (IsSmallWholeNumber(value)) return WholeNumber(value, decimals, decimalSeparator);
    const bool negative = std::signbit(value);
    std::string_view units;  // the rounded magnitude times 10^decimals, as decimal digits
    Decimal decimal;
    if (value != 0) {
        decimal = LeadingDigits(std::fabs(value));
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
                if (decimal.exponent > before) decimal.digits[decimal.size++] = '0';
                units = decimal.View();
            }
        }
        units.remove_prefix(std::min(units.find_first_not_of('0'), units.size()));
    }

    // Fewer digits than the pattern's places and one are padded with zeros in front: 0.05 rounded
    // to tenths is the digit 1, shown as "0.1".
    const std::size_t places = static_cast<std::size_t>(decimals);
    const std::size_t length = std::max(units.size(), places + 1);
    std::array<char, kKeptDigits + 4> padded{};
    std::fill_n(padded.begin(), length - units.size(), '0');
    std::copy(units.begin(), units.end(), padded.begin() + (length - units.size()));
    const std::string_view digits(padded.data(), length);

    // A value that rounds to zero shows no minus sign: -0.04 is "0.0".
    std::string text;
    text.reserve(length + 2);
    if (negative && !units.empty()) text += '-';
    text.append(digits.substr(0, length - places));
    if (decimals > 0) {
        text += decimalSeparator;
        text.append(digits.substr(length - places));
    }
    return text;
}

}  // namespace halvane
