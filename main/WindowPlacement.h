#pragma once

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

}  // namespace halvane
