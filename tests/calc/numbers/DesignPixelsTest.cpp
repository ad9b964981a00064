#include <cmath>

#include <gtest/gtest.h>

#include "DesignPixels.h"

namespace halvane {
namespace {

TEST(DesignPixels, ScaledRoundsHalfAwayFromZero) {
    struct Case {
        int designPixels;
        int dpi;
        int expected;
    };
    const Case cases[] = {
        {11, 144, 17},
        {-11, 144, -17},
        {405, 96, 405},
        {1, 120, 1} /* 1.25 */,
        {2, 120, 3} /* 2.5 */,
        // Away from zero below it too: -2.5 is -3, where rounding half up would give -2.
        {-2, 120, -3},
        {0, 192, 0},
        // The product passes an int's range; the result does not.
        {100000000, 192, 200000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scaled(c.designPixels, c.dpi), c.expected) << c.designPixels << " at " << c.dpi;
        // MulDiv's own rule, written out in doubles as an oracle.
        const double exact = static_cast<double>(c.designPixels) * c.dpi / kDesignDpi;
        const double away = exact < 0 ? -std::floor(-exact + 0.5) : std::floor(exact + 0.5);
        EXPECT_EQ(Scaled(c.designPixels, c.dpi), static_cast<int>(away));
    }
}

}  // namespace
}  // namespace halvane
