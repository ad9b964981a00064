/*
 * Turns each colour into a relative luminance, compares two luminances as a ratio, and lets that
 * ratio decide between the design's link colour and the theme's.
 */
#include "LinkColour.h"

#include <cmath>

namespace halvane {
namespace {

// A channel of sRGB as linear light.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Rgb colour) {
    return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The larger luminance goes on top, so the order of the arguments does not matter.
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Rgb LinkColourOn(Rgb background, Rgb designColour, Rgb themeLink) {
    const double design = ContrastRatio(designColour, background);
    if (design >= kReadableContrast) return designColour;
    return ContrastRatio(themeLink, background) > design ? themeLink : designColour;
}

}  // namespace halvane
