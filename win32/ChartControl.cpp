/*
 * Paints a chart scene owned by someone else into a child window and turns its mouse, key and
 * focus messages into callbacks. Invalidated rectangles come back in WM_PAINT, where each is
 * composed from the scene items reaching it in a memory bitmap that is kept between paints, then
 * copied to the screen. The scene is held by reference and read at paint time, so it must outlive
 * the control and be changed before Repaint names the areas. Fonts and text measure are built in
 * Create, before the window exists, and replaced on WM_SETFONT; painting dereferences them without
 * a check.
 */
#include "ChartControl.h"

#include <cstddef>

#include "ChartContextMenu.h"
#include "ChartFocusRing.h"
#include "GdiObjects.h"
#include "SceneChange.h"
#include "ScenePixels.h"

namespace halvane {
namespace {

void RegisterChartClass(HINSTANCE instance) {
    WNDCLASSEXW look{};
    // These styles invalidate the whole client area when its width or height changes. The frame
    // bitmap is then new, with undefined pixels, so every part has to be composed again.
    look.style = CS_HREDRAW | CS_VREDRAW;
    look.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    ChartControl::RegisterWindowClass(instance, look);
}

RECT ToRect(const PixelRect& area) { return {area.left, area.top, area.right, area.bottom}; }

}  // namespace

HDC ChartControl::MemoryBitmap::Ready(HDC like, int wantedWidth, int wantedHeight) {
    if (dc != nullptr && width == wantedWidth && height == wantedHeight) return dc;
    Forget();
    dc = CreateCompatibleDC(like);
    // The bitmap is made like the screen's context, not like `dc`: a fresh memory context holds a
    // monochrome bitmap, and one compatible with it would have no colours.
    bitmap = CreateCompatibleBitmap(like, wantedWidth, wantedHeight);
    previous = SelectObject(dc, bitmap);
    width = wantedWidth;
    height = wantedHeight;
    return dc;
}

void ChartControl::MemoryBitmap::Forget() {
    if (dc == nullptr) return;
    // A bitmap cannot be deleted while it is selected into a context, so the original one goes
    // back in first.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    dc = nullptr;
    bitmap = nullptr;
    width = height = 0;
}

ChartControl::ChartControl(const ChartScene& scene) : scene(scene) {}

ChartControl::~ChartControl() = default;

HWND ChartControl::Create(HWND parent, int controlId, DWORD style, int screenDpi) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    RegisterChartClass(instance);
    dpi = screenDpi;
    // Reads `dpi`, so it follows the line that stores it. With null there is no window font yet; a
    // later WM_SETFONT supplies one.
    SetFonts(nullptr);
    return CreateWindowExW(0, kClassName, L"", style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance,
                           this);
}

void ChartControl::SetFonts(HFONT windowFont) {
    // The measure refers to the fonts: it goes first.
    measure.reset();
    fonts = std::make_unique<ChartFontHandles>(dpi, windowFont);
    measure = std::make_unique<GdiTextMeasure>(*fonts);
}

double ChartControl::TextWidth(std::string_view text, FontRole role) const {
    return measure ? measure->TextWidth(text, role) : 0;
}

double ChartControl::TextHeight(FontRole role) const {
    return measure ? measure->TextHeight(role) : 0;
}

void ChartControl::Repaint(const std::vector<PixelRect>& parts) {
    // InvalidateRect with a null window would repaint every window on the screen, so a call before
    // creation or after destruction does nothing.
    if (hwnd == nullptr) return;
    for (const PixelRect& part : parts) {
        const RECT area = ToRect(part);
        InvalidateRect(hwnd, &area, FALSE);
    }
}

