/*
 * Shows the chart in a child window, composing each paint in memory before copying it to the
 * screen. A change of data, size or font rebuilds the scene; for new data, the old and new scenes
 * are compared so that only the differing area is repainted. Two pictures persist between paints:
 * the backdrop, which holds the scene without its marker, and the frame, where backdrop, marker
 * and focus rectangle come together. Create has to run before anything that lays out or paints,
 * because it makes the fonts and the text measure these steps use.
 */
#include "ChartControl.h"

#include "GdiObjects.h"
#include "SceneChange.h"

namespace halvane {
namespace {

void RegisterChartClass(HINSTANCE instance) {
    WNDCLASSEXW look{};
    look.style = CS_HREDRAW | CS_VREDRAW;
    look.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    ChartControl::RegisterWindowClass(instance, look);
}

RECT ToRect(const PixelRect& area) { return {area.left, area.top, area.right, area.bottom}; }

// Edges become position and size: {10, 20, 110, 70} gives {10, 20, 100, 50}.
RectF ToRectF(const RECT& rect) {
    return {static_cast<double>(rect.left), static_cast<double>(rect.top),
            static_cast<double>(rect.right - rect.left),
            static_cast<double>(rect.bottom - rect.top)};
}

}  // namespace

// Returns the same device context with its pixels intact while the size is unchanged, which is
// what lets the backdrop be reused. A new size starts with a new bitmap whose contents are not yet
// painted.
HDC ChartControl::Picture::Ready(HDC like, int wantedWidth, int wantedHeight) {
    if (dc != nullptr && width == wantedWidth && height == wantedHeight) return dc;
    Forget();
    dc = CreateCompatibleDC(like);
    // Made from `like`, not from `dc`: a new memory context holds a monochrome bitmap, and one
    // compatible with it would be monochrome too.
    bitmap = CreateCompatibleBitmap(like, wantedWidth, wantedHeight);
    previous = SelectObject(dc, bitmap);
    width = wantedWidth;
    height = wantedHeight;
    return dc;
}

void ChartControl::Picture::Forget() {
    if (dc == nullptr) return;
    // A bitmap cannot be deleted while it is selected, so the context's own bitmap goes back in
    // first.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    dc = nullptr;
    bitmap = nullptr;
    width = height = 0;
}

ChartControl::ChartControl(const BmiChart& chart) : chart(chart) {}

ChartControl::~ChartControl() = default;

HWND ChartControl::Create(HWND parent, int controlId, DWORD style, int screenDpi) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    RegisterChartClass(instance);
    dpi = screenDpi;
    // The fonts and measure must exist before CreateWindowExW, which sends messages to
    // HandleMessage before it returns, and a WM_SIZE among them lays out the scene.
    SetFonts(nullptr);
    return CreateWindowExW(0, kClassName, L"", style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance,
                           this);
}

void ChartControl::SetFonts(HFONT windowFont) {
    // The measure refers to the fonts: it goes first.
    measure.reset();
    fonts = std::make_unique<ChartFonts>(dpi, windowFont);
    measure = std::make_unique<GdiTextMeasure>(*fonts);
    // An empty list makes Backdrop paint again, so no text in the old font is kept. The scene is
    // not laid out here; WM_SETFONT calls Rebuild afterwards.
    backdropItems.clear();
}

void ChartControl::Rebuild() {
    RECT client{};
    // Without a window the rectangle stays zero and the scene is built for size 0 x 0.
    if (hwnd != nullptr) GetClientRect(hwnd, &client);
    scene =
        BuildChartScene(chart, client.right - client.left, client.bottom - client.top, *measure);
}

void ChartControl::Invalidate() {
    if (hwnd == nullptr) return;
    // The old scene is moved out before Rebuild replaces it, as ChangeBetween needs both. If
    // nothing visible changed, no paint is requested.
    const ChartScene before = std::move(scene);
    Rebuild();
    const PixelRect changed = ChangeBetween(before, scene, *measure).area;
    if (changed.Empty()) return;
    const RECT area = ToRect(changed);
    InvalidateRect(hwnd, &area, FALSE);
}

