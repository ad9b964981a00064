#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace halvane::testing {

// Pictures whose PNG files the Win32 test writes with the window's encoder and the Linux test reads
// back with libpng: the encoder has no reader on Windows that is not the same library.
struct PngCase {
    const char* name;  // also the files' name
    int width;
    int height;
    std::vector<std::uint8_t> rgb;  // top row first, red first
};

// Noise no match can shorten much, the same on every run.
inline std::vector<std::uint8_t> Noise(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    std::uint32_t state = 2463534242u;
    for (auto& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<std::uint8_t>(state);
    }
    return bytes;
}

inline std::vector<std::uint8_t> Flat(int width, int height) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < width * height; ++i) bytes.insert(bytes.end(), {0x2A, 0x5B, 0xC8});
    return bytes;
}

// A vertical gradient, each row one colour, as the chart's backdrop is.
inline std::vector<std::uint8_t> RowsOfOneColour(int width, int height) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bytes.insert(bytes.end(),
                         {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(2 * y),
                          static_cast<std::uint8_t>(255 - y)});
        }
    }
    return bytes;
}

// Sizes a bitmap's four-byte row padding and a stream's buffers meet differently.
inline std::vector<PngCase> PngCases() {
    return {
        {"one-red-pixel", 1, 1, {255, 0, 0}},
        {"two-grey-pixels", 2, 1, {9, 9, 9, 9, 9, 9}},
        {"odd-width-noise", 3, 2, Noise(3 * 2 * 3)},
        {"noise-33x17", 33, 17, Noise(33 * 17 * 3)},
        {"flat-64x64", 64, 64, Flat(64, 64)},
        {"wide-flat-row", 5000, 1, Flat(5000, 1)},
        {"tall-column", 1, 300, RowsOfOneColour(1, 300)},
        {"rows-of-one-colour", 257, 100, RowsOfOneColour(257, 100)},
        {"rows-wider-than-32-KiB", 11000, 3, RowsOfOneColour(11000, 3)},
        {"noise-rows-wider-than-32-KiB", 11000, 2, Noise(11000 * 2 * 3)},
    };
}

// The chart as the Win32 window paints it is one more picture, whose pixels only that test knows:
// it writes them beside the PNG, as `chart.rgb`, with the width and height on a first line.
inline constexpr const char* kChartPngName = "chart";

}  // namespace halvane::testing
