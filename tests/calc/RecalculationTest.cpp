/*
 * Pins the texts that a value-initialised input gives, written with a point as decimal separator.
 */
#include "Recalculation.h"

#include <gtest/gtest.h>

namespace halvane {
namespace {

TEST(Recalculate, Defaults) {
    const auto r = Recalculate({}, SBmi{}, '.');
    EXPECT_EQ(r.bmi, "22.9");
    EXPECT_EQ(r.idealWeight, "70.5");
    EXPECT_EQ(r.youAre, "You are: Normal");
}

}  // namespace
}  // namespace halvane
