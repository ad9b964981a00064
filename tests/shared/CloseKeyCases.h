#pragma once

#include <array>

#include "FormDesign.h"

// Which keys close the window, the option saved, as each desktop's programs close. The rule's own
// test (tests/main) walks both columns, the Qt window the Unix one and the Win32 window the
// Windows one; the focus is in the weight entry.
namespace halvane::testing {

struct CloseKeyCase {
    const char* name;
    NamedKey key;
    InputModifiers held;
    // On Unix a window manager closes windows by keys of its own (Alt+F4 on most), outside the
    // program: the program binds none of them.
    bool closesOnUnix;
    bool closesOnWindows;
};

// clang-format off
inline constexpr std::array kCloseKeyCases{
    //           name             key            held                               Unix   Windows
    CloseKeyCase{"Ctrl+Q",        NamedKey::Q,   {.control = true},                 true,  false},
    CloseKeyCase{"Ctrl+W",        NamedKey::W,   {.control = true},                 true,  false},
    CloseKeyCase{"Alt+F4",        NamedKey::F4,  {.alt = true},                     false, true},
    // The modifiers held exactly: Ctrl+Shift+Q is another command.
    CloseKeyCase{"Ctrl+Shift+Q",  NamedKey::Q,   {.shift = true, .control = true},  false, false},
    CloseKeyCase{"Ctrl+Alt+W",    NamedKey::W,   {.control = true, .alt = true},    false, false},
    // Closes a document in programs of several; this one has none.
    CloseKeyCase{"Ctrl+F4",       NamedKey::F4,  {.control = true},                 false, false},
    CloseKeyCase{"F4",            NamedKey::F4,  {},                                false, false},
};
// clang-format on

}  // namespace halvane::testing
