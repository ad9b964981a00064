#include "ChildResultText.h"

#include <cmath>
#include <string_view>

#include "ChartDescription.h"
#include "Translation.h"

namespace halvane {
namespace {

// The ordinal's forms by the English suffix a number takes, and the first on its own, which some
// languages write apart ("1er" in French, where 21 is "21e").
constexpr std::string_view kFirst =
    // TRANSLATORS: the ordinal of 1 in "1st percentile for age" ("the 1st percentile"): write it
    // as the language writes "first" in figures before the word for percentile ("1.", "1er",
    // "1.º").
    Translatable("1st");
constexpr std::string_view kOrdinalSt =
    // TRANSLATORS: the ordinal of a number %1 that ends in 1 but not 11 (21, 31, ..., 91), before
    // the word for percentile: write it as the language writes such ordinals in figures ("%1.",
    // "%1e", "%1.º"). The other ordinals ("%1nd", "%1rd", "%1th") may have the same form.
    // xgettext:no-c-format
    Translatable("%1st");
constexpr std::string_view kOrdinalNd =
    // TRANSLATORS: as "%1st", for a number that ends in 2 but not 12 (2, 22, ..., 92).
    // xgettext:no-c-format
    Translatable("%1nd");
constexpr std::string_view kOrdinalRd =
    // TRANSLATORS: as "%1st", for a number that ends in 3 but not 13 (3, 23, ..., 93).
    // xgettext:no-c-format
    Translatable("%1rd");
constexpr std::string_view kOrdinalTh =
    // TRANSLATORS: as "%1st", for every other number (4 to 20, 24 to 30, ..., 99).
    // xgettext:no-c-format
    Translatable("%1th");

// A text for each of the CDC's classes, severe obesity apart from obesity.
struct ChildClassTexts {
    std::string_view underweight;
    std::string_view healthyWeight;
    std::string_view overweight;
    std::string_view obesity;
    std::string_view severeObesity;
};

// The one of `texts` that names the class of `forAge`.
std::string_view ChildClassText(const BmiForAgeResult& forAge, const ChildClassTexts& texts) {
    if (forAge.severeObesity) return texts.severeObesity;
    switch (forAge.weightClass) {
        case ChildWeightClass::Underweight:
            break;
        case ChildWeightClass::HealthyWeight:
            return texts.healthyWeight;
        case ChildWeightClass::Overweight:
            return texts.overweight;
        case ChildWeightClass::Obesity:
            return texts.obesity;
    }
    return texts.underweight;
}

constexpr ChildClassTexts kClassSentences{
    // TRANSLATORS: beside the BMI of a child or teen, below the 5th percentile for age and
    // sex: the CDC's class.
    .underweight = Translatable("BMI-for-age: Underweight"),
    // TRANSLATORS: beside the BMI of a child or teen, from the 5th to below the 85th
    // percentile for age and sex: the CDC's class, apart from the adults' "Normal".
    .healthyWeight = Translatable("BMI-for-age: Healthy weight"),
    // TRANSLATORS: beside the BMI of a child or teen, from the 85th to below the 95th
    // percentile: the CDC's class.
    .overweight = Translatable("BMI-for-age: Overweight"),
    // TRANSLATORS: beside the BMI of a child or teen, from the 95th percentile: the
    // CDC's class, apart from the adults' "Obese".
    .obesity = Translatable("BMI-for-age: Obesity"),
    // TRANSLATORS: beside the BMI of a child or teen, at 120% of the 95th-percentile BMI or
    // more: the CDC's class. "BMI-for-age" is the CDC's name for a child's BMI read against
    // age and sex; write it as the language's health services do.
    .severeObesity = Translatable("BMI-for-age: Severe obesity"),
};

constexpr std::string_view kUnderTwo =
    // TRANSLATORS: beside the BMI of a child under 2 years, which has no class: the CDC's table
    // of BMI for age begins at the second birthday.
    Translatable("BMI-for-age starts at 2 years.");

constexpr std::string_view kPercentile =
    // TRANSLATORS: under the rows, for a child or teen: where the BMI lies among children of the
    // same age and sex. %1 is the ordinal as "%1th" gives it ("62nd"), %2 the reference's name
    // ("CDC 2000 growth charts"), which stays in English.
    Translatable("%1 percentile for age (%2)");
constexpr std::string_view kShareOfP95 =
    // TRANSLATORS: as "%1 percentile for age (%2)", for severe obesity: the BMI as a share of the
    // BMI at the 95th percentile for age and sex. %1 is a whole number ("121"), %% a percent sign.
    Translatable("%1%% of the 95th percentile (%2)");

constexpr std::string_view kBackgroundNote =
    // TRANSLATORS: under the rows, when the user chose a family background and typed an age under
    // 20: children's classes come from the CDC's growth charts, which have no thresholds by
    // background.
    Translatable("Under 20, the background does not change the class.");

constexpr std::string_view kAge =
    // TRANSLATORS: a line of the copied result for a child or teen: the age as the user typed it
    // (%1, "8" or "10.5"), in years.
    Translatable("Age in years: %1");

constexpr ChildClassTexts kClassWords{
    // TRANSLATORS: a child's class within a sentence, as "healthy weight for age".
    .underweight = Translatable("underweight for age"),
    // TRANSLATORS: a child's class within a sentence, lower case: in the copied result
    // ("BMI 16.7 (healthy weight for age); ...") and at the end of the chart in words
    // ("...; you: 30.0 kg, healthy weight for age."). A noun, with no agreement.
    .healthyWeight = Translatable("healthy weight for age"),
    // TRANSLATORS: a child's class within a sentence, as "healthy weight for age".
    .overweight = Translatable("overweight for age"),
    // TRANSLATORS: a child's class within a sentence, as "healthy weight for age".
    .obesity = Translatable("obesity for age"),
    // TRANSLATORS: a child's class within a sentence, as "healthy weight for age".
    .severeObesity = Translatable("severe obesity for age"),
};

constexpr std::string_view kNoClassUnderTwo =
    // TRANSLATORS: the class of a child under 2 within a sentence, in the copied result
    // ("BMI 16.0 (no class under 2 years); ...") and at the end of the chart in words.
    Translatable("no class under 2 years");

}  // namespace

std::string OrdinalOf(int number) {
    const std::string figures = std::to_string(number);
    if (number == 1) return Translate(kFirst);
    const int lastTwo = number % 100;
    std::string_view pattern = kOrdinalTh;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (number % 10) {
            case 1:
                pattern = kOrdinalSt;
                break;
            case 2:
                pattern = kOrdinalNd;
                break;
            case 3:
                pattern = kOrdinalRd;
                break;
            default:
                break;
        }
    }
    return FillIn(Translate(pattern), {figures});
}

