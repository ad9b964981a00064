#include "Recalculation.h"

#include "EntryToFloat.h"
#include "FormatFloat.h"
#include "IdealWeight.h"
#include "Translation.h"
#include "Units.h"

namespace halvane {
namespace {

float ReadMeasure(const std::string& text, const DecimalSymbol& symbol) {
    return static_cast<float>(EntryToFloat(text, symbol));
}

}  // namespace

// The entries go into the conversion at the reader's full precision and only the result is rounded
// to float: rounding 0.10 lbs to float first would move the kilograms by one float step.
float GetWeightKg(const CalculatorInput& input, const DecimalSymbol& symbol) {
    if (input.bMetric) return ReadMeasure(input.weight, symbol);
    return static_cast<float>(EntryToFloat(input.weight, symbol) * kKilogramsPerPound);
}

float GetHeightCm(const CalculatorInput& input, const DecimalSymbol& symbol) {
    if (input.bMetric) return ReadMeasure(input.height, symbol);
    return static_cast<float>(EntryToFloat(input.height, symbol) * kCentimetresPerFoot +
                              EntryToFloat(input.inches, symbol) * kCentimetresPerInch);
}

WeightClass WeightClassOf(float bmi) {
    // Negated tests: a NaN fails the first and lands in the lowest class.
    if (!(bmi >= 18.5f)) return WeightClass::Underweight;
    if (!(bmi >= 25.0f)) return WeightClass::Normal;
    if (bmi >= 30.0f) return WeightClass::Obese;
    return WeightClass::Overweight;
}

std::string_view WeightClassText(float bmi) {
    switch (WeightClassOf(bmi)) {
        case WeightClass::Underweight:
            break;
        case WeightClass::Normal:
            // TRANSLATORS: the weight class, shown beside the BMI in a label as wide as the
            // longest of the four results; one construction for all four. The program does not
            // know the person's sex here: a noun ("Result: normal weight") needs no agreement.
            return Translatable("You are: Normal");
        case WeightClass::Overweight:
            // TRANSLATORS: the weight class beside the BMI, built as "You are: Normal".
            return Translatable("You are: Overweight");
        case WeightClass::Obese:
            // TRANSLATORS: the weight class beside the BMI, built as "You are: Normal".
            return Translatable("You are: Obese");
    }
    // TRANSLATORS: the weight class beside the BMI, built as "You are: Normal".
    return Translatable("You are: Underweight");
}

CalculatorResults Recalculate(const CalculatorInput& input, const SBmi& calculator,
                              const DecimalSymbol& symbol) {
    float bmi = 0;
    float ideal = 0;
    if (input.bMetric) {
        const float h = ReadMeasure(input.height, symbol);
        const float w = ReadMeasure(input.weight, symbol);
        // CalcMetric wants metres: 175 cm becomes 1.75, and 70 / 3.0625 = 22.857.
        bmi = calculator.CalcMetric(w, static_cast<float>(h * kMetresPerCentimetre));
        ideal = CalcIdealWeight(input.bMale, GetHeightCm(input, symbol));
    } else {
        const float inches = ReadMeasure(input.inches, symbol);
        const float feet = ReadMeasure(input.height, symbol);
        const float pounds = ReadMeasure(input.weight, symbol);
        bmi = calculator.CalcImperial(pounds, feet, inches);
        // CalcIdealWeight answers in kilograms, so the result is converted to match the pounds of
        // the weight entry.
        ideal = static_cast<float>(CalcIdealWeight(input.bMale, GetHeightCm(input, symbol)) *
                                   kPoundsPerKilogram);
    }
    // Text and class both come from the unrounded BMI, so 24.96 is shown as "25.0" and is still
    // Normal.
    return {FormatFloat("0.0", bmi, symbol.written), FormatFloat("0.0", ideal, symbol.written),
            std::string(WeightClassText(bmi)), WeightClassOf(bmi)};
}

ChartArguments ChartArgumentsFor(const CalculatorInput& input, const DecimalSymbol& symbol) {
    ChartArguments arguments;
    arguments.weightKg = GetWeightKg(input, symbol);
    arguments.heightCm = GetHeightCm(input, symbol);
    // 175 cm gives 155 to 195. Nothing is clamped, so an entry of 0 gives -20 to 20.
    arguments.fromCm = static_cast<float>(double{arguments.heightCm} - 20);
    arguments.toCm = static_cast<float>(double{arguments.heightCm} + 20);
    arguments.metric = input.bMetric;
    return arguments;
}

}  // namespace halvane
