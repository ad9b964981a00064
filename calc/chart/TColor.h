#pragma once

#include <cstdint>

namespace halvane {

// A colour as the design gives it: 0x00BBGGRR, blue in the high byte. Painters convert it with
// ToRgb, the one place the byte order is undone.
using TColor = std::uint32_t;

inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clSkyBlue = 0xF0CAA6;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

//   ToRgb(clRed) -> {255, 0, 0}     ToRgb(0xFF4646) -> {70, 70, 255}
[[nodiscard]] constexpr Rgb ToRgb(TColor colour) {
    return {static_cast<std::uint8_t>(colour & 0xFF),
            static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

}  // namespace halvane
