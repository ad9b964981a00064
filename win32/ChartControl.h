#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <windows.h>

#include "BaseWindow.h"
#include "BmiChart.h"
#include "ChartFocusRing.h"
#include "ChartPainter.h"
#include "ChartScene.h"

namespace halvane {

// The chart as a child window: lays out the core's scene for its current size and paints it
// double-buffered, so a keystroke never shows a half-drawn chart.
//
// A keystroke repaints only the parts of the chart whose items changed, from the items that reach
// them (SceneChange decides both), so that typing a weight paints a few items through GDI rather
// than the whole chart.
class ChartControl : public BaseWindow<ChartControl> {
public:
    static constexpr const wchar_t* kClassName = L"THalvaneChart";

    explicit ChartControl(const BmiChart& chart);
    ~ChartControl();
    ChartControl(const ChartControl&) = delete;
    ChartControl& operator=(const ChartControl&) = delete;

    // Creates the control hidden-or-visible as `style` says; the caller places it.
    [[nodiscard]] HWND Create(HWND parent, int controlId, DWORD style, int dpi);
    // The window went to a monitor of `newDpi`: the next WM_SETFONT makes the chart's fonts for it
    // and lays the scene out again.
    void SetDpi(int newDpi) { dpi = newDpi; }
    // The chart's data changed: lay the scene out again and repaint what changed.
    void ShowChart();

    // The scene as last laid out, as it is painted.
    [[nodiscard]] const ChartScene& Scene() const { return scene; }
    // The ring drawn while the chart has the focus: the core's, over the system's highlight.
    [[nodiscard]] FocusRing FocusRingNow() const;
    // Where the mouse last moved over the chart, in its pixels; nothing before it has.
    [[nodiscard]] std::optional<PointF> Pointer() const { return pointer; }
    // Called after each move of the mouse over the chart, with Pointer() already the new place.
    void OnPointerMoved(std::function<void()> moved) { pointerMoved = std::move(moved); }
    // Called when the chart's context menu is asked for (OpensChartMenu), with where it opens on
    // the screen: the pointer for a click, where KeyMenuPlace says for a key.
    void OnMenuAsked(std::function<void(POINT)> asked) { menuAsked = std::move(asked); }
    // The fonts the chart is painted with.
    [[nodiscard]] const ChartFontHandles& Fonts() const { return *fonts; }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // A bitmap selected into a memory device context, for as long as the size holds.
    class MemoryBitmap {
    public:
        MemoryBitmap() = default;
        MemoryBitmap(const MemoryBitmap&) = delete;
        MemoryBitmap& operator=(const MemoryBitmap&) = delete;
        ~MemoryBitmap() { Forget(); }
        // Ready at `width` x `height`, compatible with `like`; its pixels are kept when the size
        // holds, undefined otherwise.
        HDC Ready(HDC like, int width, int height);
        void Forget();

    private:
        HDC dc = nullptr;
        HBITMAP bitmap = nullptr;
        HGDIOBJ previous = nullptr;
        int width = 0;
        int height = 0;
    };

    void Rebuild();
    void SetFonts(HFONT windowFont);
    void OnPaint();
    // The rectangles of the update region, before BeginPaint validates it.
    [[nodiscard]] std::vector<RECT> UpdateRects() const;
    void PaintFocusRing(HDC dc) const;
    void OnContextMenu(LPARAM lParam);
    // Whether a key message was the menu's (ChartContextMenu's ChartMenuKeyOf).
    [[nodiscard]] bool OnMenuKey(UINT message, WPARAM key);

    const BmiChart& chart;
    int dpi = 96;
    std::unique_ptr<ChartFontHandles> fonts;
    std::unique_ptr<GdiTextMeasure> measure;
    ChartScene scene;
    MemoryBitmap frame;  // where a paint is put together before the blit
    bool focused = false;
    std::optional<PointF> pointer;
    std::function<void()> pointerMoved;
    std::function<void(POINT)> menuAsked;
};

}  // namespace halvane
