#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "KeyboardLink.h"
#include "LinkKeyCases.h"
#include "RecordingBrowser.h"
#include "THalvaneForm.h"
#include "WebLinks.h"
#include "WindowDriver.h"

// The web link from the keyboard, as someone without a mouse uses it: Tab reaches it, Enter or
// Space opens the main page once, and it shows where the focus is.
namespace halvane {
namespace {

using testing::Item;
using testing::PressKey;

class KeyboardLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(browser.Start());
        form = testing::OpenRanBeforeWindow();
        window = form->Window();
        link = Item(window, ControlId::lblLink);
    }

    void TearDown() override { testing::CloseWindow(form); }

    // Focus on the ideal weight entry, then Tab, as the user reaches the link. A page just opened
    // may have taken the foreground.
    void TabToLink() {
        SetForegroundWindow(window);
        SetFocus(Item(window, ControlId::editIdealWeight));
        PressKey(window, VK_TAB);
    }

    // The link as it paints itself, pixel by pixel, over a known background.
    [[nodiscard]] std::vector<COLORREF> LinkPixels() const { return testing::PrintedPixels(link); }

    testing::RecordingBrowser browser{"link-browser.log"};
    std::unique_ptr<THalvaneForm> form;
    HWND window = nullptr;
    HWND link = nullptr;
};

TEST_F(KeyboardLinkTest, TabReachesTheLinkAfterTheIdealWeightAndMovesOn) {
    TabToLink();
    EXPECT_EQ(GetFocus(), link);
    PressKey(window, VK_TAB);
    EXPECT_EQ(GetFocus(), Item(window, ControlId::radioNotGiven)) << "the column's first stop";
    EXPECT_TRUE(browser.PagesOnceSettled(0).empty()) << "passing through opens nothing";
}

TEST_F(KeyboardLinkTest, EachPressOrClickOpensTheMainPageOnce) {
    enum class Action { Key, Click };
    struct Case {
        const char* name;
        Action action;
        UINT key;
        // Passed to PressKey as its repeat count; a held key still has to add exactly one page.
        int repeats;
    };
    const Case cases[] = {
        {"Space", Action::Key, VK_SPACE, 0},
        {"Enter", Action::Key, VK_RETURN, 0},
        {"Enter held down", Action::Key, VK_RETURN, 3},
        {"Space held down", Action::Key, VK_SPACE, 3},
        {"a click", Action::Click, 0, 0},
    };
    const bool runFirst = form->Behaviour().Options().IsRunFirst();
    std::size_t opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabToLink();
        ASSERT_EQ(GetFocus(), link);
        if (c.action == Action::Key) {
            PressKey(window, c.key, c.repeats);
        } else {
            RECT client;
            GetClientRect(link, &client);
            const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
            testing::Deliver(window, MSG{link, WM_LBUTTONDOWN, MK_LBUTTON, centre, 0, {}});
            testing::Deliver(window, MSG{link, WM_LBUTTONUP, 0, centre, 0, {}});
        }
        ++opened;
        const std::vector<std::string> pages = browser.PagesOnceSettled(opened);
        // Fatal, because back() needs a page to exist and a wrong count would carry into the rows
        // after it.
        ASSERT_EQ(pages.size(), opened);
        EXPECT_EQ(pages.back(), MainPageUrl());
    }
    EXPECT_EQ(form->Behaviour().Options().IsRunFirst(), runFirst)
        << "opening the page is no option";
}

// One key-down on the focused link, a repeat where the row says so, its character and its release,
// each delivered as the program's loop delivers it.
TEST_F(KeyboardLinkTest, EachKeyOpensAsTheSharedRuleSays) {
    // Rises only on rows that open; on the others an unwanted page shows as one too many.
    std::size_t opened = 0;
    for (const testing::LinkKeyCase& c : testing::kLinkKeyCases) {
        SCOPED_TRACE(c.name);
        TabToLink();
        ASSERT_EQ(GetFocus(), link);
        const UINT key = c.key == LinkKey::Space   ? VK_SPACE
                         : c.key == LinkKey::Other ? UINT{'A'}
                                                   : VK_RETURN;
        // The low word is the repeat count 1 and the scan code starts at bit 16: Space, scan code
        // 0x39, gives 0x00390001.
        LPARAM flags = static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16 | 1;
        if (c.key == LinkKey::Enter) flags |= LPARAM{1} << 24;  // the keypad's Enter
        // Bit 30 marks a key that was already down, so a repeated Space is 0x40390001.
        const LPARAM down = flags | (c.repeat ? LPARAM{1} << 30 : 0);
        testing::Deliver(window, MSG{link, WM_KEYDOWN, key, down, GetTickCount(), {}});
        // Emptying the queue here brings the character made from the key-down to the link before
        // its release.
        MSG posted;
        while (PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE)) testing::Deliver(window, posted);
        // A release has bits 30 and 31 set: 0xC0390001 for Space.
        const LPARAM up = flags | LPARAM{1} << 30 | LPARAM{1} << 31;
        testing::Deliver(window, MSG{link, WM_KEYUP, key, up, GetTickCount(), {}});
        while (PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE)) testing::Deliver(window, posted);
        if (c.opens) ++opened;
        const std::vector<std::string> pages = browser.PagesOnceSettled(opened);
        ASSERT_EQ(pages.size(), opened);
        if (c.opens) EXPECT_EQ(pages.back(), MainPageUrl());
    }
}

TEST_F(KeyboardLinkTest, FocusRectangleOnlyWhileFocused) {
    SetFocus(Item(window, ControlId::editIdealWeight));
    const std::vector<COLORREF> unfocused = LinkPixels();
    TabToLink();
    const std::vector<COLORREF> focused = LinkPixels();
    PressKey(window, VK_TAB);
    EXPECT_EQ(LinkPixels(), unfocused) << "the rectangle goes with the focus";

    // The dotted rectangle lines the edge; inside, the link looks as it always does.
    RECT client;
    GetClientRect(link, &client);
    ASSERT_EQ(focused.size(), unfocused.size());
    // The edge has 2w + 2h - 4 pixels, so every other one makes w + h - 2: a link of 100 by 20 has
    // 236 and needs at least 118 changed.
    int edgeChanged = 0;
    int insideChanged = 0;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * client.right + x);
            if (focused[at] == unfocused[at]) continue;
            const bool edge = x == 0 || y == 0 || x == client.right - 1 || y == client.bottom - 1;
            ++(edge ? edgeChanged : insideChanged);
        }
    }
    // A dot on every other pixel round the edge.
    EXPECT_GE(edgeChanged, client.right + client.bottom - 2);
    EXPECT_EQ(insideChanged, 0);
}

// Both keys go to the weight entry before the log is read once, so neither may open the page while
// the focus is there.
TEST_F(KeyboardLinkTest, EnterElsewhereDoesNotOpenThePage) {
    SetFocus(Item(window, ControlId::editWeight));
    PressKey(window, VK_RETURN);
    PressKey(window, VK_SPACE);
    EXPECT_TRUE(browser.PagesOnceSettled(0).empty());
}

}  // namespace
}  // namespace halvane
