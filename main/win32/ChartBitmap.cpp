/*
 * Paints a chart scene into memory as a 24-bit device-independent bitmap and turns such a bitmap
 * into PNG bytes. PaintChartBitmap draws through GDI and copies header and pixels into a
 * ChartBitmap that no longer depends on any GDI object; ChartBitmapPng needs only that copy. Both
 * rely on the same padded row length.
 */
#include "ChartBitmap.h"

#include <cstring>

#include "GdiObjects.h"
#include "PngImage.h"

namespace halvane {
namespace {

// Rows of a DIB are padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16, width
// 4 takes exactly 12.
std::size_t RowBytes(int width) { return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3}; }

}  // namespace

std::optional<ChartBitmap> PaintChartBitmap(const ChartScene& scene, const ChartFonts& fonts) {
    const int width = static_cast<int>(scene.width);
    const int height = static_cast<int>(scene.height);
    if (width <= 0 || height <= 0) return std::nullopt;
    ChartBitmap bitmap;
    BITMAPINFOHEADER& header = bitmap.header;
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;  // positive: bottom-up, the layout every reader of CF_DIB takes
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(RowBytes(width) * static_cast<std::size_t>(height));

    void* pixels = nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return std::nullopt;
    const UniqueGdiObject section(CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&header),
                                                   DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (section.Get() == nullptr || pixels == nullptr) {
        DeleteDC(dc);
        return std::nullopt;
    }
    {
        const SelectedObject useBitmap(dc, section.Get());
        PaintChartScene(dc, scene, fonts);
        // GDI may still hold drawing back; the bits are read below.
        GdiFlush();
    }
    DeleteDC(dc);
    // The pixel memory belongs to the section, not to the DC, so it is still readable here but
    // must be copied before the section goes at return.
    bitmap.bits.resize(header.biSizeImage);
    std::memcpy(bitmap.bits.data(), pixels, bitmap.bits.size());
    return bitmap;
}

std::string ChartBitmapPng(const ChartBitmap& bitmap) {
    const int width = bitmap.header.biWidth;
    const int height = bitmap.header.biHeight;
    if (width <= 0 || height <= 0) return {};
    const std::size_t rowBytes = RowBytes(width);
    if (bitmap.bits.size() < rowBytes * static_cast<std::size_t>(height)) return {};
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * 3 * static_cast<std::size_t>(height));
    // PNG's rows go from the top, with red first.
    for (int row = height - 1; row >= 0; --row) {
        // Starting each row at a multiple of rowBytes skips the padding, which the packed rgb rows
        // must not contain.
        const std::uint8_t* pixel = bitmap.bits.data() + static_cast<std::size_t>(row) * rowBytes;
        for (int x = 0; x < width; ++x, pixel += 3) {
            rgb.insert(rgb.end(), {pixel[2], pixel[1], pixel[0]});
        }
    }
    return EncodePng(width, height, PngPixels::Rgb, rgb);
}

}  // namespace halvane
