#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ControlCreation.h"
#include "ControlLayout.h"
#include "FormDesign.h"
#include "SceneChange.h"

namespace halvane {

// One control as the form holds it: everything its window shows of it.
struct ControlState {
    std::string text;  // an entry's text; a label's, a button's or a box's caption
    bool visible = true;
    bool checked = false;   // radio buttons
    bool readOnly = false;  // entries
    FocusTaking focus = FocusTaking::Never;
    // What a screen reader says of it after its name: a field's unit, the BMI's class, the chart
    // in words, the link's tooltip; "" for any other control.
    std::string description;
    ControlPlace place;  // where LayOutControls puts it; all zero until the window gives its size
};

// The parts of a control's state, each applied on its own.
enum class StatePart : unsigned {
    Text = 1,
    Visible = 2,
    Checked = 4,
    ReadOnly = 8,
    Focus = 16,
    Description = 32,
    Place = 64,
};

// One control whose state changed, and which parts of it.
struct ControlChange {
    ControlId id;
    unsigned parts = 0;
    [[nodiscard]] bool Has(StatePart part) const {
        return (parts & static_cast<unsigned>(part)) != 0;
    }
};

// The difference between two states of the form: what a window applies after it reported what
// the user did. A control that did not change is not listed.
struct FormChanges {
    std::vector<ControlChange> controls;
    bool chart = false;  // the chart's data was filled anew
    // The rectangles of the chart to paint again from the form's scene (FormBehaviour::Scene), in
    // the chart's pixels: what the window invalidates, each apart.
    std::vector<PixelRect> chartParts;
    // The chart's tooltip's new words, where the chart changed under a pointer resting on it and
    // the words there are others now: a tooltip that shows is told them, so it never speaks of a
    // point that is no longer under the pointer.
    std::optional<std::string> chartTooltip;
    [[nodiscard]] bool Empty() const {
        return controls.empty() && !chart && chartParts.empty() && !chartTooltip;
    }
};

// The whole window as the form computes it: every control, and how often the chart's data
// (FormBehaviour::Chart) has been filled, so that two states tell whether it was filled between.
struct FormState {
    std::array<ControlState, kControlSlots> controls;
    unsigned chartFills = 0;

    [[nodiscard]] ControlState& operator[](ControlId id) { return controls[SlotOf(id)]; }
    [[nodiscard]] const ControlState& operator[](ControlId id) const {
        return controls[SlotOf(id)];
    }
};

// Every control as the window opens, before any handler ran: the design's captions and entry
// texts, visibility, checks and focus (CreationOf); no descriptions and no places yet.
[[nodiscard]] FormState DesignState();

// What changed from `before` to `after`, in the design's order of controls.
//   editBMI "22.9" -> "25.5", all else the same -> {editBMI: Text}
//   the same state twice                        -> Empty()
[[nodiscard]] FormChanges FormChangesBetween(const FormState& before, const FormState& after);

// Every part of every control and the chart: what a window applies once, as it opens.
[[nodiscard]] FormChanges Everything();

}  // namespace halvane
