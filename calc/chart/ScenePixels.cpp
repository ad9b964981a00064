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

std::vector<EllipseRow> EllipsePixels(const FilledEllipse& ellipse) {
    const PixelRect box = PixelsOf(ellipse.bounds);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    // The scene keeps a marker within its plot; this bounds what a wild one allocates.
    constexpr int kMostRows = 32768;
    if (width <= 0 || height <= 0 || height > kMostRows) return {};
    const int across = Lines(ellipse.penWidth);
    // In pixels from the box's top left: the centre and the outer and inner half axes.
    const double centreX = width / 2.0;
    const double centreY = height / 2.0;
    const double innerX = centreX - across;
    const double innerY = centreY - across;
    // The half width at `dy` from the centre of an ellipse of half axes `a` and `b`; below 0
    // where the row lies outside it.
    auto halfWidth = [](double a, double b, double dy) {
        if (a <= 0 || b <= 0 || std::abs(dy) > b) return -1.0;
        const double t = dy / b;
        return a * std::sqrt(std::max(0.0, 1 - t * t));
    };
    // The pixels whose centres lie within `half` of the centre: [first, last).
    auto span = [centreX](double half, int& first, int& last) {
        first = static_cast<int>(std::ceil(centreX - half - 0.5));
        last = static_cast<int>(std::floor(centreX + half - 0.5)) + 1;
    };
    const int middleFirst = (width - 1) / 2;
    const int middleLast = width / 2 + 1;
    std::vector<EllipseRow> rows;
    rows.reserve(static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const double dy = row + 0.5 - centreY;
        int left = 0;
        int right = 0;
        span(std::max(0.0, halfWidth(centreX, centreY, dy)), left, right);
        left = std::clamp(std::min(left, middleFirst), 0, width);
        right = std::clamp(std::max(right, middleLast), 0, width);
        int innerLeft = left;
        int innerRight = left;
        if (const double inner = halfWidth(innerX, innerY, dy); inner >= 0) {
            span(inner, innerLeft, innerRight);
            innerLeft = std::clamp(innerLeft, left, right);
            innerRight = std::clamp(innerRight, innerLeft, right);
        }
        rows.push_back({box.top + row, box.left + left, box.left + right, box.left + innerLeft,
                        box.left + innerRight});
    }
    return rows;
}

}  // namespace halvane
