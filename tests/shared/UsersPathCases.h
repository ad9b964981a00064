#pragma once

#include <array>
#include <span>

#include "FormDesign.h"

// A user's path through the window: weights typed key by key (each old text deleted key by key
// first), then clicks on the choices, each step shown before the next. At the end the window shows
// the texts of the row, and, on screen, what a new window brought straight to the same state
// paints: no label keeps pixels of an earlier, longer text, no control is left half drawn. The
// fake view walks the texts (it has no screen); the Qt window and the Win32 window walk the texts
// and compare their screens with a fresh window's.
namespace halvane::testing {

struct UsersPathCase {
    const char* name;
    std::span<const char* const> typedWeights;
    std::span<const ControlId> clicks;
    // Where the path ends, which a fresh window is brought to by setting the entries.
    bool metric;
    bool male;
    const char* weight;
    const char* height;
    const char* youAre;
};

// Several class changes (the category label grows and shrinks), a sex change and a unit switch
// there and back.
inline constexpr const char* kClassChanges[] = {"40", "90", "120", "70", "50"};
inline constexpr ControlId kSexAndUnitsThereAndBack[] = {
    ControlId::radioFemale, ControlId::radioFeetInches, ControlId::radioKgCm,
    ControlId::radioMale,   ControlId::radioFemale,
};

// clang-format off
inline constexpr std::array kUsersPathCases{
    UsersPathCase{"class changes, then sex and units there and back",
                  kClassChanges, kSexAndUnitsThereAndBack,
                  true, false, "50.00", "175.0", "You are: Underweight"},
};
// clang-format on

}  // namespace halvane::testing
