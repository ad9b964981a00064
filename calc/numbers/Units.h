#pragma once

// Conversion factors between the two unit systems. Each is used as a product, exactly as written:
// dividing by an inverse would change the last digit of some results.
namespace halvane {

inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kPoundsPerKilogram = 2.2046226218487757;
inline constexpr double kCentimetresPerFoot = 30.48;
inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kMetresPerCentimetre = 0.01;
inline constexpr double kSquareMetresPerSquareCentimetre = 0.0001;
inline constexpr double kFeetPerCentimetre = 0.03280839895013123;
inline constexpr double kInchesPerCentimetre = 0.39370078740157477;
inline constexpr double kInchesPerFoot = 12;

}  // namespace halvane
