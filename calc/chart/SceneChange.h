#pragma once

#include <cstddef>
#include <vector>

#include "ChartScene.h"

namespace halvane {

// Which parts of the chart a window must paint again when its scene changes, and which items reach
// a part, so that a keystroke that moves only the "You" marker paints at most two markers' pixels
// rather than the whole chart. Both windows follow these rules; each only paints.

// Whole pixels: left and top included, right and bottom not.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    [[nodiscard]] bool Empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where an item may leave paint: its shape, widened by what antialiased edges, pens and rounding to
// whole pixels add, and for a text by half its height on each side, since glyphs may overhang
// their advances. An item with no points leaves none.
//   FilledRect {10, 10, 30, 20}                         -> {8, 8, 34, 24}
//   Polyline through (0, 0) and (10, 0), pen 2          -> {-3, -3, 16, 6}
//   TextItem "ab" at (10, 10), 6 px a letter, 12 px high -> {4, 8, 24, 16}
[[nodiscard]] RectF ItemBounds(const SceneItem& item, const TextMeasure& measure);

// True when two rectangles share some area; touching edges share none.
[[nodiscard]] bool Overlap(const RectF& a, const RectF& b);

// What changed between two scenes of the chart.
struct SceneChange {
    std::size_t head = 0;  // the items at the start that both scenes share
    std::size_t tail = 0;  // the items at the end that both scenes share
    PixelRect area;        // what to paint again, within the chart; empty when nothing changed
    // The area as the rectangles a window invalidates: where only the marker moved, the old and
    // the new marker apart, so that a move costs two markers' pixels however far it goes and
    // however large the chart is; otherwise the area alone. Empty when nothing changed.
    std::vector<PixelRect> parts;
};

// BuildChartScene lays items out in a fixed order, so what stays put is a run at the start (the
// gradient, the title, the bands while the scale holds) and a run at the end (the axes and the
// legend); everything between changed, in either scene, and the area covers the bounds of all of
// it. A scene of another size changed everywhere.
//   70 kg -> 71 kg, 175 cm, 390 x 233: only the marker differs; the area covers the old and the
//                                      new circle, 12 x 13 pixels with a 6 px font
//   70 kg -> 7 kg: the left axis takes in 6 kg, so the bands, the line, the marker and the left
//                  labels move: the area covers the plot and the left axis
//   a scene and its copy: head is every item, the area is empty
// The parts of a marker's move are the pixels covering its old and its new bounds, one rectangle
// where they overlap:
//   70 kg -> 79 kg at 390 x 233 and at 1584 x 936: two rectangles of the marker's size each
//   70 kg -> 71 kg: the two overlap, one rectangle around both
[[nodiscard]] SceneChange ChangeBetween(const ChartScene& before, const ChartScene& after,
                                        const TextMeasure& measure);

// The items that may leave paint within `part`, in drawing order: what a window paints, clipped to
// the part, to show the scene there. Nothing for a part outside the chart.
//   the whole chart -> every item
//   70 kg -> 71 kg at 390 x 233, the one part around both markers -> the gradient, the four bands
//     and the median line (their bounds span the plot), the marker and the plot's frame
[[nodiscard]] std::vector<std::size_t> ItemsReaching(const ChartScene& scene, const PixelRect& part,
                                                     const TextMeasure& measure);

// The whole pixels that cover `area`, within a chart of `width` x `height`.
//   {2.5, 3.2, 10, 10} in 390 x 233 -> {2, 3, 13, 14};   {-5, -5, 10, 10} -> {0, 0, 5, 5}
[[nodiscard]] PixelRect CoveringPixels(const RectF& area, double width, double height);

}  // namespace halvane
