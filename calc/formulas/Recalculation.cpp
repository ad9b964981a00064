#include "Recalculation.h"

#include "EntryToFloat.h"
#include "FormatFloat.h"
#include "HealthyWeight.h"
#include "IdealWeight.h"
#include "Units.h"

namespace halvane {
namespace {

float ReadMeasure(const std::string& text, const DecimalSymbol& symbol) {
    return static_cast<float>(EntryToFloat(text, symbol));
}

// The height the BMI divides by, in metres, read as Recalculate reads it.
float BmiHeightM(const CalculatorInput& input, const DecimalSymbol& symbol) {
    if (input.bMetric) {
        return static_cast<float>(ReadMeasure(input.height, symbol) * kMetresPerCentimetre);
    }
    return SBmi::ImperialHeightM(ReadMeasure(input.height, symbol),
                                 ReadMeasure(input.inches, symbol));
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

std::optional<float> GetAgeYears(const CalculatorInput& input, const DecimalSymbol& symbol) {
    const std::optional<double> years = EntryNumber(input.age, symbol);
    if (!years) return std::nullopt;
    return static_cast<float>(*years);
}

float GetWaistCm(const CalculatorInput& input, const DecimalSymbol& symbol) {
    if (input.bMetric) return ReadMeasure(input.waist, symbol);
    return static_cast<float>(EntryToFloat(input.waist, symbol) * kCentimetresPerInch);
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
        const float w = ReadMeasure(input.weight, symbol);
        bmi = calculator.CalcMetric(w, BmiHeightM(input, symbol));
        ideal = CalcIdealWeight(input.bMale, GetHeightCm(input, symbol));
    } else {
        const float inches = ReadMeasure(input.inches, symbol);
        const float feet = ReadMeasure(input.height, symbol);
        const float pounds = ReadMeasure(input.weight, symbol);
        bmi = calculator.CalcImperial(pounds, feet, inches);
        ideal = static_cast<float>(CalcIdealWeight(input.bMale, GetHeightCm(input, symbol)) *
                                   kPoundsPerKilogram);
    }
    const ClassLimits& limits = ClassLimitsFor(input.background);
    const WeightClass weightClass = WeightClassUnder(bmi, limits);
    CalculatorResults results;
    results.bmi = FormatFloat("0.0", bmi, symbol.written);
    results.idealWeight = FormatFloat("0.0", ideal, symbol.written);
    results.youAre = LimitsOf(weightClass).youAre;
    results.weightClass = weightClass;
    const float heightCm = GetHeightCm(input, symbol);
    WeightRange healthy = HealthyWeightKg(heightCm, limits);
    const std::optional<float> age = GetAgeYears(input, symbol);
    results.ageRule = AgeRuleFor(age);
    if (const BmiForAgeRow* row = age ? BmiForAgeRowFor(input.bMale, *age) : nullptr) {
        results.forAge = BmiForAgeOf(*row, bmi);
        float childIdeal = ChildIdealWeightKg(*row, heightCm);
        if (!input.bMetric) childIdeal = static_cast<float>(childIdeal * kPoundsPerKilogram);
        results.idealWeight = FormatFloat("0.0", childIdeal, symbol.written);
        healthy = ChildHealthyWeightKg(*row, heightCm);
    }
    if (!input.bMetric) healthy = InPounds(healthy);
    results.healthyFrom = FormatFloat("0.0", healthy.lowest, symbol.written);
    results.healthyUpTo = FormatFloat("0.0", healthy.upTo, symbol.written);
    // A height that gives no BMI has no weights that give a healthy one.
    if (!(BmiHeightM(input, symbol) > 0) || !(heightCm > 0)) {
        results.healthyFrom.clear();
        results.healthyUpTo.clear();
    }
    // Under 2 the table gives no median and no percentiles to weigh against.
    if (results.ageRule == AgeRule::UnderTwo) {
        results.idealWeight.clear();
        results.healthyFrom.clear();
        results.healthyUpTo.clear();
    }
    if (!input.waist.empty()) {
        results.waistToHeight =
            WaistToHeightFor(GetWaistCm(input, symbol), heightCm, age, bmi, symbol.written);
    }
    return results;
}

ChartArguments ChartArgumentsFor(const CalculatorInput& input, const DecimalSymbol& symbol) {
    ChartArguments arguments;
    arguments.weightKg = GetWeightKg(input, symbol);
    arguments.heightCm = GetHeightCm(input, symbol);
    // The person stands where the BMI puts them. A height whose metres come to 0 or less on the
    // BMI's way (1e-44 cm rounds to 0 m, feet and inches read as floats may cancel) gives no BMI,
    // and so no chart (FillChart), however far above 0 its centimetres are.
    if (!(BmiHeightM(input, symbol) > 0) && arguments.heightCm > 0) arguments.heightCm = 0;
    arguments.fromCm = static_cast<float>(double{arguments.heightCm} - 20);
    arguments.toCm = static_cast<float>(double{arguments.heightCm} + 20);
    arguments.metric = input.bMetric;
    const std::optional<float> age = GetAgeYears(input, symbol);
    switch (AgeRuleFor(age)) {
        case AgeRule::Adult: {
            const ClassLimits& limits = ClassLimitsFor(input.background);
            arguments.underBmi = limits.normalFrom;
            arguments.normalBmi = limits.overweightFrom;
            arguments.overBmi = limits.obeseFrom;
            break;
        }
        case AgeRule::BmiForAge:
            if (const BmiForAgeRow* row = BmiForAgeRowFor(input.bMale, *age)) {
                const ClassLimits limits = ChildClassLimits(*row);
                arguments.underBmi = limits.normalFrom;
                arguments.normalBmi = limits.overweightFrom;
                arguments.overBmi = limits.obeseFrom;
                arguments.medianBmi = ChildMedianBmi(*row);
                arguments.reference = ChartReference::CdcForAge;
            }
            break;
        case AgeRule::UnderTwo:
            // The design's limits still span the axes; the bands are not drawn.
            arguments.reference = ChartReference::NoBands;
            break;
    }
    return arguments;
}

}  // namespace halvane
