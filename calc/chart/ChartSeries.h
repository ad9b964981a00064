#pragma once

#include <cstddef>
#include <deque>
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
    TColor colour = 0;

    // The point's label: "" until one is given.
    [[nodiscard]] const std::string& Label() const { return label != nullptr ? *label : NoLabel(); }

private:
    friend class ChartSeries;
    static const std::string& NoLabel() {
        static const std::string none;
        return none;
    }
    // Held by whoever wrote the point: the series for Add, the chart for a fill, which writes a
    // column's label once for all five series.
    const std::string* label = nullptr;
};

// One series of the chart with the operations the chart's data is written through.
class ChartSeries {
public:
    ChartSeries(std::string name, SeriesKind kind, std::string title, TColor colour)
        : name(std::move(name)), kind(kind), title(std::move(title)), colour(colour) {}
    virtual ~ChartSeries() = default;
    // A copy's points would still refer to the labels of the series it was copied from.
    ChartSeries(const ChartSeries&) = delete;
    ChartSeries& operator=(const ChartSeries&) = delete;

    void Clear() {
        points.clear();
        ownLabels.clear();
    }
    // Makes the series `count` points long and rewrites every point: its value valueAt(index), its
    // label labelAt(index). The points it has are kept, so a refill of as many points allocates
    // nothing. A label is referred to, not copied: it must stay where it is for as long as its
    // point shows it, as a chart's column labels do until the chart's next fill. One call writes
    // the whole series, since a sanitized build checks the series' type on every call.
    template <typename ValueAt, typename LabelAt>
    void Rewrite(std::size_t count, TColor pointColour, ValueAt valueAt, LabelAt labelAt) {
        // No point refers to a copy Add made any more.
        ownLabels.clear();
        points.resize(count);
        for (std::size_t index = 0; index < count; ++index) {
            ChartPoint& point = points[index];
            point.x = static_cast<double>(index);
            point.y = valueAt(index);
            point.label = &labelAt(index);
            point.colour = pointColour;
        }
    }
    // Rewrites only the value of the point at `index` < Points().size().
    void SetValue(std::size_t index, double value) { points[index].y = value; }
    // A new point at the end with its own copy of the label.
    void Add(double value, std::string_view label, TColor pointColour) {
        ChartPoint& point = points.emplace_back();
        point.x = static_cast<double>(points.size() - 1);
        point.y = value;
        point.label = &ownLabels.emplace_back(label);
        point.colour = pointColour;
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
    // The labels Add copied; a deque keeps each where it is while more are added.
    std::deque<std::string> ownLabels;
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
