/*
 * Checks FormatFloat in two ways: against tables of written-out results, and against Oracle, a
 * second rendering made with whole-number arithmetic. In the random comparison RandomValue picks a
 * double, BigDecimal spells out its exact decimal digits, KeepDownTo and Increment round that
 * digit string, and Oracle lays it out with sign, separator and exponent. The two texts must then
 * be equal character for character. The expected results rest on rounding to 18 significant digits
 * first and to the pattern's decimals second, half away from zero both times. A value that needs
 * more than 18 digits before the point takes the exponent form instead.
 */
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FormatFloat.h"

namespace halvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct FormatCase {
    const char* pattern;
    double value;
    const char* text;
};

// The message repeats pattern and value because the tables run in loops, where the line of a
// failure does not tell which row it was.
void ExpectFormats(const FormatCase& c, char separator = '.') {
    EXPECT_EQ(FormatFloat(c.pattern, c.value, separator), c.text)
        << "FormatFloat(\"" << c.pattern << "\", " << c.value << ")";
}

// The pattern fixes the number of decimals, so a whole number is filled up with zeros, and the
// digits before the point are as many as the value needs.
TEST(FormatFloat, Patterns) {
    const FormatCase cases[] = {
        {"0", 70, "70"},
        {"0.0", 70, "70.0"},
        {"0.00", 70, "70.00"},
        {"0", 0, "0"},
        {"0.0", 0, "0.0"},
        {"0.00", 0, "0.00"},
        {"0.0", 22.857142857142858, "22.9"},
        {"0.00", 154.32358352941176, "154.32"},
        {"0.0", 0.5, "0.5"},
        {"0.0", 123456789, "123456789.0"},  // no thousands separators
        {"0.0", -70.46, "-70.5"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

// 0.25, 2.5, 0.125 and 0.375 are exact in binary and so are true halves. 0.05, 0.35 and 2.675 are
// not: their result follows the double that is stored, which may lie a little above or below the
// written number.
TEST(FormatFloat, RoundsHalfAwayFromZeroAtTheFirstDroppedDigit) {
    const FormatCase cases[] = {
        {"0.0", 0.25, "0.3"},
        {"0.0", -0.25, "-0.3"},
        {"0", 0.5, "1"},
        {"0", 2.5, "3"},  // not to even
        {"0", -2.5, "-3"},
        {"0.00", 0.125, "0.13"},
        {"0.00", 0.375, "0.38"},
        {"0.0", 0.05, "0.1"},  // 0.05000000000000000277: the half and a little
        // 0.34999999999999997780 keeps 0.349999999999999978 in 18 digits: below the half.
        {"0.0", 0.35, "0.3"},
        // 2.67499999999999982236 keeps 2.67499999999999982: below the half.
        {"0.00", 2.675, "2.67"},
        {"0.0", 0.04999, "0.0"},
        {"0", 0.4999999999999999, "0"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

// A carry through a row of nines makes the text one digit longer, as when 99.95 becomes 100.0.
// Rows that look like halves but are stored just below one, such as 9.95 and 0.995, must not
// carry.
TEST(FormatFloat, CarriesIntoANewDigit) {
    const FormatCase cases[] = {
        {"0.0", 9.96, "10.0"},     {"0.0", 9.95, "9.9"},  // 9.94999999999999928946
        {"0.0", 99.95, "100.0"},                          // 99.9500000000000028422
        {"0.0", -99.95, "-100.0"}, {"0", 9.5, "10"},     {"0", 999999.5, "1000000"},
        {"0.00", 0.995, "0.99"},  // 0.99499999999999999556
        {"0.00", 0.9951, "1.00"},  {"0.0", 0.96, "1.0"}, {"0", 0.5000000000000001, "1"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

// The sign depends on the rounded digits, not on the value: -0.04 loses its minus with one
// decimal, while -0.05 rounds to -0.1 and keeps it.
TEST(FormatFloat, ValuesThatRoundToZeroShowNoMinus) {
    const FormatCase cases[] = {
        {"0.0", -0.04, "0.0"},  {"0.0", -0.0, "0.0"},     {"0", -0.4, "0"},
        {"0", -0.0, "0"},       {"0.00", -0.004, "0.00"}, {"0.00", -1e-300, "0.00"},
        {"0.0", -0.05, "-0.1"}, {"0", -0.5, "-1"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

// The separator also replaces the point in the exponent form, and does not appear when the pattern
// has no decimals.
TEST(FormatFloat, CommaSeparator) {
    const FormatCase cases[] = {
        {"0.0", 22.857142857142858, "22,9"},
        {"0.00", 154.32358352941176, "154,32"},
        {"0", 5, "5"},
        {"0.0", -0.25, "-0,3"},
        {"0.0", 1.2345678901234567e18, "1,23456789012346E18"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c, ',');
}

// These texts are the same for every pattern. Infinity keeps its minus, but the sign bit of a NaN
// is not shown.
TEST(FormatFloat, InfinitiesAndNotANumber) {
    for (const char* pattern : {"0", "0.0", "0.00"}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(FormatFloat(pattern, kInf, '.'), "INF");
        EXPECT_EQ(FormatFloat(pattern, -kInf, '.'), "-INF");
        EXPECT_EQ(FormatFloat(pattern, kNan, '.'), "NAN");
        EXPECT_EQ(FormatFloat(pattern, -kNan, '.'), "NAN");
        EXPECT_EQ(FormatFloat(pattern, std::numeric_limits<float>::infinity(), '.'), "INF");
    }
}

// More than 18 digits before the point: 15 significant digits in scientific notation.
TEST(FormatFloat, GeneralFormatBeyondEighteenDigits) {
    // The switch lies at 1e18, the first value with 19 digits before the point. The nearest double
    // to 123456789012345678 is 123456789012345680, which is why the text ends in 80.
    const FormatCase cases[] = {
        {"0.0", 1.2345678901234567e18, "1.23456789012346E18"},
        {"0.0", 1e19, "1E19"},
        {"0.0", 9999999999999995904.0, "1E19"},  // the 15th digit carries into the exponent
        {"0.00", 1e18, "1E18"},                  // 19 digits
        {"0", -1e19, "-1E19"},
        {"0.0", 1.5e300, "1.5E300"},
        {"0.0", DBL_MAX, "1.79769313486232E308"},
        {"0.0", std::numeric_limits<float>::max(), "3.40282346638529E38"},
        // The largest double below 1e18 still has 18 digits before the point.
        {"0.0", 999999999999999872.0, "999999999999999872.0"},
        {"0.00", 999999999999999872.0, "999999999999999872.00"},
        {"0", 123456789012345678.0, "123456789012345680"},
        {"0.00", 1e17, "100000000000000000.00"},
        {"0.00", 1e16, "10000000000000000.00"},
        {"0.0", 1e17, "100000000000000000.0"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

// Values far below the last shown place must come out as plain zeros, and those just around half
// of that place must still round the right way. The float limit is widened to double without loss.
TEST(FormatFloat, TinyValues) {
    const FormatCase cases[] = {
        {"0.0", std::numeric_limits<double>::denorm_min(), "0.0"},
        {"0.00", DBL_MIN, "0.00"},
        {"0", 1e-300, "0"},
        {"0.00", 0.005, "0.01"},  // 0.00500000000000000010
        {"0.00", 0.0049, "0.00"},
        {"0.0", 0.06, "0.1"},
        {"0", 0.6, "1"},
        {"0.00", std::numeric_limits<float>::denorm_min(), "0.00"},
    };
    for (const FormatCase& c : cases) ExpectFormats(c);
}

// The oracle: exact decimal digits of a double, from its mantissa and binary exponent with a
// small big integer, independent of the library's conversions.
class BigDecimal {
public:
    // value = mantissa * 2^exponent exactly, as a digit string and the power of ten of its last
    // digit.
    static void Exact(double magnitude, std::string& digits, int& lastPower) {
        int exponent = 0;
        // frexp gives a fraction from 0.5 up to but not including 1, so scaling it by 2^53 yields
        // a whole number holding every bit of the double, subnormals included. For 0.25 the
        // fraction is 0.5 with exponent -1, hence mantissa 2^52 and, after the subtraction,
        // exponent -54.
        const double fraction = std::frexp(magnitude, &exponent);
        auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        exponent -= 53;
        BigDecimal n(mantissa);
        lastPower = 0;
        if (exponent >= 0) {
            for (int i = 0; i < exponent; ++i) n.Multiply(2);
        } else {
            // m / 2^k = m * 5^k / 10^k
            for (int i = 0; i < -exponent; ++i) n.Multiply(5);
            // The number now holds value * 10^k, with k = -exponent. For 0.25 that is 25 followed
            // by 52 zeros with the last digit at 10^-54; the trailing zeros stay, as the caller
            // counts digits to find the first power.
            lastPower = exponent;
        }
        digits = n.Digits();
    }

private:
    explicit BigDecimal(std::uint64_t value) {
        // Limbs are stored lowest first. A value of 0 leaves no limb at all, and Digits needs at
        // least one, so Oracle deals with zero before it gets here.
        while (value != 0) {
            limbs.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        }
    }
    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            // A limb times the factor can exceed 32 bits, so the product is taken in 64.
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        // The carry stays below the factor, here 2 or 5, so one new limb holds it.
        if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    [[nodiscard]] std::string Digits() const {
        std::string s = std::to_string(limbs.back());
        for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
            const std::string part = std::to_string(*it);
            // Every limb but the highest stands for exactly nine digits, so its leading zeros must
            // be put back: 1000000005 is stored as 5 and 1, and would read as 15 without them.
            s += std::string(9 - part.size(), '0') + part;
        }
        return s;
    }

    // The largest power of ten that fits in 32 bits, so that a limb maps straight to nine decimal
    // digits.
    static constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs;
};

// Adds one unit at the last digit of a digit string; "99" becomes "100".
std::string Increment(std::string digits) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    // All digits were nines and are zeros by now.
    if (i < 0) return "1" + digits;
    ++digits[i];
    return digits;
}

// Keeps the digits down to the power `power` of ten, half up at the first dropped digit.
// digits * 10^lastPower in, the kept digits * 10^power out.
std::string KeepDownTo(const std::string& digits, int lastPower, int power) {
    // The wanted place is at or below the last digit, so nothing is dropped and zeros fill the
    // gap.
    if (power <= lastPower) return digits + std::string(lastPower - power, '0');
    const int drop = power - lastPower;
    // The first dropped digit would be a zero in front of the number, which is below the half.
    if (drop > static_cast<int>(digits.size())) return "0";
    std::string kept = digits.substr(0, digits.size() - drop);
    // With digits 25 ending at 10^-2 and power -1, one digit is dropped; it is a 5, so the kept 2
    // becomes 3.
    const bool up = digits[digits.size() - drop] >= '5';
    // When every digit is dropped the first one still decides: 5 at 10^-2 rounded to tenths goes
    // from 0 to 1.
    if (kept.empty()) kept = "0";
    return up ? Increment(kept) : kept;
}

// Works on the magnitude and adds the minus at the end, so that half up on the digits becomes half
// away from zero on the value.
std::string Oracle(int decimals, double value, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // This also catches -0.0, which compares equal to 0 and shows no minus.
    if (value == 0) {
        return decimals == 0 ? "0" : "0" + std::string(1, separator) + std::string(decimals, '0');
    }
    std::string digits;
    int lastPower = 0;
    BigDecimal::Exact(std::fabs(value), digits, lastPower);
    // The power of ten of the first digit, then 18 significant digits; a carry can add a digit.
    const int firstPower = lastPower + static_cast<int>(digits.size()) - 1;
    // Eighteen digits end 17 places below the first. For 0.35 the first digit is at 10^-1, so the
    // last kept one is at 10^-18.
    const int eighteenLast = firstPower - 17;
    const std::string eighteen = KeepDownTo(digits, lastPower, eighteenLast);
    const int roundedFirstPower = firstPower + (eighteen.size() > 18 ? 1 : 0);
    const bool negative = value < 0;
    // The test uses the power after rounding to 18 digits, since a carry there can give the number
    // a 19th digit before the point.
    if (roundedFirstPower >= 18) {
        // 15 significant digits of the exact value, trailing zeros dropped.
        int power = firstPower;
        // Rounded from the exact digits, not from the 18 kept above, so this form is rounded only
        // once.
        std::string fifteen = KeepDownTo(digits, lastPower, power - 14);
        // A carry made sixteen digits, a 1 and fifteen zeros. 9999999999999995904 gets here with
        // power 18 and leaves as 1E19.
        if (fifteen.size() > 15) {
            fifteen.pop_back();
            ++power;
        }
        while (fifteen.size() > 1 && fifteen.back() == '0') fifteen.pop_back();
        std::string text = negative ? "-" : "";
        text += fifteen[0];
        if (fifteen.size() > 1) text += separator + fifteen.substr(1);
        return text + "E" + std::to_string(power);
    }
    // Counts the value in units of the last shown decimal: 154.3235 with two decimals is 15432.
    std::string units = KeepDownTo(eighteen, eighteenLast, -decimals);
    // Leaves at least one digit in front of the separator: 1 unit with two decimals becomes 001
    // and then 0.01.
    if (units.size() < static_cast<std::size_t>(decimals) + 1) {
        units.insert(0, decimals + 1 - units.size(), '0');
    }
    const bool zero = units.find_first_not_of('0') == std::string::npos;
    std::string text = negative && !zero ? "-" : "";
    text += units.substr(0, units.size() - decimals);
    if (decimals > 0) text += separator + units.substr(units.size() - decimals);
    return text;
}

// Ties the oracle to written-out results, so that the random comparison does not rest on its code
// alone.
TEST(FormatFloat, OracleKnowsTheRules) {
    EXPECT_EQ(Oracle(1, 0.25, '.'), "0.3");
    EXPECT_EQ(Oracle(1, 99.95, '.'), "100.0");
    EXPECT_EQ(Oracle(1, -0.04, '.'), "0.0");
    EXPECT_EQ(Oracle(2, 0.005, ','), "0,01");
    EXPECT_EQ(Oracle(0, 0.6, '.'), "1");
    EXPECT_EQ(Oracle(1, 1.2345678901234567e18, '.'), "1.23456789012346E18");
    EXPECT_EQ(Oracle(1, 1e19, '.'), "1E19");
}

// Values in the ranges the window shows, anywhere in the double and float ranges, and exact
// binary fractions, which put many values right on a half.
double RandomValue(std::mt19937_64& random) {
    switch (random() % 6) {
        case 0:
            // Any bit pattern, so infinities, NANs and subnormals come up too.
            return std::bit_cast<double>(random());
        case 1:
            return std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        case 2: {
            // Powers from 10^-22 to 10^21, which reach both the values that round to zero and the
            // exponent form.
            const double magnitude = std::pow(10.0, static_cast<int>(random() % 44) - 22);
            return static_cast<double>(random() % 2000001) / 1000000.0 * magnitude *
                   (random() % 2 ? 1 : -1);
        }
        case 3:
            // A whole number divided by up to 2^11 is exact in binary; 1/4 and 5/2 are typical
            // halves.
            return std::ldexp(
                static_cast<double>(static_cast<std::int64_t>(random() % 200001) - 100000),
                -static_cast<int>(random() % 12));
        case 4:
            return static_cast<float>(static_cast<double>(random() % 3000000) / 1000.0);
        default:
            return static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) /
                   100.0;
    }
}

TEST(FormatFloat, AgreesWithAnExactDecimalRendering) {
    // The seed is fixed, so each run goes through the same values and a failure can be repeated.
    std::mt19937_64 random(1981);
    const char* const patterns[] = {"0", "0.0", "0.00"};
    int failures = 0;
    for (int i = 0; i < 60000 && failures < 10; ++i) {
        const double value = RandomValue(random);
        // Serves both as the index of the pattern and as its number of decimals, so the array must
        // stay in that order.
        const int decimals = static_cast<int>(random() % 3);
        const char separator = random() % 4 == 0 ? ',' : '.';
        const std::string expected = Oracle(decimals, value, separator);
        const std::string actual = FormatFloat(patterns[decimals], value, separator);
        if (actual != expected) {
            ++failures;
            // The hexadecimal form gives the exact double, which the default precision would
            // round.
            ADD_FAILURE() << "FormatFloat(\"" << patterns[decimals] << "\", " << std::hexfloat
                          << value << std::defaultfloat << " = " << value << ") gives " << actual
                          << ", exact rounding gives " << expected;
        }
    }
}

}  // namespace
}  // namespace halvane
