#include <bit>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EntryToFloat.h"

namespace halvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* text;
    double value;
};

// clang-format off
const ReadCase kReadCases[] = {
    // Either decimal separator; every comma becomes a full stop, so a second one ends the number.
    {"70,5", 70.5},
    {"70.5", 70.5},
    {"1,2,3", 1.2},
    {"1,5e1", 15},
    {",5", 0.5},
    {"5,", 5},
    // No number at the start reads as 0.
    {"", 0},
    {"abc", 0},
    {"kg 70", 0},
    {".", 0},
    {"-", 0},
    {"--5", 0},
    {"+-5", 0},
    {"- 5", 0},
    {".e1", 0},
    // Leading white space is skipped, anything after the number is ignored.
    {"  70kg", 70},
    {"\t\n\v\f\r 7", 7},
    {"70 kg", 70},
    {"1 000", 1},   // no thousands separators
    {"0x10", 0},    // no hexadecimal form
    {"1.5.5", 1.5},
    // Signs and exponents.
    {"-5", -5},
    {"+5", 5},
    {"1e2", 100},
    {"1E2", 100},
    {"-1.5e+2", -150},
    {"25e-1", 2.5},
    {"1e", 1},      // an exponent needs a digit
    {"1e+", 1},
    {"1e-x", 1},
    {"2e 3", 2},
    {".5", 0.5},
    {"5.", 5},
    {"0000000000000000000000000070", 70},
    {"0.00000000000000000000000000000000000000000000000000001e54", 10},
    // Beyond the double range: infinity above, zero below.
    {"1e309", kInf},
    {"-1e309", -kInf},
    {"1e99999999999999999999", kInf},
    {"1e-400", 0},
    {"-1e-400", 0},
    {"1e-99999999999999999999", 0},
    {"0e99999", 0},
    {"1.7976931348623157e308", DBL_MAX},
    {"1.797693134862315807e308", DBL_MAX},  // just below the half-way point to the next power
    {"1.797693134862315808e308", kInf},     // just above it
    {"2.4703282292062327e-324", 0},         // just below half the smallest subnormal
    {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
    {"4e-320", 4e-320},                     // subnormals are kept, not flushed
    // The words INF and NAN are not read.
    {"+INF", 0},
    {"-NAN", 0},
    {"INF", 0},
    {"nan", 0},
    {"-infinity", 0},
};
// clang-format on

TEST(EntryToFloat, Cases) {
    for (const auto& [text, value] : kReadCases) {
        EXPECT_EQ(EntryToFloat(text), value) << '"' << text << '"';
    }
}

// An entry that may be left out tells a text without a number from a number that is 0.
TEST(EntryNumber, NoNumberIsNone) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // clang-format off
    const Case cases[] = {
        {"",        std::nullopt},
        {"   ",     std::nullopt},
        {".",       std::nullopt},
        {",",       std::nullopt},
        {"abc",     std::nullopt},
        {"-",       std::nullopt},
        {"- 5",     std::nullopt},
        {"e5",      std::nullopt},
        {"+INF",    std::nullopt},
        {"0",       0},
        {"-0",      0},
        {"1e-400",  0},
        {" 5",      5},
        {"5 years", 5},
        {"10,5",    10.5},
        {"1e309",   kInf},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(EntryNumber(c.text), c.value) << '"' << c.text << '"';
}

// The user's decimal symbol reads as a point too; a comma and a full stop always do.
TEST(EntryToFloat, WithTheUsersSymbol) {
    const DecimalSymbol semicolon{';', ";"};
    const DecimalSymbol arabic{'.', "\u066B"};
    const DecimalSymbol twoArabic{'.', "\u060C\u066B"};
    struct Case {
        const char* text;
        DecimalSymbol symbol;
        double value;
    };
    // clang-format off
    const Case cases[] = {
        {"70;5",                semicolon,       70.5},
        {"70,5",                semicolon,       70.5},
        {"70.5",                semicolon,       70.5},
        {";5",                  semicolon,       0.5},
        {"1;2;3",               semicolon,       1.2},
        {"1;2,3",               semicolon,       1.2},   // any point ends the number at the second
        {"1;5e1",               semicolon,       15},
        {"70;5",                {';', ""},       70.5},  // the written sign reads on its own
        {"70;5",                {},              70},    // no symbol: a semicolon is junk
        {"70\u066B5",           {},              70},
        {"70\u066B5",           arabic,          70.5},
        {"\u066B5",             arabic,          0.5},
        {"70\u066B",            arabic,          70},
        {"70,5",                arabic,          70.5},
        {"70;5",                arabic,          70},
        {"70\u066C5",           arabic,          70},    // the Arabic thousands sign shares a lead byte
        {"\u0667\u0660",        arabic,          0},     // Arabic-Indic digits are not read
        {"70\u060C\u066B5",     twoArabic,       70.5},
        {"70\u066B5",           twoArabic,       70},    // only the whole symbol is a point
        {"70\u060C5",           twoArabic,       70},
        {"70..5",               {'.', ".."},     70.5},
        {"70.5",                {'.', ".."},     70.5},
    };
    // clang-format on
    for (const auto& [text, symbol, value] : cases) {
        EXPECT_EQ(EntryToFloat(text, symbol), value)
            << '"' << text << "\" with \"" << symbol.alsoRead << '"';
    }
}

TEST(EntryToFloat, TooLongToBeAnythingButInfinity) {
    EXPECT_EQ(EntryToFloat("1" + std::string(400, '0')), kInf);
    EXPECT_EQ(EntryToFloat("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(EntryToFloat(std::string(100000, '9') + "e-99990"), 1e10);
}

TEST(EntryToFloat, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(EntryToFloat("-0")));
    EXPECT_TRUE(std::signbit(EntryToFloat("-1e-400")));
    EXPECT_FALSE(std::signbit(EntryToFloat("0")));
}

TEST(EntryToFloat, StopsAtAnEmbeddedNul) {
    const std::string text(
        "7\0"
        "5",
        3);
    EXPECT_EQ(EntryToFloat(text), 7);
}

// Texts of the reader's grammar, with the pieces that catch a reader out: runs of zeros, long
// mantissas, exponents at the ends of the range, half-finished exponents and junk after them.
std::string RandomEntry(std::mt19937_64& random) {
    auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
    auto digits = [&](int most) {
        std::string s;
        const int count = static_cast<int>(random() % (most + 1));
        const bool zeros = chance(20);
        for (int i = 0; i < count; ++i) s += zeros && chance(80) ? '0' : char('0' + random() % 10);
        return s;
    };
    std::string text;
    while (chance(15)) text += chance(50) ? ' ' : '\t';
    if (chance(40)) text += chance(50) ? '-' : '+';
    text += digits(chance(10) ? 40 : 6);
    if (chance(60)) text += chance(50) ? '.' : ',';
    text += digits(chance(10) ? 40 : 6);
    if (chance(40)) {
        text += chance(50) ? 'e' : 'E';
        if (chance(50)) text += chance(50) ? '-' : '+';
        if (chance(20)) {
            text += std::to_string(280 + random() % 60);  // near the ends of the range
        } else {
            text += digits(3);
        }
    }
    // Junk that cannot start a number strtod reads and this reader does not (hex, INF, NAN).
    static const std::string junk = " kgbs.,;+-eE0123456789/#";
    const int junkLength = static_cast<int>(random() % 4);
    for (int i = 0; i < junkLength; ++i) text += junk[random() % junk.size()];
    return text;
}

// The C library's reader in the "C" locale, after the same comma replacement. A text it cannot
// read at all is a plain 0: C libraries differ on the sign they give "-." (Windows' says -0).
double Reference(std::string text) {
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0.0 : value;
}

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(EntryToFloat, AgreesWithTheCLibraryOnRandomTexts) {
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    std::mt19937_64 random(20240611);
    int failures = 0;
    for (int i = 0; i < 200000 && failures < 10; ++i) {
        const std::string text = RandomEntry(random);
        const double expected = Reference(text);
        const double actual = EntryToFloat(text);
        if (Bits(actual) != Bits(expected)) {
            ++failures;
            ADD_FAILURE() << '"' << text << "\" reads as " << actual << ", strtod gives "
                          << expected;
        }
    }
}

// A text with its commas written as the user's symbol reads as the text with commas: the C
// library is the oracle again.
TEST(EntryToFloat, TheUsersSymbolReadsAsACommaOnRandomTexts) {
    ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
    // Neither symbol is in the random texts' junk.
    const DecimalSymbol symbols[] = {{'\'', "'"}, {'.', "\u066B"}};
    std::mt19937_64 random(20240612);
    for (const DecimalSymbol& symbol : symbols) {
        int failures = 0;
        for (int i = 0; i < 50000 && failures < 10; ++i) {
            const std::string text = RandomEntry(random);
            std::string written;
            for (const char c : text) written += c == ',' ? symbol.alsoRead : std::string(1, c);
            const double expected = Reference(text);
            const double actual = EntryToFloat(written, symbol);
            if (Bits(actual) != Bits(expected)) {
                ++failures;
                ADD_FAILURE() << '"' << written << "\" reads as " << actual << ", strtod gives "
                              << expected << " for \"" << text << '"';
            }
        }
    }
}

// A process whose numeric locale writes a decimal comma reads entries exactly as the "C" locale.
TEST(EntryToFloat, IgnoresTheProcessLocale) {
    std::mt19937_64 random(7);
    std::vector<std::string> texts;
    std::vector<double> expected;
    for (int i = 0; i < 20000; ++i) {
        texts.push_back(RandomEntry(random));
        expected.push_back(Reference(texts.back()));
    }

    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8",
                             "ru_RU.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr &&
            std::string(std::localeconv()->decimal_point) == ",") {
            found = name;
            break;
        }
    }
    if (found == nullptr) {
        std::setlocale(LC_NUMERIC, "C");
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ASSERT_EQ(std::strtod("1.5", nullptr), 1) << "the C library now stops at the full stop";

    for (const auto& [text, value] : kReadCases) {
        EXPECT_EQ(EntryToFloat(text), value) << '"' << text << "\" under " << found;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(Bits(EntryToFloat(texts[i])), Bits(expected[i])) << '"' << texts[i] << '"';
    }
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace halvane
