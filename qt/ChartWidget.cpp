#include "ChartWidget.h"

#include <cmath>
#include <cstddef>
#include <type_traits>
#include <variant>

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "ChartFocusRing.h"
#include "DesktopText.h"
#include "FormDesign.h"
#include "QtText.h"
#include "SceneChange.h"
#include "ScenePixels.h"

namespace halvane {
namespace {

QRectF ToQRectF(const RectF& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

QRect ToQRect(const PixelRect& area) {
    return QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1));
}

PixelRect ToPixelRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
}

QPolygonF ToQPolygonF(const std::vector<PointF>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& point : points) polygon.append(QPointF(point.x, point.y));
    return polygon;
}

}  // namespace

ChartWidget::ChartWidget(const ChartScene& scene, QWidget* parent)
    : QWidget(parent), scene(scene), chartFont(ChartFont(font(), LayoutDpi(*this))) {
    // Every pixel is painted by the scene's gradient: Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A stop for Tab, so that a keyboard and screen-reader user reaches the chart's description.
    setFocusPolicy(Qt::StrongFocus);
}

void ChartWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ChartWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ChartWidget::Repaint(const std::vector<PixelRect>& parts) {
    for (const PixelRect& part : parts) update(ToQRect(part));
}

void ChartWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    const QFont now = ChartFont(font(), LayoutDpi(*this));
    if (now == chartFont) return;
    chartFont = now;
    texts.Clear();
}

QFont ChartWidget::ChartFont(const QFont& windowFont, int dpi) {
    const ChosenFont chosen = ChartFontAt(
        dpi, [](std::string_view face) { return QFontDatabase::hasFamily(ToQString(face)); },
        ToStdString(windowFont.family()));
    QFont font(ToQString(chosen.face));
    // Whole pixels, as the controls' font: points would round differently at each dpi.
    font.setPixelSize(chosen.pixelSize);
    // As GDI sets the chart's texts: unkerned, each glyph on the whole-pixel advance of its hinted
    // outline. Qt's kerned, fractional advances make a text up to 2 pixels narrower or wider than
    // the same font's in the Win32 window ("Normal" at 22 pixels: 79.9 against 78), and the
    // legend's width moves the plot's right edge.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont ChartWidget::FontFor(FontRole) const {
    // The title, the axes and the legend share the design's one chart font.
    return chartFont;
}

ChartWidget::MeasuredText& ChartWidget::Text(std::string_view text, FontRole role) const {
    return texts.Get(text, role, [this](std::string_view newText, FontRole newRole) {
        MeasuredText measured;
        measured.width = QFontMetricsF(FontFor(newRole)).horizontalAdvance(ToQString(newText));
        return measured;
    });
}

double ChartWidget::TextWidth(std::string_view text, FontRole role) const {
    return Text(text, role).width;
}

double ChartWidget::TextHeight(FontRole role) const {
    // A line as GDI counts it, its ascent and its descent each rounded to whole pixels (DejaVu
    // Sans at 22 pixels: 20 and 5), as Qt's own whole-pixel metrics count it too. The core rounds
    // a fractional extent up, which keeps a width's last pixel inside its box; but a line is room,
    // not ink, and 25.6 rounded up would stand one pixel taller than the same font's line in the
    // Win32 window. Widths stay fractional: rounded to the nearest, 32.4 would cut a pixel.
    return QFontMetrics(FontFor(role)).height();
}

void ChartWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Each rectangle apart: a marker's move invalidates its old and its new place, and the
    // rectangle around both would paint what lies between.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        for (std::size_t i : ItemsReaching(scene, ToPixelRect(part), *this)) {
            PaintItem(painter, scene.items[i]);
        }
    }
    if (!hasFocus() || paintingImage) return;
    // The core's ring rather than the style's focus rectangle, which tints what it covers.
    painter.setClipRect(event->rect());
    const FocusRing ring = FocusRingNow();
    for (const PixelRect& side : FrameSides(ring.rect, ring.width)) {
        if (!side.Empty()) painter.fillRect(ToQRect(side), ToQColor(ring.colour));
    }
}

