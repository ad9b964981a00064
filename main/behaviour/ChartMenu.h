#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ChartFocusRing.h"
#include "InputModifiers.h"
#include "WindowPlacement.h"

namespace halvane {

// What the chart's context menu offers, in its order.
enum class ChartAction {
    CopyResult,   // the result line and the chart in words, as text (ResultText)
    CopyChart,    // the chart as the window paints it, with the result text beside it
    SaveChartAs,  // the chart as a PNG or an SVG file, through the platform's save dialog
};

struct ChartMenuItem {
    ChartAction action;
    // The label in English, its mnemonic marked with '&' as both toolkits read it; translated
    // where the menu is made (ChartMenuLabel).
    std::string_view label;
};

// The menu's items in order: Copy result, Copy chart, Save chart as…
[[nodiscard]] std::span<const ChartMenuItem> ChartMenuItems();

// An item's label in the current language, with its '&':
//   CopyResult -> "&Copy result";   SaveChartAs under "de" -> "Diagramm &speichern unter…"
[[nodiscard]] std::string ChartMenuLabel(ChartAction action);

// The character a label's mnemonic is, lower case for ASCII letters, or "" when the label has
// none; "&&" is an ampersand, not a mnemonic. The character comes whole, as its UTF-8 bytes.
//   "&Copy result" -> "c";   "Copy c&hart" -> "h";   "Tom && Jerry" -> "";   "&Ärger" -> "Ä"
[[nodiscard]] std::string MnemonicOf(std::string_view label);

// The input that reaches the focused chart, as each window names it from its toolkit's.
//   Qt::Key_Menu, VK_APPS -> MenuKey;   Qt::Key_F10, VK_F10 -> F10
enum class ChartInput {
    RightClick,
    MenuKey,
    F10,
    Other,
};

// Whether the input opens the chart's menu: a right click, whatever keys are held; the Menu key,
// alone or with Shift, as the systems' own context keys go; Shift+F10 and nothing else held, since
// F10 alone goes to the window's menu bar and Ctrl or Alt with it are other commands.
//   RightClick -> true;   MenuKey -> true;   F10 -> false;   Shift+F10 -> true;
//   Ctrl+Shift+F10 -> false;   Alt+MenuKey -> false
[[nodiscard]] constexpr bool OpensChartMenu(ChartInput input, InputModifiers held) {
    switch (input) {
        case ChartInput::RightClick:
            return true;
        case ChartInput::MenuKey:
            return !held.control && !held.alt;
        case ChartInput::F10:
            return held.shift && !held.control && !held.alt;
        case ChartInput::Other:
            break;
    }
    return false;
}

// A point on the screen, in the desktop's pixels.
struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(ScreenPoint, ScreenPoint) = default;
};

// Where a menu opened by a key puts its top-left corner, on the screen. A click opens the menu at
// the pointer; a key has no pointer, so the menu opens just inside the corner of the chart's focus
// ring (ChartFocusRing at `dpi`), where the ring's top and left sides stay in sight around it and
// tell what the menu is for. That point is then moved into the part of the chart the work area
// shows, so that a chart partly off the screen or under a taskbar opens the menu beside what can
// be seen of it; a chart wholly outside the work area opens it at the work area's nearest point.
// Both windows ask this, and their toolkits then keep the whole menu on the screen.
// `shown` is the chart as laid out, `chart` where its top-left corner is on the screen, `workArea`
// its monitor's desktop less the taskbar.
//   390 x 233 at 96 dpi (the ring 1 in, 2 wide), chart at {100, 80}, work area {0, 0, 1024, 738}
//                                                 -> {103, 83}: inside the ring's corner
//   the chart at {-50, 80}                        -> {0, 83}: its first pixel on the screen
//   the chart at {-500, -300}, wholly off         -> {0, 0}
//   585 x 350 at 144 dpi (2 in, 3 wide) at {100, 80} -> {105, 85}
[[nodiscard]] ScreenPoint KeyMenuPlace(const ChartScene& shown, int dpi, ScreenPoint chart,
                                       ScreenRect workArea);

// The kinds of file "Save chart as…" writes, in the order the dialog offers them; the first is
// the one the dialog starts with.
enum class ChartFileFormat { Png, Svg };

// The extension a format's files have: ".png", ".svg".
[[nodiscard]] std::string_view ExtensionOf(ChartFileFormat format);

// The dialog's filter for a format, in the current language, as "PNG picture (*.png)".
[[nodiscard]] std::string FilterLabel(ChartFileFormat format);

// Where a chart is written and as what.
struct ChartFileTarget {
    std::string path;  // UTF-8
    ChartFileFormat format;
};

// The file a save dialog's answer names: a name ending in ".png" or ".svg", in any case, is
// written in that format whatever filter was chosen, since the user typed it; any other name gets
// the chosen filter's extension added, so the file opens by its name.
//   ("a/chart.svg", Png) -> a/chart.svg as Svg;   ("a/chart.PNG", Svg) -> a/chart.PNG as Png
//   ("a/chart", Svg) -> a/chart.svg as Svg;       ("a/v1.2", Png) -> a/v1.2.png as Png
[[nodiscard]] ChartFileTarget ResolveChartFile(const std::string& chosen, ChartFileFormat filter);

}  // namespace halvane
