#pragma once

#include <string>
#include <string_view>

#include "ChartScene.h"

namespace halvane {

// The chart's font as the SVG names it. The scene has placed every text with the window's metrics,
// so the picture uses the window's face and size; `ascent` is how far below a text's top its
// baseline lies, since SVG places text by its baseline and the scene by its top.
struct SvgFont {
    std::string_view family = "Arial";  // followed by sans-serif, the face a window falls back to
    double pixelSize = 11;
    double ascent = 10;
};

// The scene as a standalone SVG 1.1 document, UTF-8: its size in pixels and a viewBox of the same
// size, every item in the scene's order, vertical gradients as linearGradient definitions, colours
// as #rrggbb. No script, no link, nothing that loads anything.
//
// Lines drawn one pixel wide without smoothing (the frames, the ticks) sit on the middle of their
// pixels, half a pixel in, so the SVG covers the same pixels as the window's painter; the rest is
// placed as the scene says. Numbers are fixed-point with at most three decimals and no trailing
// zeros, always with '.', whatever the process's locale: a thousandth of a pixel is below anything
// a screen or a printer shows, and the output is the same on every machine.
//   44.45 -> "44.45";   114.07500000000001 -> "114.075";   10 -> "10";   -0.0001 -> "0"
// Text is escaped for XML: & < > " ' as entities, control characters dropped, bytes that are not
// UTF-8 replaced with U+FFFD, everything else kept as it is.
//   "<&>\"'" -> "&lt;&amp;&gt;&quot;&apos;"
[[nodiscard]] std::string ChartSvg(const ChartScene& scene, const SvgFont& font);

// `text` escaped for XML as ChartSvg escapes the chart's texts.
[[nodiscard]] std::string EscapeXml(std::string_view text);

// A coordinate as ChartSvg writes it; a value that is not finite is written as 0.
[[nodiscard]] std::string SvgNumber(double value);

}  // namespace halvane
