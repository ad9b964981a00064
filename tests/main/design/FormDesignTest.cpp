/*
 * Holds the control table, and the functions that answer from it, to rules about parents, tab and
 * creation order, labels, radio groups, spoken names, captions and colours, and also checks close
 * keys, the chart's font and its tooltip time. Some tests walk HalvaneControls(), so a control
 * added to the table is checked without a new row. Others compare answers with rows written here
 * or with shared tables from the testing namespace. Controls are looked up by ControlId through
 * DesignOf, and the first test pins that lookup to the table's own entries. The tests share no
 * variables and can run in any order.
 */
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AccessibleCases.h"
#include "ChartTooltipCases.h"
#include "CloseKeyCases.h"
#include "ControlLookCases.h"
#include "FormDesign.h"
#include "LanguageCases.h"
#include "SpokenLanguage.h"
#include "Translation.h"
#include "WebLinks.h"

namespace halvane {
namespace {

// The windows create controls in table order, so a parent must come before its children.
TEST(FormDesign, ParentsComeFirstAndIdsAreUnique) {
    // The window counts as seen from the start, so controls placed directly in it pass the parent
    // check. It also means that an entry for Window in the table itself would fail as a duplicate.
    std::set<ControlId> seen{ControlId::Window};
    for (const ControlDesign& control : HalvaneControls()) {
        // The parent is looked up before the control's own id goes in, so a control that names
        // itself as its parent fails too.
        EXPECT_TRUE(seen.contains(control.parent)) << control.name << " comes before its parent";
        EXPECT_TRUE(seen.insert(control.id).second) << control.name << " appears twice";
        // Addresses are compared, not contents: DesignOf has to return the very element of the
        // table, and a copy with equal fields would fail.
        EXPECT_EQ(&DesignOf(control.id), &control) << control.name;
    }
}

TEST(FormDesign, TabOrdersAreUniqueWithinAParent) {
    // The key is the parent together with the number, so the same tab order may recur in different
    // boxes. Only a second use inside one box makes the insert fail.
    std::set<std::pair<ControlId, int>> orders;
    for (const ControlDesign& control : HalvaneControls()) {
        // A negative tab order stands outside the uniqueness rule, so several controls of one
        // parent may share it.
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
    // The parent grows by 5 across and 7 down. Held at both sides, a control takes the growth as
    // size, 30 + 5 = 35 wide; held only at the right, it takes it as a shift, 10 + 5 = 15 from the
    // left. The vertical pair works alike: all four anchors give 40 + 7 = 47 high, bottom alone
    // gives a top of 20 + 7 = 27.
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
    // boxes stand at their own tab places, the background and the waist follow them before the
    // results, and the link ends the web link box's turn.
    const std::vector<std::string_view> expected = {"chartBMI",
                                                    "editWeight",
                                                    "editHeight",
                                                    "editInches",
                                                    "radioFemale",
                                                    "radioMale",
                                                    "radioKgCm",
                                                    "radioFeetInches",
                                                    "btnCalculate",
                                                    "editBMI",
                                                    "editIdealWeight",
                                                    "lblLink",
                                                    "radioNotGiven",
                                                    "radioLowerThresholds",
                                                    "radioOtherBackground",
                                                    "editWaist",
                                                    "editAge"};
    // The whole sequence is compared, so a control that is missing, extra or out of place fails.
    // Both buttons of a radio pair belong in it; whether Tab stops at one of them is left to
    // IsTabStop.
    std::vector<std::string_view> names;
    for (const ControlDesign* control : FocusOrder()) names.push_back(control->name);
    EXPECT_EQ(names, expected);
}

// Flattens a list of designs to names, so that a failed comparison prints readable text. The views
// refer to the names held by the designs and copy nothing, so they are good only as long as those
// designs live, and no pointer in the list may be null.
std::vector<std::string_view> NamesOf(const std::vector<const ControlDesign*>& controls) {
    std::vector<std::string_view> names;
    for (const ControlDesign* control : controls) names.push_back(control->name);
    return names;
}

// Creation order is the dialog's navigation order and the stacking order on Windows: each entry
// right after the label that names it, every group box under what it holds.
TEST(FormDesign, CreationOrderPutsLabelsBeforeTheirEntriesAndBoxesLast) {
    // The order differs from the table's, where a parent precedes its children: here the boxes
    // close the list, an inner one before the one around it, as groupSex before groupInfo. Labels
    // that name no entry, such as the unit lblWeight, come after all the controls that take the
    // focus.
    const std::vector<std::string_view> expected = {"chartBMI",
                                                    "Label1",
                                                    "editWeight",
                                                    "Label2",
                                                    "editHeight",
                                                    "lblInches",
                                                    "editInches",
                                                    "radioFemale",
                                                    "radioMale",
                                                    "radioKgCm",
                                                    "radioFeetInches",
                                                    "btnCalculate",
                                                    "Label4",
                                                    "editBMI",
                                                    "Label5",
                                                    "editIdealWeight",
                                                    "lblLink",
                                                    "radioNotGiven",
                                                    "radioLowerThresholds",
                                                    "radioOtherBackground",
                                                    "lblYourWaist",
                                                    "editWaist",
                                                    "lblYourAge",
                                                    "editAge",
                                                    "lblWeight",
                                                    "lblHeight",
                                                    "Label3",
                                                    "lblYouAre",
                                                    "lblIdealWeight",
                                                    "lblHealthyWeight",
                                                    "lblFamilyBackground",
                                                    "lblWaist",
                                                    "lblAge",
                                                    "lblWaistToHeight",
                                                    "lblWaistNote",
                                                    "lblForAge",
                                                    "lblAgeNote",
                                                    "Label6",
                                                    "lblBackgroundList",
                                                    "groupBackground",
                                                    "GroupBox1",
                                                    "groupSex",
                                                    "groupSystem",
                                                    "groupMore",
                                                    "groupInfo"};
    EXPECT_EQ(NamesOf(CreationOrder()), expected);
}

TEST(FormDesign, EveryEntryIsNamedByALabelOfItsOwnGroup) {
    for (const ControlDesign& control : HalvaneControls()) {
        // The rule holds in both directions: an entry must have a label, and a control of another
        // kind must not claim one.
        if (control.kind != ControlKind::Edit) {
            EXPECT_FALSE(control.label.has_value()) << control.name;
            continue;
        }
        // An assertion that ends the test is needed here, because the next line reads the
        // optional, which must not be done while it is empty.
        ASSERT_TRUE(control.label.has_value()) << control.name;
        const ControlDesign& label = DesignOf(*control.label);
        EXPECT_EQ(label.kind, ControlKind::Label) << control.name;
        EXPECT_EQ(label.parent, control.parent) << control.name;
    }
}

TEST(FormDesign, RadioGroupsAreTheButtonsOfOneBox) {
    using enum ControlId;
    struct Case {
        ControlId radio;
        std::vector<ControlId> expected;
    };
    // The answer is the whole group including the button asked about, in the same order whichever
    // button that is. This order is not the tab order: FocusOrder puts radioFemale before
    // radioMale, the group has radioMale first.
    const Case cases[] = {
        {radioMale, {radioMale, radioFemale}},
        {radioFemale, {radioMale, radioFemale}},
        {radioKgCm, {radioKgCm, radioFeetInches}},
        {editWeight, {}},  // no radio button, no group
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RadioGroupOf(c.radio), c.expected) << DesignOf(c.radio).name;
    }
}

TEST(FormDesign, TabStopsAtTheCheckedRadioButtonOnly) {
    using enum ControlId;
    struct Case {
        ControlId id;
        bool checked;
        bool expected;
    };
    // A radio button appears with both states because its state decides the answer. The entry and
    // the link are stops though unchecked, while the label and the box are not.
    const Case cases[] = {
        {radioMale, true, true},     {radioMale, false, false}, {radioFemale, true, true},
        {radioFemale, false, false}, {editWeight, false, true}, {lblLink, false, true},
        {Label1, false, false},      {groupSex, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsTabStop(DesignOf(c.id), c.checked), c.expected)
            << DesignOf(c.id).name << (c.checked ? " checked" : " unchecked");
    }
}

// What a screen reader calls a control: the design's accessible name, else the caption it shows.
std::string SpokenName(const ControlDesign& design) {
    // An empty accessible name means that the design gives none, and only then does the caption
    // speak. Where both exist, the accessible name wins.
    const std::string name = AccessibleNameOf(design);
    return name.empty() ? CaptionOf(design) : name;
}

TEST(FormDesign, SharedAccessibleNamesAndRoles) {
    for (const testing::AccessibleCase& c : testing::kAccessibleCases) {
        // The window is not an entry of the control table, so its caption comes from
        // HalvaneWindowDesign. The row must be dealt with before DesignOf is called, and its role
        // is not compared.
        if (c.control == ControlId::Window) {
            EXPECT_EQ(HalvaneWindowDesign().caption, c.name);
            continue;
        }
        const ControlDesign& design = DesignOf(c.control);
        SCOPED_TRACE(std::string(design.name));
        // The expected name may be a pattern with a place for the web host. FillIn puts kWebHost
        // there, so the row need not repeat the host.
        EXPECT_EQ(SpokenName(design), FillIn(c.name, {kWebHost}));
        EXPECT_EQ(RoleOf(design.kind), c.role);
    }
}

TEST(FormDesign, SharedLanguageCases) {
    for (const testing::LanguageCase& c : testing::kLanguageCases) {
        SCOPED_TRACE(c.language);
        // CaptionOf and Translate are given no language, so they are called while this object
        // lives. It is a named variable for that reason: an unnamed temporary would be destroyed
        // at the end of its own statement, before the first caption is read.
        const testing::SpokenLanguage speaking(c.language);
        EXPECT_EQ(CaptionOf(DesignOf(ControlId::Label1)), c.weightCaption);
        EXPECT_EQ(CaptionOf(DesignOf(ControlId::Label3)), c.sexCaption);
        EXPECT_EQ(CaptionOf(DesignOf(ControlId::radioMale)), c.maleCaption);
        EXPECT_EQ(CaptionOf(DesignOf(ControlId::groupSystem)), c.systemCaption);
        // Takes the last row of kClassWeights as the obese class, so that table must not be empty,
        // and a class appended after it would change what is compared here.
        EXPECT_EQ(Translate(testing::kClassWeights.back().english), c.obeseClass);
    }
}

}  // namespace
}  // namespace halvane

