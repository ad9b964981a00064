#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "BmiChart.h"
#include "TColor.h"

namespace halvane {

// Everything the chart shows, as plain shapes in drawing order, so that each window paints it with
// its own toolkit and no window decides anything. Coordinates are pixels from the chart's top left.

struct PointF {
    double x = 0;
    double y = 0;
};

struct RectF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

enum class FontRole { Title, AxisLabel, Legend };

// The window's font metrics, so that labels and the legend fit the real font.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    [[nodiscard]] virtual double TextWidth(std::string_view text, FontRole role) const = 0;
    [[nodiscard]] virtual double TextHeight(FontRole role) const = 0;
};

struct VerticalGradient {
    RectF rect;
    Rgb top;
    Rgb bottom;
};

struct FilledRect {
    RectF rect;
    Rgb fill;
};

struct FrameRect {
    RectF rect;
    Rgb pen;
};

struct FilledPolygon {
    std::vector<PointF> points;
    Rgb fill;
};

struct Polyline {
    std::vector<PointF> points;
    Rgb pen;
    double penWidth = 1;
};

struct LineSegment {
    PointF from;
    PointF to;
    Rgb pen;
};

struct FilledEllipse {
    RectF bounds;
    Rgb fill;
    Rgb pen;
};

// `origin` is the top left of the text's box, already placed with the window's metrics.
struct TextItem {
    PointF origin;
    std::string text;
    FontRole font = FontRole::AxisLabel;
    Rgb colour;
};

using SceneItem = std::variant<VerticalGradient, FilledRect, FrameRect, FilledPolygon, Polyline,
                               LineSegment, FilledEllipse, TextItem>;

struct ChartScene {
    std::vector<SceneItem> items;  // in drawing order
    RectF plot;                    // the plot area inside the axes
    double axisMin = 0;            // the left axis' range, in the shown weight unit
    double axisMax = 0;
};

// Lays out the chart for a size in pixels. Never yields a NaN or infinite coordinate: a chart whose
// data is not finite shows an empty plot with a default axis.
[[nodiscard]] ChartScene BuildChartScene(const BmiChart& chart, double width, double height,
                                         const TextMeasure& measure);

}  // namespace halvane
