#include "ChartScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "AxisScale.h"
#include "FormatFloat.h"
#include "Translation.h"

namespace halvane {
namespace {

// Larger than any screen: keeps every coordinate and the number of ticks bounded.
constexpr double kMaxSide = 32767;
// Sixteen times the design's: beyond any screen, and every size stays far below kMaxSide.
constexpr int kMaxDpi = 16 * kDesignDpi;

// "0.00" is the finest pattern the labels have.
constexpr double kMinStep = 0.01;
constexpr double kDefaultAxisMin = 0;
constexpr double kDefaultAxisMax = 100;

constexpr Rgb kGradientTop = ToRgb(0xFF4646);
constexpr Rgb kGradientBottom = ToRgb(clSkyBlue);
// White reads on the blue top of the gradient, where the title sits.
constexpr Rgb kTitleColour = ToRgb(clWhite);
constexpr Rgb kInk = ToRgb(clBlack);
constexpr Rgb kLegendFill = ToRgb(clWhite);

// A size or measure that is not finite or below 0 counts as 0.
double Sane(double value) {
    if (!std::isfinite(value) || value < 0) return 0;
    return std::min(value, kMaxSide);
}

// A text's extent in whole pixels, as GDI measures it. Up rather than to the nearest: a box a
// pixel narrower or shorter than a toolkit's fractional extent (Qt's) would cut the text's last
// pixels where it is clipped and let a tick or the legend's border touch its ink. GDI's whole
// pixels stay as they are, so one font lays the chart out on the same pixels in either window. A
// hair above a whole pixel is floating-point noise, not a pixel of ink.
double WholePixels(double extent) {
    constexpr double kNoise = 1.0 / 1024;
    return std::max(0.0, std::ceil(extent - kNoise));
}

// The window's metrics, trusted only as far as they are sane, in whole pixels.
class Metrics {
public:
    explicit Metrics(const TextMeasure& measure) : measure(measure) {}
    [[nodiscard]] double Width(std::string_view text, FontRole role) const {
        return WholePixels(Sane(measure.TextWidth(text, role)));
    }
    [[nodiscard]] double Height(FontRole role) const {
        return WholePixels(Sane(measure.TextHeight(role)));
    }

private:
    const TextMeasure& measure;
};

// A text's origin on the pixel GDI's TextOut puts it on, half away from zero as PixelsOf rounds:
// Qt would draw it between pixels, and a saved drawing would place it elsewhere than the screen.
PointF OnPixels(double x, double y) { return {std::round(x), std::round(y)}; }

// The marker's box, when its corners are in axis values.
const ChartShape* AxisShape(const BmiChart& chart) {
    const ChartShape* shape = chart.Shape();
    return shape != nullptr && shape->xyStyle == XYStyle::Axis ? shape : nullptr;
}

// What the axes span. Empty when there is nothing sane to show.
struct DataRange {
    bool empty = true;
    int positions = 0;  // the most points of any point series
    double xMin = 0;
    double xMax = kMaxColumns - 1;
    double yMin = kDefaultAxisMin;
    double yMax = kDefaultAxisMax;
};

DataRange RangeOf(const BmiChart& chart) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    bool finite = true;
    std::size_t positions = 0;
    auto take = [&](double value) {
        finite = finite && std::isfinite(value);
        low = std::min(low, value);
        high = std::max(high, value);
    };
    for (SeriesId id : kSeriesInDrawingOrder) {
        const ChartSeries* series = chart.Series(id);
        if (series == nullptr || series->kind == SeriesKind::Shape) continue;
        positions = std::max(positions, series->Points().size());
        for (const ChartPoint& point : series->Points()) take(point.y);
    }
    if (const ChartShape* shape = AxisShape(chart)) {
        take(shape->Y0);
        take(shape->Y1);
        finite = finite && std::isfinite(shape->X0) && std::isfinite(shape->X1);
    }

