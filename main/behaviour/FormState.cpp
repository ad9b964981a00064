/*
 * Builds the form's opening state from the design and compares two states control by control, so
 * that FormBehaviour can tell a window just what to update.
 */
#include "FormState.h"

namespace halvane {

FormState DesignState() {
    FormState state;
    for (const ControlDesign& design : HalvaneControls()) {
        // Descriptions and places keep their defaults; FormBehaviour fills them in later.
        const ControlCreation made = CreationOf(design);
        ControlState& control = state[design.id];
        control.text = made.caption;
        control.visible = made.visible;
        control.checked = made.checked;
        control.readOnly = made.readOnly;
        control.focus = made.focus;
    }
    return state;
}

namespace {

// Adds up one bit for each part that differs: a new text (1) and a new place (64) give 65, and
// equal states give 0. A field added to ControlState goes unreported until it is compared here.
unsigned PartsChanged(const ControlState& before, const ControlState& after) {
    unsigned parts = 0;
    const auto mark = [&parts](bool changed, StatePart part) {
        if (changed) parts |= static_cast<unsigned>(part);
    };
    mark(before.text != after.text, StatePart::Text);
    mark(before.visible != after.visible, StatePart::Visible);
    mark(before.checked != after.checked, StatePart::Checked);
    mark(before.readOnly != after.readOnly, StatePart::ReadOnly);
    mark(before.focus != after.focus, StatePart::Focus);
    mark(before.description != after.description, StatePart::Description);
    mark(before.place.inParent != after.place.inParent ||
             before.place.inClient != after.place.inClient,
         StatePart::Place);
    return parts;
}

}  // namespace

FormChanges FormChangesBetween(const FormState& before, const FormState& after) {
    FormChanges changes;
    for (const ControlDesign& design : HalvaneControls()) {
        const unsigned parts = PartsChanged(before[design.id], after[design.id]);
        if (parts != 0) changes.controls.push_back({design.id, parts});
    }
    // Refilling the chart with equal data still counts as a change.
    changes.chart = before.chartFills != after.chartFills;
    return changes;
}

FormChanges Everything() {
    FormChanges changes;
    // With all bits set, Has is true for every StatePart.
    for (const ControlDesign& design : HalvaneControls())
        changes.controls.push_back({design.id, ~0u});
    changes.chart = true;
    return changes;
}

}  // namespace halvane
