#pragma once

#include <string>

#include <windows.h>

#include "FormDesign.h"

namespace halvane {

// What a screen reader is told of one control, beyond what the system's own accessible object
// says: the design's name (the system names an entry after the label before it, a group box by
// its caption, a custom control by its window text), the description a field's unit or the
// chart's words give it, the role, and for the link the action that opens it.
struct AccessibleFacts {
    std::string name;         // "" leaves the system's name
    std::string description;  // "" leaves the system's (none)
    AccessibleRole role = AccessibleRole::StaticText;
    bool ownRole = false;  // false leaves the system's role, which names most controls well
};

// The message a control sends its parent (a top-level window: itself) to learn its facts: wParam
// the control's HWND; the parent fills PendingFactsRequest() and answers nonzero. Asked on every
// question, so a screen reader that keeps the object hears the unit after a switch.
inline constexpr UINT kGetAccessibleFacts = WM_APP + 0x41;

// The facts a control is asking for while it sends kGetAccessibleFacts, else null: the same
// message posted by another program carries no pointer to write through.
[[nodiscard]] AccessibleFacts* PendingFactsRequest();

// Makes the control answer WM_GETOBJECT for `object` (its client area, or for a top-level window
// the window itself) with the system's object for it, corrected by its parent's AccessibleFacts.
// The link's default action ("Jump") sends the parent the STN_CLICKED a click sends. Without oleacc
// (or with a parent that answers nothing) the control keeps the system's object.
//   editWeight, facts {"Your weight", "kg"} -> name "Your weight", description "kg", role text
//   lblLink, facts {host, tooltip, Link}       -> role link, default action "Jump"
void MakeAccessible(HWND control, LONG object = OBJID_CLIENT);

// The MSAA role of a design role: Link -> ROLE_SYSTEM_LINK, Chart -> ROLE_SYSTEM_CHART.
[[nodiscard]] long ToMsaaRole(AccessibleRole role);

}  // namespace halvane
