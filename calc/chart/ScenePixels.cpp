#include "ScenePixels.h"

#include <algorithm>
#include <cmath>

namespace halvane {
namespace {

// The scene never holds a NaN; this bound keeps every edge within an int.
constexpr double kCoordinateLimit = 1.0e7;

int Edge(double value) {
    if (!(value > -kCoordinateLimit)) return static_cast<int>(-kCoordinateLimit);
    if (!(value < kCoordinateLimit)) return static_cast<int>(kCoordinateLimit);
    return static_cast<int>(std::lround(value));
}

int Lines(double width) { return std::max(1, Edge(width)); }

}  // namespace

PixelRect PixelsOf(const RectF& rect) {
    return {Edge(rect.x), Edge(rect.y), Edge(rect.x + rect.width), Edge(rect.y + rect.height)};
}

std::array<PixelRect, 4> FrameSides(const RectF& rect, double width) {
    const PixelRect all = PixelsOf(rect);
    const int across = Lines(width);
    const int top = std::min(all.bottom, all.top + across);
    const int bottom = std::max(all.top, all.bottom - across);
    const int left = std::min(all.right, all.left + across);
    const int right = std::max(all.left, all.right - across);
    return {{{all.left, all.top, all.right, top},
             {all.left, bottom, all.right, all.bottom},
             {all.left, all.top, left, all.bottom},
             {right, all.top, all.right, all.bottom}}};
}

std::optional<PixelRect> StraightSegmentPixels(const LineSegment& segment) {
    const int across = Lines(segment.width);
    // The first of `across` pixels centred on the line through `at`.
    auto first = [across](double at) { return Edge(at) - (across - 1) / 2; };
    if (segment.from.y == segment.to.y) {
        const int left = Edge(std::min(segment.from.x, segment.to.x));
        const int right = Edge(std::max(segment.from.x, segment.to.x)) + 1;
        const int top = first(segment.from.y);
        return PixelRect{left, top, right, top + across};
    }
    if (segment.from.x == segment.to.x) {
        const int top = Edge(std::min(segment.from.y, segment.to.y));
        const int bottom = Edge(std::max(segment.from.y, segment.to.y)) + 1;
        const int left = first(segment.from.x);
        return PixelRect{left, top, left + across, bottom};
    }
    return std::nullopt;
}

}  // namespace halvane
