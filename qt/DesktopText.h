#pragma once

class QWidget;

namespace halvane {

// Qt's own default application font, the size a desktop shows at its usual setting.
inline constexpr double kUsualDesktopPoints = 9;

// The desktop's text size in points: the application font the platform theme gives (a desktop's
// font setting, qt6ct's included); 0 where Qt cannot tell.
[[nodiscard]] double DesktopTextPoints();

// The dpi the window's design is laid out at on `widget`'s screen: its logical dpi, made larger
// by the desktop's text size against the usual 9 points (TextScaledDpi), so that a user who set
// a larger font gets the whole window larger, as with a larger dpi.
//   96 dpi, 9 pt -> 96;   96 dpi, 16 pt -> 171;   144 dpi, 9 pt -> 144
[[nodiscard]] int LayoutDpi(const QWidget& widget);

}  // namespace halvane
