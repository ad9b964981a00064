#pragma once

#include <QFont>
#include <QWidget>

#include "BmiChart.h"
#include "ChartScene.h"
#include "ChartTextCache.h"

namespace halvane {

// The chart control: paints the core's scene with QPainter. The scene is laid out again when the
// chart's data changes and when the control is resized, never while painting; Qt double-buffers
// the widget, so a repaint does not flicker.
class ChartWidget final : public QWidget, private TextMeasure {
public:
    ChartWidget(const BmiChart& chart, QWidget* parent = nullptr);

    // The chart's data changed: lay out the scene again and repaint.
    void ChartChanged();

    [[nodiscard]] const ChartScene& Scene() const { return scene; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] double TextWidth(std::string_view text, FontRole role) const override;
    [[nodiscard]] double TextHeight(FontRole role) const override;
    [[nodiscard]] QFont FontFor(FontRole role) const;
    void Rebuild();

    const BmiChart& chart;
    ChartScene scene;
    // Filled while the scene is built (const) and while it is painted.
    mutable ChartTextCache texts;
};

}  // namespace halvane
