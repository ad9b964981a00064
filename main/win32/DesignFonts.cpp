/*
 * Turns the design's fonts into GDI fonts for a given dpi, and reads that dpi from the screen's
 * device context.
 */
#include "DesignFonts.h"

#include <string>

#include "Utf16.h"

namespace halvane {

int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

HFONT CreateDesignFont(const FontDesign& font, int dpi, bool underline) {
    const std::wstring face = Utf16(font.face);
    // A negative height asks for the characters' own height, without the internal leading.
    return CreateFontW(-FontPixelSize(font, dpi), 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

}  // namespace halvane
