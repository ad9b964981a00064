/*
 * Encodes bitmaps with ChartBitmapPng and checks what shows without decoding: signature,
 * dimensions, file size, and the empty string for a header or buffer that makes no picture. Pixels
 * are left to a reader outside this process, for which the files go to ReadBackFolder, the painted
 * chart together with its raw colours. BitmapOf and RgbOf convert between top-down RGB and the
 * bottom-up, padded BGR of a bitmap, and both rely on RowBytes for the layout. The last test
 * watches when GDI+ enters the process, so no PNG may have been made there before it.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "ChartBitmap.h"
#include "ChartPainter.h"
#include "PersonChartScene.h"
#include "PngCases.h"
#include "THalvaneForm.h"
#include "WindowDriver.h"

namespace halvane {
namespace {

using testing::PngCase;

// Rows are padded to a multiple of 4 bytes: width 3 needs 9, and 9 + 3 = 12 with the low two bits
// cleared stays 12. The width must not be negative, as the cast would make it huge.
std::size_t RowBytes(int width) {
    return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
}

// The picture as PaintChartBitmap leaves one: bottom row first, blue first, rows padded.
ChartBitmap BitmapOf(int width, int height, const std::vector<std::uint8_t>& rgb) {
    ChartBitmap bitmap;
    bitmap.header.biSize = sizeof bitmap.header;
    bitmap.header.biWidth = width;
    bitmap.header.biHeight = height;
    bitmap.header.biPlanes = 1;
    bitmap.header.biBitCount = 24;
    bitmap.header.biCompression = BI_RGB;
    // The padding keeps this value, so an encoder that took padding for pixels would put a stray
    // grey into the picture.
    bitmap.bits.assign(RowBytes(width) * static_cast<std::size_t>(height), 0xEE);
    for (int y = 0; y < height; ++y) {
        // With height 2, picture row 0 goes to offset RowBytes(width) and row 1 to offset 0.
        std::uint8_t* row =
            bitmap.bits.data() + static_cast<std::size_t>(height - 1 - y) * RowBytes(width);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
            row[x * 3] = pixel[2];
            row[x * 3 + 1] = pixel[1];
            row[x * 3 + 2] = pixel[0];
        }
    }
    return bitmap;
}

// Undoes BitmapOf: starting at the last row in memory puts the picture's top first, and the
// padding is left out. It expects 24 bits a pixel and a positive height.
std::vector<std::uint8_t> RgbOf(const ChartBitmap& bitmap) {
    const int width = bitmap.header.biWidth;
    const int height = bitmap.header.biHeight;
    std::vector<std::uint8_t> rgb;
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* row =
            bitmap.bits.data() + static_cast<std::size_t>(y) * RowBytes(width);
        for (int x = 0; x < width; ++x)
            rgb.insert(rgb.end(), {row[x * 3 + 2], row[x * 3 + 1], row[x * 3]});
    }
    return rgb;
}

// Where the Linux test reads the files from (scripts/test-windows.sh runs it).
std::filesystem::path ReadBackFolder() {
    const std::filesystem::path folder(HALVANE_PNG_READBACK_FOLDER);
    std::filesystem::create_directories(folder);
    return folder;
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    // Text mode on Windows would turn each \n byte into \r\n and spoil both PNG and raw pixels. A
    // file of the same name is replaced.
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A PNG opens with 8 bytes of signature, a 4-byte chunk length and IHDR, then the width at 16 and
// the height at 20, hence the minimum of 24. A failed ASSERT leaves this function but not the test
// that called it.
void ExpectPngOfSize(const std::string& png, int width, int height) {
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // Numbers in a PNG are big-endian: 00 00 01 86 is 390. The cast to unsigned char matters for
    // bytes above 127, such as 0xE9 in the height 233, which a signed char would make negative.
    const auto at = [&png](std::size_t offset) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png[offset + i]);
        return value;
    };
    EXPECT_EQ(at(16), static_cast<std::uint32_t>(width));
    EXPECT_EQ(at(20), static_cast<std::uint32_t>(height));
}

TEST(ChartPngTest, EveryPictureBecomesAPngForTheReaderOnLinux) {
    const std::filesystem::path folder = ReadBackFolder();
    for (const PngCase& c : testing::PngCases()) {
        SCOPED_TRACE(c.name);
        const std::string png = ChartBitmapPng(BitmapOf(c.width, c.height, c.rgb));
        ExpectPngOfSize(png, c.width, c.height);
        Write(folder / (std::string(c.name) + ".png"), png);
    }
}

TEST(ChartPngTest, TheChartAsPaintedBecomesAPngForTheReaderOnLinux) {
    const ChartFontHandles fonts(96, nullptr);
    const std::optional<ChartBitmap> bitmap =
        PaintChartBitmap(testing::PersonChartScene(70.0f, 175.0f), fonts);
    ASSERT_TRUE(bitmap.has_value());
    const std::string png = ChartBitmapPng(*bitmap);
    ExpectPngOfSize(png, 390, 233);
    const std::filesystem::path folder = ReadBackFolder();
    Write(folder / (std::string(testing::kChartPngName) + ".png"), png);
    const std::vector<std::uint8_t> rgb = RgbOf(*bitmap);
    // The header line gives the size as text, and 390 * 233 * 3 = 272610 bytes follow. The numbers
    // must match those checked above.
    Write(folder / (std::string(testing::kChartPngName) + ".rgb"),
          "390 233\n" + std::string(rgb.begin(), rgb.end()));
}

TEST(ChartPngTest, FlatAreasShrink) {
    // 480 000 bytes of pixels each.
    EXPECT_LT(ChartBitmapPng(BitmapOf(400, 400, testing::Flat(400, 400))).size(), 6000u);
    EXPECT_LT(ChartBitmapPng(BitmapOf(400, 400, testing::RowsOfOneColour(400, 400))).size(),
              12000u);
}

TEST(ChartPngTest, NoPictureIsNoFile) {
    struct Row {
        const char* name;
        int width;
        int height;
        WORD bitsPerPixel;
        std::size_t bytes;
    };
    // Two negative sides have a positive product, so a test of the area alone would accept them.
    // The 32-bit row has all 8 bytes its pixels need, which leaves the depth as the reason to
    // refuse it.
    const Row rows[] = {
        {"no width", 0, 2, 24, 8},
        {"no height", 2, 0, 24, 8},
        {"a negative width", -2, -1, 24, 8},
        {"fewer bytes than the rows", 3, 2, 24, 23},  // two rows of 9 bytes padded to 12
        {"not 24 bits a pixel", 2, 1, 32, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starting from a good bitmap keeps the other header fields valid, so a refusal comes from
        // the values set below.
        ChartBitmap bitmap = BitmapOf(1, 1, {1, 2, 3});
        bitmap.header.biWidth = row.width;
        bitmap.header.biHeight = row.height;
        bitmap.header.biBitCount = row.bitsPerPixel;
        bitmap.bits.assign(row.bytes, 0);
        EXPECT_EQ(ChartBitmapPng(bitmap), "");
    }
    // The same 3 by 2 size with all 24 bytes does give a file, so the refusal above hangs on the
    // one missing byte.
    EXPECT_NE(ChartBitmapPng(BitmapOf(3, 2, std::vector<std::uint8_t>(18, 7))), "");
}

// Run alone in a process of its own (ctest's win32_png_loaded_late): GDI+ is no part of the
// window's start-up, only of its first PNG.
TEST(ChartPngLoadingTest, GdiPlusComesWithTheFirstPng) {
    auto form = testing::OpenRanBeforeWindow();
    // GetModuleHandle looks a module up without loading it, so asking does not change the answer.
    // The window is already open here, which puts its start-up before this check.
    EXPECT_EQ(GetModuleHandleW(L"gdiplus.dll"), nullptr);
    EXPECT_NE(form->ChartPng(), "");
    EXPECT_NE(GetModuleHandleW(L"gdiplus.dll"), nullptr);
    testing::CloseWindow(form);
}

}  // namespace
}  // namespace halvane
