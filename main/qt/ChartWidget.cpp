/*
 * Draws the BMI chart as a Qt widget from a list of scene items that is rebuilt on a data, size or
 * font change and only read while painting. Building the scene calls back into the widget for text
 * sizes, which come from the same text cache that painting uses. A paint copies a stored picture
 * of everything but the marker, then draws the marker and whatever lies over it; if that would
 * alter pixels, it paints the items directly instead. Stored pictures are matched by comparing
 * their items with the scene, so whatever the items don't record, such as the font, must discard
 * them explicitly.
 */
#include "ChartWidget.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <variant>

#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>

#include "QtText.h"

namespace halvane {
namespace {

// About a 1000 x 1000 pixel chart.
constexpr qsizetype kMaxBytesForTwoBackdrops = 4 * 1024 * 1024;

// Antialiased edges and rounding of fractional coordinates reach this far past a shape.
constexpr qreal kPaintMargin = 2;

QRectF ToQRectF(const RectF& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

QPolygonF ToQPolygonF(const std::vector<PointF>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& point : points) polygon.append(QPointF(point.x, point.y));
    return polygon;
}

// Empty input returns a null rectangle before minmax_element's iterators are dereferenced, as they
// would then be end().
QRectF BoundsOf(const std::vector<PointF>& points) {
    if (points.empty()) return {};
    auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                             [](PointF a, PointF b) { return a.x < b.x; });
    auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                             [](PointF a, PointF b) { return a.y < b.y; });
    return QRectF(QPointF(left->x, top->y), QPointF(right->x, bottom->y));
}

QRectF Widened(const QRectF& rect, qreal by) { return rect.adjusted(-by, -by, by, by); }

// Opaque and aliased: painting it twice leaves the same pixels as painting it once.
bool PaintsIdempotently(const SceneItem& item) {
    // These are the kinds PaintItem draws with smoothed edges. An edge pixel half covered by black
    // over white turns 50% grey, and 75% if painted again. A new kind with blended edges belongs
    // in this list too.
    return !std::holds_alternative<Polyline>(item) && !std::holds_alternative<FilledEllipse>(item) &&
           !std::holds_alternative<TextItem>(item);
}

// The backdrop shows `items` exactly when they are the scene's items without its marker.
bool ShowsSceneWithoutMarker(const std::vector<SceneItem>& items, const ChartScene& scene) {
    const bool hasMarker = scene.marker < scene.items.size();
    // A marker index at or past the end means the scene has none. The size check also keeps
    // `shown` in range below: with 10 items and the marker at 6, `items` must hold 9, and items[6]
    // is compared with scene.items[7].
    if (items.size() + (hasMarker ? 1 : 0) != scene.items.size()) return false;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        if (i == scene.marker) continue;
        if (!(items[shown++] == scene.items[i])) return false;
    }
    return true;
}

}  // namespace

ChartWidget::ChartWidget(const BmiChart& chart, QWidget* parent) : QWidget(parent), chart(chart) {
    // Every pixel is painted by the scene's gradient: Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The old scene is kept until the new one is built, because the repaint must cover where shapes
// were as well as where they are now. An unchanged scene gives an empty area, so nothing is
// repainted.
void ChartWidget::ChartChanged() {
    const ChartScene before = std::move(scene);
    Rebuild();
    update(ChangedArea(before));
}

// No update() is needed here: Qt repaints a resized widget by itself unless WA_StaticContents is
// set.
void ChartWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ForgetPictures();
    Rebuild();
}

void ChartWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The cache must be emptied before Rebuild, which measures through it; its look-up goes by
        // text and role, not by font, so old widths would come back. The pictures go too, since
        // equal items in another font would still match them.
        texts.Clear();
        ForgetPictures();
        Rebuild();
        update();
    }
}

void ChartWidget::Rebuild() {
    // The widget passes itself as the text measurer, so this call runs TextWidth and TextHeight
    // before `scene` is assigned.
    scene = BuildChartScene(chart, width(), height(), *this);
}

void ChartWidget::ForgetPictures() {
    for (Backdrop& backdrop : backdrops) backdrop = Backdrop{};
}

QFont ChartWidget::FontFor(FontRole) const {
    // One font for the title, the axes and the legend: the window's own, as the rest of the
    // window uses it.
    return font();
}

double ChartWidget::TextWidth(std::string_view text, FontRole role) const {
    return texts.Width(text, role, FontFor(role));
}

double ChartWidget::TextHeight(FontRole role) const { return QFontMetricsF(FontFor(role)).height(); }