namespace halvane {
namespace {

TEST(FormDesign, CloseKeysFollowEachDesktop) {
    // Each row gives one key with its held modifiers and an answer for each desktop, so a key that
    // closes the window on one and not on the other is stated in one place.
    for (const testing::CloseKeyCase& row : testing::kCloseKeyCases) {
        EXPECT_EQ(ClosesWindow(Desktop::Unix, row.key, row.held), row.closesOnUnix) << row.name;
        EXPECT_EQ(ClosesWindow(Desktop::Windows, row.key, row.held), row.closesOnWindows)
            << row.name;
    }
}

// A window binds a close key of its own only where the system does not close by it: on Windows
// none, so that nothing but the system's Alt+F4 closes the window there.
TEST(FormDesign, OnlyTheSystemClosesAWindowsWindowByItsKeys) {
    // Both loops judge whatever CloseKeysOf lists, so a key added later is held to the rule as
    // well. An empty list passes; which keys really close a window is settled by the shared cases
    // above.
    for (const CloseKey& close : CloseKeysOf(Desktop::Windows)) EXPECT_TRUE(close.systemCloses);
    for (const CloseKey& close : CloseKeysOf(Desktop::Unix)) EXPECT_FALSE(close.systemCloses);
}

TEST(FormDesign, TheChartsFontIsArialOrTheWindowsFaceAtTheDesignsPixels) {
    for (const testing::ChartFontCase& row : testing::kChartFontCases) {
        // Made afresh for each row, so the questions of one row do not count in the next. The
        // callback stores each face as a string of its own, since the view it receives need not
        // outlive the call.
        std::vector<std::string> asked;
        const auto systemHas = [&](std::string_view face) {
            asked.emplace_back(face);
            return row.systemHasArial;
        };
        const ChosenFont font = ChartFontAt(row.dpi, systemHas, "DejaVu Sans");
        EXPECT_EQ(font.face, row.face == testing::ChartFace::Design ? "Arial" : "DejaVu Sans")
            << row.name;
        EXPECT_EQ(font.pixelSize, row.pixels) << row.name;
        // Exactly one question is allowed, and it is for Arial. Even when the answer is no, the
        // window's own face is taken without asking whether the system has it.
        EXPECT_EQ(asked, std::vector<std::string>{"Arial"}) << row.name;
    }
    // A window that cannot ask takes its own face.
    EXPECT_EQ(ChartFontAt(96, {}, "Tahoma"), (ChosenFont{"Tahoma", 11}));
}

TEST(FormDesign, ResultsTakeTheWindowsColoursAndEntriesTheirOwn) {
    for (const auto& [field, colours] : testing::kFieldColourCases) {
        EXPECT_EQ(LookOf(DesignOf(field)).windowColours, colours == testing::FieldColours::Window)
            << DesignOf(field).name;
    }
    // Only the two results: no label, button or other control is told its colours.
    int inWindowColours = 0;
    // The shared rows cover only the fields they name. This walk over the whole table catches a
    // control outside them that takes the window's colours, or one that is no link but carries a
    // link style.
    for (const ControlDesign& control : HalvaneControls()) {
        inWindowColours += LookOf(control).windowColours ? 1 : 0;
        if (control.kind != ControlKind::Link) EXPECT_FALSE(LookOf(control).link) << control.name;
    }
    // The count has to change together with the design when another control is given the window's
    // colours.
    EXPECT_EQ(inWindowColours, 2);
}

TEST(FormDesign, TheLinkLooksAsTheDesignSays) {
    // The style is copied out of the look, so it stays valid after the statement even if LookOf
    // returns a temporary. The assertion below must come before the fields are read through the
    // optional.
    const std::optional<LinkStyle> link = LookOf(DesignOf(testing::kLinkLook.control)).link;
    ASSERT_TRUE(link);
    EXPECT_EQ(link->colour, testing::kLinkLook.colour);
    EXPECT_EQ(link->underline, testing::kLinkLook.underline);
    EXPECT_EQ(link->centred, testing::kLinkLook.centred);
    EXPECT_EQ(link->handCursor, testing::kLinkLook.handCursor);
}

// The one time both windows give their tooltip fits the longest a Win32 tooltip holds.
TEST(FormDesign, TheChartsTooltipStaysAsLongAsBothWindowsShowIt) {
    // Ties the constant to the value the shared table expects. The bound in the next check stands
    // by itself, so raising both values together past 32767 still fails.
    EXPECT_EQ(kChartTooltipMilliseconds, testing::kTooltipStaysMilliseconds);
    EXPECT_LE(kChartTooltipMilliseconds, 32767);
}

}  // namespace
}  // namespace halvane
