#include "ChartControl.h"

#include "GdiObjects.h"

namespace halvane {
namespace {

void RegisterChartClass(HINSTANCE instance) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(instance, ChartControl::kClassName, &existing)) return;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ChartControl::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.lpszClassName = ChartControl::kClassName;
    RegisterClassExA(&windowClass);
}

}  // namespace

HWND ChartControl::Create(HWND parent, int controlId, DWORD style, int dpi) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE));
    RegisterChartClass(instance);
    fonts = std::make_unique<ChartFonts>(dpi);
    return CreateWindowExA(0, kClassName, "", style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), instance,
                           this);
}

void ChartControl::Invalidate() {
    if (hwnd != nullptr) InvalidateRect(hwnd, nullptr, FALSE);
}

LRESULT ChartControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            focused = message == WM_SETFOCUS;
            Invalidate();
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

void ChartControl::OnPaint() {
    PAINTSTRUCT paint;
    const HDC screen = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width > 0 && height > 0) {
        const HDC memory = CreateCompatibleDC(screen);
        {
            const UniqueGdiObject bitmap(CreateCompatibleBitmap(screen, width, height));
            const SelectedObject useBitmap(memory, bitmap.Get());
            const GdiTextMeasure measure(memory, *fonts);
            PaintChartScene(memory, BuildChartScene(chart, width, height, measure), *fonts);
            if (focused) DrawFocusRect(memory, &client);
            BitBlt(screen, 0, 0, width, height, memory, 0, 0, SRCCOPY);
        }
        DeleteDC(memory);
    }
    EndPaint(hwnd, &paint);
}

}  // namespace halvane