    DataRange range;
    if (!finite || positions == 0) return range;
    if (!(high > low)) {
        const double pad = std::max(1.0, std::abs(high) * 0.05);
        low -= pad;
        high += pad;
    }
    if (!std::isfinite(high - low)) return range;
    range.empty = false;
    range.positions = static_cast<int>(std::min<std::size_t>(positions, kMaxSide));
    // Area series span exactly their first to their last point.
    range.xMin = range.positions > 1 ? 0 : -0.5;
    range.xMax = range.positions > 1 ? range.positions - 1 : 0.5;
    range.yMin = low;
    range.yMax = high;
    return range;
}

// From values to pixels. Both spans are positive, so every result is finite.
struct Mapping {
    RectF plot;
    double xMin;
    double xMax;
    double yMin;
    double yMax;

    [[nodiscard]] double X(double value) const {
        return plot.x + (value - xMin) / (xMax - xMin) * plot.width;
    }
    [[nodiscard]] double Y(double value) const {
        return plot.y + plot.height - (value - yMin) / (yMax - yMin) * plot.height;
    }
    [[nodiscard]] double Bottom() const { return plot.y + plot.height; }
};

struct LeftLabel {
    double value;
    std::string text;
    double width;
};

// Round steps, as many labels as fit the plot's height without touching.
std::vector<LeftLabel> LeftLabels(const DataRange& range, double plotHeight, double labelHeight,
                                  const Metrics& metrics, char decimalSeparator,
                                  const ChartSizes& sizes, double& step) {
    const double spacing = labelHeight + sizes.labelSpacing;
    // A text of no height at a dpi that rounds the spacing to nothing would fit labels without
    // end: at least one, and no more than 4,096.
    const double fitting = spacing > 0 ? plotHeight / spacing : plotHeight;
    const int fit = fitting >= 2 ? static_cast<int>(std::min(fitting, 4096.0)) : 1;
    step = RoundStep(std::max((range.yMax - range.yMin) / fit, kMinStep));
    const std::string_view pattern = LabelPatternFor(step);

    std::vector<LeftLabel> labels;
    double lastY = -std::numeric_limits<double>::infinity();
    const double pixelsPerValue = plotHeight / (range.yMax - range.yMin);
    for (double value : TicksWithin(range.yMin, range.yMax, step, fit + 1)) {
        // Rounding can bring two labels a hair closer than the step promises.
        const double y = (value - range.yMin) * pixelsPerValue;
        if (!labels.empty() && y - lastY < spacing) continue;
        std::string text = FormatFloat(pattern, value, decimalSeparator);
        if (!labels.empty() && text == labels.back().text) continue;
        const double width = metrics.Width(text, FontRole::AxisLabel);
        labels.push_back({value, std::move(text), width});
        lastY = y;
    }
    return labels;
}

// The label of each column: that of the first series with a point there.
std::vector<const std::string*> BottomLabels(const BmiChart& chart, int positions) {
    std::vector<const std::string*> labels(static_cast<std::size_t>(positions), nullptr);
    for (SeriesId id : kSeriesInDrawingOrder) {
        const ChartSeries* series = chart.Series(id);
        if (series == nullptr || series->kind == SeriesKind::Shape) continue;
        const auto& points = series->Points();
        for (std::size_t p = 0; p < points.size() && p < labels.size(); ++p) {
            if (labels[p] == nullptr) labels[p] = &points[p].label;
        }
    }
    return labels;
}

// The smallest of every 1st, 2nd, 5th, 10th, ... column whose labels keep apart by at least the
// wider label's width, so that they read as separate numbers whatever a toolkit's font measures
// ("155.0   160.0", never "155.0160.0"), and two windows whose fonts differ by a few pixels take
// the same stride; the first column's label alone when none do.
int BottomLabelStride(const std::vector<double>& widths, const Mapping& map,
                      const ChartSizes& sizes) {
    const int count = static_cast<int>(widths.size());
    for (int stride = 1; stride < count; stride = static_cast<int>(RoundStep(stride + 1.0))) {
        bool apart = true;
        for (int i = stride; i < count && apart; i += stride) {
            const double previousRight = map.X(i - stride) + widths[i - stride] / 2;
            const double left = map.X(i) - widths[i] / 2;
            const double gap = std::max({sizes.labelSpacing, widths[i - stride], widths[i]});
            apart = previousRight + gap <= left;
        }
        if (apart) return stride;
    }
    return std::max(count, 1);
}

// One polygon per run of points of the same colour, from its line down to the plot's bottom: the
// stretch from a point to the next takes the later point's colour. Each area is drawn over the ones
// before it.
void AddArea(const ChartSeries& series, const Mapping& map, std::vector<SceneItem>& items) {
    const auto& points = series.Points();
    std::size_t start = 0;
    while (start + 1 < points.size()) {
        std::size_t end = start + 1;
        while (end + 1 < points.size() && points[end + 1].colour == points[start + 1].colour) ++end;
        FilledPolygon area{{}, ToRgb(points[start + 1].colour)};
        area.points.reserve(end - start + 3);
        area.points.push_back({map.X(points[start].x), map.Bottom()});
        for (std::size_t p = start; p <= end; ++p) {
            area.points.push_back({map.X(points[p].x), map.Y(points[p].y)});
        }
        area.points.push_back({map.X(points[end].x), map.Bottom()});
        items.emplace_back(std::move(area));
        start = end;
    }
}

void AddLine(const ChartSeries& series, const Mapping& map, const ChartSizes& sizes,
             std::vector<SceneItem>& items) {
    const auto& points = series.Points();
    std::size_t start = 0;
    while (start + 1 < points.size()) {
        std::size_t end = start + 1;
        while (end + 1 < points.size() && points[end + 1].colour == points[start + 1].colour) ++end;
        Polyline line{{}, ToRgb(points[start + 1].colour), sizes.medianLine};
        line.points.reserve(end - start + 1);
        for (std::size_t p = start; p <= end; ++p) {
            line.points.push_back({map.X(points[p].x), map.Y(points[p].y)});
        }
        items.emplace_back(std::move(line));
        start = end;
    }
}

// The circle inside the box X0..X1, Y0..Y1, kept within the plot; none when the box's centre
// falls outside the columns.
void AddMarker(const ChartShape& shape, const Mapping& map, const ChartSizes& sizes,
               std::vector<SceneItem>& items) {
    const double centre = (shape.X0 + shape.X1) / 2;
    if (!(centre >= map.xMin && centre <= map.xMax)) return;
    const double plotRight = map.plot.x + map.plot.width;
    const double left = std::clamp(map.X(std::min(shape.X0, shape.X1)), map.plot.x, plotRight);
    const double right = std::clamp(map.X(std::max(shape.X0, shape.X1)), map.plot.x, plotRight);
    const double top = std::clamp(map.Y(std::max(shape.Y0, shape.Y1)), map.plot.y, map.Bottom());
    const double bottom = std::clamp(map.Y(std::min(shape.Y0, shape.Y1)), map.plot.y, map.Bottom());
    items.emplace_back(FilledEllipse{
        {left, top, right - left, bottom - top}, ToRgb(shape.colour), kInk, sizes.markerOutline});
}

// Where everything goes, before any item is made: the plot's rectangle, the axes' ranges and
// labels, the title's and the legend's places. The texts are measured here, once.
struct ChartLayout {
    ChartSizes sizes;
    double width = 0;
    double height = 0;
    DataRange range;
    std::string title;
    PointF titleOrigin;
    double labelHeight = 0;
    RectF plot;
    double step = 1;  // between two labels of the left axis
    std::vector<LeftLabel> leftLabels;
    std::vector<const std::string*> bottomTexts;  // one per column; null where it has none
    std::vector<double> bottomWidths;
    int stride = 1;  // every stride-th column is labelled
    bool minorTicks = false;
    RectF legend;
    double legendTextHeight = 0;
    double swatch = 0;
    double rowHeight = 0;
    std::array<std::string, kSeriesInDrawingOrder.size()> legendTitles;  // "" for a missing series

