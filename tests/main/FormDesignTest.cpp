#include <set>
#include <string_view>
#include <utility>
#include <vector>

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

TEST(FormDesign, AnchorsMoveOrStretchAPlace) {
    struct Case {
        const char* name;
        unsigned anchors;
        DesignRect expected;  // from {10, 20, 30, 40} in a parent grown 5 x 7
    };
    const Case cases[] = {
        {"left and top stay", AnchorLeft | AnchorTop, {10, 20, 30, 40}},
        {"left and right stretch", AnchorLeft | AnchorTop | AnchorRight, {10, 20, 35, 40}},
        {"all sides stretch both ways",
         AnchorLeft | AnchorTop | AnchorRight | AnchorBottom,
         {10, 20, 35, 47}},
        {"right only moves", AnchorTop | AnchorRight, {15, 20, 30, 40}},
        {"bottom only moves", AnchorLeft | AnchorBottom, {10, 27, 30, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Anchored({10, 20, 30, 40}, c.anchors, 5, 7), c.expected) << c.name;
    }
    // A parent smaller than its design shrinks a stretched control, below zero if need be: the
    // windows clamp it when they place it.
    EXPECT_EQ(Anchored({10, 20, 30, 40}, AnchorLeft | AnchorRight, -50, 0).width, -20);
}

TEST(FormDesign, FocusOrderWalksGroupBoxesInTheirPlace) {
    // The window visits the chart before the information group; inside it, the sex and the unit
    // boxes stand at their own tab places, and the link ends the web link box's turn.
    const std::vector<std::string_view> expected = {"chartBMI",   "editWeight",      "editHeight",
                                                    "editInches", "radioFemale",     "radioMale",
                                                    "radioKgCm",  "radioFeetInches", "btnCalculate",
                                                    "editBMI",    "editIdealWeight", "lblLink"};
    std::vector<std::string_view> names;
    for (const ControlDesign* control : FocusOrder()) names.push_back(control->name);
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace halvane
