#include "FormDesign.h"

#include <algorithm>
#include <array>

#include "ControlLayout.h"
#include "DesignPixels.h"
#include "Recalculation.h"
#include "Translation.h"
#include "WebLinks.h"

namespace halvane {
namespace {

using enum ControlId;
using enum ControlKind;

constexpr unsigned kLeftTopRight = AnchorLeft | AnchorTop | AnchorRight;
constexpr unsigned kAllSides = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;
constexpr unsigned kLeftTop = AnchorLeft | AnchorTop;
constexpr unsigned kTopRightBottom = AnchorTop | AnchorRight | AnchorBottom;

// clang-format off
constexpr std::array kControls{
    //            id               name               kind         parent       left top  w    h    text                                    tab visible checked readOnly max anchors        accessible                    autoSize label      value
    ControlDesign{groupInfo,       "groupInfo",       GroupBox,    Window,      8,   8,   390, 241, Translatable("Your information"),       1,  true,   false,  false,   0,  kLeftTopRight, "",                           true,    {},        {}},
    ControlDesign{chartBMI,        "chartBMI",        Chart,       Window,      8,   256, 390, 233, "",                                     0,  true,   false,  false,   0,  kAllSides,     Translatable("BMI Chart"),    true,    {},        {}},
    // The rows beyond the design's, in a column of their own right of it, so that the design's
    // window keeps its places: narrow enough that the whole window opens on a 1366 x 768 laptop
    // at 144 dpi and on 1280 x 1024 at a scale of 2 (640 design pixels wide). It moves with the
    // window's right edge and grows down; the box and the chart widen beside it.
    // TRANSLATORS: the caption of the column beside "Your information" that holds the healthy
    // weight, the family background, the waist and the age. Short: the column is narrow.
    ControlDesign{groupMore,       "groupMore",       GroupBox,    Window,      406, 8,   207, 481, Translatable("More about you"),         2,  true,   false,  false,   0,  kTopRightBottom, "",                         true,    {},        {}},
    ControlDesign{groupSystem,     "groupSystem",     GroupBox,    groupInfo,   16,  16,  209, 41,  Translatable("System"),                 4,  true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{Label1,          "Label1",          Label,       groupInfo,   24,  72,  59,  13,  Translatable("Your weight:"),           -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{editWeight,      "editWeight",      Edit,        groupInfo,   96,  64,  57,  21,  kDefaultWeight,                         0,  true,   false,  false,   5,  kLeftTop,      Translatable("Your weight"),  true,    Label1,    lblWeight},
    ControlDesign{lblWeight,       "lblWeight",       Label,       groupInfo,   160, 72,  12,  13,  Translatable("kg"),                     -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{Label2,          "Label2",          Label,       groupInfo,   24,  104, 57,  13,  Translatable("Your height:"),           -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{editHeight,      "editHeight",      Edit,        groupInfo,   96,  96,  57,  21,  kDefaultHeight,                         1,  true,   false,  false,   0,  kLeftTop,      Translatable("Your height"),  true,    Label2,    lblHeight},
    ControlDesign{lblHeight,       "lblHeight",       Label,       groupInfo,   160, 104, 14,  13,  Translatable("cm"),                     -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    // TRANSLATORS: the screen reader's name of the inches entry, the second height entry in
    // imperial units: the same word as the caption after it ("inches"), as a name.
    ControlDesign{editInches,      "editInches",      Edit,        groupInfo,   192, 96,  41,  21,  kDefaultInches,                         2,  false,  false,  false,   0,  kLeftTop,      Translatable("Inches"),       true,    lblInches, lblInches},
    // TRANSLATORS: the unit after the inches entry, the second height entry in imperial units
    // (feet, then inches): a caption beside a number the user types.
    ControlDesign{lblInches,       "lblInches",       Label,       groupInfo,   240, 104, 31,  13,  Translatable("inches"),                 -1, false,  false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{Label3,          "Label3",          Label,       groupInfo,   24,  128, 21,  13,  Translatable("Sex:"),                   -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{groupSex,        "groupSex",        GroupBox,    groupInfo,   96,  120, 89,  49,  "",                                     3,  true,   false,  false,   0,  kLeftTop,      Translatable("Sex"),          true,    {},        {}},
    ControlDesign{GroupBox1,       "GroupBox1",       GroupBox,    groupInfo,   216, 120, 153, 49,  "",                                     8,   true,   false,  false,   0,  kLeftTop,      Translatable("Web link"),     true,    {},        {}},
    ControlDesign{Label4,          "Label4",          Label,       groupInfo,   24,  184, 57,  13,  Translatable("Your BMI is:"),           -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{editBMI,         "editBMI",         Edit,        groupInfo,   96,  176, 57,  21,  "",                                     6,  true,   false,  true,    0,  kLeftTop,      Translatable("Your BMI is"),  true,    Label4,    lblYouAre},
    // TRANSLATORS: the weight class label before the window has calculated; it then shows
    // "You are: Normal" and the like, and this should read as their start.
    ControlDesign{lblYouAre,       "lblYouAre",       Label,       groupInfo,   160, 184, 40,  13,  Translatable("You are:"),               -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{Label5,          "Label5",          Label,       groupInfo,   24,  216, 60,  13,  Translatable("Ideal weight:"),          -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{editIdealWeight, "editIdealWeight", Edit,        groupInfo,   96,  208, 57,  21,  "",                                     7,   true,   false,  true,    0,  kLeftTop,      Translatable("Ideal weight"), true,    Label5,    lblIdealWeight},
    ControlDesign{lblIdealWeight,  "lblIdealWeight",  Label,       groupInfo,   160, 216, 12,  13,  Translatable("kg"),                     -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    // The column's rows, top to bottom. The lines the form writes (AdultResultText,
    // ChildResultText) wrap within the column; each takes the height of the longest text it can
    // show in the window's language, and none while it shows nothing, the rows below following.
    ControlDesign{lblHealthyWeight, "lblHealthyWeight", Label,     groupMore,   12,  20,  187, 13,  "",                                     -1, true,   false,  false,   0,  kLeftTop,      "",                           false,   {},        {},        true},
    // TRANSLATORS: the caption above the choice of family background, which picks the BMI
    // thresholds of the weight classes.
    ControlDesign{lblFamilyBackground, "lblFamilyBackground", Label, groupMore, 12,  44,  94,  13,  Translatable("Family background:"),     -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    // TRANSLATORS: the screen reader's name of the group of family-background choices.
    ControlDesign{groupBackground, "groupBackground", GroupBox,    groupMore,   8,   58,  191, 90,  "",                                     0,  true,   false,  false,   0,  kLeftTop,      Translatable("Family background"), true, {},        {}},
    // The entries first and the lines they answer with below them all, so that no entry or choice
    // moves as a line appears or goes: only the lines below the last entry do. Each line names
    // what it answers ("Waist-to-height ratio: ...", "... percentile for age ...").
    ControlDesign{lblYourWaist,    "lblYourWaist",    Label,       groupMore,   12,  162, 55,  13,  Translatable("Your waist:"),            -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    // TRANSLATORS: the screen reader's name of the waist entry, which may stay empty; its unit
    // follows as the description.
    ControlDesign{editWaist,       "editWaist",       Edit,        groupMore,   84,  154, 57,  21,  "",                                     1,  true,   false,  false,   5,  kLeftTop,      Translatable("Your waist"),   true,    lblYourWaist, lblWaist},
    ControlDesign{lblWaist,        "lblWaist",        Label,       groupMore,   148, 162, 14,  13,  Translatable("cm"),                     -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    // The age, optional: an adult where it stays empty; for a child the class, the percentile and
    // the chart follow the CDC's table (ChildResultText). As wide as the other entries: an age
    // may have five characters ("19.99").
    // TRANSLATORS: the caption before the optional age entry, in years.
    ControlDesign{lblYourAge,      "lblYourAge",      Label,       groupMore,   12,  194, 47,  13,  Translatable("Your age:"),              -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    // TRANSLATORS: the screen reader's name of the age entry, which may stay empty; its unit
    // follows as the description.
    ControlDesign{editAge,         "editAge",         Edit,        groupMore,   84,  186, 57,  21,  "",                                     2,  true,   false,  false,   5,  kLeftTop,      Translatable("Your age"),     true,    lblYourAge, lblAge},
    // TRANSLATORS: the unit after the age entry.
    ControlDesign{lblAge,          "lblAge",          Label,       groupMore,   148, 194, 26,  13,  Translatable("years"),                  -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{lblWaistToHeight, "lblWaistToHeight", Label,     groupMore,   12,  212, 187, 13,  "",                                     -1, true,   false,  false,   0,  kLeftTop,      "",                           false,   {},        {},        true},
    ControlDesign{lblWaistNote,    "lblWaistNote",    Label,       groupMore,   12,  228, 187, 13,  "",                                     -1, true,   false,  false,   0,  kLeftTop,      "",                           false,   {},        {},        true},
    ControlDesign{lblForAge,       "lblForAge",       Label,       groupMore,   12,  244, 187, 13,  "",                                     -1, true,   false,  false,   0,  kLeftTop,      "",                           false,   {},        {},        true},
    ControlDesign{lblAgeNote,      "lblAgeNote",      Label,       groupMore,   12,  260, 187, 13,  "",                                     -1, true,   false,  false,   0,  kLeftTop,      "",                           false,   {},        {},        true},
    ControlDesign{btnCalculate,    "btnCalculate",    Button,      groupInfo,   254, 24,  75,  25,  Translatable("Calculate"),              5,  false,  false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{radioKgCm,       "radioKgCm",       RadioButton, groupSystem, 16,  16,  73,  17,  Translatable("kg/cm"),                  0,  true,   true,   false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{radioFeetInches, "radioFeetInches", RadioButton, groupSystem, 96,  16,  105, 17,  Translatable("lbs/feet/inches"),        1,  true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{radioMale,       "radioMale",       RadioButton, groupSex,    8,   8,   73,  17,  Translatable("Male"),                   1,  true,   true,   false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{radioFemale,     "radioFemale",     RadioButton, groupSex,    8,   24,  73,  17,  Translatable("Female"),                 0,  true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    // TRANSLATORS: the caption above the link to the maker's web site, which offers other free
    // programs. About as short as "More free software at:": a longer one widens the window.
    ControlDesign{Label6,          "Label6",          Label,       GroupBox1,   26,  12,  103, 13,  Translatable("More free software at:"), -1, true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
    ControlDesign{lblLink,         "lblLink",         Link,        GroupBox1,   24,  28,  97,  13,  kWebHost,                               -1, true,   false,  false,   0,  kLeftTop,      "",                           false,   {},        {}},
    // Source of the choices: NICE CG189 (2022) and NG246, whose lower BMI thresholds are for adults
    // of these family backgrounds (ClassLimits).
    // TRANSLATORS: the family-background choice that keeps the usual BMI thresholds, where the
    // user gives none.
    ControlDesign{radioNotGiven,   "radioNotGiven",   RadioButton, groupBackground, 8, 8,  73,  17,  Translatable("Not given"),              0,  true,   true,   false,   0,  kLeftTop,      "",                           true,    {},        {}},
    // The list under it completes what the choice says, and a screen reader says it as the
    // choice's description.
    // TRANSLATORS: the family-background choice with lower BMI thresholds; the backgrounds it
    // stands for are listed right under it.
    ControlDesign{radioLowerThresholds, "radioLowerThresholds", RadioButton, groupBackground, 8, 24, 150, 17, Translatable("One of these backgrounds:"), 1, true, false, false, 0, kLeftTop,   "",                           true,    {},        lblBackgroundList},
    // TRANSLATORS: the backgrounds of the choice above, in lines of a box about 157 pixels wide:
    // a list as health services write it, not a sentence.
    ControlDesign{lblBackgroundList, "lblBackgroundList", Label,   groupBackground, 26, 41, 157, 29,  Translatable("South Asian, Chinese, other Asian, Middle Eastern, Black African or African-Caribbean"), -1, true, false, false, 0, kLeftTop, "", false, {}, {}, true},
    // TRANSLATORS: the family-background choice for any background not listed: the usual BMI
    // thresholds.
    ControlDesign{radioOtherBackground, "radioOtherBackground", RadioButton, groupBackground, 8, 70, 73, 17, Translatable("Other"),           2,  true,   false,  false,   0,  kLeftTop,      "",                           true,    {},        {}},
};
// clang-format on

// The design's 413 x 529 (client 405 x 495, least 400 x 517), each 215 wider for the column (its
// 207 and the margin before it); as tall as the design's.
constexpr WindowDesign kWindow{
    "Brevalo Free Halvane 1.0", 628, 529, 620, 495, 615, 517, "MS Sans Serif", -11};

constexpr LinkStyle kLinkStyle{0xFF0000, true, true, true};  // clBlue, underlined, centred, hand

constexpr FontDesign kChartFont{"Arial", -11};

constexpr InputModifiers kControl{.control = true};
constexpr std::array kUnixCloseKeys{
    CloseKey{NamedKey::Q, kControl, false},
    CloseKey{NamedKey::W, kControl, false},
};
constexpr std::array kWindowsCloseKeys{
    CloseKey{NamedKey::F4, {.alt = true}, true},
};

}  // namespace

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

ControlId EditOf(MeasureField field) {
    switch (field) {
        case MeasureField::Weight:
            return ControlId::editWeight;
        case MeasureField::Height:
            return ControlId::editHeight;
        case MeasureField::Inches:
            return ControlId::editInches;
        case MeasureField::Waist:
            break;
    }
    return ControlId::editWaist;
}

const WindowDesign& HalvaneWindowDesign() { return kWindow; }

std::span<const ControlDesign> HalvaneControls() { return kControls; }

const ControlDesign& DesignOf(ControlId id) {
    for (const ControlDesign& control : kControls) {
        if (control.id == id) return control;
    }
    return kControls.front();
}

const LinkStyle& HalvaneLinkStyle() { return kLinkStyle; }

ControlLook LookOf(const ControlDesign& control) {
    ControlLook look;
    look.windowColours = control.kind == ControlKind::Edit && control.readOnly;
    if (control.kind == ControlKind::Link) look.link = kLinkStyle;
    return look;
}

const FontDesign& ChartFontDesign() { return kChartFont; }

FontDesign WindowFontDesign() { return {kWindow.fontName, kWindow.fontHeight}; }

int FontPixelSize(const FontDesign& font, int dpi) {
    return std::max(1, Scaled(font.height < 0 ? -font.height : font.height, dpi));
}

int TooltipWrapWidth(int dpi) { return Scaled(kTooltipWrapWidth, dpi); }

ChosenFont ChartFontAt(int dpi, const std::function<bool(std::string_view face)>& systemHas,
                       std::string_view windowFace) {
    const FontDesign& design = ChartFontDesign();
    const bool present = systemHas && systemHas(design.face);
    return {std::string(present ? design.face : windowFace), FontPixelSize(design, dpi)};
}

std::span<const CloseKey> CloseKeysOf(Desktop desktop) {
    if (desktop == Desktop::Windows) return kWindowsCloseKeys;
    return kUnixCloseKeys;
}

bool ClosesWindow(Desktop desktop, NamedKey key, InputModifiers held) {
    for (const CloseKey& close : CloseKeysOf(desktop)) {
        if (close.key == key && close.held == held) return true;
    }
    return false;
}

std::string AccessibleNameOf(const ControlDesign& control) {
    if (control.accessibleName.empty() && control.kind == ControlKind::GroupBox) {
        return Translate(control.text);
    }
    return Translate(control.accessibleName);
}

std::string CaptionOf(const ControlDesign& control) {
    if (control.kind == ControlKind::Edit || control.kind == ControlKind::Link) {
        return std::string(control.text);
    }
    return Translate(control.text);
}

AccessibleRole RoleOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::GroupBox:
            return AccessibleRole::Grouping;
        case ControlKind::Label:
            break;
        case ControlKind::Link:
            return AccessibleRole::Link;
        case ControlKind::Edit:
            return AccessibleRole::Text;
        case ControlKind::RadioButton:
            return AccessibleRole::RadioButton;
        case ControlKind::Button:
            return AccessibleRole::PushButton;
        case ControlKind::Chart:
            return AccessibleRole::Chart;
    }
    return AccessibleRole::StaticText;
}

bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::RadioButton ||
           kind == ControlKind::Button || kind == ControlKind::Link || kind == ControlKind::Chart;
}

namespace {

void AppendInFocusOrder(ControlId parent, std::vector<const ControlDesign*>& order) {
    std::vector<const ControlDesign*> children;
    for (const ControlDesign& control : kControls) {
        if (control.parent == parent && control.tabOrder >= 0) children.push_back(&control);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    for (const ControlDesign* child : children) {
        if (child->kind == ControlKind::GroupBox) {
            AppendInFocusOrder(child->id, order);
        } else if (TakesFocus(child->kind)) {
            order.push_back(child);
        }
    }
    for (const ControlDesign& control : kControls) {
        if (control.parent == parent && control.kind == ControlKind::Link)
            order.push_back(&control);
    }
}

bool Contains(const std::vector<const ControlDesign*>& order, const ControlDesign& control) {
    return std::find(order.begin(), order.end(), &control) != order.end();
}

}  // namespace

std::vector<const ControlDesign*> FocusOrder() {
    std::vector<const ControlDesign*> order;
    AppendInFocusOrder(ControlId::Window, order);
    return order;
}

OpeningFocus InitialFocus() {
    for (const ControlDesign* control : FocusOrder()) {
        if (control->kind == ControlKind::Edit && control->visible && !control->readOnly) {
            return {control->id, true};
        }
    }
    // No entry to type in: the window keeps the focus.
    return {ControlId::Window, false};
}

std::vector<const ControlDesign*> CreationOrder() {
    std::vector<const ControlDesign*> order;
    for (const ControlDesign* control : FocusOrder()) {
        if (control->label) order.push_back(&DesignOf(*control->label));
        order.push_back(control);
    }
    for (const ControlDesign& control : kControls) {
        if (control.kind == ControlKind::Label && !Contains(order, control))
            order.push_back(&control);
    }
    // Innermost first: in the table a group box comes before the boxes it holds.
    for (auto it = kControls.rbegin(); it != kControls.rend(); ++it) {
        if (it->kind == ControlKind::GroupBox) order.push_back(&*it);
    }
    return order;
}

std::vector<ControlId> RadioGroupOf(ControlId radio) {
    const ControlDesign& design = DesignOf(radio);
    std::vector<ControlId> group;
    if (design.kind != ControlKind::RadioButton) return group;
    for (const ControlDesign& control : kControls) {
        if (control.kind == ControlKind::RadioButton && control.parent == design.parent) {
            group.push_back(control.id);
        }
    }
    return group;
}

bool IsTabStop(const ControlDesign& control, bool checked) {
    if (control.kind == ControlKind::RadioButton) return checked;
    return TakesFocus(control.kind);
}

}  // namespace halvane
