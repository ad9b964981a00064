#pragma once

#include <array>
#include <optional>

#include "ChartScene.h"
#include "SceneChange.h"

namespace halvane {

// The whole pixels an aliased item of the scene covers, one rule for both windows, so that a
// line is as wide and where the scene says whichever toolkit fills it. Each coordinate rounds to
// the nearest pixel edge, half away from zero, as GDI's callers round.

// A rectangle's pixels.
//   {10, 10, 30, 20} -> {10, 10, 40, 30};   {2.5, 3.4, 4, 4} -> {3, 3, 7, 7}
[[nodiscard]] PixelRect PixelsOf(const RectF& rect);

// A frame's four sides: top, bottom, left, right, each `width` pixels wide inside the rectangle's
// pixels; a frame wider than half its rectangle fills it.
//   {10, 10, 30, 20}, width 2 -> {10,10,40,12}, {10,28,40,30}, {10,10,12,30}, {38,10,40,30}
[[nodiscard]] std::array<PixelRect, 4> FrameSides(const RectF& rect, double width);

// A horizontal or vertical segment's pixels: both ends included, `width` pixels across, centred
// on it (the odd pixel of an even width below or right of it). Nothing for a slanted segment.
//   (4, 10) to (8, 10), width 1 -> {4, 10, 9, 11};   width 2 -> {4, 10, 9, 12}
[[nodiscard]] std::optional<PixelRect> StraightSegmentPixels(const LineSegment& segment);

}  // namespace halvane
