/*
 * Turns one control's design into the record a window builds it from, copying plain facts and
 * calling rule functions for the rest, with local helpers deciding focus and dialog grouping.
 */
#include "ControlCreation.h"

#include "WebLinks.h"

namespace halvane {
namespace {

bool StartsGroup(const ControlDesign& control) {
    // Tested before focus, since a label takes none and the next line would deny it a group.
    if (control.kind == ControlKind::Label) return true;
    if (!TakesFocus(control.kind)) return false;
    for (const ControlId radio : RadioGroupOf(control.id)) {
        // Strictly less, so a radio button's own entry never rules it out: with tab orders 3 and
        // 4, only 4 finds an earlier one.
        if (DesignOf(radio).tabOrder < control.tabOrder) return false;
    }
    return true;
}

FocusTaking FocusOf(const ControlDesign& control, bool tabStop) {
    if (!TakesFocus(control.kind)) return FocusTaking::Never;
    return tabStop ? FocusTaking::TabAndClick : FocusTaking::ClickOnly;
}

}  // namespace

ControlCreation CreationOf(const ControlDesign& control) {
    // Worked out once from the design's initial checked state, so focus and tabStop below cannot
    // disagree.
    const bool tabStop = IsTabStop(control, control.checked);
    return {
        .id = control.id,
        .name = control.name,
        .kind = control.kind,
        .parent = control.parent,
        .caption = CaptionOf(control),
        .accessibleName = AccessibleNameOf(control),
        .role = RoleOf(control.kind),
        .tooltip = control.kind == ControlKind::Link ? LinkTooltip() : std::string(),
        .visible = control.visible,
        .checked = control.checked,
        .readOnly = control.readOnly,
        .maxTypedLength = control.maxTypedLength,
        .label = control.label,
        .wordWrap = control.wordWrap,
        .focus = FocusOf(control, tabStop),
        .tabStop = tabStop,
        .startsGroup = StartsGroup(control),
        .captionSizing = CaptionSizingOf(control),
        .look = LookOf(control),
    };
}

}  // namespace halvane
