#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "BmiForAge.h"
#include "ClassLimits.h"
#include "DecimalSymbol.h"
#include "SBmi.h"
#include "WaistToHeight.h"
#include "WeightClass.h"

namespace halvane {

// What the recalculation reads: the texts of the entries, the unit system, the sex and the family
// background.
// What the entries hold when the window opens.
inline constexpr const char* kDefaultWeight = "70";
inline constexpr const char* kDefaultHeight = "175";
inline constexpr const char* kDefaultInches = "0";

struct CalculatorInput {
    std::string weight = kDefaultWeight;
    std::string height = kDefaultHeight;
    std::string inches = kDefaultInches;
    bool bMetric = true;
    bool bMale = true;
    FamilyBackground background = FamilyBackground::NotGiven;
    // In centimetres, or inches in lbs/feet/inches; optional: "" gives no ratio.
    std::string waist;
    // In years, with an optional fraction ("10.5"); "" (or any text without a number) is an adult.
    std::string age;
};

// The texts the window shows, exactly as shown, and the class lblYouAre names.
struct CalculatorResults {
    std::string bmi;          // editBMI
    std::string idealWeight;  // editIdealWeight, in the current weight unit
    std::string youAre;       // lblYouAre, in English: the window translates it
    WeightClass weightClass = WeightClass::Underweight;
    // The healthy weights for the height under the background's limits, in the current weight
    // unit, each with one decimal: "56.7" and "76.6".
    std::string healthyFrom;
    std::string healthyUpTo;
    // The waist-to-height ratio: none where no waist is given or none can be worked out.
    std::optional<WaistToHeight> waistToHeight;
    // Which answer the age asks for. Under 20 the class, the ideal weight and the healthy weights
    // are the CDC's for the age and sex (`forAge`), and youAre and weightClass are not shown; under
    // 2 there is no class (`forAge` empty), no ideal weight and no healthy range ("").
    AgeRule ageRule = AgeRule::Adult;
    std::optional<BmiForAgeResult> forAge;
};

// What the chart's bands stand for: the adult classes, the CDC's percentiles for the age and sex,
// or nothing (under 2: the chart shows its axes and the person only).
enum class ChartReference { Adult, CdcForAge, NoBands };

// The arguments of one chart rebuild, every one a float as the chart takes them.
struct ChartArguments {
    float weightKg = 0;
    float heightCm = 0;
    float fromCm = 0;
    float toCm = 0;
    // The upper limits of the underweight, normal and overweight classes under the family
    // background's limits: 18.5, 25 and 30 for the design's.
    float underBmi = LimitsOf(WeightClass::Normal).lowestBmi;
    float normalBmi = LimitsOf(WeightClass::Overweight).lowestBmi;
    float overBmi = LimitsOf(WeightClass::Obese).lowestBmi;
    // The middle of the design's normal class, whatever the background: 21.75.
    float medianBmi =
        (LimitsOf(WeightClass::Normal).lowestBmi + LimitsOf(WeightClass::Overweight).lowestBmi) / 2;
    bool metric = true;
    // A child's: the limits P5, P85 and P95 and the median P50 of the row for the age and sex.
    ChartReference reference = ChartReference::Adult;
};

// The weight in kilograms and the height in centimetres, whatever the unit system; in kg/cm the
// inches entry is not read. The entries are read with the user's decimal symbol.
[[nodiscard]] float GetWeightKg(const CalculatorInput& input, const DecimalSymbol& symbol);
[[nodiscard]] float GetHeightCm(const CalculatorInput& input, const DecimalSymbol& symbol);

// The class of a BMI, chosen from the float and not from its rounded text. A limit belongs to the
// upper class; a NaN compares with nothing and so is underweight.
//   18.49 -> Underweight   18.5 -> Normal   25 -> Overweight   30 -> Obese   NaN -> Underweight
[[nodiscard]] WeightClass WeightClassOf(float bmi);
// What lblYouAre says of a BMI: 18.5 -> "You are: Normal".
[[nodiscard]] std::string_view WeightClassText(float bmi);

// The age in years; none, an adult, for an entry the reader finds no number in: empty, only
// spaces, or a text such as "." or "abc" (a weight or a height without a number reads as 0, an
// age does not). Read as every entry is: "10,5" -> 10.5;  " 5" -> 5;  "" -> none;  "abc" -> none.
[[nodiscard]] std::optional<float> GetAgeYears(const CalculatorInput& input,
                                               const DecimalSymbol& symbol);

// The waist in centimetres, whatever the unit system: inches times 2.54 in lbs/feet/inches.
[[nodiscard]] float GetWaistCm(const CalculatorInput& input, const DecimalSymbol& symbol);

// The whole recalculation of one keystroke, short of the chart. The entries are read, and the
// results written, with the user's decimal symbol; the class, the healthy weights and the chart's
// limits are the family background's (ClassLimitsFor).
//   defaults (70, 175, metric, male) -> "22.9", "70.5", "You are: Normal", healthy 56.7 to 76.6
//   70, 175, lower thresholds        -> healthy "56.7" to "70.4"
//   73.5, 175 (BMI 24.0): "You are: Normal"; with the lower thresholds "You are: Overweight"
//   waist 80 at 175 cm               -> ratio "0.46", NoIncreasedRisk;   waist ""   -> no ratio
//   same, female                     -> "22.9", "64.1", "You are: Normal"
//   154.32 lbs, 5 ft, 8.9 in, male   -> "22.9", "155.4", "You are: Normal"
//   70;5 kg, 175 cm with ';'         -> "23;0", "70;5", "You are: Normal"
//   age 8, boy, 30 kg, 134 cm (16.7) -> BmiForAge, healthy weight at the 69th percentile, ideal
//                                       weight the row's median BMI at the height
//   age 1                            -> UnderTwo, no class, ideal and healthy weights ""
[[nodiscard]] CalculatorResults Recalculate(const CalculatorInput& input, const SBmi& calculator,
                                            const DecimalSymbol& symbol);

// What the chart is rebuilt with: the person, and the 41 centimetres around the height; a child's
// limits from the row for the age and sex, none under 2.
[[nodiscard]] ChartArguments ChartArgumentsFor(const CalculatorInput& input,
                                               const DecimalSymbol& symbol);

}  // namespace halvane
