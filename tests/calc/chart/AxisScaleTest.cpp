/*
 * Checks the arithmetic behind an axis: a round step from a minimum, the multiples of a step
 * inside a range, and the number pattern for a step's labels. Tables pin single values and
 * unusable input, and a sweep tests the step against its definition.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "AxisScale.h"

namespace halvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RoundStep, Table) {
    struct Row {
        double minimum;
        double step;
    };
    const Row rows[] = {
        {7.6, 10},
        {12, 20},
        {0.03, 0.05},
        {250, 500},
        {10, 10},
        {1, 1},
        {2, 2},
        {5, 5},
        {2.0001, 5},
        {5.0001, 10},
        {1000, 1000},
        {0.001, 0.001},
        {1e-5, 1e-5},
        {1e30, 1e30},
        {0.7, 1},
        {0.11, 0.2},
        // Not a step: a safe 1.
        {0, 1},
        {-3, 1},
        {kNaN, 1},
        {kInf, 1},
    };
    for (const Row& row : rows) {
        // The tolerance scales with the step, so 1e-5 and 1e30 are held to the same relative
        // precision.
        EXPECT_NEAR(RoundStep(row.minimum), row.step, row.step * 1e-12) << row.minimum;
    }
    // The next round step, 2e308, is beyond a double, yet the result must stay finite.
    EXPECT_TRUE(std::isfinite(RoundStep(std::numeric_limits<double>::max())));
    EXPECT_GT(RoundStep(std::numeric_limits<double>::denorm_min()), 0);
}

// Against the definition: 1, 2 or 5 times a power of ten, not below the minimum, and the next
// smaller round step would be.
TEST(RoundStep, IsTheSmallestRoundStepNotBelow) {
    // Growing by 1.37% gives about 169 minima per decade, spread over all mantissas.
    for (double minimum = 1e-6; minimum < 1e9; minimum *= 1.0137) {
        const double step = RoundStep(minimum);
        ASSERT_GE(step, minimum);
        // The 1e-9 guards against a logarithm just below a whole number, which would make the
        // mantissa 10 instead of 1.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const auto near = [mantissa](double m) { return std::abs(mantissa - m) < 1e-9; };
        ASSERT_TRUE(near(1) || near(2) || near(5)) << step;
        // 2.5 is the widest ratio between neighbouring round steps, 2 to 5: a step of 5 needs a
        // minimum above 2.
        ASSERT_LT(step / 2.5, minimum * (1 + 1e-12)) << minimum;
    }
}

TEST(TicksWithin, Table) {
    struct Row {
        const char* name;
        double min;
        double max;
        double step;
        int maxTicks;
        std::vector<double> ticks;
    };
    // Ticks are multiples of the step, not offsets from min: 44.45 with step 10 starts at 50. The
    // cap keeps the lowest ones.
    const Row rows[] = {
        {"default chart", 44.45, 114.075, 10, 100, {50, 60, 70, 80, 90, 100, 110}},
        {"around zero", -1, 1.2, 0.5, 100, {-1, -0.5, 0, 0.5, 1}},
        {"ends on ticks", 0, 100, 20, 100, {0, 20, 40, 60, 80, 100}},
        {"no multiple inside", 41, 49, 10, 100, {}},
        {"capped", 0, 100, 1, 3, {0, 1, 2}},
        {"inverted", 10, 0, 1, 100, {}},
        {"NaN", kNaN, 10, 1, 100, {}},
        {"infinite", 0, kInf, 1, 100, {}},
        {"zero step", 0, 10, 0, 100, {}},
        {"tiny step", 1, 2, std::numeric_limits<double>::denorm_min(), 100, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<double> ticks = TicksWithin(row.min, row.max, row.step, row.maxTicks);
        // Stops here on a mismatch, since the loop indexes both vectors by one size.
        ASSERT_EQ(ticks.size(), row.ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], row.ticks[i], 1e-12);
    }
}

// -0.0 would be labelled "-0".
TEST(TicksWithin, ZeroHasNoSign) {
    // Rounding -0.3 / 1 up gives -0.0, which compares equal to 0; only the sign bit tells them
    // apart.
    const std::vector<double> ticks = TicksWithin(-0.3, 0.3, 1, 10);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_FALSE(std::signbit(ticks[0]));
}

// Where adding a step no longer changes a value, the ticks do not repeat.
TEST(TicksWithin, HugeValuesDoNotRepeat) {
    // Doubles near 1e20 lie 16384 apart, so adding 1 gives the same value back.
    const std::vector<double> ticks = TicksWithin(1e20, 1e20 + 1e6, 1, 50);
    EXPECT_LE(ticks.size(), 50u);
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_GT(ticks[i], ticks[i - 1]);
}

TEST(LabelPatternFor, Table) {
    EXPECT_EQ(LabelPatternFor(10), "0");
    EXPECT_EQ(LabelPatternFor(1), "0");
    // Decimals follow the step: with one decimal, ticks 0.05 apart could share a label.
    EXPECT_EQ(LabelPatternFor(0.5), "0.0");
    EXPECT_EQ(LabelPatternFor(0.1), "0.0");
    EXPECT_EQ(LabelPatternFor(0.05), "0.00");
    EXPECT_EQ(LabelPatternFor(0.01), "0.00");
}

}  // namespace
}  // namespace halvane
