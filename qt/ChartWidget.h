#pragma once

#include <vector>

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <QWidget>

#include "ChartFocusRing.h"
#include "ChartScene.h"
#include "ChartTextCache.h"
#include "SceneChange.h"

namespace halvane {

// The chart control: paints the form's scene with QPainter, which the form lays out with this
// widget's text measure (Measure) at the widget's size; Qt double-buffers the widget, so a repaint
// does not flicker. A keystroke repaints only the rectangles the form names (Repaint), each from
// the items that reach it.
class ChartWidget final : public QWidget, private TextMeasure {
public:
    ChartWidget(const ChartScene& scene, QWidget* parent = nullptr);

    // The texts of the chart measured in its font, for the form to lay the chart out with; after
    // a font change it answers in the new font.
    [[nodiscard]] const TextMeasure& Measure() const { return *this; }
    // Paints the scene again in these rectangles, each apart.
    void Repaint(const std::vector<PixelRect>& parts);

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
    [[nodiscard]] MeasuredText& Text(std::string_view text, FontRole role) const;
    void PaintItem(QPainter& painter, const SceneItem& item) const;

    const ChartScene& scene;
    QFont chartFont;
    // Filled while the form lays the scene out (const) and while it is painted.
    mutable ChartTextCache<MeasuredText> texts;
    bool paintingImage = false;  // PaintedImage() is painting: a copy of the chart shows no focus
};

}  // namespace halvane
