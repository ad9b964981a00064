#include "ChartContextMenu.h"

#include <span>
#include <string>

#include "Utf16.h"

namespace halvane {
namespace {

// Menu ids are the item's place plus one: TrackPopupMenu's 0 means nothing was chosen.
constexpr UINT kFirstItemId = 1;

bool IsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

InputModifiers HeldModifiers() {
    return {IsDown(VK_SHIFT), IsDown(VK_CONTROL), IsDown(VK_MENU)};
}

ChartMenuKey ChartMenuKeyOf(UINT message, WPARAM key, InputModifiers held) {
    ChartInput input = ChartInput::Other;
    if (key == VK_APPS) input = ChartInput::MenuKey;
    if (key == VK_F10) input = ChartInput::F10;
    // Without Shift, F10 is the system's: it gives the window's menu the focus.
    if (input == ChartInput::Other || (input == ChartInput::F10 && !held.shift)) return {};
    const bool press = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    return {press && OpensChartMenu(input, held), true};
}

std::optional<ChartAction> TrackChartMenu(HWND owner, POINT screen) {
    const HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return std::nullopt;
    const std::span<const ChartMenuItem> items = ChartMenuItems();
    UINT id = kFirstItemId;
    for (const ChartMenuItem& item : items) {
        // The '&' stays: the menu underlines the access key and a screen reader names it.
        AppendMenuW(menu, MF_STRING, id++, Utf16(ChartMenuLabel(item.action)).c_str());
    }
    // A menu of a window in the background would not close on a click elsewhere.
    SetForegroundWindow(owner);
    const UINT chosen = static_cast<UINT>(
        TrackPopupMenuEx(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD,
                         screen.x, screen.y, owner, nullptr));
    DestroyMenu(menu);
    // Lets the system finish the menu's own switch of the foreground.
    PostMessageW(owner, WM_NULL, 0, 0);
    if (chosen < kFirstItemId || chosen - kFirstItemId >= items.size()) return std::nullopt;
    return items[chosen - kFirstItemId].action;
}

POINT KeyboardMenuPlace(HWND chart, const ChartScene& shown, int dpi) {
    POINT corner{0, 0};
    ClientToScreen(chart, &corner);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ScreenRect workArea;
    if (GetMonitorInfoW(MonitorFromWindow(chart, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& work = monitor.rcWork;
        workArea = {work.left, work.top, work.right - work.left, work.bottom - work.top};
    }
    const ScreenPoint place = KeyMenuPlace(shown, dpi, {corner.x, corner.y}, workArea);
    return {place.x, place.y};
}

}  // namespace halvane
