#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "ChartPainter.h"
#include "ChartScene.h"

namespace halvane {

// The chart painted afresh at the scene's size, as the clipboard's CF_DIB holds a picture: 24 bits
// a pixel (blue, green, red), the bottom row first, each row padded to four bytes.
struct ChartBitmap {
    BITMAPINFOHEADER header{};
    std::vector<std::uint8_t> bits;
};

// Paints every item of `scene` with the window's painter into a DIB section of its size. Nothing
// for an empty scene or when the system has no memory for the bitmap.
[[nodiscard]] std::optional<ChartBitmap> PaintChartBitmap(const ChartScene& scene,
                                                          const ChartFontHandles& fonts);

// The bitmap as a PNG file's bytes, from the PNG encoder of GDI+, which every Windows since XP has.
// GDI+ is loaded on the first call, never at start-up, and stays loaded. "" when the bitmap cannot
// be a PNG or the system has no encoder.
[[nodiscard]] std::string ChartBitmapPng(const ChartBitmap& bitmap);

}  // namespace halvane
