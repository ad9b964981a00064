#pragma once

#include <windows.h>

#include "FormDesign.h"

namespace halvane {

// The screen's dots per inch, 96 where the system does not say.
[[nodiscard]] int ScreenDpi();

// The system's message font in points, as the user's text size makes it (9 at 100%, 13.5 at
// Windows' "Make text bigger" 150%); 0 where the system does not say.
[[nodiscard]] double MessageFontPoints();

// The dpi the design is laid out at on a monitor of `monitorDpi`: larger by the message font's
// ratio to its 9 points at 100% text size (TextScaledDpi), so that a user who made the system's
// text larger gets the whole window larger, as with a larger dpi; at 100% nothing moves.
//   96 dpi, a 9-point message font -> 96;   96 dpi, 13.5 points -> 144
[[nodiscard]] int DesignDpi(int monitorDpi);

// A font the design names, at the screen's dpi, FontPixelSize high; the caller owns it. A face the
// system lacks is replaced by its own choice of a font of the same height.
//   {"MS Sans Serif", -11} at 144 dpi -> MS Sans Serif, 17 pixels high
[[nodiscard]] HFONT CreateDesignFont(const FontDesign& font, int dpi, bool underline);

}  // namespace halvane
