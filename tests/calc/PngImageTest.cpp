/*
 * Feeds generated pixels to EncodePng and reads the result back through libpng, so a mistake in
 * the encoding shows as an unreadable file or as different pixels. The generators supply data that
 * compresses badly, data that repeats from pixel to pixel, and data that repeats only within a
 * row. Besides the round trip, the tests pin file sizes and the empty string returned when the
 * size and the pixel bytes don't agree.
 */
#include "PngImage.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

namespace halvane {
namespace {

// Check `ok` before the rest: an unreadable header leaves the sizes zero, but a failure in the
// later pixel data leaves them filled in beside unusable pixels.
struct Decoded {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// libpng as the independent reader, in the layout the pixels were given in.
Decoded Decode(const std::string& png, PngPixels layout) {
    // libpng needs the struct zeroed and its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    // Must come between the two reads: the first stores the file's own format here, and
    // PNG_IMAGE_SIZE takes its channel count from this field. A 3x2 image gives 18 bytes as RGB
    // and 24 as RGBA.
    image.format = layout == PngPixels::Rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    Decoded decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.pixels.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, the same layout as the test's pixels, so the
    // two vectors can be compared directly.
    decoded.ok = png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return decoded;
}

// Noise no match can shorten much, the same on every run.
std::vector<std::uint8_t> Noise(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    // The xorshift steps below turn a zero state into zero again, so the seed must not be zero.
    std::uint32_t state = 2463534242u;
    for (auto& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<std::uint8_t>(state);
    }
    return bytes;
}

// The bytes repeat every 3 for RGB and every 4 for RGBA, whose alpha is opaque.
std::vector<std::uint8_t> Flat(int width, int height, PngPixels layout) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < width * height; ++i) {
        bytes.insert(bytes.end(), {0x2A, 0x5B, 0xC8});
        if (layout == PngPixels::Rgba) bytes.push_back(0xFF);
    }
    return bytes;
}

// A vertical gradient, each row one colour, as the chart's backdrop is.
std::vector<std::uint8_t> RowsOfOneColour(int width, int height) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts wrap: green starts again at row 128, and row 256 has the colour of row 0,
            // (0, 0, 255).
            bytes.insert(bytes.end(), {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(2 * y),
                                       static_cast<std::uint8_t>(255 - y)});
        }
    }
    return bytes;
}

// `pixels` must hold exactly width * height * 3 bytes, or * 4 for RGBA; otherwise EncodePng
// returns an empty string and the case fails at decoding.
struct PngCase {
    const char* name;
    int width;
    int height;
    PngPixels layout;
    std::vector<std::uint8_t> pixels;
};

// The 11000-pixel rows take 33 000 bytes each, just over the window's 32 768.
TEST(PngImage, DecodesToTheSamePixels) {
    const std::vector<PngCase> cases{
        {"1x1 RGB", 1, 1, PngPixels::Rgb, {255, 0, 0}},
        {"1x1 RGBA, transparent", 1, 1, PngPixels::Rgba, {1, 2, 3, 0}},
        // Shorter than the least match: literals only.
        {"2x1 RGB", 2, 1, PngPixels::Rgb, {9, 9, 9, 9, 9, 9}},
        {"odd width 3x2, noise", 3, 2, PngPixels::Rgb, Noise(3 * 2 * 3)},
        {"odd width 7x5 RGBA, noise", 7, 5, PngPixels::Rgba, Noise(7 * 5 * 4)},
        {"noise 33x17", 33, 17, PngPixels::Rgb, Noise(33 * 17 * 3)},
        {"flat 64x64", 64, 64, PngPixels::Rgb, Flat(64, 64, PngPixels::Rgb)},
        {"flat 31x9 RGBA", 31, 9, PngPixels::Rgba, Flat(31, 9, PngPixels::Rgba)},
        // Runs far longer than a match's 258 bytes.
        {"a wide flat row", 5000, 1, PngPixels::Rgb, Flat(5000, 1, PngPixels::Rgb)},
        {"a tall column", 1, 300, PngPixels::Rgb, RowsOfOneColour(1, 300)},
        {"rows of one colour", 257, 100, PngPixels::Rgb, RowsOfOneColour(257, 100)},
        // The row above lies beyond deflate's 32 KiB window: it must not be used.
        {"rows wider than the window", 11000, 3, PngPixels::Rgb, RowsOfOneColour(11000, 3)},
        {"noise rows wider than the window", 11000, 2, PngPixels::Rgb, Noise(11000 * 2 * 3)},
    };
    for (const PngCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string png = EncodePng(c.width, c.height, c.layout, c.pixels);
        const Decoded decoded = Decode(png, c.layout);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.width, c.width);
        EXPECT_EQ(decoded.height, c.height);
        EXPECT_TRUE(decoded.pixels == c.pixels);
    }
}

TEST(PngImage, OneRedPixelIsTheSmallestFile) {
    // Signature 8, IHDR 25, IDAT 12 + 12 (zlib's 2 + 6 bytes of codes + Adler-32), IEND 12.
    const std::uint8_t red[] = {255, 0, 0};
    // The 6 bytes of codes are 43 bits rounded up: 3 for the block header, 8 for the filter byte,
    // 9 for 255, 8 for each 0 and 7 for the end code.
    EXPECT_EQ(EncodePng(1, 1, PngPixels::Rgb, red).size(), 69u);
}

TEST(PngImage, FlatAreasShrink) {
    // 480 000 bytes of pixels; the fixed codes spend a few bits on each 258-byte match.
    const std::string png = EncodePng(400, 400, PngPixels::Rgb, Flat(400, 400, PngPixels::Rgb));
    // About 1860 matches cover the pixels, so the limit leaves roughly 25 bits for each.
    EXPECT_LT(png.size(), 6000u);
    const std::string rows = EncodePng(400, 400, PngPixels::Rgb, RowsOfOneColour(400, 400));
    // The limit is doubled because every row brings a new colour, which must be written out before
    // it can repeat.
    EXPECT_LT(rows.size(), 12000u);
}

TEST(PngImage, NoPictureIsNoFile) {
    const std::vector<std::uint8_t> sixBytes(6, 0);
    struct Row {
        const char* name;
        int width;
        int height;
        PngPixels layout;
    };
    // The negative row matters because -2 * -1 * 3 is 6, exactly the bytes given: a check of the
    // product alone would accept it.
    const Row rows[] = {
        {"no width", 0, 2, PngPixels::Rgb},
        {"no height", 2, 0, PngPixels::Rgb},
        {"a negative width", -2, -1, PngPixels::Rgb},
        {"one byte short", 1, 1, PngPixels::Rgba},  // 6 bytes are not 4
        {"bytes left over", 1, 1, PngPixels::Rgb},
        {"fewer pixels than the size", 3, 1, PngPixels::Rgb},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EncodePng(row.width, row.height, row.layout, sixBytes), "");
    }
    // The same six bytes with a size that fits them do encode, so the refusals above come from the
    // sizes.
    EXPECT_NE(EncodePng(2, 1, PngPixels::Rgb, sixBytes), "");
}

}  // namespace
}  // namespace halvane
