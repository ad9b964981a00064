#pragma once

#include <array>
#include <vector>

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
//
// A keystroke repaints only the part of the chart whose items changed (SceneChange decides which),
// and the scene without its marker is kept as a picture (the backdrop), so that typing a weight
// costs a blit and a circle. The core composes each paint (ChartCompose); the widget lends its
// painter and its pictures.
// Two backdrops are kept: typing a weight's first digit and then its second flips between two
// scales (7 kg is below the bands, 70 kg within them), and so does taking the digit back. A chart
// larger than about 1000 x 1000 pixels keeps one, and paints a change of scale from the scene's
// items where that one is the other scale's (ShouldMakeBackdrop).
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
    class Canvas;

    // A text in the chart's font: measured when the scene asks, laid out when first painted.
    struct MeasuredText {
        double width = 0;
        QStaticText text;
        bool laidOut = false;
    };

    struct Backdrop {
        QSize pixels;  // device pixels
        qreal pixelRatio = 0;
        std::vector<SceneItem> items;  // the scene it shows, without the marker
        QImage picture;
    };

    [[nodiscard]] double TextWidth(std::string_view text, FontRole role) const override;
    [[nodiscard]] double TextHeight(FontRole role) const override;
    // The chart's font at `dpi` as ChartFontAt chooses it, the window's face its fallback.
    [[nodiscard]] static QFont ChartFont(const QFont& windowFont, int dpi);
    void Rebuild();
    void ForgetBackdrops();

    // How many backdrops the chart keeps at its size: two, or one past kMaxBytesForTwoBackdrops.
    [[nodiscard]] std::size_t BackdropRoom() const;
    // Moves a kept backdrop that shows `shown`, at this size and `format`, to the front.
    [[nodiscard]] bool FindBackdrop(const ChartScene& shown, QImage::Format format);
    // Paints `items` into the least recently used backdrop and moves it to the front. In the
    // format of the image the window paints on: the gradient rounds the same way there, and the
    // blit is a copy.
    void MakeBackdrop(const std::vector<SceneItem>& items, QImage::Format format);
    [[nodiscard]] MeasuredText& Text(std::string_view text, FontRole role) const;
    void PaintItem(QPainter& painter, const SceneItem& item) const;

    const BmiChart& chart;
    QFont chartFont;
    ChartScene scene;
    // Filled while the scene is built (const) and while it is painted.
    mutable ChartTextCache<MeasuredText> texts;
    std::array<Backdrop, 2> backdrops;  // the latest used first
    bool paintingImage = false;  // PaintedImage() is painting: a copy of the chart shows no focus
};

}  // namespace halvane
