#pragma once

#include <string_view>

#include <windows.h>

namespace halvane {

// Where a line of text puts ink, in pixels from the pen's start, with the font selected in `dc`.
struct TextInk {
    int extent = 0;  // GetTextExtentPoint32: the sum of the advance widths
    int left = 0;    // first column with ink; negative when a glyph hangs left of the pen
    int right = 0;   // one past the last column with ink
};

// GetTextExtentPoint32 adds up advance widths, but the glyphs may reach past that sum: italic and
// 'f'-like overhangs on Windows, and under Wine with an antialiased outline font glyph positions
// that run ahead of the rounded advances. A label only as wide as the extent then loses its last
// glyph. Found by drawing the text once into a scratch bitmap. The text is UTF-8, measured and
// drawn as UTF-16.
// Under Wine, in the window's 11 px font as DejaVu Sans stands in for it:
//   "Your weight:" -> {extent 71, left 0, right 70}
//   "J"            -> {extent 3, left -1, right 3}: the hook hangs one column left of the pen
//   ""             -> {0, 0, 0}
[[nodiscard]] TextInk MeasureTextInk(HDC dc, std::string_view utf8);

// The width a control needs so that `ink` shows whole: left-aligned from x = 0, or centred as
// DrawText centres (by the extent).
//   left-aligned {60, 0, 62} -> 62
//   centred {92, 0, 95}      -> 97: DrawText starts at (97 - 92) / 2 = 2, and 2 + 95 = 97
[[nodiscard]] int WidthToShow(const TextInk& ink, bool centred);

// How a static control as wide as its caption shows the caption's ink whole. A static starts
// left-aligned text at its left edge and clips there, so ink left of the pen (the hook of a "J" in
// many fonts) would be lost: such a caption is centred instead, which puts the pen inside by the
// overhang and the ink's first column on the control's edge. Any other caption keeps its alignment.
//   left-aligned {60, 0, 62}  -> {62, left-aligned}
//   left-aligned {50, -1, 50} -> {52, centred}: the pen at (52 - 50) / 2 = 1, the ink from 0 to 51
//   centred {92, 0, 95}       -> {97, centred}
struct InkPlacement {
    int width = 0;
    bool centred = false;
};
[[nodiscard]] InkPlacement FitInk(const TextInk& ink, bool centred);

}  // namespace halvane