    [[nodiscard]] Mapping Map() const {
        return {plot, range.xMin, range.xMax, range.yMin, range.yMax};
    }
};

ChartLayout LayOutChart(const BmiChart& chart, double width, double height, const Metrics& metrics,
                        int dpi) {
    ChartLayout layout;
    layout.sizes = ChartSizesAt(dpi);
    const ChartSizes& sizes = layout.sizes;
    layout.width = Sane(width);
    layout.height = Sane(height);
    layout.range = RangeOf(chart);
    const DataRange& range = layout.range;
    const double chartWidth = layout.width;
    const double chartHeight = layout.height;

    layout.title = Translate("BMI Chart");
    const double titleWidth = metrics.Width(layout.title, FontRole::Title);
    const double titleHeight = metrics.Height(FontRole::Title);
    layout.titleOrigin = OnPixels((chartWidth - titleWidth) / 2, sizes.margin);

    // Rows: the plot's height decides the left axis' labels, whose widths decide the columns.
    const double labelHeight = metrics.Height(FontRole::AxisLabel);
    layout.labelHeight = labelHeight;
    // The plot's edges on whole pixels, where the windows paint its frame, so that a saved
    // drawing's plot is the one on screen; a half pixel goes to the room of the texts around it.
    const double plotTop = std::round(sizes.margin + titleHeight +
                                      std::max(sizes.titleGap, labelHeight / 2 + sizes.line));
    const double plotBottom = std::max(
        plotTop,
        std::floor(chartHeight - sizes.margin - labelHeight - sizes.labelGap - sizes.tickLength));
    const double plotHeight = plotBottom - plotTop;

    layout.leftLabels = LeftLabels(range, plotHeight, labelHeight, metrics, chart.LabelSeparator(),
                                   sizes, layout.step);
    double leftLabelWidth = 0;
    for (const LeftLabel& label : layout.leftLabels)
        leftLabelWidth = std::max(leftLabelWidth, label.width);

    layout.bottomTexts = BottomLabels(chart, range.positions);
    layout.bottomWidths.reserve(layout.bottomTexts.size());
    double widestBottom = 0;
    for (const std::string* text : layout.bottomTexts) {
        layout.bottomWidths.push_back(text != nullptr ? metrics.Width(*text, FontRole::AxisLabel)
                                                      : 0);
        widestBottom = std::max(widestBottom, layout.bottomWidths.back());
    }

    // The legend: one row per series, a swatch of its colour and its title.
    layout.legendTextHeight = metrics.Height(FontRole::Legend);
    layout.swatch = std::max(sizes.swatchMin, layout.legendTextHeight - sizes.swatchBelowText);
    layout.rowHeight = std::max(layout.legendTextHeight, layout.swatch) + sizes.legendRowGap;
    double legendTitlesWidth = 0;
    int rows = 0;
    for (std::size_t row = 0; row < kSeriesInDrawingOrder.size(); ++row) {
        const ChartSeries* series = chart.Series(kSeriesInDrawingOrder[row]);
        if (series != nullptr && !series->hidden) {
            layout.legendTitles[row] = Translate(LegendTitleOf(chart, kSeriesInDrawingOrder[row]));
            legendTitlesWidth = std::max(legendTitlesWidth,
                                         metrics.Width(layout.legendTitles[row], FontRole::Legend));
            ++rows;
        }
    }
    // Whole pixels, so that its border is as wide as the scene says on every side; the measured
    // texts round up, so that none reaches the border. The whole padding lies between the longest
    // title's ink and the inside of the border, which is drawn within the legend's rectangle; a
    // line's width more leaves room for a last glyph whose ink reaches past its advance, as a
    // hinted "t" of 11 pixels does by one.
    const double inkBeyondAdvance = sizes.line;
    const double legendWidth = std::ceil(2 * sizes.legendPadding + sizes.line + inkBeyondAdvance +
                                         layout.swatch + sizes.swatchGap + legendTitlesWidth);
    const double legendHeight = std::ceil(2 * sizes.legendPadding + rows * layout.rowHeight);
    const double legendX = std::round(chartWidth - sizes.margin - legendWidth);
    const double legendY = std::round(plotTop + std::max(0.0, (plotHeight - legendHeight) / 2));
    layout.legend = {legendX, legendY, legendWidth, legendHeight};

    const double plotLeft =
        std::round(sizes.margin +
                   std::max(leftLabelWidth + sizes.labelGap + sizes.tickLength, widestBottom / 2));
    const double plotRight = std::max(
        plotLeft,
        std::floor(legendX - std::max(sizes.legendGap, widestBottom / 2 + sizes.labelSpacing)));
    layout.plot = {plotLeft, plotTop, plotRight - plotLeft, plotHeight};

    const int columns = static_cast<int>(layout.bottomTexts.size());
    layout.stride = BottomLabelStride(layout.bottomWidths, layout.Map(), sizes);
    layout.minorTicks = columns > 1 && layout.plot.width / (columns - 1) >= sizes.minorTickRoom;
    return layout;
}

// The series in drawing order; notes where the marker is.
void AddSeries(const BmiChart& chart, const Mapping& map, const ChartSizes& sizes,
               ChartScene& scene) {
    for (SeriesId id : kSeriesInDrawingOrder) {
        const ChartSeries* series = chart.Series(id);
        if (series == nullptr || series->hidden) continue;
        switch (series->kind) {
            case SeriesKind::Area:
                AddArea(*series, map, scene.items);
                break;
            case SeriesKind::Line:
                AddLine(*series, map, sizes, scene.items);
                break;
            case SeriesKind::Shape:
                if (const ChartShape* shape = AxisShape(chart)) {
                    const std::size_t before = scene.items.size();
                    AddMarker(*shape, map, sizes, scene.items);
                    if (scene.items.size() > before) scene.marker = before;
                }
                break;
        }
    }
}

void AddLeftAxis(const ChartLayout& layout, const Mapping& map, std::vector<SceneItem>& items) {
    const ChartSizes& sizes = layout.sizes;
    const double plotLeft = layout.plot.x;
    for (const LeftLabel& label : layout.leftLabels) {
        const double y = map.Y(label.value);
        items.emplace_back(
            LineSegment{{plotLeft - sizes.tickLength, y}, {plotLeft, y}, kInk, sizes.line});
        items.emplace_back(
            TextItem{OnPixels(plotLeft - sizes.tickLength - sizes.labelGap - label.width,
                              y - layout.labelHeight / 2),
                     label.text, FontRole::AxisLabel, kInk});
    }
}

void AddBottomAxis(const ChartLayout& layout, const Mapping& map, std::vector<SceneItem>& items) {
    const ChartSizes& sizes = layout.sizes;
    const double plotBottom = map.Bottom();
    const int columns = static_cast<int>(layout.bottomTexts.size());
    for (int i = 0; i < columns; ++i) {
        const double x = map.X(i);
        if (i % layout.stride != 0) {
            if (layout.minorTicks) {
                items.emplace_back(LineSegment{
                    {x, plotBottom}, {x, plotBottom + sizes.minorTickLength}, kInk, sizes.line});
            }
            continue;
        }
        items.emplace_back(
            LineSegment{{x, plotBottom}, {x, plotBottom + sizes.tickLength}, kInk, sizes.line});
        if (layout.bottomTexts[i] != nullptr) {
            items.emplace_back(TextItem{OnPixels(x - layout.bottomWidths[i] / 2,
                                                 plotBottom + sizes.tickLength + sizes.labelGap),
                                        *layout.bottomTexts[i], FontRole::AxisLabel, kInk});
        }
    }
}

void AddLegend(const BmiChart& chart, ChartLayout& layout, std::vector<SceneItem>& items) {
    items.emplace_back(FilledRect{layout.legend, kLegendFill});
    const ChartSizes& sizes = layout.sizes;
    items.emplace_back(FrameRect{layout.legend, kInk, sizes.line});
    const double swatch = layout.swatch;
    double rowY = layout.legend.y + sizes.legendPadding;
    for (std::size_t row = 0; row < kSeriesInDrawingOrder.size(); ++row) {
        const ChartSeries* series = chart.Series(kSeriesInDrawingOrder[row]);
        if (series == nullptr || series->hidden) continue;
        const RectF box{layout.legend.x + sizes.legendPadding,
                        rowY + (layout.rowHeight - swatch) / 2, swatch, swatch};
        items.emplace_back(FilledRect{box, ToRgb(series->colour)});
        items.emplace_back(FrameRect{box, kInk, sizes.line});
        items.emplace_back(
            TextItem{OnPixels(box.x + swatch + sizes.swatchGap,
                              rowY + (layout.rowHeight - layout.legendTextHeight) / 2),
                     std::move(layout.legendTitles[row]), FontRole::Legend, kInk});
        rowY += layout.rowHeight;
    }
}

// The scene's items from the layout, in the order ChartScene.h gives. Takes the layout's texts.
ChartScene EmitItems(const BmiChart& chart, ChartLayout&& layout) {
    ChartScene scene;
    scene.width = layout.width;
    scene.height = layout.height;
    scene.plot = layout.plot;
    scene.axisMin = layout.range.yMin;
    scene.axisMax = layout.range.yMax;
    scene.axisStep = layout.step;
    scene.xMin = layout.range.xMin;
    scene.xMax = layout.range.xMax;
    scene.legend = layout.legend;
    scene.sizes = layout.sizes;
    auto& items = scene.items;
    const Mapping map = layout.Map();
    items.emplace_back(
        VerticalGradient{{0, 0, layout.width, layout.height}, kGradientTop, kGradientBottom});
    items.emplace_back(
        TextItem{layout.titleOrigin, std::move(layout.title), FontRole::Title, kTitleColour});
    if (!layout.range.empty) AddSeries(chart, map, layout.sizes, scene);
    // The frame after the series, so that the areas do not cover the axes' lines.
    items.emplace_back(FrameRect{scene.plot, kInk, layout.sizes.line});
    AddLeftAxis(layout, map, items);
    AddBottomAxis(layout, map, items);
    AddLegend(chart, layout, items);
    return scene;
}

}  // namespace

