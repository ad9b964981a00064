/*
 * Works out which pixels must be repainted when one scene replaces another, and which items to
 * paint there. ChangeBetween strips the items both scenes share at the start and end, joins the
 * bounds of what is left and turns them into pixel rectangles; ItemsReaching then lists the items
 * that touch such a rectangle. Both rely on ItemBounds, which must not be smaller than what is
 * painted, or traces of old items would stay behind. Pixel rectangles come from CoveringPixels,
 * clipped to the scene.
 */
#include "SceneChange.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

namespace halvane {
namespace {

// Antialiased edges and rounding of fractional coordinates to whole pixels reach this far past a
// shape.
constexpr double kPaintMargin = 2;

// How much further than a 1-pixel line a line of this width reaches on each side; the margin
// already holds a 1-pixel line.
double Beyond1Pixel(double width) { return std::max(0.0, (width - 1) / 2); }

// Written as a negation so that a width or height that is not a number counts as empty too.
bool IsEmpty(const RectF& rect) { return !(rect.width > 0 && rect.height > 0); }

RectF Widened(const RectF& rect, double by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// The smallest rectangle holding both; an empty one adds nothing.
RectF United(const RectF& a, const RectF& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    const double right = std::max(a.x + a.width, b.x + b.width);
    const double bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

RectF Spanning(PointF a, PointF b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

// Null when there are no points: nothing is drawn.
bool BoundsOf(const std::vector<PointF>& points, RectF& bounds) {
    // Without points minmax_element returns the end, which must not be dereferenced; `bounds` is
    // left as it was.
    if (points.empty()) return false;
    auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                             [](PointF a, PointF b) { return a.x < b.x; });
    auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                             [](PointF a, PointF b) { return a.y < b.y; });
    bounds = {left->x, top->y, right->x - left->x, bottom->y - top->y};
    return true;
}

// `marker` is an index into the items, and one past the end means there is no marker.
bool HasMarker(const ChartScene& scene) { return scene.marker < scene.items.size(); }

}  // namespace

RectF ItemBounds(const SceneItem& item, const TextMeasure& measure) {
    return std::visit(
        [&](const auto& shape) -> RectF {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, VerticalGradient> || std::is_same_v<T, FilledRect> ||
                          std::is_same_v<T, FrameRect>) {
                return Widened(shape.rect, kPaintMargin);
            } else if constexpr (std::is_same_v<T, FilledPolygon>) {
                RectF bounds;
                return BoundsOf(shape.points, bounds) ? Widened(bounds, kPaintMargin) : RectF{};
            } else if constexpr (std::is_same_v<T, Polyline>) {
                RectF bounds;
                // Half the pen lies on each side of the path: a pen of 4 widens the bounds by 2
                // and the margin.
                return BoundsOf(shape.points, bounds)
                           ? Widened(bounds, shape.penWidth / 2 + kPaintMargin)
                           : RectF{};
            } else if constexpr (std::is_same_v<T, LineSegment>) {
                return Widened(Spanning(shape.from, shape.to),
                               kPaintMargin + Beyond1Pixel(shape.width));
            } else if constexpr (std::is_same_v<T, FilledEllipse>) {
                return Widened(shape.bounds, kPaintMargin + Beyond1Pixel(shape.penWidth));
            } else if constexpr (std::is_same_v<T, TextItem>) {
                // Glyphs can stick out past their measured width, so half the text height is added
                // at each end: x 100, width 50 and height 12 cover 94 to 156.
                const double height = measure.TextHeight(shape.font);
                const double width = measure.TextWidth(shape.text, shape.font);
                return {shape.origin.x - height / 2, shape.origin.y - kPaintMargin, width + height,
                        height + 2 * kPaintMargin};
            }
        },
        item);
}

bool Overlap(const RectF& a, const RectF& b) {
    if (IsEmpty(a) || IsEmpty(b)) return false;
    // Strict comparisons, so rectangles that only touch do not overlap: 0 to 10 and 10 to 20 share
    // nothing.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

SceneChange ChangeBetween(const ChartScene& before, const ChartScene& after,
                          const TextMeasure& measure) {
    const auto& was = before.items;
    const auto& is = after.items;
    SceneChange change;
    const std::size_t shorter = std::min(was.size(), is.size());
    while (change.head < shorter && was[change.head] == is[change.head]) ++change.head;
    // The tail may use only what the head left, so no item counts twice. From A A to A A A the
    // head is 2 and the tail 0, which leaves the third A as the change.
    while (change.tail < shorter - change.head &&
           was[was.size() - 1 - change.tail] == is[is.size() - 1 - change.tail]) {
        ++change.tail;
    }
    RectF area;
    // At a new size everything is repainted, whatever the items say.
    if (before.width != after.width || before.height != after.height) {
        area = {0, 0, after.width, after.height};
    } else {
        // The old items' places are needed to wipe them and the new items' places to draw them.
        for (std::size_t i = change.head; i < was.size() - change.tail; ++i) {
            area = United(area, ItemBounds(was[i], measure));
        }
        for (std::size_t i = change.head; i < is.size() - change.tail; ++i) {
            area = United(area, ItemBounds(is[i], measure));
        }
    }
    change.area = CoveringPixels(area, after.width, after.height);
    // Nothing visible changed, so `parts` stays empty while head and tail are still set.
    if (change.area.Empty()) return change;
    // True when the marker is the single item that differs: with 8 items and the marker at 5, the
    // head is 5 and the tail 2.
    const bool onlyTheMarker =
        before.width == after.width && before.height == after.height && HasMarker(before) &&
        HasMarker(after) && before.marker == after.marker && change.head == after.marker &&
        was.size() == is.size() && change.tail + change.head + 1 == is.size();
    if (onlyTheMarker) {
        const PixelRect old =
            CoveringPixels(ItemBounds(was[before.marker], measure), after.width, after.height);
        const PixelRect now =
            CoveringPixels(ItemBounds(is[after.marker], measure), after.width, after.height);
        // right and bottom are exclusive, so rectangles that merely touch are apart. Two small
        // parts then spare the stretch between them, while overlapping ones go out as one area and
        // no pixel is painted twice.
        const bool apart = old.Empty() || now.Empty() || old.right <= now.left ||
                           now.right <= old.left || old.bottom <= now.top || now.bottom <= old.top;
        if (apart) {
            for (const PixelRect& part : {old, now}) {
                if (!part.Empty()) change.parts.push_back(part);
            }
            return change;
        }
    }
    change.parts.push_back(change.area);
    return change;
}

std::vector<std::size_t> ItemsReaching(const ChartScene& scene, const PixelRect& part,
                                       const TextMeasure& measure) {
    std::vector<std::size_t> items;
    // Clips the part to the scene; one that is empty or wholly outside gives no items.
    const PixelRect clip = CoveringPixels(
        {static_cast<double>(part.left), static_cast<double>(part.top),
         static_cast<double>(part.right - part.left), static_cast<double>(part.bottom - part.top)},
        scene.width, scene.height);
    if (clip.Empty()) return items;
    const RectF area{static_cast<double>(clip.left), static_cast<double>(clip.top),
                     static_cast<double>(clip.right - clip.left),
                     static_cast<double>(clip.bottom - clip.top)};
    // Unchanged items are listed too, since repainting the part covers them as well. The indices
    // rise, which keeps the scene's order.
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        if (Overlap(ItemBounds(scene.items[i], measure), area)) items.push_back(i);
    }
    return items;
}

PixelRect CoveringPixels(const RectF& area, double width, double height) {
    if (IsEmpty(area)) return {};
    // Clamping comes before the casts because converting a double that does not fit an int is
    // undefined. A negative limit counts as 0, since std::clamp needs its bounds in order.
    const auto within = [](double value, double limit) {
        return std::clamp(value, 0.0, std::max(limit, 0.0));
    };
    // Rounds outwards so that partly covered pixels are included: 10.2 to 14.1 becomes 10 to 15.
    PixelRect pixels{static_cast<int>(std::floor(within(area.x, width))),
                     static_cast<int>(std::floor(within(area.y, height))),
                     static_cast<int>(std::ceil(within(area.x + area.width, width))),
                     static_cast<int>(std::ceil(within(area.y + area.height, height)))};
    // An area beside the scene collapses onto its edge: -20 to -10 becomes 0 to 0, and is returned
    // as the plain empty rectangle.
    if (pixels.Empty()) return {};
    return pixels;
}

}  // namespace halvane
