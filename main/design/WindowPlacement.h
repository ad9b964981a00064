#pragma once

#include "ControlLayout.h"

namespace halvane {

// A rectangle on the desktop in the toolkit's pixels: left, top, width, height.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(ScreenRect, ScreenRect) = default;
};

// Where the window opens: centred on the work area, the desktop less the taskbar and docked bars,
// so no bar covers part of it. A window larger than the work area starts at its top or left edge
// instead, so its title bar, which moves it, stays reachable. An odd spare pixel goes right and
// below.
//   work area {0, 0, 1024, 738}, window 413 x 529    -> {305, 104, 413, 529}
//   work area {0, 30, 1024, 738} (taskbar on top)    -> {305, 134, 413, 529}
//   work area {0, 0, 800, 400}, window 413 x 529     -> {193, 0, 413, 529}: the top clamped
//   work area {-1280, 0, 1280, 984} (a left monitor) -> {-847, 227, 413, 529}
[[nodiscard]] ScreenRect CentredIn(ScreenRect workArea, int width, int height);

// What a window's frame adds to its client area: both side borders, and the title bar with the
// top and bottom borders.
struct FrameSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(FrameSize, FrameSize) = default;
};

// The frame the design's sizes assume, 628 x 529 around 620 x 495, scaled: 8 x 34 at 96 dpi,
// 12 x 51 at 144. A toolkit that learns its frame only once the window is shown sizes with it.
[[nodiscard]] FrameSize DesignFrame(int dpi);

// The least the window can be made, as a client size for a toolkit that sizes windows by their
// client area and as an outer size for one that sizes them by their frame: the fitted minimum
// client size, and around it the window's frame as the system draws it (`frame`), so that both
// kinds of toolkit hold the same least client area.
//   nothing grown, the design's frame 8 x 34 at 96 dpi -> client 607 x 483, outer 615 x 517
//   grown by 5 x 0, Wine's frame 8 x 27 at 96 dpi      -> client 612 x 483, outer 620 x 510
//   nothing grown, the design's frame at 144 dpi       -> client 911 x 725, outer 923 x 776
struct WindowMinimum {
    DesignRect client;
    DesignRect outer;
};
[[nodiscard]] WindowMinimum MinimumWindowSize(const ClientSizes& fitted, FrameSize frame);

// The least chart that stays readable, in design pixels: the title, the plot with both axes'
// labels and the legend's six rows beside it.
inline constexpr int kLeastChartHeight = 160;

// The least client height that keeps that chart: what lies above the chart, the chart and the
// margin below it. 422 at 96 dpi, 633 at 144.
[[nodiscard]] int LeastClientHeight(int dpi);

// The sizes a window opens with on a work area: the size it opens at, and the least it can be
// made (MinimumWindowSize).
struct WindowSizes {
    DesignRect client;
    WindowMinimum minimum;
};

// The sizes the captions fitted (`fitted`), made to fit a work area given the window's frame.
// Where the design's height does not fit, the chart gives up height first, down to the least
// readable chart (LeastClientHeight), or to what the column's rows need where that is more
// (ClientSizes::leastHeight); a smaller work area leaves the window taller than it, and
// CentredIn then keeps its title bar on the work area. Nothing gives up width: the window is
// never opened narrower than its minimum. The minimum, client and outer, never exceeds the work
// area, so a window manager that keeps a window within the work area can always place it. An
// empty work area (a toolkit that could not tell) changes nothing.
//   144 dpi, work area 1366 x 728 (a 768 screen less a 40-pixel panel), the design's frame:
//       client 930 x 677 (the chart 66 pixels shorter), minimum client 911 x 677, outer 923 x 728
//   96 dpi, work area 640 x 512 (1280 x 1024 at a scale of 2), the design's frame:
//       client 620 x 478, minimum client 607 x 478, outer 615 x 512
//   96 dpi, work area 800 x 400: client 620 x 422 (the least chart), minimum 607 x 366, 615 x 400
[[nodiscard]] WindowSizes SizesOnWorkArea(const ClientSizes& fitted, int dpi, ScreenRect workArea,
                                          FrameSize frame);

}  // namespace halvane
