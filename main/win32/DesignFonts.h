#pragma once

#include <windows.h>

#include "FormDesign.h"

namespace halvane {

// The screen's dots per inch, 96 where the system does not say.
[[nodiscard]] int ScreenDpi();

// A font the design names, at the screen's dpi, FontPixelSize high; the caller owns it. A face the
// system lacks is replaced by its own choice of a font of the same height.
//   {"MS Sans Serif", -11} at 144 dpi -> MS Sans Serif, 17 pixels high
[[nodiscard]] HFONT CreateDesignFont(const FontDesign& font, int dpi, bool underline);

}  // namespace halvane
