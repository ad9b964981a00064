#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "IdealWeight.h"
#include "SBmi.h"

namespace halvane {
namespace {

constexpr float kNanF = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfF = std::numeric_limits<float>::infinity();

TEST(SBmi, Metric) {
    struct Case {
        float weightKg;
        float heightM;
        float bmi;
        float tolerance;
    };
    const Case cases[] = {
        {70, 1.75f, 22.857f, 0.0005f},
        {25, 1, 25, 0},
        {18.5f, 1, 18.5f, 0},
        {70, 0, 0, 0},
        {70, -1, 0, 0},  // no division by a negative square
        {70, -0.0f, 0, 0},
        {70, kNanF, 0, 0},  // a height that compares with nothing is no height
        {-70, 1.75f, -22.857f, 0.0005f},
        {0, 1.75f, 0, 0},
        {70, kInfF, 0, 0},
    };
    const SBmi calculator;
    for (const auto& [weightKg, heightM, bmi, tolerance] : cases) {
        EXPECT_NEAR(calculator.CalcMetric(weightKg, heightM), bmi, tolerance)
            << weightKg << " kg, " << heightM << " m";
    }
}

TEST(SBmi, MetricBeyondTheFloatRange) {
    const SBmi calculator;
    EXPECT_EQ(calculator.CalcMetric(3e38f, 0.01f), kInfF);
    EXPECT_EQ(calculator.CalcMetric(-3e38f, 0.01f), -kInfF);
    EXPECT_EQ(calculator.CalcMetric(kInfF, 1), kInfF);
    EXPECT_TRUE(std::isnan(calculator.CalcMetric(kInfF, kInfF)));
    // The square is formed in double: a float square of 1e-25 would be 0 and the result infinite.
    EXPECT_NEAR(calculator.CalcMetric(1e-20f, 1e-25f) / 1e30, 1, 1e-6);
}

TEST(SBmi, Imperial) {
    struct Case {
        float pounds;
        float feet;
        float inches;
        float bmi;
        float tolerance;
    };
    const Case cases[] = {
        {154.32f, 5, 8.9f, 22.855f, 0.0005f},
        {154.32f, 0, 0, 0, 0},
        {154.32f, -5, 0, 0, 0},
        {154.32f, 5, -60, 0, 0},                // the parts cancel out: no height
        {154.32f, 0, 68.9f, 22.855f, 0.0005f},  // inches alone make the height too
        {0, 5, 8.9f, 0, 0},
    };
    const SBmi calculator;
    for (const auto& [pounds, feet, inches, bmi, tolerance] : cases) {
        EXPECT_NEAR(calculator.CalcImperial(pounds, feet, inches), bmi, tolerance)
            << pounds << " lbs, " << feet << " ft, " << inches << " in";
    }
}

TEST(CalcIdealWeight, Cases) {
    struct Case {
        bool male;
        float heightCm;
        float kg;
        float tolerance;
    };
    const Case cases[] = {
        {true, 152.4f, 50, 1e-5f},  // 60 inches: the base of each formula
        {false, 152.4f, 49, 1e-5f},
        {true, 175, 70.46f, 0.005f},
        {false, 175, 64.13f, 0.005f},
        {true, 0, -88, 1e-5f},
        {false, 0, -53, 1e-5f},
        {true, -100, -178.551f, 0.001f},  // no bound below
        // The slopes are the floats nearest 2.3 and 1.7; the doubles would give 2.55118108 and
        // 13.9291334.
        {true, 100, 2.55118203f, 0},
        {false, 100, 13.9291325f, 0},
    };
    for (const auto& [male, heightCm, kg, tolerance] : cases) {
        EXPECT_NEAR(CalcIdealWeight(male, heightCm), kg, tolerance)
            << (male ? "man, " : "woman, ") << heightCm << " cm";
    }
}

TEST(CalcIdealWeight, NonFiniteHeights) {
    EXPECT_EQ(CalcIdealWeight(true, kInfF), kInfF);
    EXPECT_EQ(CalcIdealWeight(false, -kInfF), -kInfF);
    EXPECT_TRUE(std::isnan(CalcIdealWeight(true, kNanF)));
}

}  // namespace
}  // namespace halvane
