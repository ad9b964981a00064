#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "InputModifiers.h"
#include "TColor.h"
#include "Translation.h"
#include "UnitSwitch.h"

namespace halvane {

// The window's design as data, read by both windows so that no coordinate is written twice.
// Places are left, top, width, height in pixels at 96 dpi, relative to the parent's client area.

enum class ControlId {
    Window,  // the window itself: the parent of its direct children
    groupInfo,
    chartBMI,
    groupMore,
    groupSystem,
    radioKgCm,
    radioFeetInches,
    Label1,
    editWeight,
    lblWeight,
    Label2,
    editHeight,
    lblHeight,
    editInches,
    lblInches,
    Label3,
    groupSex,
    radioMale,
    radioFemale,
    GroupBox1,
    Label6,
    lblLink,
    Label4,
    editBMI,
    lblYouAre,
    Label5,
    editIdealWeight,
    lblIdealWeight,
    lblHealthyWeight,
    lblFamilyBackground,
    groupBackground,
    radioNotGiven,
    radioLowerThresholds,
    lblBackgroundList,
    radioOtherBackground,
    lblYourWaist,
    editWaist,
    lblWaist,
    lblWaistToHeight,
    lblWaistNote,
    lblYourAge,
    editAge,
    lblAge,
    lblForAge,
    lblAgeNote,
    btnCalculate,
};

// One slot per ControlId, for a window's table of its native controls.
inline constexpr std::size_t kControlSlots = static_cast<std::size_t>(ControlId::btnCalculate) + 1;
[[nodiscard]] constexpr std::size_t SlotOf(ControlId id) { return static_cast<std::size_t>(id); }

// Link: a label that takes focus and opens a page on a click, Enter or Space.
enum class ControlKind { GroupBox, Label, Link, Edit, RadioButton, Button, Chart };

enum Anchor : unsigned { AnchorLeft = 1, AnchorTop = 2, AnchorRight = 4, AnchorBottom = 8 };

struct ControlDesign {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    ControlId parent;
    int left, top, width, height;
    std::string_view text;  // caption or initial text; for lblLink filled in by WebLinks
    int tabOrder = -1;      // within the parent; -1 for controls that take no focus
    bool visible = true;
    bool checked = false;    // radio buttons
    bool readOnly = false;   // edits
    int maxTypedLength = 0;  // edits: 0 for no limit; limits typing only
    unsigned anchors = AnchorLeft | AnchorTop;
    std::string_view accessibleName;  // what a screen reader says; empty where the text says it
    bool autoSize = true;             // labels grow with their text
    // Edits: the label that names the entry, for a screen reader and for a dialog's mnemonics.
    std::optional<ControlId> label;
    // Edits: the label after the field that completes what its value says, its unit ("kg") or,
    // for the BMI, its class ("You are: Normal"); a radio button: the label that lists what its
    // choice stands for. A screen reader says that label's caption as the
    // field's description, and it follows the caption as the units switch.
    std::optional<ControlId> valueLabel;
    // Labels: the caption breaks into lines at its spaces within the design's width; such a label
    // keeps that width and is as tall as its lines (ControlLayout).
    bool wordWrap = false;
};

struct WindowDesign {
    std::string_view caption;
    int outerWidth, outerHeight;
    int clientWidth, clientHeight;
    int minOuterWidth, minOuterHeight;
    std::string_view fontName;
    int fontHeight;  // negative: character height in pixels at 96 dpi; the face is the system's
};

// A font the design names: a face and a negative character height in pixels at 96 dpi
// (-11 is 8 points). Where the system lacks the face, a window takes its own sans-serif face
// at the same height.
struct FontDesign {
    std::string_view face;
    int height;
};

// The link label's look, which no other control shares.
struct LinkStyle {
    TColor colour;
    bool underline;
    bool centred;
    bool handCursor;
};

// How a control looks where the design's look is not its kind's default.
struct ControlLook {
    // In the window's colours, its background and its text colour as a label's, rather than the
    // field colours a toolkit gives an entry: a result, which the program writes and no one types
    // into, so that it does not look like a field to type into, in every theme. Windows shows a
    // read-only entry so by itself; Qt's styles show it as any other entry.
    bool windowColours = false;
    // The link's look (its colour where it reads on the window, LinkColourOn); nothing for any
    // other control.
    std::optional<LinkStyle> link;
};

// A control's place: left, top, width, height.
struct DesignRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(DesignRect, DesignRect) = default;
};

// Moves or stretches a place by how much its parent has grown beyond its design size, as its
// anchors say: anchored to both sides it stretches, to the far side only it moves, otherwise it
// stays. Sizes are not clamped: a parent smaller than its design can make them negative.
//   {8, 256, 390, 233}, all sides, grown 100 x 100 -> {8, 256, 490, 333}
//   {16, 16, 73, 17}, right only, grown 10 x 0     -> {26, 16, 73, 17}
[[nodiscard]] DesignRect Anchored(DesignRect place, unsigned anchors, int grownX, int grownY);

