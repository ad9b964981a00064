#pragma once

#include <array>
#include <string_view>

#include <windows.h>

#include "ChartScene.h"
#include "GdiObjects.h"

namespace halvane {

// The chart's fonts, one per role, at the screen's dots per inch: Arial, 11 pixels at 96 dpi,
// the charting defaults the design keeps.
class ChartFonts {
public:
    explicit ChartFonts(int dpi);
    [[nodiscard]] HFONT For(FontRole role) const;

private:
    std::array<UniqueGdiObject, 3> fonts;
};

// Text metrics of a device context with the chart's fonts, for laying out the scene.
class GdiTextMeasure : public TextMeasure {
public:
    GdiTextMeasure(HDC dc, const ChartFonts& fonts) : dc(dc), fonts(fonts) {}
    [[nodiscard]] double TextWidth(std::string_view text, FontRole role) const override;
    [[nodiscard]] double TextHeight(FontRole role) const override;

private:
    HDC dc;
    const ChartFonts& fonts;
};

// Paints every item of the scene, in order, with GDI. Coordinates are rounded to whole pixels.
void PaintChartScene(HDC dc, const ChartScene& scene, const ChartFonts& fonts);

}  // namespace halvane
