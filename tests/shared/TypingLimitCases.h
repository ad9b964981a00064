#pragma once

#include <array>

#include "FormDesign.h"

// The weight takes at most five typed characters, as the design limits it; what the program writes
// (a unit switch's "154.32") is never cut, and typing then adds nothing until the text is short
// enough. The rule's own test (tests/main), the Qt window and the Win32 window walk this table.
namespace halvane::testing {

struct TypingLimitCase {
    const char* name;
    ControlId entry;
    bool switchedFirst;       // to lbs/feet/inches, which writes "154.32" into the weight
    const char* programText;  // then written as the program writes; nullptr: left as it is
    const char* typed;        // key by key at the end of the text; '\b' deletes the last one
    int held;                 // the last key held down: this many more presses, each a repeat
    const char* expected;
};

// clang-format off
inline constexpr std::array kTypingLimitCases{
    //              name                                        entry                  switched program    typed     held expected
    TypingLimitCase{"typing stops at five",                     ControlId::editWeight, false,   nullptr,   "012345", 0,   "70012"},
    TypingLimitCase{"an empty entry takes five",                ControlId::editWeight, false,   "",        "123456", 0,   "12345"},
    TypingLimitCase{"program sets five, typing adds none",      ControlId::editWeight, false,   "12345",   "6",      0,   "12345"},
    TypingLimitCase{"program sets six, typing adds none",       ControlId::editWeight, false,   "154.32",  "9",      0,   "154.32"},
    TypingLimitCase{"program sets seven, typing adds none",     ControlId::editWeight, false,   "1234567", "8",      0,   "1234567"},
    // Deleting is always allowed; the fifth character fits again.
    TypingLimitCase{"at the limit after one deletion",          ControlId::editWeight, false,   "154.32",  "\b1",    0,   "154.3"},
    TypingLimitCase{"below the limit, typing resumes",          ControlId::editWeight, false,   "154.32",  "\b\b1",  0,   "154.1"},
    TypingLimitCase{"the switch writes six, typing adds none",  ControlId::editWeight, true,    nullptr,   "1",      0,   "154.32"},
    TypingLimitCase{"only the weight is limited",               ControlId::editHeight, false,   nullptr,   "123456", 0,   "175123456"},
    // A key held down types as often as it repeats, up to the limit.
    TypingLimitCase{"a held key stops at five",                 ControlId::editWeight, false,   "",        "9",      8,   "99999"},
    TypingLimitCase{"a held key adds none to the switch's six", ControlId::editWeight, true,    nullptr,   "9",      4,   "154.32"},
    TypingLimitCase{"a held Backspace deletes at each repeat",  ControlId::editWeight, false,   "154.32",  "1\b",    2,   "154"},
};
// clang-format on

}  // namespace halvane::testing
