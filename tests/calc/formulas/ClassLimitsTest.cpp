#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ClassLimits.h"
#include "Recalculation.h"

namespace halvane {
namespace {

constexpr float kNanF = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();

constexpr auto kLower = FamilyBackground::AsianMiddleEasternOrBlack;

TEST(WeightClassUnder, ByBackground) {
    struct Case {
        FamilyBackground background;
        float bmi;
        WeightClass weightClass;
    };
    const Case cases[] = {
        // The same BMI in another class under the lower thresholds.
        {FamilyBackground::NotGiven, 24.0f, WeightClass::Normal},
        {kLower, 24.0f, WeightClass::Overweight},
        {FamilyBackground::Other, 24.0f, WeightClass::Normal},
        {FamilyBackground::NotGiven, 27.5f, WeightClass::Overweight},
        {kLower, 27.5f, WeightClass::Obese},  // a limit belongs to the upper class
        {kLower, std::nextafter(27.5f, 0.0f), WeightClass::Overweight},
        {kLower, 23.0f, WeightClass::Overweight},
        {kLower, std::nextafter(23.0f, 0.0f), WeightClass::Normal},
        // Underweight stays below 18.5 in every set.
        {kLower, 18.5f, WeightClass::Normal},
        {kLower, std::nextafter(18.5f, 0.0f), WeightClass::Underweight},
        {FamilyBackground::Other, 30.0f, WeightClass::Obese},
        {FamilyBackground::Other, std::nextafter(30.0f, 0.0f), WeightClass::Overweight},
        {kLower, 0, WeightClass::Underweight},
        {kLower, -kInfF, WeightClass::Underweight},
        {kLower, kInfF, WeightClass::Obese},
        {kLower, kNanF, WeightClass::Underweight},  // compares with nothing, as the design's rule
    };
    for (const auto& [background, bmi, weightClass] : cases) {
        EXPECT_EQ(WeightClassUnder(bmi, ClassLimitsFor(background)), weightClass)
            << "background " << static_cast<int>(background) << ", BMI " << bmi;
    }
}

// "Not given" and "Other" answer exactly as the window does today, at every limit and between.
TEST(WeightClassUnder, DesignSetsAgreeWithTheDesignsRule) {
    for (const FamilyBackground background :
         {FamilyBackground::NotGiven, FamilyBackground::Other}) {
        for (const float bmi : {0.0f, 18.49f, 18.5f, 21.75f, 24.99f, 25.0f, 29.99f, 30.0f, 45.0f,
                                std::nextafter(25.0f, 0.0f), kNanF}) {
            EXPECT_EQ(WeightClassUnder(bmi, ClassLimitsFor(background)), WeightClassOf(bmi))
                << "background " << static_cast<int>(background) << ", BMI " << bmi;
        }
    }
}

}  // namespace
}  // namespace halvane
