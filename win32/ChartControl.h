#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <windows.h>

#include "BaseWindow.h"
#include "ChartFocusRing.h"
#include "ChartPainter.h"
#include "ChartScene.h"
#include "SceneChange.h"

namespace halvane {

// The chart as a child window: paints the form's scene double-buffered, so a keystroke never
// shows a half-drawn chart. The form lays the scene out with this control's text measure (it is
// one, in the fonts of the last WM_SETFONT) and names the rectangles to paint again (Repaint), so
// that typing a weight paints a few items through GDI rather than the whole chart.
class ChartControl : public BaseWindow<ChartControl>, public TextMeasure {
public:
    static constexpr const wchar_t* kClassName = L"THalvaneChart";

    explicit ChartControl(const ChartScene& scene);
    ~ChartControl();
    ChartControl(const ChartControl&) = delete;
    ChartControl& operator=(const ChartControl&) = delete;

    // Creates the control hidden-or-visible as `style` says; the caller places it.
    [[nodiscard]] HWND Create(HWND parent, int controlId, DWORD style, int dpi);
    // The window went to a monitor of `newDpi`: the next WM_SETFONT makes the chart's fonts for it.
    void SetDpi(int newDpi) { dpi = newDpi; }
    // Paints the scene again in these rectangles, each apart.
    void Repaint(const std::vector<PixelRect>& parts);

    // TextMeasure, in the chart's fonts; nothing is measured before Create.
    [[nodiscard]] double TextWidth(std::string_view text, FontRole role) const override;
    [[nodiscard]] double TextHeight(FontRole role) const override;

    // The scene as the form last laid it out, as it is painted.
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

    void SetFonts(HFONT windowFont);
    void OnPaint();
    // The rectangles of the update region, before BeginPaint validates it.
    [[nodiscard]] std::vector<RECT> UpdateRects() const;
    void PaintFocusRing(HDC dc) const;
    void OnContextMenu(LPARAM lParam);
    // Whether a key message was the menu's (ChartContextMenu's ChartMenuKeyOf).
    [[nodiscard]] bool OnMenuKey(UINT message, WPARAM key);

    const ChartScene& scene;
    int dpi = 96;
    std::unique_ptr<ChartFontHandles> fonts;
    std::unique_ptr<GdiTextMeasure> measure;
    MemoryBitmap frame;  // where a paint is put together before the blit
    bool focused = false;
    std::optional<PointF> pointer;
    std::function<void()> pointerMoved;
    std::function<void(POINT)> menuAsked;
};

}  // namespace halvane
