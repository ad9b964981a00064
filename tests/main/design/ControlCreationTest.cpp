#include <string>

#include <gtest/gtest.h>

#include "ControlCreation.h"
#include "WebLinks.h"
#include "FormDesign.h"

namespace halvane {
namespace {

// The focus and dialog-group facts a window makes each control with, as the window opens
// (kg/cm and male checked).
TEST(ControlCreation, FocusAndDialogGroups) {
    using enum ControlId;
    using enum FocusTaking;
    struct Case {
        ControlId control;
        bool startsGroup;
        bool tabStop;
        FocusTaking focus;
    };
    // clang-format off
    const Case cases[] = {
        {editWeight,      true,  true,  TabAndClick},
        // Read-only, and still a stop: its text can be selected and copied.
        {editBMI,         true,  true,  TabAndClick},
        // First of its pair in tab order, so it starts the group, though Male is the one checked.
        {radioFemale,     true,  false, ClickOnly},
        {radioMale,       false, true,  TabAndClick},
        {radioKgCm,       true,  true,  TabAndClick},
        {radioFeetInches, false, false, ClickOnly},
        // A label ends the radio group before it, as in a dialog template.
        {Label3,          true,  false, Never},
        {lblYouAre,       true,  false, Never},
        {lblLink,         true,  true,  TabAndClick},
        // A box is no stop and no group: the group is its first radio button's.
        {groupSex,        false, false, Never},
        {chartBMI,        true,  true,  TabAndClick},
        {btnCalculate,    true,  true,  TabAndClick},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ControlCreation made = CreationOf(DesignOf(c.control));
        SCOPED_TRACE(std::string(made.name));
        EXPECT_EQ(made.startsGroup, c.startsGroup);
        EXPECT_EQ(made.tabStop, c.tabStop);
        EXPECT_EQ(made.focus, c.focus);
    }
}

// Each radio group starts at exactly one button, so that the pairs never join.
TEST(ControlCreation, EveryRadioGroupStartsOnce) {
    for (const ControlDesign& control : HalvaneControls()) {
        if (control.kind != ControlKind::RadioButton) continue;
        int starts = 0;
        for (const ControlId radio : RadioGroupOf(control.id)) {
            starts += CreationOf(DesignOf(radio)).startsGroup ? 1 : 0;
        }
        EXPECT_EQ(starts, 1) << control.name;
    }
}

// Which controls their caption sizes, and how: the one caption rule both windows measure by.
TEST(ControlCreation, CaptionSizing) {
    using enum ControlId;
    struct Case {
        ControlId control;
        bool sized;
        bool widthIsCaption;
        bool centred;
    };
    const Case cases[] = {
        {Label1, true, true, false},
        // The link keeps its design width unless its host needs more, and widens about its centre.
        {lblLink, true, false, true},
        {radioFeetInches, true, false, false},
        {editWeight, false, false, false},
        {groupSystem, false, false, false},
        {btnCalculate, false, false, false},
        {chartBMI, false, false, false},
    };
    for (const Case& c : cases) {
        const ControlCreation made = CreationOf(DesignOf(c.control));
        SCOPED_TRACE(std::string(made.name));
        EXPECT_EQ(made.captionSizing.sized, c.sized);
        EXPECT_EQ(made.captionSizing.widthIsCaption, c.widthIsCaption);
        EXPECT_EQ(made.captionSizing.centred, c.centred);
    }
}

TEST(ControlCreation, CarriesTheDesignsFactsAndTexts) {
    const ControlCreation weight = CreationOf(DesignOf(ControlId::editWeight));
    EXPECT_EQ(weight.caption, "70");
    EXPECT_EQ(weight.accessibleName, "Your weight");
    EXPECT_EQ(weight.label, ControlId::Label1);
    EXPECT_EQ(weight.maxTypedLength, 5);
    EXPECT_EQ(weight.parent, ControlId::groupInfo);
    EXPECT_EQ(weight.role, AccessibleRole::Text);
    const ControlCreation inches = CreationOf(DesignOf(ControlId::editInches));
    EXPECT_FALSE(inches.visible);
    EXPECT_EQ(inches.label, ControlId::lblInches);
    const ControlCreation sex = CreationOf(DesignOf(ControlId::groupSex));
    EXPECT_EQ(sex.caption, "");
    EXPECT_EQ(sex.accessibleName, "Sex");
    EXPECT_EQ(sex.parent, ControlId::groupInfo);
    EXPECT_TRUE(CreationOf(DesignOf(ControlId::radioMale)).checked);
    EXPECT_TRUE(CreationOf(DesignOf(ControlId::editBMI)).readOnly);
    EXPECT_FALSE(CreationOf(DesignOf(ControlId::Label1)).label.has_value());
    EXPECT_EQ(CreationOf(DesignOf(ControlId::lblLink)).tooltip, LinkTooltip());
    EXPECT_EQ(weight.tooltip, "");
}

}  // namespace
}  // namespace halvane