// A rectangle, in widget coordinates, that must contain every pixel PaintItem touches for the
// item. Too small a one leaves remains of the old shape on screen; a kind added to SceneItem needs
// a branch both here and in PaintItem.
QRectF ChartWidget::Bounds(const SceneItem& item) const {
    return std::visit(
        [&](const auto& shape) -> QRectF {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, VerticalGradient> || std::is_same_v<T, FilledRect> ||
                          std::is_same_v<T, FrameRect>) {
                return Widened(ToQRectF(shape.rect), kPaintMargin);
            } else if constexpr (std::is_same_v<T, FilledPolygon>) {
                return Widened(BoundsOf(shape.points), kPaintMargin);
            } else if constexpr (std::is_same_v<T, Polyline>) {
                // Half the pen lies outside the points: a pen 3 wide widens the bounds by 1.5 + 2
                // = 3.5.
                return Widened(BoundsOf(shape.points), shape.penWidth / 2 + kPaintMargin);
            } else if constexpr (std::is_same_v<T, LineSegment>) {
                // A line may run upwards or to the left. From (10, 50) to (10, 20) the height is
                // -30; normalized, it starts at y = 20 with height 30, and only then does widening
                // grow it.
                return Widened(QRectF(QPointF(shape.from.x, shape.from.y),
                                      QPointF(shape.to.x, shape.to.y))
                                   .normalized(),
                               kPaintMargin);
            } else if constexpr (std::is_same_v<T, FilledEllipse>) {
                return Widened(ToQRectF(shape.bounds), kPaintMargin);
            } else if constexpr (std::is_same_v<T, TextItem>) {
                // Glyphs may overhang their advance: italics, or a letter's side bearings.
                const double height = TextHeight(shape.font);
                const double width = texts.Width(shape.text, shape.font, FontFor(shape.font));
                // At origin (100, 20), a text 40 wide and 16 high gets x from 92 to 148 and y from
                // 18 to 38.
                return QRectF(shape.origin.x, shape.origin.y, width, height)
                    .adjusted(-height / 2, -kPaintMargin, height / 2, kPaintMargin);
            }
        },
        item);
}

QRect ChartWidget::ChangedArea(const ChartScene& before) const {
    // Items are laid out in a fixed order, so what stays put is a run at the start (the gradient,
    // the title, the bands) and one at the end (the axes, the legend); what lies between changed.
    const auto& was = before.items;
    const auto& is = scene.items;
    const std::size_t shorter = std::min(was.size(), is.size());
    std::size_t head = 0;
    while (head < shorter && was[head] == is[head]) ++head;
    // The tail may use only what the head left, so no item counts twice and the unsigned bounds
    // below can't wrap. For A X X Z becoming A X Z, the head is 2 and the tail 1, which leaves
    // just the second X of the old scene.
    std::size_t tail = 0;
    while (tail < shorter - head && was[was.size() - 1 - tail] == is[is.size() - 1 - tail]) ++tail;
    QRectF area;
    for (std::size_t i = head; i < was.size() - tail; ++i) area |= Bounds(was[i]);
    for (std::size_t i = head; i < is.size() - tail; ++i) area |= Bounds(is[i]);
    // Rounds outwards to whole pixels, so a partly covered edge pixel is repainted too.
    return area.toAlignedRect() & rect();
}

// Whether the marker can be added on top of a finished backdrop. Items after it are painted a
// second time where they meet it, so each of those must look the same painted twice. Items before
// it don't matter, as they aren't repainted.
bool ChartWidget::MarkerFitsBackdrop() const {
    if (scene.marker >= scene.items.size()) return true;
    const QRectF marker = Bounds(scene.items[scene.marker]);
    for (std::size_t i = scene.marker + 1; i < scene.items.size(); ++i) {
        const SceneItem& item = scene.items[i];
        if (!PaintsIdempotently(item) && Bounds(item).intersects(marker)) return false;
    }
    return true;
}

// Returns the picture of the scene without its marker, painting it only if no stored one matches
// in format, size, pixel ratio and items. The front entry is the latest used; the reference holds
// until the next call, or until the pictures are forgotten.
const QImage& ChartWidget::BackdropPicture(QImage::Format format) {
    const qreal ratio = devicePixelRatio();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    for (std::size_t i = 0; i < backdrops.size(); ++i) {
        const Backdrop& backdrop = backdrops[i];
        if (!backdrop.picture.isNull() && backdrop.picture.format() == format &&
            backdrop.pixels == pixels &&
            backdrop.pixelRatio == ratio && ShowsSceneWithoutMarker(backdrop.items, scene)) {
            // Moves the match to the front and shifts those before it back by one. `backdrop` then
            // refers to another entry's contents, hence front() in the return.
            std::rotate(backdrops.begin(), backdrops.begin() + static_cast<std::ptrdiff_t>(i),
                        backdrops.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            return backdrops.front().picture;
        }
    }
    // The least recently used backdrop is painted again, in its own memory where the size holds.
    std::rotate(backdrops.begin(), backdrops.end() - 1, backdrops.end());
    Backdrop& backdrop = backdrops.front();
    if (backdrop.picture.size() != pixels || backdrop.picture.format() != format) {
        backdrop.picture = QImage(pixels, format);
    }
    // Set before the painter opens, so that items are painted in widget coordinates whatever the
    // screen's scale.
    backdrop.picture.setDevicePixelRatio(ratio);
    backdrop.pixels = pixels;
    backdrop.pixelRatio = ratio;
    backdrop.items.clear();
    backdrop.items.reserve(scene.items.size());
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        if (i != scene.marker) backdrop.items.push_back(scene.items[i]);
    }
    QPainter painter(&backdrop.picture);
    for (const SceneItem& item : backdrop.items) PaintItem(painter, item);
    // A large chart keeps one backdrop: two would cost more memory than the window itself.
    if (backdrop.picture.sizeInBytes() > kMaxBytesForTwoBackdrops) {
        // Starts at 1 to keep the picture just painted. At 4 bytes a pixel, 1000 x 1000 takes
        // 4,000,000 bytes and keeps both; 1100 x 1000 takes 4,400,000 and drops the other.
        for (std::size_t i = 1; i < backdrops.size(); ++i) backdrops[i] = Backdrop{};
    }
    return backdrop.picture;
}

