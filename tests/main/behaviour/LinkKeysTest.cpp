#include <gtest/gtest.h>

#include "LinkKeyCases.h"
#include "LinkKeys.h"

namespace halvane {
namespace {

TEST(LinkKeys, EachPressOpensOnceAndRepeatsNothing) {
    for (const testing::LinkKeyCase& c : testing::kLinkKeyCases) {
        EXPECT_EQ(OpensLink(c.key, c.repeat), c.opens) << c.name;
    }
}

// The link keeps its keys, repeats included, from the dialog; other keys move the focus on.
TEST(LinkKeys, TheLinkKeepsOnlyItsOwnKeys) {
    EXPECT_TRUE(IsLinkKey(LinkKey::Return));
    EXPECT_TRUE(IsLinkKey(LinkKey::Enter));
    EXPECT_TRUE(IsLinkKey(LinkKey::Space));
    EXPECT_FALSE(IsLinkKey(LinkKey::Other));
}

// What X sends for a held Return, as Qt passes it on: the press, then a release and a press at one
// time for each repeat, flagged as a repeat or not depending on how they reached the program.
TEST(KeyRepeatWatch, AReleaseAndAPressAtOneTimeAreARepeat) {
    struct Case {
        const char* name;
        LinkKey released;
        std::uint64_t releasedAt;
        LinkKey pressed;
        std::uint64_t pressedAt;
        bool flagged;
        bool repeat;
    };
    const Case cases[] = {
        {"unflagged, at the release's time", LinkKey::Return, 1000, LinkKey::Return, 1000, false,
         true},
        {"flagged", LinkKey::Return, 1000, LinkKey::Return, 1000, true, true},
        {"flagged, whatever the time", LinkKey::Return, 1000, LinkKey::Return, 1380, true, true},
        {"pressed again a moment later", LinkKey::Return, 1000, LinkKey::Return, 1001, false,
         false},
        {"another key at the same time", LinkKey::Space, 1000, LinkKey::Return, 1000, false, false},
        {"keypad Enter after Return", LinkKey::Return, 1000, LinkKey::Enter, 1000, false, false},
        // Events a program makes itself carry no time; two such clicks are two presses.
        {"no time known", LinkKey::Space, 0, LinkKey::Space, 0, false, false},
    };
    for (const Case& c : cases) {
        KeyRepeatWatch watch;
        watch.Released(c.released, c.releasedAt);
        EXPECT_EQ(watch.IsRepeat(c.pressed, c.pressedAt, c.flagged), c.repeat) << c.name;
    }
    EXPECT_FALSE(KeyRepeatWatch().IsRepeat(LinkKey::Return, 1000, false)) << "the first press";
}

}  // namespace
}  // namespace halvane