QImage ChartWidget::PaintedImage() {
    const qreal ratio = devicePixelRatio();
    QImage picture((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return picture;
    picture.setDevicePixelRatio(ratio);
    // Through paintEvent, so the copy is what the window shows; every pixel is painted.
    paintingImage = true;
    render(&picture, QPoint(), QRegion(), RenderFlags());
    paintingImage = false;
    return picture;
}

FocusRing ChartWidget::FocusRingNow() const {
    const QColor highlight = palette().color(QPalette::Highlight);
    return ChartFocusRing(
        scene, LayoutDpi(*this),
        {static_cast<std::uint8_t>(highlight.red()), static_cast<std::uint8_t>(highlight.green()),
         static_cast<std::uint8_t>(highlight.blue())});
}

namespace {

// One column of the device's pixels, a colour a row (GradientColourAt at its centre), stretched
// over the rectangle: Qt's own gradient rounds a row by its place on the device, so a copy of the
// chart would not be the chart on screen.
void PaintGradient(QPainter& painter, const VerticalGradient& gradient) {
    const qreal ratio = painter.device()->devicePixelRatio();
    const RectF& rect = gradient.rect;
    const auto rows = static_cast<int>(std::ceil((rect.y + rect.height) * ratio));
    if (rows <= 0) return;
    QImage column(1, rows, QImage::Format_RGB32);
    if (column.isNull()) return;
    for (int row = 0; row < rows; ++row) {
        const Rgb colour = GradientColourAt(gradient, (row + 0.5) / ratio);
        reinterpret_cast<QRgb*>(column.scanLine(row))[0] = qRgb(colour.r, colour.g, colour.b);
    }
    painter.drawImage(ToQRectF(rect), column, QRectF(0, rect.y * ratio, 1, rect.height * ratio));
}

}  // namespace

void ChartWidget::PaintItem(QPainter& painter, const SceneItem& item) const {
    std::visit(
        [&](const auto& shape) {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, VerticalGradient>) {
                PaintGradient(painter, shape);
            } else if constexpr (std::is_same_v<T, FilledRect>) {
                painter.fillRect(ToQRect(PixelsOf(shape.rect)), ToQColor(shape.fill));
            } else if constexpr (std::is_same_v<T, FrameRect>) {
                for (const PixelRect& side : FrameSides(shape.rect, shape.width)) {
                    if (!side.Empty()) painter.fillRect(ToQRect(side), ToQColor(shape.pen));
                }
            } else if constexpr (std::is_same_v<T, FilledPolygon>) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(Qt::NoPen);
                painter.setBrush(ToQColor(shape.fill));
                painter.drawPolygon(ToQPolygonF(shape.points));
            } else if constexpr (std::is_same_v<T, Polyline>) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(QPen(ToQColor(shape.pen), shape.penWidth, Qt::SolidLine,
                                    Qt::RoundCap, Qt::RoundJoin));
                painter.setBrush(Qt::NoBrush);
                painter.drawPolyline(ToQPolygonF(shape.points));
            } else if constexpr (std::is_same_v<T, LineSegment>) {
                if (const auto pixels = StraightSegmentPixels(shape)) {
                    painter.fillRect(ToQRect(*pixels), ToQColor(shape.pen));
                } else {
                    painter.setRenderHint(QPainter::Antialiasing, false);
                    painter.setPen(QPen(ToQColor(shape.pen), shape.width));
                    painter.drawLine(QPointF(shape.from.x, shape.from.y),
                                     QPointF(shape.to.x, shape.to.y));
                }
            } else if constexpr (std::is_same_v<T, FilledEllipse>) {
                // The core's pixels rather than drawEllipse, whose pen reaches half its width
                // past the bounds and blends: the marker covers the pixels GDI's window fills.
                // Aliased, as GDI fills them, also where a device pixel ratio puts a row's edges
                // between the screen's pixels.
                painter.setRenderHint(QPainter::Antialiasing, false);
                const QColor pen = ToQColor(shape.pen);
                const QColor fill = ToQColor(shape.fill);
                for (const EllipseRow& row : EllipsePixels(shape)) {
                    painter.fillRect(QRect(row.left, row.y, row.right - row.left, 1), pen);
                    if (row.innerRight > row.innerLeft) {
                        painter.fillRect(
                            QRect(row.innerLeft, row.y, row.innerRight - row.innerLeft, 1), fill);
                    }
                }
            } else if constexpr (std::is_same_v<T, TextItem>) {
                const QFont font = FontFor(shape.font);
                painter.setFont(font);
                painter.setPen(ToQColor(shape.colour));
                MeasuredText& laidOut = Text(shape.text, shape.font);
                if (!laidOut.laidOut) {
                    // Plain text, never rich text: a label is drawn as it reads.
                    laidOut.text.setText(ToQString(shape.text));
                    laidOut.text.setTextFormat(Qt::PlainText);
                    laidOut.text.prepare(QTransform(), font);
                    laidOut.laidOut = true;
                }
                painter.drawStaticText(QPointF(shape.origin.x, shape.origin.y), laidOut.text);
            }
        },
        item);
}

}  // namespace halvane
