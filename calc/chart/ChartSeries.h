#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "TColor.h"

namespace halvane {

enum class SeriesKind { Area, Line, Shape };

struct ChartPoint {
    double x = 0;  // the point's position: 0 for the first after Clear, then 1, 2, ...
    double y = 0;
    TColor colour = 0;
    std::string label;  // "" until one is given
};

// One series of the chart with the operations the chart's data is written through.
class ChartSeries {
public:
    ChartSeries(std::string name, SeriesKind kind, std::string title, TColor colour)
        : name(std::move(name)), kind(kind), title(std::move(title)), colour(colour) {}
    virtual ~ChartSeries() = default;

    void Clear() { points.clear(); }
    // A new point at the end.
    void Add(double value, std::string_view label, TColor pointColour) {
        points.push_back(
            {static_cast<double>(points.size()), value, pointColour, std::string(label)});
    }

    [[nodiscard]] const std::vector<ChartPoint>& Points() const { return points; }

    const std::string name;
    const SeriesKind kind;
    const std::string title;
    const TColor colour;  // shown in the legend
    // Neither drawn nor in the legend; its points still span the axes and label the columns.
    bool hidden = false;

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
