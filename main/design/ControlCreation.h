#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ControlLayout.h"
#include "FormDesign.h"

namespace halvane {

// How a control takes the focus, for a toolkit that asks (Qt's focus policy).
enum class FocusTaking {
    Never,        // labels and group boxes
    TabAndClick,  // a tab stop
    ClickOnly,    // takes focus from a click or the arrow keys, but Tab passes it by
};

// Everything a window needs to make one control, in one record: the design's facts and the rules
// about them (caption, accessible name, focus, dialog group, caption sizing) already applied, so
// that a window makes the control from this alone. Where it goes is the layout's (LayOutControls),
// asked once every control exists.
struct ControlCreation {
    ControlId id;
    std::string_view name;  // the design's name, the control's object name
    ControlKind kind;
    ControlId parent;
    std::string caption;         // CaptionOf
    std::string accessibleName;  // AccessibleNameOf; "" where the caption names it
    AccessibleRole role;
    // The tooltip, which a screen reader also says after the control's name: for the link, in the
    // current language, "Click here to visit " and the host; "" for a control without one.
    std::string tooltip;
    bool visible;
    bool checked;                    // radio buttons
    bool readOnly;                   // edits
    int maxTypedLength;              // edits: 0 for no limit
    std::optional<ControlId> label;  // edits: the label that names it
    bool wordWrap;                   // labels: the caption breaks into lines within the box
    FocusTaking focus;
    bool tabStop;
    // Starts a dialog group, which ends the one before: every control that takes focus except the
    // radio buttons after the first of their group in tab order, so that each pair of radio
    // buttons forms its own group; and every label, which ends the radio group before it, as in a
    // dialog template. Toolkits that group radio buttons by their parent need not ask.
    bool startsGroup;
    CaptionSizing captionSizing;
    ControlLook look;  // LookOf: the result entries' colours, the link's look
};

// The record a window makes `control` from, as the window opens.
//   radioFemale -> caption "Female", tab order first in its pair: startsGroup, not checked, so
//                  ClickOnly and no tab stop
//   radioMale   -> checked: TabAndClick and a tab stop, no group of its own
//   Label3      -> Never, startsGroup;   editWeight -> label Label1, maxTypedLength 5
//   lblLink     -> tooltip LinkTooltip(), look.link HalvaneLinkStyle()
//   editBMI     -> readOnly, look.windowColours
[[nodiscard]] ControlCreation CreationOf(const ControlDesign& control);

}  // namespace halvane
