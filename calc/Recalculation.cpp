#include "Recalculation.h"

#include "EntryToFloat.h"
#include "FormatFloat.h"
#include "IdealWeight.h"
#include "Translation.h"
#include "Units.h"

namespace halvane {
namespace {

float ReadMeasure(const std::string& text) { return static_cast<float>(EntryToFloat(text)); }

}  // namespace

// The entries go into the conversion at the reader's full precision and only the result is rounded
// to float: rounding 0.10 lbs to float first would move the kilograms by one float step.
float GetWeightKg(const CalculatorInput& input) {
    if (input.bMetric) return ReadMeasure(input.weight);
    return static_cast<float>(EntryToFloat(input.weight) * kKilogramsPerPound);
}

float GetHeightCm(const CalculatorInput& input) {
    if (input.bMetric) return ReadMeasure(input.height);
    return static_cast<float>(EntryToFloat(input.height) * kCentimetresPerFoot +
                              EntryToFloat(input.inches) * kCentimetresPerInch);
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
                              char decimalSeparator) {
    float bmi = 0;
    float ideal = 0;
    if (input.bMetric) {
        const float h = ReadMeasure(input.height);
        const float w = ReadMeasure(input.weight);
        bmi = calculator.CalcMetric(w, static_cast<float>(h * kMetresPerCentimetre));
        ideal = CalcIdealWeight(input.bMale, GetHeightCm(input));
    } else {
        const float inches = ReadMeasure(input.inches);
        const float feet = ReadMeasure(input.height);
        const float pounds = ReadMeasure(input.weight);
        bmi = calculator.CalcImperial(pounds, feet, inches);
        ideal = static_cast<float>(CalcIdealWeight(input.bMale, GetHeightCm(input)) *
                                   kPoundsPerKilogram);
    }
    return {FormatFloat("0.0", bmi, decimalSeparator), FormatFloat("0.0", ideal, decimalSeparator),
            std::string(WeightClassText(bmi)), WeightClassOf(bmi)};
}

ChartArguments ChartArgumentsFor(const CalculatorInput& input) {
    ChartArguments arguments;
    arguments.weightKg = GetWeightKg(input);
    arguments.heightCm = GetHeightCm(input);
    arguments.fromCm = static_cast<float>(double{arguments.heightCm} - 20);
    arguments.toCm = static_cast<float>(double{arguments.heightCm} + 20);
    arguments.metric = input.bMetric;
    return arguments;
}

}  // namespace halvane
