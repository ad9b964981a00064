/*
 * Divides kilograms by metres squared; pounds, feet and inches are converted first and then take
 * the same metric path.
 */
#include "SBmi.h"

#include "Units.h"

namespace halvane {

float SBmi::CalcMetric(float weightKg, float heightM) const {
    // A NaN height fails the comparison as well, so it also gives 0.
    if (!(heightM > 0)) return 0;
    return static_cast<float>(double{weightKg} / (double{heightM} * double{heightM}));
}

float SBmi::CalcImperial(float weightLbs, float heightFeet, float heightInches) const {
    const auto weightKg = static_cast<float>(weightLbs * kKilogramsPerPound);
    return CalcMetric(weightKg, ImperialHeightM(heightFeet, heightInches));
}

float SBmi::ImperialHeightM(float heightFeet, float heightInches) {
    return static_cast<float>(heightFeet * kMetresPerFoot + heightInches * kMetresPerInch);
}

}  // namespace halvane
