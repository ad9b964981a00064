#pragma once

#include <string>
#include <string_view>

#include "DecimalSymbol.h"
#include "SBmi.h"
#include "WeightClass.h"

namespace halvane {

// What the recalculation reads: the texts of the three entries, the unit system and the sex.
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
};

// The three texts the window shows, exactly as shown, and the class the last of them names.
struct CalculatorResults {
    std::string bmi;          // editBMI
    std::string idealWeight;  // editIdealWeight, in the current weight unit
    std::string youAre;       // lblYouAre
    WeightClass weightClass = WeightClass::Underweight;
};

// The arguments of one chart rebuild, every one a float as the chart takes them.
struct ChartArguments {
    float weightKg = 0;
    float heightCm = 0;
    float fromCm = 0;
    float toCm = 0;
    // The upper limits of the underweight, normal and overweight classes: 18.5, 25 and 30.
    float underBmi = LimitsOf(WeightClass::Normal).lowestBmi;
    float normalBmi = LimitsOf(WeightClass::Overweight).lowestBmi;
    float overBmi = LimitsOf(WeightClass::Obese).lowestBmi;
    // The middle of the normal class: 21.75.
    float medianBmi =
        (LimitsOf(WeightClass::Normal).lowestBmi + LimitsOf(WeightClass::Overweight).lowestBmi) / 2;
    bool metric = true;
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

// The whole recalculation of one keystroke, short of the chart. The entries are read, and the
// results written, with the user's decimal symbol.
//   defaults (70, 175, metric, male) -> "22.9", "70.5", "You are: Normal"
//   same, female                     -> "22.9", "64.1", "You are: Normal"
//   154.32 lbs, 5 ft, 8.9 in, male   -> "22.9", "155.4", "You are: Normal"
//   70;5 kg, 175 cm with ';'         -> "23;0", "70;5", "You are: Normal"
[[nodiscard]] CalculatorResults Recalculate(const CalculatorInput& input, const SBmi& calculator,
                                            const DecimalSymbol& symbol);

// What the chart is rebuilt with: the person, and the 41 centimetres around the height.
[[nodiscard]] ChartArguments ChartArgumentsFor(const CalculatorInput& input,
                                               const DecimalSymbol& symbol);

}  // namespace halvane
