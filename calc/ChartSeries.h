#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TColor.h"

namespace halvane {

enum class SeriesKind { Area, Line, Shape };

struct ChartPoint {
    double x = 0;  // the point's position: 0 for the first after Clear, then 1, 2, ...
    double y = 0;
    std::string label;
    TColor colour = 0;
};

// One series of the chart with the operations the chart's data is written through.
class ChartSeries {
public:
    ChartSeries(std::string name, SeriesKind kind, std::string title, TColor colour)
        : name(std::move(name)), kind(kind), title(std::move(title)), colour(colour) {}
    virtual ~ChartSeries() = default;

    void Clear() { points.clear(); }
    // Makes the series `count` points long, keeping the points it has, so that a refill of as
    // many points rewrites them in place with Set: no allocation, and a label that is already
    // right is not copied again.
    void Resize(std::size_t count) { points.resize(count); }
    // Rewrites the point at `index` < Points().size() as Add would have written it.
    void Set(std::size_t index, double value, std::string_view label, TColor pointColour) {
        ChartPoint& point = points[index];
        point.x = static_cast<double>(index);
        point.y = value;
        if (point.label != label) point.label.assign(label);
        point.colour = pointColour;
    }
    // Rewrites only the value of the point at `index` < Points().size().
    void SetValue(std::size_t index, double value) { points[index].y = value; }
    // The label is copied once, straight into the new point.
    void Add(double value, std::string_view label, TColor pointColour) {
        ChartPoint& point = points.emplace_back();
        point.x = static_cast<double>(points.size() - 1);
        point.y = value;
        point.label.assign(label);
        point.colour = pointColour;
    }

    [[nodiscard]] const std::vector<ChartPoint>& Points() const { return points; }

    const std::string name;
    const SeriesKind kind;
    const std::string title;
    const TColor colour;  // shown in the legend

private:
    std::vector<ChartPoint> points;
};

enum class XYStyle { Pixels, Axis, AxisOrigin };

// The "You" marker: a circle drawn inside the box X0..X1, Y0..Y1.
class ChartShape : public ChartSeries {
public:
    using ChartSeries::ChartSeries;

    XYStyle xyStyle = XYStyle::Pixels;
    double X0 = 3.125;
    double Y0 = 160.5;
    double X1 = 21.875;
    double Y1 = 560;
};

}  // namespace halvane
