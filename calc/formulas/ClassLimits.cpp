/*
 * Picks the class of a BMI by testing the limits from the highest down, so the first one reached
 * decides.
 */
#include "ClassLimits.h"

namespace halvane {

WeightClass WeightClassUnder(float bmi, const ClassLimits& limits) {
    if (bmi >= limits.obeseFrom) return WeightClass::Obese;
    if (bmi >= limits.overweightFrom) return WeightClass::Overweight;
    if (bmi >= limits.normalFrom) return WeightClass::Normal;
    return WeightClass::Underweight;
}

}  // namespace halvane
