#pragma once

#include <array>
#include <optional>
#include <vector>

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

// One row of an ellipse's pixels: [left, right) in the outline's colour, then [innerLeft,
// innerRight) over it in the fill's; that span is empty where the row is outline throughout.
struct EllipseRow {
    int y = 0;
    int left = 0;
    int right = 0;
    int innerLeft = 0;
    int innerRight = 0;
    friend bool operator==(const EllipseRow&, const EllipseRow&) = default;
};

// An ellipse's pixels, aliased, as both windows fill them: a toolkit's own ellipse covers other
// pixels in each (GDI leaves out the right and bottom edges, Qt's pen reaches half its width
// beyond the bounds and blends), and a marker of a few pixels shows that difference plainly. The
// ellipse fills its bounds' pixels (PixelsOf), every row and column of them: a pixel is in it
// where its centre is, and each row keeps at least its middle pixels, so that a flat marker's top
// row is no gap. The outline is `penWidth` whole pixels (at least 1) across at the ends of each
// axis, the pixels inside an ellipse that many pixels smaller on every side lie inside it. Rows in
// order from the top; none for a box of no area, or one taller than the scene can hold.
//   {10, 20, 7, 5}, pen 1 -> rows 20..24 of {10, 20, 17, 25}: row 22 is 10..17 with 11..16
//                            inside, row 20 11..16 all outline
[[nodiscard]] std::vector<EllipseRow> EllipsePixels(const FilledEllipse& ellipse);

}  // namespace halvane
