/*
 * Binds control events to FormBehaviour's member functions in one compile-time table, which is
 * either handed out whole or searched for a single pair. Taking the handlers' addresses needs the
 * complete class, which the header only declares forward.
 */
#include "ControlEvents.h"

#include <array>

#include "FormBehaviour.h"

namespace halvane {
namespace {

using enum ControlId;
using enum ControlEvent;

// clang-format off
constexpr std::array kRoutes{
    // The entries share one handler: every measurement recalculates alike.
    EventRoute{editWeight,      TextChanged, &FormBehaviour::editWeightChange},
    EventRoute{editHeight,      TextChanged, &FormBehaviour::editWeightChange},
    EventRoute{editInches,      TextChanged, &FormBehaviour::editWeightChange},
    EventRoute{editWaist,       TextChanged, &FormBehaviour::editWeightChange},
    EventRoute{editAge,         TextChanged, &FormBehaviour::editWeightChange},
    EventRoute{radioKgCm,       Clicked,     &FormBehaviour::radioKgCmClick},
    EventRoute{radioFeetInches, Clicked,     &FormBehaviour::radioFeetInchesClick},
    EventRoute{radioMale,       Clicked,     &FormBehaviour::radioMaleClick},
    EventRoute{radioFemale,     Clicked,     &FormBehaviour::radioFemaleClick},
    EventRoute{radioNotGiven,        Clicked, &FormBehaviour::radioNotGivenClick},
    EventRoute{radioLowerThresholds, Clicked, &FormBehaviour::radioLowerThresholdsClick},
    EventRoute{radioOtherBackground, Clicked, &FormBehaviour::radioOtherBackgroundClick},
    EventRoute{btnCalculate,    Clicked,     &FormBehaviour::btnCalculateClick},
    EventRoute{lblLink,         Clicked,     &FormBehaviour::lblLinkClick},
};
// clang-format on

}  // namespace

// The span views the static table and copies nothing, so it stays valid for the program's whole
// run.
std::span<const EventRoute> HalvaneEventRoutes() { return kRoutes; }

FormHandler HandlerOf(ControlId control, ControlEvent event) {
    // The first matching row wins, so a second row for the same pair would never be reached.
    // (editAge, TextChanged) stops at the fifth row; (editAge, Clicked) runs through to nullptr.
    for (const EventRoute& route : kRoutes) {
        if (route.control == control && route.event == event) return route.handler;
    }
    return nullptr;
}

}  // namespace halvane
