/*
 * Finds where a line of text really puts ink by drawing it black on white into a private bitmap
 * and scanning for the outermost columns that are not pure white. FitInk and WidthToShow turn such
 * a measurement into a control width by arithmetic alone, with no device context. When no bitmap
 * can be made, MeasureTextInk returns the advance extent as the ink's range.
 */
#include "TextInk.h"

#include <algorithm>
#include <cstdint>

#include "GdiObjects.h"
#include "Utf16.h"

namespace halvane {

TextInk MeasureTextInk(HDC dc, std::string_view utf8) {
    TextInk ink;
    const std::wstring text = Utf16(utf8);
    if (text.empty()) return ink;
    const int length = static_cast<int>(text.size());
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), length, &size);
    ink.extent = size.cx;
    ink.left = 0;
    ink.right = size.cx;

    // A margin of one line height on either side catches any overhang a real font has.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int margin = std::max<int>(metrics.tmHeight, 1);
    const int width = size.cx + 2 * margin;
    const int height = std::max<int>(size.cy, metrics.tmHeight);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    // Rows of 32-bit pixels need no padding, so the pixel at (x, y) is simply element y * width +
    // x in the scan below.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC scratch = CreateCompatibleDC(dc);
    if (scratch == nullptr) return ink;
    UniqueGdiObject bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (bitmap.Get() == nullptr || bits == nullptr) {
        DeleteDC(scratch);
        return ink;
    }
    {
        const SelectedObject useBitmap(scratch, bitmap.Get());
        const SelectedObject useFont(scratch, GetCurrentObject(dc, OBJ_FONT));
        const RECT all{0, 0, width, height};
        FillRect(scratch, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        SetBkMode(scratch, TRANSPARENT);
        SetTextColor(scratch, RGB(0, 0, 0));
        TextOutW(scratch, margin, 0, text.c_str(), length);
        // GDI may batch its drawing, so the batch is flushed before the bitmap's memory is read
        // directly.
        GdiFlush();

        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        int first = width;
        int last = -1;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The mask drops the unused high byte. Antialiased grey counts as ink, however
                // faint.
                if ((pixels[y * width + x] & 0xFFFFFFu) != 0xFFFFFFu) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        if (last >= 0) {
            // Back from bitmap columns to the pen's: with a margin of 14, a first inked column of
            // 13 gives left = -1.
            ink.left = first - margin;
            ink.right = last + 1 - margin;
        }
    }
    DeleteDC(scratch);
    return ink;
}

int WidthToShow(const TextInk& ink, bool centred) {
    if (!centred) return std::max(ink.extent, ink.right);
    // DrawText starts a centred line at (width - extent) / 2; both ends of the ink must fit.
    int width = ink.extent;
    // Every two pixels added move the start right by one and leave one more on the right, so the
    // loop ends.
    while ((width - ink.extent) / 2 + ink.left < 0 ||
           (width - ink.extent) / 2 + ink.right > width) {
        ++width;
    }
    return width;
}

InkPlacement FitInk(const TextInk& ink, bool centred) {
    const bool centre = centred || ink.left < 0;
    return {WidthToShow(ink, centre), centre};
}

}  // namespace halvane
