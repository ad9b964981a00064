#pragma once

#include <span>

#include "FormDesign.h"

namespace halvane {

class FormBehaviour;

// What a control reports to the form, whatever its toolkit calls it. Each window turns its
// toolkit's report into one of these for every control alike and hands it to
// FormBehaviour::Handle; which handler, if any, hears it is the design's (HandlerOf). Inside the
// form, a handler's own rewrite of an entry raises the entry's TextChanged as typing does.
enum class ControlEvent {
    // An entry's text changed, typed or pasted (EN_CHANGE, textChanged), or rewritten by a handler.
    TextChanged,
    // A button or the link was clicked or pressed from the keyboard; a radio button was clicked
    // or chosen with the arrow keys and is checked now (BN_CLICKED, clicked, toggled(true)).
    Clicked,
};

using FormHandler = void (FormBehaviour::*)();

// One binding of the design: the handler that hears one control's event.
struct EventRoute {
    ControlId control;
    ControlEvent event;
    FormHandler handler;
};

// Every binding, one per control and event that has a handler.
[[nodiscard]] std::span<const EventRoute> HalvaneEventRoutes();

// The handler that hears `event` from `control`; nullptr where the design binds none, as for
// every label and the result entries, whose text only the program sets.
//   (editInches, TextChanged) -> &FormBehaviour::editWeightChange
//   (radioFemale, Clicked)    -> &FormBehaviour::radioFemaleClick
//   (Label1, Clicked), (editBMI, TextChanged), (btnCalculate, TextChanged) -> nullptr
[[nodiscard]] FormHandler HandlerOf(ControlId control, ControlEvent event);

}  // namespace halvane
