#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace halvane {

// How a pixel is laid out in the rows given to EncodePng: three bytes red, green, blue, or four
// with alpha last (not premultiplied).
enum class PngPixels { Rgb = 3, Rgba = 4 };

// A picture as a PNG file's bytes: 8 bits a channel, no interlace, the rows (top first, each
// `width` pixels without padding) deflated with the fixed Huffman codes, repeats of the previous
// pixel and of the row above found as matches, so a chart's flat areas shrink to a few bits a row.
// "" where the picture cannot be one: a size of 0 or beyond PNG's 2^31 - 1, or `pixels` not
// exactly width x height pixels.
//   (1, 1, Rgb, {255, 0, 0})        -> a one-pixel red PNG of 69 bytes
//   (2, 1, Rgba, {0, 0, 0, 0} x 2)  -> a transparent 2x1 PNG
//   (0, 5, Rgb, {})                 -> ""
[[nodiscard]] std::string EncodePng(int width, int height, PngPixels layout,
                                    std::span<const std::uint8_t> pixels);

}  // namespace halvane
