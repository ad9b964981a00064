#include "EntryToFloat.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace halvane {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the number that starts at `pos` ends; `pos` itself when no number starts there.
// The grammar: digits with an optional point and fraction (at least one digit in all), then an
// exponent only when at least one digit follows the e and its sign.
std::size_t NumberEnd(const std::string& s, std::size_t pos) {
    std::size_t i = pos;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return pos;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// from_chars reports a value out of range without giving it: decide from the number's decimal
// magnitude whether it overflowed (infinity) or underflowed (zero).
bool Overflows(const std::string& s, std::size_t begin, std::size_t end) {
    long long magnitude = 0;  // position of the first significant digit relative to the point
    bool seenPoint = false;
    bool seenSignificant = false;
    std::size_t i = begin;
    for (; i < end && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            seenPoint = true;
        } else if (!seenSignificant && s[i] == '0') {
            if (seenPoint) --magnitude;
        } else {
            seenSignificant = true;
            if (!seenPoint) ++magnitude;
        }
    }
    if (!seenSignificant) return false;
    long long exponent = 0;
    bool negative = false;
    if (i < end) {
        ++i;
        if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
        for (; i < end; ++i) {
            // Clamped: any exponent this long is out of range either way.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');
        }
    }
    return magnitude + (negative ? -exponent : exponent) > 0;
}

// The text with every decimal point the user may write as a full stop.
std::string WithFullStops(std::string_view text, const DecimalSymbol& symbol) {
    const std::string_view other = symbol.alsoRead;
    std::string copy;
    copy.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (!other.empty() && text.substr(i, other.size()) == other) {
            copy += '.';
            i += other.size();
        } else {
            const char c = text[i++];
            copy += c == ',' || c == symbol.written ? '.' : c;
        }
    }
    return copy;
}

}  // namespace

std::optional<double> EntryNumber(std::string_view text, const DecimalSymbol& symbol) {
    const std::string copy = WithFullStops(text, symbol);
    std::size_t pos = 0;
    while (pos < copy.size() && IsBlank(copy[pos])) ++pos;
    bool negative = false;
    if (pos < copy.size() && (copy[pos] == '+' || copy[pos] == '-')) negative = copy[pos++] == '-';

    const std::size_t end = NumberEnd(copy, pos);
    if (end == pos) return std::nullopt;

    double value = 0.0;
    const auto [ptr, ec] =
        std::from_chars(copy.data() + pos, copy.data() + end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        value = Overflows(copy, pos, end) ? HUGE_VAL : 0.0;
    } else if (ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double EntryToFloat(std::string_view text, const DecimalSymbol& symbol) {
    return EntryNumber(text, symbol).value_or(0.0);
}

}  // namespace halvane
