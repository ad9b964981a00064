#pragma once

#include <array>

#include "LinkKeys.h"

// Keys pressed on the focused web link, and whether each opens the page. A repeat is the key-down
// a held key sends again and again: it must open nothing, however long the key is held. The rule
// (OpensLink), the Qt window and the Win32 window each walk this one table.
namespace halvane::testing {

struct LinkKeyCase {
    const char* name;
    LinkKey key;  // Other: a letter, which a window sends as its own key
    bool repeat;
    bool opens;
};

// clang-format off
inline constexpr std::array kLinkKeyCases{
    //          name                       key               repeat opens
    LinkKeyCase{"Return",                  LinkKey::Return,  false, true},
    LinkKeyCase{"Return repeated",         LinkKey::Return,  true,  false},
    LinkKeyCase{"keypad Enter",            LinkKey::Enter,   false, true},
    LinkKeyCase{"keypad Enter repeated",   LinkKey::Enter,   true,  false},
    LinkKeyCase{"Space",                   LinkKey::Space,   false, true},
    LinkKeyCase{"Space repeated",          LinkKey::Space,   true,  false},
    LinkKeyCase{"a letter",                LinkKey::Other,   false, false},
    LinkKeyCase{"a letter repeated",       LinkKey::Other,   true,  false},
};
// clang-format on

}  // namespace halvane::testing
