#pragma once

#include <memory>

#include <windows.h>

#include "BaseWindow.h"
#include "BmiChart.h"
#include "ChartPainter.h"

namespace halvane {

// The chart as a child window: lays out the core's scene for its current size and paints it
// double-buffered, so a keystroke never shows a half-drawn chart.
class ChartControl : public BaseWindow<ChartControl> {
public:
    static constexpr const char* kClassName = "THalvaneChart";

    explicit ChartControl(const BmiChart& chart) : chart(chart) {}

    // Creates the control hidden-or-visible as `style` says; the caller places it.
    [[nodiscard]] HWND Create(HWND parent, int controlId, DWORD style, int dpi);
    // The data changed: paint again at the next chance.
    void Invalidate();

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnPaint();

    const BmiChart& chart;
    std::unique_ptr<ChartFonts> fonts;
    bool focused = false;
};

}  // namespace halvane
