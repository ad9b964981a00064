#include "ChartWidget.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "ChartCompose.h"
#include "ChartFocusRing.h"
#include "DesktopText.h"
#include "FormDesign.h"
#include "QtText.h"
#include "SceneChange.h"
#include "ScenePixels.h"

namespace halvane {
namespace {

// About a 1000 x 1000 pixel chart.
constexpr qsizetype kMaxBytesForTwoBackdrops = 4 * 1024 * 1024;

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

ChartWidget::ChartWidget(const BmiChart& chart, QWidget* parent)
    : QWidget(parent), chart(chart), chartFont(ChartFont(font(), LayoutDpi(*this))) {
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

// The widget's painter and kept pictures, for the core's composition of one paint.
class ChartWidget::Canvas final : public ChartCanvas {
public:
    explicit Canvas(ChartWidget& widget) : widget(widget), painter(&widget) {
        const QPaintDevice* target = painter.paintEngine()->paintDevice();
        format = target != nullptr && target->devType() == QInternal::Image
                     ? static_cast<const QImage*>(target)->format()
                     : QImage::Format_ARGB32_Premultiplied;
    }
    QPainter& Painter() { return painter; }

    bool HasBackdropOf(const ChartScene& scene) override {
        return widget.FindBackdrop(scene, format);
    }
    std::size_t BackdropRoom() const override { return widget.BackdropRoom(); }
    void MakeBackdrop(const std::vector<SceneItem>& backdrop) override {
        widget.MakeBackdrop(backdrop, format);
    }
    void CopyBackdrop(const PixelRect& area) override {
        const QImage& picture = widget.backdrops.front().picture;
        const QRect part = ToQRect(area);
        const qreal ratio = picture.devicePixelRatio();
        painter.drawImage(QPointF(part.topLeft()), picture,
                          QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
    void Clip(const PixelRect& area) override { painter.setClipRect(ToQRect(area)); }
    void PaintItem(const SceneItem& item) override { widget.PaintItem(painter, item); }

private:
    ChartWidget& widget;
    QPainter painter;
    QImage::Format format;
};

void ChartWidget::ShowChart() {
    const ChartScene before = std::move(scene);
    Rebuild();
    for (const PixelRect& part : ChangeBetween(before, scene, *this).parts) update(ToQRect(part));
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ForgetBackdrops();
    Rebuild();
}

void ChartWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        chartFont = ChartFont(font(), LayoutDpi(*this));
        texts.Clear();
        ForgetBackdrops();
        Rebuild();
        update();
    }
}

// Logical pixels at the logical dpi: Qt's own scaling takes them on to the device's pixels.
void ChartWidget::Rebuild() {
    scene = BuildChartScene(chart, width(), height(), *this, LayoutDpi(*this));
}

void ChartWidget::ForgetBackdrops() {
    for (Backdrop& backdrop : backdrops) backdrop = Backdrop{};
}

QFont ChartWidget::ChartFont(const QFont& windowFont, int dpi) {
    const ChosenFont chosen = ChartFontAt(
        dpi, [](std::string_view face) { return QFontDatabase::hasFamily(ToQString(face)); },
        ToStdString(windowFont.family()));
    QFont font(ToQString(chosen.face));
    // Whole pixels, as the controls' font: points would round differently at each dpi.
    font.setPixelSize(chosen.pixelSize);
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
    return QFontMetricsF(FontFor(role)).height();
}

bool ChartWidget::FindBackdrop(const ChartScene& shown, QImage::Format format) {
    const qreal ratio = devicePixelRatio();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    for (std::size_t i = 0; i < backdrops.size(); ++i) {
        const Backdrop& backdrop = backdrops[i];
        if (!backdrop.picture.isNull() && backdrop.picture.format() == format &&
            backdrop.pixels == pixels && backdrop.pixelRatio == ratio &&
            IsBackdropOf(backdrop.items, shown)) {
            std::rotate(backdrops.begin(), backdrops.begin() + static_cast<std::ptrdiff_t>(i),
                        backdrops.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return true;
        }
    }
    return false;
}

std::size_t ChartWidget::BackdropRoom() const {
    // 4 bytes a pixel in every format a backing store takes.
    const QSize pixels = (QSizeF(size()) * devicePixelRatio()).toSize();
    const qsizetype bytes = qsizetype{4} * pixels.width() * pixels.height();
    return bytes > kMaxBytesForTwoBackdrops ? 1 : backdrops.size();
}

void ChartWidget::MakeBackdrop(const std::vector<SceneItem>& items, QImage::Format format) {
    const qreal ratio = devicePixelRatio();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The least recently used backdrop is painted again, in its own memory where the size holds.
    std::rotate(backdrops.begin(), backdrops.end() - 1, backdrops.end());
    Backdrop& backdrop = backdrops.front();
    if (backdrop.picture.size() != pixels || backdrop.picture.format() != format) {
        backdrop.picture = QImage(pixels, format);
    }
    backdrop.picture.setDevicePixelRatio(ratio);
    backdrop.pixels = pixels;
    backdrop.pixelRatio = ratio;
    backdrop.items = items;
    QPainter painter(&backdrop.picture);
    for (const SceneItem& item : backdrop.items) PaintItem(painter, item);
    // A large chart keeps one backdrop: two would cost more memory than the window itself.
    if (BackdropRoom() < backdrops.size()) {
        for (std::size_t i = 1; i < backdrops.size(); ++i) backdrops[i] = Backdrop{};
    }
}

void ChartWidget::paintEvent(QPaintEvent* event) {
    Canvas canvas(*this);
    // Each rectangle apart: a marker's move invalidates its old and its new place, and the
    // rectangle around both would copy and paint what lies between.
    for (const QRect& part : event->region()) ComposeChart(scene, ToPixelRect(part), *this, canvas);
    if (!hasFocus() || paintingImage) return;
    // The core's ring rather than the style's focus rectangle, which tints what it covers.
    QPainter& painter = canvas.Painter();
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

void ChartWidget::PaintItem(QPainter& painter, const SceneItem& item) const {
    std::visit(
        [&](const auto& shape) {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, VerticalGradient>) {
                // Over the whole rectangle, whichever pieces are filled: a row's colour is the
                // same in each.
                const QRectF rect = ToQRectF(shape.rect);
                QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
                gradient.setColorAt(0, ToQColor(shape.top));
                gradient.setColorAt(1, ToQColor(shape.bottom));
                for (const RectF& piece : GradientPieces(shape)) {
                    painter.fillRect(ToQRectF(piece), gradient);
                }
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
                painter.setPen(QPen(ToQColor(shape.pen), shape.penWidth, Qt::SolidLine, Qt::RoundCap,
                                    Qt::RoundJoin));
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
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(QPen(ToQColor(shape.pen), shape.penWidth));
                painter.setBrush(ToQColor(shape.fill));
                painter.drawEllipse(ToQRectF(shape.bounds));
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
