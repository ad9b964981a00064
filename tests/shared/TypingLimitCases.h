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
    const char* expected;
};

// clang-format off
inline constexpr std::array kTypingLimitCases{
    //              name                                        entry                  switched program    typed     expected
    TypingLimitCase{"typing stops at five",                     ControlId::editWeight, false,   nullptr,   "012345", "70012"},
    TypingLimitCase{"an empty entry takes five",                ControlId::editWeight, false,   "",        "123456", "12345"},
    TypingLimitCase{"program sets five, typing adds none",      ControlId::editWeight, false,   "12345",   "6",      "12345"},
    TypingLimitCase{"program sets six, typing adds none",       ControlId::editWeight, false,   "154.32",  "9",      "154.32"},
    TypingLimitCase{"program sets seven, typing adds none",     ControlId::editWeight, false,   "1234567", "8",      "1234567"},
    // Deleting is always allowed; the fifth character fits again.
    TypingLimitCase{"at the limit after one deletion",          ControlId::editWeight, false,   "154.32",  "\b1",    "154.3"},
    TypingLimitCase{"below the limit, typing resumes",          ControlId::editWeight, false,   "154.32",  "\b\b1",  "154.1"},
    TypingLimitCase{"the switch writes six, typing adds none",  ControlId::editWeight, true,    nullptr,   "1",      "154.32"},
    TypingLimitCase{"only the weight is limited",               ControlId::editHeight, false,   nullptr,   "123456", "175123456"},
};
// clang-format on

}  // namespace halvane::testing