LRESULT ChartControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_SETFONT:
            // The form lays the chart out again with the new fonts as it takes the new dpi.
            SetFonts(reinterpret_cast<HFONT>(wParam));
            if (LOWORD(lParam) != 0) InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        case WM_MOUSEMOVE:
            // Signed: a captured mouse may report a place left of or above the chart.
            pointer = PointF{static_cast<double>(static_cast<short>(LOWORD(lParam))),
                             static_cast<double>(static_cast<short>(HIWORD(lParam)))};
            if (pointerMoved) pointerMoved();
            return 0;
        case WM_CONTEXTMENU:
            OnContextMenu(lParam);
            return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYUP:
            if (OnMenuKey(message, wParam)) return 0;
            return DefWindowProcW(hwnd, message, wParam, lParam);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            focused = message == WM_SETFOCUS;
            // The whole chart is repainted, not just the ring's sides: when the focus goes, the
            // items beneath the ring have to be drawn again.
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void ChartControl::OnContextMenu(LPARAM lParam) {
    // From the keyboard (-1) only when another program asks: the chart's own keys open the menu
    // themselves and never reach the system's default handling.
    const bool fromKeyboard = lParam == -1;
    const ChartInput input = fromKeyboard ? ChartInput::MenuKey : ChartInput::RightClick;
    if (!menuAsked || !OpensChartMenu(input, HeldModifiers())) return;
    if (fromKeyboard) {
        menuAsked(KeyboardMenuPlace(hwnd, scene, dpi));
    } else {
        // Screen coordinates are negative on a monitor left of or above the primary one: a low
        // word of 0xFF38 means -200, not 65336.
        menuAsked({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    }
}

// Returns whether the message stops here, which is not the same as opening the menu: the release
// of the menu key opens nothing yet is handled, and so is a press when no `menuAsked` is set.
bool ChartControl::OnMenuKey(UINT message, WPARAM key) {
    const ChartMenuKey menuKey = ChartMenuKeyOf(message, key, HeldModifiers());
    if (menuKey.opens && menuAsked) menuAsked(KeyboardMenuPlace(hwnd, scene, dpi));
    return menuKey.handled;
}

FocusRing ChartControl::FocusRingNow() const {
    // Asked for on each call, so a changed system highlight colour shows at the next paint.
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    return ChartFocusRing(scene, dpi,
                          {GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)});
}

void ChartControl::PaintFocusRing(HDC dc) const {
    const FocusRing ring = FocusRingNow();
    const UniqueGdiObject brush(CreateSolidBrush(RGB(ring.colour.r, ring.colour.g, ring.colour.b)));
    for (const PixelRect& side : FrameSides(ring.rect, ring.width)) {
        if (side.Empty()) continue;
        const RECT area = ToRect(side);
        FillRect(dc, &area, static_cast<HBRUSH>(brush.Get()));
    }
}

std::vector<RECT> ChartControl::UpdateRects() const {
    // A marker's move invalidates its old and its new place; the rectangle around both, which
    // BeginPaint reports, would copy and paint what lies between.
    std::vector<RECT> rects;
    const UniqueGdiObject region(CreateRectRgn(0, 0, 0, 0));
    const auto handle = static_cast<HRGN>(region.Get());
    // Above NULLREGION are the simple and complex regions; an error or an empty region leaves the
    // list empty, and OnPaint then falls back on BeginPaint's rectangle.
    if (handle != nullptr && GetUpdateRgn(hwnd, handle, FALSE) > NULLREGION) {
        // The first call only tells the size needed, the second fills the buffer: a header
        // followed by `nCount` rectangles.
        const DWORD bytes = GetRegionData(handle, 0, nullptr);
        std::vector<std::byte> data(bytes);
        auto* header = reinterpret_cast<RGNDATA*>(data.data());
        if (bytes >= sizeof(RGNDATAHEADER) && GetRegionData(handle, bytes, header) == bytes) {
            const auto* first = reinterpret_cast<const RECT*>(header->Buffer);
            rects.assign(first, first + header->rdh.nCount);
        }
    }
    return rects;
}

void ChartControl::OnPaint() {
    // Must come before BeginPaint, which empties the update region.
    std::vector<RECT> parts = UpdateRects();
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(hwnd, &paint);
    if (parts.empty()) parts.push_back(paint.rcPaint);
    RECT client;
    GetClientRect(hwnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width > 0 && height > 0) {
        const HDC composed = frame.Ready(screen, width, height);
        for (const RECT& dirty : parts) {
            // Clipping only ever narrows, so it is undone after each part. Without that, a part
            // spanning x 0 to 10 followed by one spanning 50 to 60 would leave an empty clip, and
            // the second would not be drawn.
            SaveDC(composed);
            IntersectClipRect(composed, dirty.left, dirty.top, dirty.right, dirty.bottom);
            const PixelRect part{dirty.left, dirty.top, dirty.right, dirty.bottom};
            for (std::size_t i : ItemsReaching(scene, part, *this)) {
                PaintSceneItem(composed, scene.items[i], *fonts);
            }
            // Drawn last so that it lies over the items, and within the same clip, so only the
            // piece inside this part is touched.
            if (focused) PaintFocusRing(composed);
            RestoreDC(composed, -1);
            BitBlt(screen, dirty.left, dirty.top, dirty.right - dirty.left,
                   dirty.bottom - dirty.top, composed, dirty.left, dirty.top, SRCCOPY);
        }
    }
    EndPaint(hwnd, &paint);
}

}  // namespace halvane
