/*
 * Holds the form's fixed design as constant tables and answers questions about it: where a control
 * goes when its parent grows, which entry belongs to a measure, and in what order the keyboard
 * focus moves. The tables never change at run time, so the references, spans and pointers handed
 * out stay valid for the whole program. Row order carries meaning, since a parent must come before
 * its children and equal tab numbers fall back on it. Places are relative to the parent and tab
 * numbers count only among siblings.
 */
#include "FormDesign.h"

#include <algorithm>
#include <array>

#include "WebLinks.h"

namespace halvane {
namespace {

using enum ControlId;
using enum ControlKind;

// For groupInfo, which widens with the client but keeps its height.
constexpr unsigned kLeftTopRight = AnchorLeft | AnchorTop | AnchorRight;
// For chartBMI, which takes up all the extra height as well as the width.
constexpr unsigned kAllSides = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;
// Keeps place and size however the parent grows.
constexpr unsigned kLeftTop = AnchorLeft | AnchorTop;

// clang-format off
constexpr std::array kControls{
    //            id               name               kind         parent       left top  w    h    text                   tab visible checked readOnly max anchors        accessible
    ControlDesign{groupInfo,       "groupInfo",       GroupBox,    None,        8,   8,   390, 241, "Your information",    1,  true,   false,  false,   0,  kLeftTopRight, ""},
    ControlDesign{chartBMI,        "chartBMI",        Chart,       None,        8,   256, 390, 233, "",                    0,  true,   false,  false,   0,  kAllSides,     "BMI Chart"},
    ControlDesign{groupSystem,     "groupSystem",     GroupBox,    groupInfo,   16,  16,  209, 41,  "System",              4,  true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{Label1,          "Label1",          Label,       groupInfo,   24,  72,  59,  13,  "Your weight:",        -1, true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{editWeight,      "editWeight",      Edit,        groupInfo,   96,  64,  57,  21,  "70",                  0,  true,   false,  false,   5,  kLeftTop,      "Your weight"},
    ControlDesign{lblWeight,       "lblWeight",       Label,       groupInfo,   160, 72,  12,  13,  "kg",                  -1, true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{Label2,          "Label2",          Label,       groupInfo,   24,  104, 57,  13,  "Your height:",        -1, true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{editHeight,      "editHeight",      Edit,        groupInfo,   96,  96,  57,  21,  "175",                 1,  true,   false,  false,   0,  kLeftTop,      "Your height"},
    ControlDesign{lblHeight,       "lblHeight",       Label,       groupInfo,   160, 104, 14,  13,  "cm",                  -1, true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{editInches,      "editInches",      Edit,        groupInfo,   192, 96,  41,  21,  "0",                   2,  false,  false,  false,   0,  kLeftTop,      "Inches"},
    ControlDesign{lblInches,       "lblInches",       Label,       groupInfo,   240, 104, 31,  13,  "inches",              -1, false,  false,  false,   0,  kLeftTop,      ""},
    ControlDesign{Label3,          "Label3",          Label,       groupInfo,   24,  128, 21,  13,  "Sex:",                -1, true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{groupSex,        "groupSex",        GroupBox,    groupInfo,   96,  120, 89,  49,  "",                    3,  true,   false,  false,   0,  kLeftTop,      "Sex"},
    ControlDesign{GroupBox1,       "GroupBox1",       GroupBox,    groupInfo,   216, 120, 153, 49,  "",                    8,  true,   false,  false,   0,  kLeftTop,      "Web link"},
    ControlDesign{Label4,          "Label4",          Label,       groupInfo,   24,  184, 57,  13,  "Your BMI is:",        -1, true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{editBMI,         "editBMI",         Edit,        groupInfo,   96,  176, 57,  21,  "",                    6,  true,   false,  true,    0,  kLeftTop,      "Your BMI is"},
    ControlDesign{lblYouAre,       "lblYouAre",       Label,       groupInfo,   160, 184, 40,  13,  "You are:",            -1, true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{Label5,          "Label5",          Label,       groupInfo,   24,  216, 60,  13,  "Ideal weight:",       -1, true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{editIdealWeight, "editIdealWeight", Edit,        groupInfo,   96,  208, 57,  21,  "",                    7,  true,   false,  true,    0,  kLeftTop,      "Ideal weight"},
    ControlDesign{lblIdealWeight,  "lblIdealWeight",  Label,       groupInfo,   160, 216, 12,  13,  "kg",                  -1, true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{btnCalculate,    "btnCalculate",    Button,      groupInfo,   254, 24,  75,  25,  "Calculate",           5,  false,  false,  false,   0,  kLeftTop,      ""},
    ControlDesign{radioKgCm,       "radioKgCm",       RadioButton, groupSystem, 16,  16,  73,  17,  "kg/cm",               0,  true,   true,   false,   0,  kLeftTop,      ""},
    ControlDesign{radioFeetInches, "radioFeetInches", RadioButton, groupSystem, 96,  16,  105, 17,  "lbs/feet/inches",     1,  true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{radioMale,       "radioMale",       RadioButton, groupSex,    8,   8,   73,  17,  "Male",                1,  true,   true,   false,   0,  kLeftTop,      ""},
    ControlDesign{radioFemale,     "radioFemale",     RadioButton, groupSex,    8,   24,  73,  17,  "Female",              0,  true,   false,  false,   0,  kLeftTop,      ""},
    ControlDesign{Label6,          "Label6",          Label,       GroupBox1,   26,  12,  103, 13,  "More free software at:", -1, true, false, false,   0,  kLeftTop,      ""},
    ControlDesign{lblLink,         "lblLink",         Label,       GroupBox1,   24,  28,  97,  13,  kWebHost,              -1, true,   false,  false,   0,  kLeftTop,      "", false},
};
// clang-format on

constexpr WindowDesign kWindow{"Brevalo Free Halvane 1.0", 413, 529, 405, 495, 400, 517,
                               "MS Sans Serif", -11};

// As clBlue shows, the colour has blue in its high byte. A toolkit that expects red there must
// swap the two, or the link turns red.
constexpr LinkStyle kLinkStyle{0xFF0000, true, true, true};  // clBlue, underlined, centred, hand

constexpr FontDesign kChartFont{"Arial", -11};

}  // namespace

// Opposite anchors together stretch the control, the right or bottom one alone moves it, and with
// neither it stays put. With a growth of 100 by 50, chartBMI goes from 390 by 233 to 490 by 283,
// while a control at left 300 anchored only to the right moves to 400. Growth is negative when the
// parent is smaller than its design: 390 with -400 gives -10, which LayOutControls raises to 0.
DesignRect Anchored(DesignRect place, unsigned anchors, int grownX, int grownY) {
    if (anchors & AnchorRight) {
        if (anchors & AnchorLeft) {
            place.width += grownX;
        } else {
            place.left += grownX;
        }
    }
    if (anchors & AnchorBottom) {
        if (anchors & AnchorTop) {
            place.height += grownY;
        } else {
            place.top += grownY;
        }
    }
    return place;
}

// Inches leaves the switch for the final return, so a value outside the enumeration would also
// give editInches.
ControlId EditOf(MeasureField field) {
    switch (field) {
        case MeasureField::Weight:
            return ControlId::editWeight;
        case MeasureField::Height:
            return ControlId::editHeight;
        case MeasureField::Inches:
            break;
    }
    return ControlId::editInches;
}

const WindowDesign& HalvaneWindowDesign() { return kWindow; }

// A new row must come after its parent's row, because LayOutControls reads the parent's finished
// place. Offsets add up through the parents: at design size and 96 dpi, radioFemale is at 8, 24 in
// groupSex, which is at 96, 120 in groupInfo, which is at 8, 8, so it lands at 112, 152 in the
// client area.
std::span<const ControlDesign> HalvaneControls() { return kControls; }

// An id without a row, such as None, yields the first row, groupInfo, and no error. Callers that
// may hold None have to test for it first, as LayOutControls does for the parent.
const ControlDesign& DesignOf(ControlId id) {
    for (const ControlDesign& control : kControls) {
        if (control.id == id) return control;
    }
    return kControls.front();
}

const LinkStyle& HalvaneLinkStyle() { return kLinkStyle; }

const FontDesign& ChartFontDesign() { return kChartFont; }

bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::RadioButton ||
           kind == ControlKind::Button || kind == ControlKind::Chart;
}

namespace {

// Appends the focusable controls under one parent, depth first. Visibility is not looked at, so
// editInches and btnCalculate are listed although the design hides them; whoever walks the list
// has to deal with that.
void AppendInFocusOrder(ControlId parent, std::vector<const ControlDesign*>& order) {
    std::vector<const ControlDesign*> children;
    for (const ControlDesign& control : kControls) {
        // A tab order of -1, as the labels have, keeps a control out.
        if (control.parent == parent && control.tabOrder >= 0) children.push_back(&control);
    }
    // The sort is stable so that siblings with equal tab numbers would keep their table order.
    std::stable_sort(children.begin(), children.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    for (const ControlDesign* child : children) {
        // A group box takes no focus itself; its contents stand at the position its own tab number
        // gives it. That is why groupSex, with 3, comes before groupSystem, with 4, although its
        // row is later.
        if (child->kind == ControlKind::GroupBox) {
            AppendInFocusOrder(child->id, order);
        } else if (TakesFocus(child->kind)) {
            order.push_back(child);
        }
    }
    // The link is a label with tab order -1, so the loop above passes it over. It is added once,
    // in the call for its own parent GroupBox1, after that group's other controls.
    const ControlDesign& link = DesignOf(ControlId::lblLink);
    if (parent == link.parent) order.push_back(&link);
}

}  // namespace

// With the present table this gives chartBMI, editWeight, editHeight, editInches, radioFemale,
// radioMale, radioKgCm, radioFeetInches, btnCalculate, editBMI, editIdealWeight and lblLink. The
// chart leads because its tab number 0 is below groupInfo's 1.
std::vector<const ControlDesign*> FocusOrder() {
    std::vector<const ControlDesign*> order;
    AppendInFocusOrder(ControlId::None, order);
    return order;
}

}  // namespace halvane
