#pragma once

#include <array>

// The window resized by the user, in design pixels at 96 dpi (a window scales them), from the
// opening client size, 405 x 725, within the tests' 1024 x 768 screen. The window takes the size
// asked for, but never less than the least it can be made; the information box then stretches
// sideways by as much as the client grew, the chart both ways, and the entries stay where they
// are. The layout's own test (tests/main), the Qt window and the Win32 window walk this table.
namespace halvane::testing {

struct ResizeCase {
    const char* name;
    int askedWidth, askedHeight;  // the client size asked for
    int width, height;            // the client size taken; 0: the least the window can be made
};

// clang-format off
inline constexpr std::array kResizeCases{
    //         name                                  asked      takes
    ResizeCase{"200 x 40 larger",                    605, 765,  605, 765},
    ResizeCase{"100 x 20 larger",                    505, 745,  505, 745},
    ResizeCase{"smaller than the least both ways",   100, 100,  0,   0},
    ResizeCase{"narrower than the least, taller",    100, 745,  0,   745},
};
// clang-format on

}  // namespace halvane::testing
