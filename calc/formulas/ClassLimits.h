#pragma once

#include <array>
#include <cstddef>

#include "WeightClass.h"

namespace halvane {

// The family background an adult gives, which picks the BMI limits of the weight classes.
enum class FamilyBackground {
    NotGiven,
    // South Asian, Chinese, other Asian, Middle Eastern, Black African or African-Caribbean.
    AsianMiddleEasternOrBlack,
    Other,
};

// The lowest BMI of each class above underweight; a limit belongs to the upper class.
struct ClassLimits {
    float normalFrom;
    float overweightFrom;
    float obeseFrom;

    friend constexpr bool operator==(const ClassLimits&, const ClassLimits&) = default;
};

// The design's classes, read from its one table: 18.5, 25, 30.
inline constexpr ClassLimits kDesignClassLimits = {LimitsOf(WeightClass::Normal).lowestBmi,
                                                   LimitsOf(WeightClass::Overweight).lowestBmi,
                                                   LimitsOf(WeightClass::Obese).lowestBmi};

struct BackgroundLimits {
    FamilyBackground background;
    ClassLimits limits;
};

// The limits for each background, in FamilyBackground order.
// Source: NICE guideline CG189, Obesity: identification, assessment and management (2022 update),
// carried into NG246 (2025): lower thresholds for adults of South Asian, Chinese, other Asian,
// Middle Eastern, Black African or African-Caribbean family background, overweight from a BMI of
// 23 and obesity from 27.5; underweight stays below 18.5. Every other adult keeps the design's.
inline constexpr std::array<BackgroundLimits, 3> kClassLimitsByBackground = {{
    {FamilyBackground::NotGiven, kDesignClassLimits},
    {FamilyBackground::AsianMiddleEasternOrBlack, {18.5f, 23.0f, 27.5f}},
    {FamilyBackground::Other, kDesignClassLimits},
}};

// ClassLimitsFor(FamilyBackground::AsianMiddleEasternOrBlack).overweightFrom -> 23.
[[nodiscard]] constexpr const ClassLimits& ClassLimitsFor(FamilyBackground background) {
    return kClassLimitsByBackground[static_cast<std::size_t>(background)].limits;
}

static_assert(kClassLimitsByBackground[0].background == FamilyBackground::NotGiven &&
                  kClassLimitsByBackground[1].background ==
                      FamilyBackground::AsianMiddleEasternOrBlack &&
                  kClassLimitsByBackground[2].background == FamilyBackground::Other,
              "kClassLimitsByBackground is indexed by FamilyBackground");

// The class of a BMI under a set of limits, chosen from the float. A NaN reaches no limit and is
// underweight, as under the design's rule.
//   design: 24.0 -> Normal    lower thresholds: 24.0 -> Overweight, 27.5 -> Obese
//   design: 18.49 -> Underweight, 18.5 -> Normal
[[nodiscard]] WeightClass WeightClassUnder(float bmi, const ClassLimits& limits);

}  // namespace halvane