std::string ForAgeClassText(const CalculatorResults& results) {
    switch (results.ageRule) {
        case AgeRule::Adult:
            return {};
        case AgeRule::UnderTwo:
            return Translate(kUnderTwo);
        case AgeRule::BmiForAge:
            break;
    }
    if (!results.forAge) return Translate(kUnderTwo);
    return Translate(ChildClassText(*results.forAge, kClassSentences));
}

std::string ForAgePercentileText(const CalculatorResults& results) {
    if (results.ageRule != AgeRule::BmiForAge || !results.forAge) return {};
    const BmiForAgeResult& forAge = *results.forAge;
    if (forAge.severeObesity) {
        const long share = std::lround(forAge.percentOfP95);
        return FillIn(Translate(kShareOfP95), {std::to_string(share), kCdcReference});
    }
    return FillIn(Translate(kPercentile), {OrdinalOf(forAge.shownPercentile), kCdcReference});
}

std::string ForAgeBackgroundNote(const CalculatorResults& results, FamilyBackground background) {
    if (results.ageRule == AgeRule::Adult || background == FamilyBackground::NotGiven) return {};
    return Translate(kBackgroundNote);
}

std::string ForAgeAgeText(const CalculatorInput& input, const CalculatorResults& results) {
    if (results.ageRule == AgeRule::Adult) return {};
    return FillIn(Translate(kAge), {input.age});
}

std::string ResultClassWord(const CalculatorResults& results) {
    if (results.ageRule == AgeRule::Adult) return WeightClassWord(results.weightClass);
    if (!results.forAge) return Translate(kNoClassUnderTwo);
    return Translate(ChildClassText(*results.forAge, kClassWords));
}

}  // namespace halvane
