#pragma once

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <QWidget>

#include "BmiChart.h"
#include "ChartFocusRing.h"
#include "ChartScene.h"
#include "ChartTextCache.h"

namespace halvane {

// The chart control: paints the core's scene with QPainter. The scene is laid out again when the
// chart's data changes and when the control is resized, never while painting; Qt double-buffers
// the widget, so a repaint does not flicker.
// A keystroke repaints only the parts of the chart whose items changed, from the items that reach
// them (SceneChange decides both).
class ChartWidget final : public QWidget, private TextMeasure {
public:
    ChartWidget(const BmiChart& chart, QWidget* parent = nullptr);

    // The chart's data changed: lay out the scene again and repaint what changed.
    void ShowChart();

    [[nodiscard]] const ChartScene& Scene() const { return scene; }
    // The font a text of `role` is drawn in.
    [[nodiscard]] QFont FontFor(FontRole role) const;
    // The ring drawn while the chart has the focus: the core's, over the theme's highlight.
    [[nodiscard]] FocusRing FocusRingNow() const;
    // The chart as this widget paints it, without the focus ring, at its size times the device
    // pixel ratio, that ratio set on the image; a null image where there is no memory for it.
    [[nodiscard]] QImage PaintedImage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A text in the chart's font: measured when the scene asks, laid out when first painted.
    struct MeasuredText {
        double width = 0;
        QStaticText text;
        bool laidOut = false;
    };

    [[nodiscard]] double TextWidth(std::string_view text, FontRole role) const override;
    [[nodiscard]] double TextHeight(FontRole role) const override;
    // The chart's font at `dpi` as ChartFontAt chooses it, the window's face its fallback.
    [[nodiscard]] static QFont ChartFont(const QFont& windowFont, int dpi);
    void Rebuild();
    [[nodiscard]] MeasuredText& Text(std::string_view text, FontRole role) const;
    void PaintItem(QPainter& painter, const SceneItem& item) const;

    const BmiChart& chart;
    QFont chartFont;
    ChartScene scene;
    // Filled while the scene is built (const) and while it is painted.
    mutable ChartTextCache<MeasuredText> texts;
    bool paintingImage = false;  // PaintedImage() is painting: a copy of the chart shows no focus
};

}  // namespace halvane
