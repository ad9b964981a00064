#include "AdultResultText.h"

#include <string_view>

#include "Translation.h"

namespace halvane {
namespace {

struct UnitSentences {
    std::string_view metric;
    std::string_view imperial;
};

constexpr UnitSentences kHealthyWeight{
    // TRANSLATORS: a line under the ideal weight: the weights that give a healthy BMI for the
    // height typed. %1 is the lowest and %2 the highest, in kilograms with one decimal ("56.7").
    Translatable("Healthy weight: %1 to %2 kg"),
    // TRANSLATORS: the same as "Healthy weight: %1 to %2 kg", in pounds ("124.9").
    Translatable("Healthy weight: %1 to %2 lbs"),
};

constexpr UnitSentences kHealthyWeightLowerThresholds{
    // TRANSLATORS: the healthy weight in the copied result when the user chose the family
    // background that has lower BMI thresholds (South Asian, Chinese, other Asian, Middle
    // Eastern, Black African or African-Caribbean). %1 and %2 in kilograms, as in "Healthy
    // weight: %1 to %2 kg".
    Translatable("Healthy weight: %1 to %2 kg (lower thresholds for this background)"),
    // TRANSLATORS: the same as "Healthy weight: %1 to %2 kg (lower thresholds for this
    // background)", in pounds.
    Translatable("Healthy weight: %1 to %2 lbs (lower thresholds for this background)"),
};

std::string_view RatioPattern(WaistToHeightBand band) {
    switch (band) {
        case WaistToHeightBand::None:
            break;
        case WaistToHeightBand::NoIncreasedRisk:
            // TRANSLATORS: under the waist entry: the waist divided by the height, with two
            // decimals (%1, "0.46"), and what the guidance says of it. Write the ratio's name
            // as the language's health services do.
            return Translatable("Waist-to-height ratio: %1, no increased health risk");
        case WaistToHeightBand::IncreasedRisk:
            // TRANSLATORS: as "Waist-to-height ratio: %1, no increased health risk", for a ratio
            // from 0.50 to 0.59.
            return Translatable("Waist-to-height ratio: %1, increased health risk");
        case WaistToHeightBand::HighRisk:
            // TRANSLATORS: as "Waist-to-height ratio: %1, no increased health risk", for a ratio
            // of 0.60 or more: the guidance's highest band.
            return Translatable("Waist-to-height ratio: %1, high health risk");
    }
    // TRANSLATORS: as "Waist-to-height ratio: %1, no increased health risk", for a ratio below
    // 0.40, of which the guidance says nothing.
    return Translatable("Waist-to-height ratio: %1");
}

constexpr std::string_view kBeyondGuidance =
    // TRANSLATORS: under the waist-to-height ratio when the BMI is 35 or more: the guidance asks
    // for the ratio only below that BMI.
    Translatable("Health guidance uses this ratio for a BMI below 35.");

}  // namespace

std::string HealthyWeightText(const CalculatorResults& results, bool metric) {
    if (results.healthyFrom.empty()) return {};
    return FillIn(Translate(metric ? kHealthyWeight.metric : kHealthyWeight.imperial),
                  {results.healthyFrom, results.healthyUpTo});
}

std::string HealthyWeightWithThresholdsText(const CalculatorResults& results, bool metric,
                                            FamilyBackground background) {
    if (results.healthyFrom.empty() || ClassLimitsFor(background) == kDesignClassLimits) {
        return HealthyWeightText(results, metric);
    }
    const UnitSentences& sentences = kHealthyWeightLowerThresholds;
    return FillIn(Translate(metric ? sentences.metric : sentences.imperial),
                  {results.healthyFrom, results.healthyUpTo});
}

std::string WaistToHeightText(const std::optional<WaistToHeight>& ratio) {
    if (!ratio) return {};
    return FillIn(Translate(RatioPattern(ratio->band)), {ratio->shown});
}

std::string WaistToHeightNote(const std::optional<WaistToHeight>& ratio) {
    if (!ratio || !ratio->beyondGuidance) return {};
    return Translate(kBeyondGuidance);
}

}  // namespace halvane