ChartSizes ChartSizesAt(int dpi) {
    if (dpi < 1) dpi = kDesignDpi;
    dpi = std::min(dpi, kMaxDpi);
    // The design's sizes are whole pixels, scaled by the one rule the windows' layout takes.
    auto scaled = [dpi](double designPixels) {
        return static_cast<double>(Scaled(static_cast<int>(designPixels), dpi));
    };
    auto line = [&](double designPixels) { return std::max(1.0, scaled(designPixels)); };
    const ChartSizes design;
    ChartSizes sizes;
    sizes.margin = scaled(design.margin);
    sizes.titleGap = scaled(design.titleGap);
    sizes.tickLength = scaled(design.tickLength);
    sizes.minorTickLength = scaled(design.minorTickLength);
    sizes.labelGap = scaled(design.labelGap);
    sizes.labelSpacing = scaled(design.labelSpacing);
    sizes.minorTickRoom = scaled(design.minorTickRoom);
    sizes.legendGap = scaled(design.legendGap);
    sizes.legendPadding = scaled(design.legendPadding);
    sizes.swatchGap = scaled(design.swatchGap);
    sizes.legendRowGap = scaled(design.legendRowGap);
    sizes.swatchMin = scaled(design.swatchMin);
    sizes.swatchBelowText = scaled(design.swatchBelowText);
    sizes.line = line(design.line);
    sizes.medianLine = line(design.medianLine);
    sizes.markerOutline = line(design.markerOutline);
    return sizes;
}

Rgb GradientColourAt(const VerticalGradient& gradient, double y) {
    const RectF& rect = gradient.rect;
    const double t = rect.height > 0 ? std::clamp((y - rect.y) / rect.height, 0.0, 1.0) : 0.0;
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(std::floor(from + (to - from) * t + 0.5));
    };
    return {channel(gradient.top.r, gradient.bottom.r), channel(gradient.top.g, gradient.bottom.g),
            channel(gradient.top.b, gradient.bottom.b)};
}

ChartScene BuildChartScene(const BmiChart& chart, double width, double height,
                           const TextMeasure& measure, int dpi) {
    return EmitItems(chart, LayOutChart(chart, width, height, Metrics(measure), dpi));
}

}  // namespace halvane
