#pragma once

#include <optional>

#include <windows.h>

#include "ChartMenu.h"

namespace halvane {

// What the chart does with a key message of the keys that may open its menu. The menu opens at
// the press, by the shared rule (OpensChartMenu); the system's own default handling would open it
// a second time from the release (VK_APPS) or for Ctrl+Shift+F10 too, so those messages stop at
// the chart. F10 alone goes on to the system, which gives it to the window's menu.
struct ChartMenuKey {
    bool opens = false;
    bool handled = false;  // not passed on to DefWindowProc
};

// `message` is WM_KEYDOWN, WM_SYSKEYDOWN, WM_KEYUP or WM_SYSKEYUP; `held` the modifiers down
// with it.
//   WM_KEYDOWN VK_APPS {}              -> opens, handled
//   WM_KEYUP VK_APPS {}                -> handled
//   WM_SYSKEYDOWN VK_F10 {shift}       -> opens, handled
//   WM_SYSKEYDOWN VK_F10 {shift, ctrl} -> handled
//   WM_SYSKEYDOWN VK_F10 {}            -> neither
//   WM_KEYDOWN 'A' {shift}             -> neither
[[nodiscard]] ChartMenuKey ChartMenuKeyOf(UINT message, WPARAM key, InputModifiers held);

// The modifiers the thread's keyboard state holds down now.
[[nodiscard]] InputModifiers HeldModifiers();

// Shows the chart's context menu owned by `owner`, its top-left corner at `screen`, the items
// from ChartMenuItems with their translated labels and access keys, and waits for the choice.
// Nothing when the user closes it without one.
[[nodiscard]] std::optional<ChartAction> TrackChartMenu(HWND owner, POINT screen);

// Where a menu opened from the keyboard goes, as KeyMenuPlace says for the chart as laid out in
// `shown` at `dpi`, its place on the screen and its monitor's work area.
[[nodiscard]] POINT KeyboardMenuPlace(HWND chart, const ChartScene& shown, int dpi);

}  // namespace halvane
