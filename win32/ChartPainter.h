#pragma once

#include <array>
#include <string>
#include <string_view>

#include <windows.h>

#include "ChartScene.h"
#include "ChartTextCache.h"
#include "GdiObjects.h"

namespace halvane {

// Whether the system has a font family of this face, matched as GDI matches names, in any case.
//   "DejaVu Sans" -> true where fontconfig has it   "dejavu sans" -> true   "DejaVu" -> false
[[nodiscard]] bool SystemHasFace(const std::wstring& face);

// The chart's fonts, one per role, at the screen's dots per inch: the design's chart font, or where
// the system lacks its face, the face of the window's own font at the design's height.
class ChartFontHandles {
public:
    // `windowFont` may be null: the system's GUI font stands for it.
    ChartFontHandles(int dpi, HFONT windowFont);
    [[nodiscard]] HFONT For(FontRole role) const;

private:
    std::array<UniqueGdiObject, 3> fonts;
};

// The chart's fonts measured in a memory device context of their own, each text once: the scene
// asks for the width of the 41 bottom labels, the title and the legend on every keystroke, and
// under Wine each GDI call costs microseconds.
class GdiTextMeasure : public TextMeasure {
public:
    explicit GdiTextMeasure(const ChartFontHandles& fonts);
    ~GdiTextMeasure() override;
    GdiTextMeasure(const GdiTextMeasure&) = delete;
    GdiTextMeasure& operator=(const GdiTextMeasure&) = delete;

    [[nodiscard]] double TextWidth(std::string_view text, FontRole role) const override;
    [[nodiscard]] double TextHeight(FontRole role) const override;

private:
    HDC dc;
    const ChartFontHandles& fonts;
    std::array<double, 3> heights{};
    mutable ChartTextCache<double> widths;
};

// Paints every item of the scene, in order, with GDI. Coordinates are rounded to whole pixels.
void PaintChartScene(HDC dc, const ChartScene& scene, const ChartFontHandles& fonts);

// Paints one item.
void PaintSceneItem(HDC dc, const SceneItem& item, const ChartFontHandles& fonts);

}  // namespace halvane
