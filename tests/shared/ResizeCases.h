#pragma once

#include <array>

// The window resized by the user, in design pixels at 96 dpi (a window scales them), from the
// opening client size, 620 x 495, within the tests' screen. The window takes the size asked for,
// but never less than the least it can be made: 483 high in both windows, whatever frame the
// system draws around the client area, and 607 wide or as much wider as the toolkit's captions
// need. The information box then stretches
// sideways by as much as the client grew, the chart both ways, the column moves with the right
// edge and stretches down, and the entries stay where they are. The layout's own test
// (tests/main), the Qt window and the Win32 window walk this table.
namespace halvane::testing {

struct ResizeCase {
    const char* name;
    int askedWidth, askedHeight;  // the client size asked for
    int width, height;            // the client size taken; width 0: the least the window can be
};

// clang-format off
inline constexpr std::array kResizeCases{
    //         name                                  asked      takes
    ResizeCase{"200 x 40 larger",                    820, 535,  820, 535},
    ResizeCase{"100 x 20 larger",                    720, 515,  720, 515},
    ResizeCase{"smaller than the least both ways",   100, 100,  0,   483},
    ResizeCase{"narrower than the least, taller",    100, 515,  0,   515},
};
// clang-format on

}  // namespace halvane::testing
