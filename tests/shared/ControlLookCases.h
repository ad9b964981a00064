#pragma once

#include <array>
#include <string_view>

#include "FormDesign.h"

// How controls look where the design says more than a control's kind: the result fields in the
// window's colours, the link's look, the chart's font. The rules' own test (tests/main), the Qt
// window and the Win32 window walk these tables, in a light and a dark theme.
namespace halvane::testing {

// Which colours a field is painted in.
enum class FieldColours {
    Window,  // the window's background and text colour, as a label's
    Entry,   // the theme's colours for a field to type into
};

struct FieldColourCase {
    ControlId field;
    FieldColours colours;
};

// clang-format off
inline constexpr std::array kFieldColourCases{
    // The results, which no one types into.
    FieldColourCase{ControlId::editBMI,         FieldColours::Window},
    FieldColourCase{ControlId::editIdealWeight, FieldColours::Window},
    FieldColourCase{ControlId::editWeight,      FieldColours::Entry},
    FieldColourCase{ControlId::editHeight,      FieldColours::Entry},
};
// clang-format on

// The link: its colour on a light window, underlined, centred in its place, a hand over it.
struct LinkLookCase {
    ControlId control;
    TColor colour;  // on a light window; a dark one takes the theme's (LinkColourOn)
    bool underline;
    bool centred;
    bool handCursor;
};

inline constexpr LinkLookCase kLinkLook{ControlId::lblLink, 0xFF0000, true, true, true};

// The chart's font: the design's face where the system has it, else the face of the window's
// own font; its characters' height in whole pixels at the screen's dpi.
enum class ChartFace {
    Design,  // Arial
    Window,  // the face the window's controls show
};

struct ChartFontCase {
    const char* name;
    int dpi;
    bool systemHasArial;
    ChartFace face;
    int pixels;
};

// clang-format off
inline constexpr std::array kChartFontCases{
    //            name                         dpi  Arial  face               pixels
    ChartFontCase{"Arial at 96 dpi",           96,  true,  ChartFace::Design, 11},
    ChartFontCase{"Arial at 120 dpi",          120, true,  ChartFace::Design, 14},  // 13.75
    ChartFontCase{"Arial at 144 dpi",          144, true,  ChartFace::Design, 17},  // 16.5, as the controls'
    ChartFontCase{"no Arial, at 96 dpi",       96,  false, ChartFace::Window, 11},
    ChartFontCase{"no Arial, at 144 dpi",      144, false, ChartFace::Window, 17},
    ChartFontCase{"no Arial, at 192 dpi",      192, false, ChartFace::Window, 22},
};
// clang-format on

inline constexpr std::string_view kChartDesignFace = "Arial";

}  // namespace halvane::testing
