#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

#include "Translation.h"

namespace halvane {

// The four classes a BMI falls in, from the lowest.
enum class WeightClass { Underweight, Normal, Overweight, Obese };

// A class, the lowest BMI that belongs to it (a limit belongs to the upper class), and what
// lblYouAre says of it.
struct WeightClassLimit {
    WeightClass weightClass;
    float lowestBmi;
    std::string_view youAre;
};

// The one table of class limits, from the lowest class, in WeightClass order. The class rule, the
// chart's limit curves and the sizing of lblYouAre all read it.
inline constexpr std::array<WeightClassLimit, 4> kWeightClasses = {{
    {WeightClass::Underweight, -std::numeric_limits<float>::infinity(),
     // TRANSLATORS: the weight class beside the BMI, built as "You are: Normal".
     Translatable("You are: Underweight")},
    {WeightClass::Normal, 18.5f,
     // TRANSLATORS: the weight class, shown beside the BMI in a label as wide as the
     // longest of the four results; one construction for all four. The program does not
     // know the person's sex here: a noun ("Result: normal weight") needs no agreement.
     Translatable("You are: Normal")},
    {WeightClass::Overweight, 25.0f,
     // TRANSLATORS: the weight class beside the BMI, built as "You are: Normal".
     Translatable("You are: Overweight")},
    {WeightClass::Obese, 30.0f,
     // TRANSLATORS: the weight class beside the BMI, built as "You are: Normal".
     Translatable("You are: Obese")},
}};

// The row of a class: LimitsOf(WeightClass::Obese).lowestBmi -> 30.
[[nodiscard]] constexpr const WeightClassLimit& LimitsOf(WeightClass weightClass) {
    return kWeightClasses[static_cast<std::size_t>(weightClass)];
}

static_assert(LimitsOf(WeightClass::Underweight).weightClass == WeightClass::Underweight &&
                  LimitsOf(WeightClass::Normal).weightClass == WeightClass::Normal &&
                  LimitsOf(WeightClass::Overweight).weightClass == WeightClass::Overweight &&
                  LimitsOf(WeightClass::Obese).weightClass == WeightClass::Obese,
              "kWeightClasses is indexed by WeightClass");

}  // namespace halvane
