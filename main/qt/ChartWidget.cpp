#include "ChartWidget.h"

#include <type_traits>
#include <variant>

#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include "QtText.h"

namespace halvane {
namespace {

QRectF ToQRectF(const RectF& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

QPolygonF ToQPolygonF(const std::vector<PointF>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const PointF& point : points) polygon.append(QPointF(point.x, point.y));
    return polygon;
}

}  // namespace

ChartWidget::ChartWidget(const BmiChart& chart, QWidget* parent) : QWidget(parent), chart(chart) {
    // Every pixel is painted by the scene's gradient: Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::ChartChanged() {
    Rebuild();
    update();
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Rebuild();
}

void ChartWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        texts.Clear();
        Rebuild();
    }
}

void ChartWidget::Rebuild() {
    scene = BuildChartScene(chart, width(), height(), *this, DecimalSeparatorOf(QLocale()));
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

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const SceneItem& item : scene.items) {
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
                    painter.drawStaticText(QPointF(shape.origin.x, shape.origin.y),
                                           texts.LaidOut(shape.text, shape.font, font));
                }
            },
            item);
    }
}

}  // namespace halvane
