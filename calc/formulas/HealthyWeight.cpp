/*
 * Turns BMI limits into weights at one height by solving the BMI formula for the weight.
 * WeightAtBmiKg does this in kilograms for both the range and the chart limits; the InPounds
 * overloads convert finished results.
 */
#include "HealthyWeight.h"

#include "Units.h"

namespace halvane {
namespace {

float ToPounds(float kilograms) { return static_cast<float>(kilograms * kPoundsPerKilogram); }

}  // namespace

float WeightAtBmiKg(float bmi, float heightCm) {
    // Negated rather than written as <= 0, so that a NaN height takes this exit too.
    if (!(heightCm > 0)) return 0;
    const double heightM = static_cast<float>(heightCm * kMetresPerCentimetre);
    return static_cast<float>(double{bmi} * heightM * heightM);
}

WeightRange HealthyWeightKg(float heightCm, const ClassLimits& limits) {
    return {WeightAtBmiKg(limits.normalFrom, heightCm),
            WeightAtBmiKg(limits.overweightFrom, heightCm)};
}

LimitWeights LimitWeightsKg(float heightCm, const ClassLimits& limits, float medianBmi) {
    // Filled by position, so the order must follow the fields of LimitWeights: all are floats, and
    // a swap would still compile.
    return {WeightAtBmiKg(limits.normalFrom, heightCm),
            WeightAtBmiKg(limits.overweightFrom, heightCm),
            WeightAtBmiKg(limits.obeseFrom, heightCm), WeightAtBmiKg(medianBmi, heightCm)};
}

WeightRange InPounds(const WeightRange& kilograms) {
    return {ToPounds(kilograms.lowest), ToPounds(kilograms.upTo)};
}

LimitWeights InPounds(const LimitWeights& kilograms) {
    return {ToPounds(kilograms.normalFrom), ToPounds(kilograms.overweightFrom),
            ToPounds(kilograms.obeseFrom), ToPounds(kilograms.median)};
}

}  // namespace halvane