// The entry a measurement is typed into: MeasureField::Inches -> editInches,
// MeasureField::Waist -> editWaist.
[[nodiscard]] ControlId EditOf(MeasureField field);

[[nodiscard]] const WindowDesign& HalvaneWindowDesign();
// The application's name in the taskbar and the caption of the box that reports an exception; the
// window's own caption adds the version.
inline constexpr std::string_view kApplicationTitle = "Brevalo Free Halvane";
// Parents come before their children; within a parent, in the design's order.
[[nodiscard]] std::span<const ControlDesign> HalvaneControls();
[[nodiscard]] const ControlDesign& DesignOf(ControlId id);
[[nodiscard]] const LinkStyle& HalvaneLinkStyle();
// A control's look: the result entries (read-only) in the window's colours, the link as
// HalvaneLinkStyle says, every other control its kind's default.
//   editBMI -> windowColours;   editWeight -> {};   lblLink -> link HalvaneLinkStyle()
[[nodiscard]] ControlLook LookOf(const ControlDesign& control);
// The chart's title, axis labels and legend: the charting defaults the design keeps.
[[nodiscard]] const FontDesign& ChartFontDesign();
// The window's own font, which every control takes.
[[nodiscard]] FontDesign WindowFontDesign();

// A design font's size in whole pixels at `dpi`: its character height scaled as every design length
// is, so both windows ask their toolkit for the one size (Qt's pixel size, a Win32 font's negative
// height) and the controls' text is as large as the chart's. Points would round it: 11 pixels made
// 8 points is 10.7 pixels.
//   {"MS Sans Serif", -11} at 96 dpi -> 11;   at 120 -> 14 (13.75);   at 144 -> 17 (16.5);
//   at 192 -> 22
[[nodiscard]] int FontPixelSize(const FontDesign& font, int dpi);

// The widest line of a tooltip, in design pixels: the chart's description wraps into lines of
// about fifty letters rather than one line that runs past the window's edge.
inline constexpr int kTooltipWrapWidth = 320;
// kTooltipWrapWidth in whole pixels at `dpi`, scaled as every design length is.
//   96 dpi -> 320;   120 -> 400;   144 -> 480
[[nodiscard]] int TooltipWrapWidth(int dpi);

// How wide a line of a window's tooltip font is, for a toolkit whose tooltip does not wrap plain
// text (Qt's): the text then comes broken into lines no wider than TooltipWrapWidth. Empty for one
// whose tooltip wraps itself at that width (Win32's, given it by TTM_SETMAXTIPWIDTH): one line.
using TooltipLineWidth = std::function<double(std::string_view line)>;

// How long the chart's tooltip stays while the pointer rests on the chart, in milliseconds, in
// both windows. Its words are a sentence of some 25 words and a dozen numbers, and text shown on
// hover should stay while the pointer rests (WCAG 1.4.13): Qt's own time for it, 10 s and 40 ms a
// character past the 100th (11 to 12 s here), can take it away from a slow reader or one under a
// magnifier mid-sentence. 30 s, the longest both hold: a Win32 tooltip holds at most 32,767 ms.
inline constexpr int kChartTooltipMilliseconds = 30000;

// A font as a window asks its toolkit for it: a face and a height of the characters in whole
// pixels.
struct ChosenFont {
    std::string face;
    int pixelSize = 0;
    friend bool operator==(const ChosenFont&, const ChosenFont&) = default;
};

// The chart's font at `dpi`: the design's face (ChartFontDesign) where the system has it, as
// `systemHas` says, else the face the window's controls show, `windowFace`, so that a system
// without Arial draws the chart as it draws the window rather than in a face of its own choice;
// FontPixelSize high either way, as the controls' font.
//   96 dpi, Arial present            -> {"Arial", 11}
//   144 dpi, no Arial, "DejaVu Sans" -> {"DejaVu Sans", 17}
[[nodiscard]] ChosenFont ChartFontAt(int dpi,
                                     const std::function<bool(std::string_view face)>& systemHas,
                                     std::string_view windowFace);

// The name a window gives a control for a screen reader: the design's accessible name, and for a
// group box without one its own caption, since toolkits otherwise name a box inside another after
// the outer box. "" where the control's changing text names it (labels, radio buttons, the link).
//   groupSystem -> "System";   groupSex -> "Sex";   editWeight -> "Your weight";   lblYouAre -> ""
[[nodiscard]] std::string AccessibleNameOf(const ControlDesign& control);

