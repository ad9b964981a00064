#pragma once

#include <array>

#include "FormDesign.h"
#include "WindowPlacement.h"

// What the window decides as it opens: its font's size, its place on the desktop, and where the
// first key typed goes. The rules' own tests (tests/main), the Qt window and the Win32 window walk
// these tables, so neither window decides any of it for itself.
namespace halvane::testing {

// The controls' font, "MS Sans Serif" -11, at the screen's dots per inch: its size in pixels.
struct FontSizeCase {
    int dpi;
    int pixels;
};

// clang-format off
inline constexpr std::array kFontSizeCases{
    FontSizeCase{96,  11},
    FontSizeCase{120, 14},  // 13.75
    FontSizeCase{144, 17},  // 16.5 rounds up, as every design length at 144 dpi does
    FontSizeCase{192, 22},
};
// clang-format on

// The work area and the window's outer size; where the window opens. A window only finds its own
// size, so the windows hold their place to CentredIn with that size and the work area of the row.
struct PlacementCase {
    const char* name;
    ScreenRect workArea;
    int width;
    int height;
    ScreenRect expected;
};

// clang-format off
inline constexpr std::array kPlacementCases{
    //            name                                      work area                 w    h    expected
    PlacementCase{"taskbar at the bottom",                  {0, 0, 1024, 738},        413, 529, {305, 104, 413, 529}},
    PlacementCase{"taskbar at the top",                     {0, 30, 1024, 738},       413, 529, {305, 134, 413, 529}},
    PlacementCase{"taskbar on the left",                    {60, 0, 964, 768},        413, 529, {335, 119, 413, 529}},
    // 1 spare pixel each way: it goes right and below.
    PlacementCase{"odd spare pixels",                       {0, 0, 414, 530},         413, 529, {0, 0, 413, 529}},
    PlacementCase{"exactly as large as the work area",      {10, 20, 413, 529},       413, 529, {10, 20, 413, 529}},
    // Centred, the title bar would start above the work area, out of reach.
    PlacementCase{"taller than the work area",              {0, 0, 800, 400},         413, 529, {193, 0, 413, 529}},
    PlacementCase{"larger both ways",                       {100, 50, 300, 200},      413, 529, {100, 50, 413, 529}},
    PlacementCase{"a monitor left of the primary one",      {-1280, 0, 1280, 984},    413, 529, {-847, 227, 413, 529}},
};
// clang-format on

// A screen the design's window does not fit, and what the window opens with on it: the chart
// gives up height first, and the least the window can be made stays within the work area. The
// figures are the rule's with the design's frame (tests/main); a window holds its own frame to the
// work area of the row: whole on it, title bar included, its minimum no larger.
struct WorkAreaCase {
    const char* name;
    int dpi;              // the layout's
    ScreenRect workArea;  // in the toolkit's pixels at that dpi
    DesignRect client;
    DesignRect minimumClient;
    DesignRect minimumOuter;
};

// clang-format off
inline constexpr std::array kWorkAreaCases{
    //             name                                                  dpi  work area              client             minimum client     minimum outer
    WorkAreaCase{"room to spare",                                        96,  {0, 0, 1024, 770},     {0, 0, 620, 495},  {0, 0, 607, 483},  {0, 0, 615, 517}},
    // 728 less the 51 of the design's frame at 144 dpi: the chart 66 pixels shorter, the whole
    // window on the work area with its title bar.
    WorkAreaCase{"1366 x 768 at 144 dpi, a 40-pixel panel at the bottom", 144, {0, 0, 1366, 728},    {0, 0, 930, 677},  {0, 0, 911, 677},  {0, 0, 923, 728}},
    WorkAreaCase{"1366 x 768 at 144 dpi, a 40-pixel panel at the top",    144, {0, 40, 1366, 728},   {0, 0, 930, 677},  {0, 0, 911, 677},  {0, 0, 923, 728}},
    // QT_SCALE_FACTOR=2: Qt lays the window out at 96 dpi on a screen of 640 x 512; 512 less the
    // design's 34.
    WorkAreaCase{"1280 x 1024 at a scale of 2, in Qt's pixels",          96,  {0, 0, 640, 512},      {0, 0, 620, 478},  {0, 0, 607, 478},  {0, 0, 615, 512}},
    // Windows lays it out at 192 dpi on the screen's own pixels.
    WorkAreaCase{"1280 x 1024 at a scale of 2, in Windows' pixels",      192, {0, 0, 1280, 1024},    {0, 0, 1240, 956}, {0, 0, 1214, 956}, {0, 0, 1230, 1024}},
    // Below the least readable chart (the rows above it 256 design pixels, the chart 160, the
    // margin 6) the window opens taller than the work area, its title bar on it; the minimum
    // still fits the work area.
    WorkAreaCase{"smaller than the least chart",                         96,  {0, 0, 800, 400},      {0, 0, 620, 422},  {0, 0, 607, 366},  {0, 0, 615, 400}},
};
// clang-format on

// Keys typed straight after the window opens, before anything else is touched: the first replaces
// the example weight "70", the next ones follow it. Height 175 cm, man.
struct OpeningTypingCase {
    const char* name;
    const char* typed;
    const char* weight;
    const char* bmi;
    const char* youAre;
};

// clang-format off
inline constexpr std::array kOpeningTypingCases{
    //                name                          typed  weight bmi     youAre
    OpeningTypingCase{"one key replaces the 70",    "8",   "8",   "2.6",  "You are: Underweight"},
    OpeningTypingCase{"the second key follows it",  "85",  "85",  "27.8", "You are: Overweight"},
};
// clang-format on

}  // namespace halvane::testing
