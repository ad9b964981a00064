#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "FormDesign.h"

namespace halvane {
namespace {

// The windows create controls in table order, so a parent must come before its children.
TEST(FormDesign, ParentsComeFirstAndIdsAreUnique) {
    std::set<ControlId> seen{ControlId::None};
    for (const ControlDesign& control : HalvaneControls()) {
        EXPECT_TRUE(seen.contains(control.parent)) << control.name << " comes before its parent";
        EXPECT_TRUE(seen.insert(control.id).second) << control.name << " appears twice";
        EXPECT_EQ(&DesignOf(control.id), &control) << control.name;
    }
}

TEST(FormDesign, TabOrdersAreUniqueWithinAParent) {
    std::set<std::pair<ControlId, int>> orders;
    for (const ControlDesign& control : HalvaneControls()) {
        if (control.tabOrder < 0) continue;
        EXPECT_TRUE(orders.insert({control.parent, control.tabOrder}).second)
            << control.name << " shares tab order " << control.tabOrder;
    }
}

}  // namespace
}  // namespace halvane