// The caption a window shows for a control when it creates it, in the current language: the
// design's text translated, an entry's number and the link's host as written.
//   Label3 under "de" -> "Geschlecht:";   editWeight -> "70";   lblLink -> the host
[[nodiscard]] std::string CaptionOf(const ControlDesign& control);

// What a screen reader says a control is; each window maps it to its toolkit's role.
enum class AccessibleRole {
    Frame,
    Grouping,
    StaticText,
    Link,
    Text,
    RadioButton,
    PushButton,
    Chart
};

// The role of a control of each kind; the main window itself is a Frame.
//   GroupBox -> Grouping;   Link -> Link (not StaticText: it can be activated);   Chart -> Chart
[[nodiscard]] AccessibleRole RoleOf(ControlKind kind);

// The caption of every message box the program shows: the first-run message and every error.
// In English: a window shows it through Translate.
inline constexpr std::string_view kMessageBoxCaption = Translatable("Halvane");

// The name of the link's one action, which opens the page as a click does.
// In English: a window shows it through Translate.
// TRANSLATORS: the name a screen reader gives the web link's action, which opens the page: the
// word the system uses for following a link.
inline constexpr std::string_view kLinkActionName = Translatable("Jump");

// The desktops whose conventions a window follows where they differ. Unix is GNOME's, KDE's and
// Xfce's, which agree on the keys here, and macOS's through Qt, which reads Control as Command.
enum class Desktop { Unix, Windows };

// The desktop this program is built for: a Windows program follows Windows, any other Unix.
#ifdef _WIN32
inline constexpr Desktop kBuiltForDesktop = Desktop::Windows;
#else
inline constexpr Desktop kBuiltForDesktop = Desktop::Unix;
#endif

// The keys the design names, whatever a toolkit calls them.
enum class NamedKey { Q, W, F4 };

// A key that closes the window as its close button does, the option saved.
struct CloseKey {
    NamedKey key;
    InputModifiers held;  // exactly these, no more
    // The system closes every window by this key itself: a window binds nothing for it.
    bool systemCloses;
};

// The keys that close the window, as each desktop's programs are closed:
//   Unix    -> Ctrl+Q, which quits a program, and Ctrl+W, which closes its window: either ends a
//              program of one window (GNOME's and KDE's guidelines); the window manager's own
//              close key (Alt+F4) is no program's
//   Windows -> Alt+F4, the system's own. Ctrl+W closes a document or a tab in Windows programs and
//              Ctrl+Q nothing, so neither closes a program's only window
[[nodiscard]] std::span<const CloseKey> CloseKeysOf(Desktop desktop);

// Whether `key` with exactly `held` closes the window on `desktop`.
//   Unix: Ctrl+Q -> true;   Ctrl+Shift+Q -> false;   Windows: Ctrl+W -> false;   Alt+F4 -> true
[[nodiscard]] bool ClosesWindow(Desktop desktop, NamedKey key, InputModifiers held);

// Entries, radio buttons, buttons, the link and the chart; labels and group boxes do not.
[[nodiscard]] bool TakesFocus(ControlKind kind);

// The controls that can take focus, in the order Tab visits them: each parent's children by their
// tab order, a group box standing for its children. The link, which has no tab order of its own,
// ends its group box's turn. The chart is listed at its place; a window that gives it no focus
// skips it.
//   chartBMI, editWeight, editHeight, editInches, radioFemale, radioMale, radioKgCm, ...
[[nodiscard]] std::vector<const ControlDesign*> FocusOrder();

// The focus the window opens with: the first entry in focus order, its whole text selected as a
// dialog selects an entry that Tab enters, so the first key typed replaces the example value
// rather than joining it ("8" typed over "70" is 8 kg, not 870 or 708).
//   -> {editWeight, textSelected}
struct OpeningFocus {
    ControlId control;
    bool textSelected;
};
[[nodiscard]] OpeningFocus InitialFocus();

// The order a window creates its controls in, where creation order is the order of the dialog's
// navigation and of the stacking: the focusable controls in focus order, each entry right after
// the label that names it (accessibility tools name an unnamed entry after the static just before
// it), then the other labels, then the group boxes innermost first, so that every box lies under
// what it holds.
//   chartBMI, Label1, editWeight, Label2, editHeight, lblInches, editInches, radioFemale, ...
[[nodiscard]] std::vector<const ControlDesign*> CreationOrder();

// The radio buttons that exclude each other with `radio`: those of the same parent, `radio`
// included, in the design's order.
[[nodiscard]] std::vector<ControlId> RadioGroupOf(ControlId radio);

// Whether Tab and Shift+Tab stop at a control. Within a radio group only the checked button is a
// stop, so Tab enters a group on its choice and the arrow keys move within it.
//   radioMale checked -> radioMale stops, radioFemale does not;   editWeight -> stops
[[nodiscard]] bool IsTabStop(const ControlDesign& control, bool checked);

}  // namespace halvane
