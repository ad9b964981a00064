#pragma once

#include <cstdint>

namespace halvane {

// A key pressed while the web link has the focus, as each window names it from its toolkit's key.
//   Qt::Key_Return -> Return;   Qt::Key_Enter, or VK_RETURN with the extended bit -> Enter
enum class LinkKey {
    Return,
    Enter,  // the keypad's
    Space,
    Other,
};

// Whether the link takes the key for itself, its repeats and its character included, so that the
// dialog navigation does not also act on it (Enter would press the default button). Other keys go
// on to the window: Tab and the arrows still move the focus.
[[nodiscard]] constexpr bool IsLinkKey(LinkKey key) { return key != LinkKey::Other; }

// Whether a key going down on the focused link opens the page: Return, Enter or Space, once per
// press. A held key repeats its key-down many times a second, and a repeat opens nothing, or a
// second and a half of a held Return would open the browser twenty times.
//   Return -> true;   Return repeated -> false;   Space -> true;   Other -> false
[[nodiscard]] constexpr bool OpensLink(LinkKey key, bool repeat) {
    return IsLinkKey(key) && !repeat;
}

// Tells a held key's repeats where a toolkit's own flag can miss one. X sends each repeat as a
// release and a press of the key at the same server time, and Qt flags the pair as a repeat only
// when the press has already arrived as it reads the release; under load it often has not. A
// press of the key it was last told was released, at that same time, is a repeat. Time 0 is a
// time not known (an event a program made itself) and matches nothing.
//   Released(Return, 1000); Press(Return, 1000, false) -> true
//   Released(Return, 1000); Press(Return, 1380, false) -> false: pressed again
//   Released(Space, 1000);  Press(Return, 1000, false) -> false: another key
class KeyRepeatWatch {
public:
    void Released(LinkKey key, std::uint64_t time) {
        releasedKey = key;
        releasedAt = time;
    }

    // Whether this key-down is a repeat: flagged so by the toolkit, or at the release's time.
    [[nodiscard]] bool IsRepeat(LinkKey key, std::uint64_t time, bool flagged) const {
        return flagged || (time != 0 && key == releasedKey && time == releasedAt);
    }

private:
    LinkKey releasedKey = LinkKey::Other;
    std::uint64_t releasedAt = 0;
};

}  // namespace halvane
