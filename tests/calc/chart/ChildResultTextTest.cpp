#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "ChildResultText.h"
#include "Translation.h"

namespace halvane {
namespace {

class ChildResultTextTest : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage(""); }
};

// English takes its suffix from the last digit, but 11, 12 and 13 end in "th"; French writes 1
// apart from 21; the others write one form for every number.
TEST_F(ChildResultTextTest, OrdinalsAsEachLanguageWritesThem) {
    struct Case {
        std::string_view language;
        int number;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {"", 1, "1st"},  {"", 2, "2nd"},   {"", 3, "3rd"},   {"", 4, "4th"},
        {"", 11, "11th"}, {"", 12, "12th"}, {"", 13, "13th"}, {"", 21, "21st"},
        {"", 62, "62nd"}, {"", 93, "93rd"}, {"", 99, "99th"}, {"", 111, "111th"},
        {"de", 62, "62."},  {"de", 1, "1."},
        {"fr", 1, "1er"},   {"fr", 21, "21e"},  {"fr", 62, "62e"},
        {"es", 62, "62.º"}, {"it", 62, "62°"},  {"pt_BR", 62, "62º"},
        {"nl", 62, "62e"},  {"pl", 62, "62."},
    };
    // clang-format on
    for (const Case& c : cases) {
        UseLanguage(c.language);
        EXPECT_EQ(OrdinalOf(c.number), c.expected) << c.language << " " << c.number;
    }
}

CalculatorResults ChildAt(int percentile, bool severe, float percentOfP95) {
    CalculatorResults results;
    results.ageRule = AgeRule::BmiForAge;
    results.forAge =
        BmiForAgeResult{severe ? ChildWeightClass::Obesity : ChildWeightClass::HealthyWeight,
                        severe, static_cast<float>(percentile), percentile, percentOfP95};
    return results;
}

// The ordinal inside the language's own sentence; the share of the 95th rounded to a whole
// percent, its sign written once.
TEST_F(ChildResultTextTest, ThePercentileLineInEachLanguage) {
    struct Case {
        std::string_view language;
        CalculatorResults results;
        const char* expected;
    };
    const Case cases[] = {
        {"", ChildAt(62, false, 80), "62nd percentile for age (CDC 2000 growth charts)"},
        {"", ChildAt(99, true, 120.6f), "121% of the 95th percentile (CDC 2000 growth charts)"},
        {"de", ChildAt(62, false, 80), "62. Perzentil für das Alter (CDC 2000 growth charts)"},
        {"fr", ChildAt(1, false, 50), "1er centile selon l’âge (CDC 2000 growth charts)"},
        {"es", ChildAt(62, false, 80), "Percentil 62.º para la edad (CDC 2000 growth charts)"},
        {"pl", ChildAt(99, true, 125), "125% 95. centyla (CDC 2000 growth charts)"},
    };
    for (const Case& c : cases) {
        UseLanguage(c.language);
        EXPECT_EQ(ForAgePercentileText(c.results), c.expected) << c.language;
    }
}

}  // namespace
}  // namespace halvane
