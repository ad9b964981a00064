#pragma once

#include "FormDesign.h"

namespace halvane {

using PixelRect = DesignRect;

// Where a control of the design goes in the window's client area (not its parent's), for the
// client's current size and the screen's dots per inch. The design is at 96 dpi; each control
// keeps its distance to the edges it is anchored to. At 96 dpi and the design's client size
// 405 x 495:
//   editWeight -> {104, 72, 57, 21}     (its place 96, 64 plus groupInfo's 8, 8)
//   chartBMI   -> {8, 256, 390, 233};   with a client 505 x 595 -> {8, 256, 490, 333}
//   at 144 dpi and client 608 x 743 the same places are 1.5 times as large
[[nodiscard]] PixelRect PlaceControl(const ControlDesign& control, int clientWidth,
                                     int clientHeight, int dpi);

// The design's 96-dpi length at `dpi`:  Scaled(11, 144) -> 17 (16.5 rounds up)
[[nodiscard]] int Scaled(int designPixels, int dpi);

}  // namespace halvane
