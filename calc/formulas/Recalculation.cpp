#include "Recalculation.h"

#include "EntryToFloat.h"
#include "FormatFloat.h"
#include "IdealWeight.h"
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
    // From the highest class down; a NaN reaches no limit and lands in the lowest class.
    for (auto row = kWeightClasses.rbegin(); row != kWeightClasses.rend(); ++row) {
        if (bmi >= row->lowestBmi) return row->weightClass;
    }
    return kWeightClasses.front().weightClass;
}

std::string_view WeightClassText(float bmi) { return LimitsOf(WeightClassOf(bmi)).youAre; }

CalculatorResults Recalculate(const CalculatorInput& input, const SBmi& calculator,
                              const DecimalSymbol& symbol) {
    float bmi = 0;
    float ideal = 0;
    if (input.bMetric) {
        const float h = ReadMeasure(input.height, symbol);
        const float w = ReadMeasure(input.weight, symbol);
        bmi = calculator.CalcMetric(w, static_cast<float>(h * kMetresPerCentimetre));
        ideal = CalcIdealWeight(input.bMale, GetHeightCm(input, symbol));
    } else {
        const float inches = ReadMeasure(input.inches, symbol);
        const float feet = ReadMeasure(input.height, symbol);
        const float pounds = ReadMeasure(input.weight, symbol);
        bmi = calculator.CalcImperial(pounds, feet, inches);
        ideal = static_cast<float>(CalcIdealWeight(input.bMale, GetHeightCm(input, symbol)) *
                                   kPoundsPerKilogram);
    }
    return {FormatFloat("0.0", bmi, symbol.written), FormatFloat("0.0", ideal, symbol.written),
            std::string(WeightClassText(bmi)), WeightClassOf(bmi)};
}

ChartArguments ChartArgumentsFor(const CalculatorInput& input, const DecimalSymbol& symbol) {
    ChartArguments arguments;
    arguments.weightKg = GetWeightKg(input, symbol);
    arguments.heightCm = GetHeightCm(input, symbol);
    arguments.fromCm = static_cast<float>(double{arguments.heightCm} - 20);
    arguments.toCm = static_cast<float>(double{arguments.heightCm} + 20);
    arguments.metric = input.bMetric;
    return arguments;
}

}  // namespace halvane
