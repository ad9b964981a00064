#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "BmiChart.h"
#include "DesignPixels.h"
#include "TColor.h"

namespace halvane {

// Everything the chart shows, as plain shapes in drawing order, so that each window paints it with
// its own toolkit and no window decides anything. Coordinates are pixels from the chart's top left.

struct PointF {
    double x = 0;
    double y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct RectF {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const RectF&, const RectF&) = default;
};

enum class FontRole { Title, AxisLabel, Legend };

// The window's font metrics, so that labels and the legend fit the real font. The scene counts
// them in whole pixels, rounded up (GDI's whole pixels stay as they are), so that two toolkits
// measuring one font alike lay the chart out on the same pixels.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    [[nodiscard]] virtual double TextWidth(std::string_view text, FontRole role) const = 0;
    [[nodiscard]] virtual double TextHeight(FontRole role) const = 0;
};

// From `top` at the rectangle's top edge to `bottom` at its bottom edge.
struct VerticalGradient {
    RectF rect;
    Rgb top;
    Rgb bottom;
    friend bool operator==(const VerticalGradient&, const VerticalGradient&) = default;
};

// The gradient's colour at `y`, in the chart's pixels: each channel from `top` at the rectangle's
// top edge to `bottom` at its bottom edge, half up; `top` above the rectangle, `bottom` below it.
//   {0, 10, 390, 100} from {0, 0, 0} to {200, 100, 255}:
//     y 10.5 -> {1, 1, 1} (1.0, 0.5 and 1.275, half up);   y 60 -> {100, 50, 128}
//     y 109.5 -> {199, 100, 254};   y 3 -> {0, 0, 0};   y 500 -> {200, 100, 255}
[[nodiscard]] Rgb GradientColourAt(const VerticalGradient& gradient, double y);

struct FilledRect {
    RectF rect;
    Rgb fill;
    friend bool operator==(const FilledRect&, const FilledRect&) = default;
};

// A line `width` pixels wide just inside the rectangle's edges, each edge rounded to whole pixels
// as the rectangle's fill is: the frame and the fill of one rectangle share their outer pixels.
struct FrameRect {
    RectF rect;
    Rgb pen;
    double width = 1;
    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

struct FilledPolygon {
    std::vector<PointF> points;
    Rgb fill;
    friend bool operator==(const FilledPolygon&, const FilledPolygon&) = default;
};

// Round at its ends and joins, as a GDI pen draws it, so the median's ends reach no further past
// the plot in one window than in the other.
struct Polyline {
    std::vector<PointF> points;
    Rgb pen;
    double penWidth = 1;
    friend bool operator==(const Polyline&, const Polyline&) = default;
};

// From `from` to `to`, both ends included, `width` pixels wide.
struct LineSegment {
    PointF from;
    PointF to;
    Rgb pen;
    double width = 1;
    friend bool operator==(const LineSegment&, const LineSegment&) = default;
};

// The outline, `penWidth` pixels wide, lies just inside the bounds' pixels, as a frame's does; both
// windows fill the pixels EllipsePixels (ScenePixels.h) gives.
struct FilledEllipse {
    RectF bounds;
    Rgb fill;
    Rgb pen;
    double penWidth = 1;
    friend bool operator==(const FilledEllipse&, const FilledEllipse&) = default;
};

// `origin` is the top left of the text's box, already placed with the window's metrics.
struct TextItem {
    PointF origin;
    std::string text;
    FontRole font = FontRole::AxisLabel;
    Rgb colour;
    friend bool operator==(const TextItem&, const TextItem&) = default;
};

using SceneItem = std::variant<VerticalGradient, FilledRect, FrameRect, FilledPolygon, Polyline,
                               LineSegment, FilledEllipse, TextItem>;

// The chart's sizes in pixels at a dpi: the design's pixels at 96 dpi times dpi / 96, rounded to
// whole pixels, so that a line is as wide in both windows and the legend's parts meet the pixel
// grid; a line is at least 1 pixel. A dpi below 1 counts as 96, one above 1536 as 1536.
//   96 dpi  -> lines 1, the median 2, margin 6, legend padding 4, legend rows 2 apart
//   144 dpi -> lines 2 (1.5 rounds half up), the median 3, margin 9, legend padding 6, rows 3 apart
//   192 dpi -> lines 2, the median 4, margin 12, legend padding 8, legend rows 4 apart
struct ChartSizes {
    double margin = 6;    // around everything
    double titleGap = 4;  // under the title, at least
    double tickLength = 4;
    double minorTickLength = 2;
    double labelGap = 2;         // between a tick's end and its label
    double labelSpacing = 4;     // the least room between two labels of one axis
    double minorTickRoom = 3;    // columns closer than this get no tick of their own
    double legendGap = 8;        // between the plot and the legend
    double legendPadding = 4;    // inside the legend's border, around its rows
    double swatchGap = 4;        // between a swatch and its title
    double legendRowGap = 2;     // between two rows of the legend
    double swatchMin = 6;        // the least side of a swatch
    double swatchBelowText = 3;  // a swatch is this much shorter than the legend's text
    double line = 1;             // the frames, the ticks, the swatches' borders
    double medianLine = 2;
    double markerOutline = 1;
    friend bool operator==(const ChartSizes&, const ChartSizes&) = default;
};

[[nodiscard]] ChartSizes ChartSizesAt(int dpi);

// No "You" circle in the scene.
inline constexpr std::size_t kNoMarker = static_cast<std::size_t>(-1);

struct ChartScene {
    std::vector<SceneItem> items;  // in drawing order
    // The chart's size, as laid out.
    double width = 0;
    double height = 0;
    RectF plot;          // the plot area inside the axes
    double axisMin = 0;  // the left axis' range, in the shown weight unit
    double axisMax = 0;
    double axisStep = 0;  // between two labels of the left axis
    double xMin = 0;      // the bottom axis' range in point positions: the first column's is 0
    double xMax = 0;
    RectF legend;  // in whole pixels
    ChartSizes sizes;
    // Where the "You" circle is in `items`, or kNoMarker. It is the item that follows the weight
    // as it is typed while the rest stays put, so a window may keep the rest as a picture.
    std::size_t marker = kNoMarker;
};

// Lays out the chart for a size in pixels at `dpi` (ChartSizesAt), drawn in this order: the
// background gradient over the whole chart, the title, the series in drawing order (the median
// line in its points' colour, the "You" circle), the plot's frame, the left axis' ticks and labels,
// the bottom axis' ticks and labels, and the legend. Each area is filled from its line down to the
// plot's bottom, over the areas before it.
// Windows that repaint only what changed rely on this order (see SceneChange.h). Numbers the scene
// writes itself use the separator the chart was filled with. The plot's edges and every text's
// origin lie on whole pixels.
//   defaults at 390 x 233 -> left axis 44.45 to 114.075 labelled 50, 60, ..., 110; bottom labels
//                            every 10th column (155.0, 165.0, ..., 195.0) with a 6 px font
//   0 kg, 0 cm, filled with ',' -> left axis -1 to 1.2 labelled -1,0, -0,5, ..., 1,0; the bottom
//                            labels -20,0, -10,0, ..., 20,0
// Never yields a NaN or infinite coordinate, nor a rectangle of negative size: a chart with no
// points, or any value or marker corner that is not finite, shows an empty plot from 0 to 100
// without a marker. Sizes that are not finite or below 0 count as 0.
[[nodiscard]] ChartScene BuildChartScene(const BmiChart& chart, double width, double height,
                                         const TextMeasure& measure, int dpi = kDesignDpi);

}  // namespace halvane
