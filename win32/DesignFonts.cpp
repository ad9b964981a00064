/*
 * Works out how large the design and its fonts are to be from the dpi and the user's text size.
 * DesignDpi scales a monitor's dpi by the message font's size, which MessageFontPoints converts
 * from pixels with ScreenDpi. CreateDesignFont then makes a font for whatever dpi it is given.
 */
#include "DesignFonts.h"

#include <cstddef>
#include <cstdlib>
#include <string>

#include "ControlLayout.h"
#include "Utf16.h"

namespace halvane {

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

double MessageFontPoints() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    BOOL known = SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
#if WINVER >= 0x0600
    // Windows before Vista knows the structure without its last member.
    if (!known) {
        // The last member's offset is the structure's size without it; the call fails on a size
        // the system does not know.
        metrics.cbSize = offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth);
        known = SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    }
#endif
    // The height may be negative, hence the abs below: -12 at 96 dpi gives 12 * 72 / 96 = 9
    // points.
    if (!known || metrics.lfMessageFont.lfHeight == 0) return 0;
    // In pixels at the system's dpi, as every metric it gives.
    return std::abs(metrics.lfMessageFont.lfHeight) * 72.0 / ScreenDpi();
}

int DesignDpi(int monitorDpi) {
    constexpr double kUsualMessagePoints = 9;
    return TextScaledDpi(monitorDpi, MessageFontPoints(), kUsualMessagePoints);
}

HFONT CreateDesignFont(const FontDesign& font, int dpi, bool underline) {
    const std::wstring face = Utf16(font.face);
    return CreateFontW(-FontPixelSize(font, dpi), 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

}  // namespace halvane