void ChartWidget::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    if (!MarkerFitsBackdrop()) {
        QPainter painter(this);
        for (const SceneItem& item : scene.items) {
            if (Bounds(item).intersects(dirty)) PaintItem(painter, item);
        }
        return;
    }
    QPainter painter(this);
    const QPaintDevice* target = painter.paintEngine()->paintDevice();
    // Using the format of the image actually painted on lets the backdrop be copied without
    // converting its pixels. The devType check is what makes the cast valid.
    const QImage::Format format = target != nullptr && target->devType() == QInternal::Image
                                      ? static_cast<const QImage*>(target)->format()
                                      : QImage::Format_ARGB32_Premultiplied;
    const QImage& backdrop = BackdropPicture(format);
    const qreal ratio = backdrop.devicePixelRatio();
    // The source rectangle counts in picture pixels, the target in widget coordinates: at ratio
    // 1.5, a dirty area at (10, 20) of 40 x 30 reads from (15, 30), 60 x 45.
    painter.drawImage(QPointF(dirty.topLeft()), backdrop,
                      QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
    if (scene.marker >= scene.items.size()) return;
    // The marker, and what the scene draws over it (the plot's frame and ticks where it touches
    // them), which the backdrop already shows beneath it.
    const QRectF marker = Bounds(scene.items[scene.marker]);
    if (!marker.intersects(dirty)) return;
    // Keeps the repainted items inside the marker's bounds; outside them the backdrop already
    // shows these items. They follow in scene order, so what lay over the marker still does.
    painter.setClipRect(marker, Qt::IntersectClip);
    PaintItem(painter, scene.items[scene.marker]);
    for (std::size_t i = scene.marker + 1; i < scene.items.size(); ++i) {
        if (Bounds(scene.items[i]).intersects(marker)) PaintItem(painter, scene.items[i]);
    }
}

// One painter serves many items, so each branch sets whatever hint, pen, brush or font it relies
// on; otherwise it would inherit the previous item's.
void ChartWidget::PaintItem(QPainter& painter, const SceneItem& item) const {
    std::visit(
        [&](const auto& shape) {
            using T = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<T, VerticalGradient>) {
                const QRectF rect = ToQRectF(shape.rect);
                QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
                gradient.setColorAt(0, ToQColor(shape.top));
                gradient.setColorAt(1, ToQColor(shape.bottom));
                painter.fillRect(rect, gradient);
            } else if constexpr (std::is_same_v<T, FilledRect>) {
                painter.fillRect(ToQRectF(shape.rect), ToQColor(shape.fill));
            } else if constexpr (std::is_same_v<T, FrameRect>) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                // Width 0 is Qt's cosmetic pen: one device pixel at any scale.
                painter.setPen(QPen(ToQColor(shape.pen), 0));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(ToQRectF(shape.rect));
            } else if constexpr (std::is_same_v<T, FilledPolygon>) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(Qt::NoPen);
                painter.setBrush(ToQColor(shape.fill));
                painter.drawPolygon(ToQPolygonF(shape.points));
            } else if constexpr (std::is_same_v<T, Polyline>) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(QPen(ToQColor(shape.pen), shape.penWidth));
                painter.setBrush(Qt::NoBrush);
                painter.drawPolyline(ToQPolygonF(shape.points));
            } else if constexpr (std::is_same_v<T, LineSegment>) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.setPen(QPen(ToQColor(shape.pen), 0));
                painter.drawLine(QPointF(shape.from.x, shape.from.y),
                                 QPointF(shape.to.x, shape.to.y));
            } else if constexpr (std::is_same_v<T, FilledEllipse>) {
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(QPen(ToQColor(shape.pen), 1));
                painter.setBrush(ToQColor(shape.fill));
                painter.drawEllipse(ToQRectF(shape.bounds));
            } else if constexpr (std::is_same_v<T, TextItem>) {
                const QFont font = FontFor(shape.font);
                painter.setFont(font);
                painter.setPen(ToQColor(shape.colour));
                // drawStaticText takes the text's top left corner, not its baseline, which agrees
                // with the rectangle Bounds gives.
                painter.drawStaticText(QPointF(shape.origin.x, shape.origin.y),
                                       texts.LaidOut(shape.text, shape.font, font));
            }
        },
        item);
}

}  // namespace halvane
