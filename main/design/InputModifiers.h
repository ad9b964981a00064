#pragma once

namespace halvane {

// The modifier keys held with a key or a click, as each window reads them from its toolkit.
struct InputModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    friend constexpr bool operator==(InputModifiers, InputModifiers) = default;
};

}  // namespace halvane