LRESULT ChartControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_SIZE:
            // The class redraws the whole control on a new size.
            Rebuild();
            return 0;
        case WM_SETFONT:
            SetFonts(reinterpret_cast<HFONT>(wParam));
            Rebuild();
            // The low word of lParam is the sender's request to redraw at once.
            if (LOWORD(lParam) != 0) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_MOUSEMOVE:
            // Signed: a captured mouse may report a place left of or above the chart.
            pointer = PointF{static_cast<double>(static_cast<short>(LOWORD(lParam))),
                             static_cast<double>(static_cast<short>(HIWORD(lParam)))};
            // The position is stored before the callback runs, so the callback can already use it.
            // The callback is optional.
            if (pointerMoved) pointerMoved();
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            focused = message == WM_SETFOCUS;
            // The focus rectangle runs along the edge of the whole client area, so all of it is
            // repainted.
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

HDC ChartControl::Backdrop(HDC screen, int width, int height) {
    const HDC dc = backdrop.Ready(screen, width, height);
    if (backdropItems.empty() || !IsBackdropOf(backdropItems, scene)) {
        backdropItems = BackdropOf(scene);
        // Painted in full, without the clip of the current paint, because later paints copy other
        // parts of it.
        for (const SceneItem& item : backdropItems) PaintSceneItem(dc, item, *fonts);
    }
    return dc;
}

void ChartControl::OnPaint() {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width > 0 && height > 0) {
        // The layout must match the client area before any item is measured or painted.
        if (scene.width != width || scene.height != height) Rebuild();
        const RECT dirty = paint.rcPaint;
        const RectF dirtyArea = ToRectF(dirty);
        const HDC composed = frame.Ready(screen, width, height);
        // The frame's context outlives this paint and IntersectClipRect can only shrink a clip, so
        // without the matching RestoreDC the clips of successive paints would add up.
        SaveDC(composed);
        IntersectClipRect(composed, dirty.left, dirty.top, dirty.right, dirty.bottom);
        if (MarkerFitsBackdrop(scene, *measure)) {
            const HDC kept = Backdrop(screen, width, height);
            BitBlt(composed, dirty.left, dirty.top, dirty.right - dirty.left,
                   dirty.bottom - dirty.top, kept, dirty.left, dirty.top, SRCCOPY);
            // An index at or past the end means there is no marker to draw.
            if (scene.marker < scene.items.size()) {
                // The marker, and what the scene draws over it (the plot's frame and ticks where it
                // touches them), which the backdrop already shows beneath it.
                const RectF marker = ItemBounds(scene.items[scene.marker], *measure);
                if (Overlap(marker, dirtyArea)) {
                    const PixelRect around = CoveringPixels(marker, width, height);
                    SaveDC(composed);
                    // Items drawn over the marker may reach far beyond it; the clip limits their
                    // repainting to the marker's pixels, since the backdrop already shows the
                    // rest.
                    IntersectClipRect(composed, around.left, around.top, around.right,
                                      around.bottom);
                    PaintSceneItem(composed, scene.items[scene.marker], *fonts);
                    for (std::size_t i : ItemsOverMarker(scene, *measure)) {
                        PaintSceneItem(composed, scene.items[i], *fonts);
                    }
                    RestoreDC(composed, -1);
                }
            }
        } else {
            // Here the backdrop cannot serve, so the items touching the dirty area are painted in
            // scene order, later ones over earlier ones.
            for (const SceneItem& item : scene.items) {
                if (Overlap(ItemBounds(item, *measure), dirtyArea)) {
                    PaintSceneItem(composed, item, *fonts);
                }
            }
        }
        // DrawFocusRect inverts pixels, and a second call on the same ones would erase it. It
        // therefore comes once, after the dirty area has been composed afresh, and never goes into
        // the backdrop.
        if (focused) DrawFocusRect(composed, &client);
        RestoreDC(composed, -1);
        BitBlt(screen, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top,
               composed, dirty.left, dirty.top, SRCCOPY);
    }
    // Reached for an empty client area too, as each BeginPaint needs its EndPaint.
    EndPaint(hwnd, &paint);
}

}  // namespace halvane
