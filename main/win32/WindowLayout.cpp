#include "WindowLayout.h"

namespace halvane {

int Scaled(int designPixels, int dpi) {
    // Rounds half away from zero, as MulDiv does, without needing windows.h here.
    const long long product = static_cast<long long>(designPixels) * dpi;
    return static_cast<int>(product >= 0 ? (product + 48) / 96 : -((-product + 48) / 96));
}

namespace {

struct Placed {
    PixelRect inClient;  // in the window's client area
    int designWidth;     // at dpi, before any anchor moved it
    int designHeight;
};

Placed Place(const ControlDesign& control, int clientWidth, int clientHeight, int dpi) {
    Placed parent;
    if (control.parent == ControlId::None) {
        const WindowDesign& window = HalvaneWindowDesign();
        parent = {{0, 0, clientWidth, clientHeight},
                  Scaled(window.clientWidth, dpi),
                  Scaled(window.clientHeight, dpi)};
    } else {
        parent = Place(DesignOf(control.parent), clientWidth, clientHeight, dpi);
    }
    const int grownX = parent.inClient.width - parent.designWidth;
    const int grownY = parent.inClient.height - parent.designHeight;

    const PixelRect design{Scaled(control.left, dpi), Scaled(control.top, dpi),
                           Scaled(control.width, dpi), Scaled(control.height, dpi)};
    PixelRect rect = Anchored(design, control.anchors, grownX, grownY);
    const int designWidth = design.width;
    const int designHeight = design.height;
    // A window smaller than the design must not turn sizes negative.
    if (rect.width < 0) rect.width = 0;
    if (rect.height < 0) rect.height = 0;
    rect.left += parent.inClient.left;
    rect.top += parent.inClient.top;
    return {rect, designWidth, designHeight};
}

}  // namespace

PixelRect PlaceControl(const ControlDesign& control, int clientWidth, int clientHeight, int dpi) {
    return Place(control, clientWidth, clientHeight, dpi).inClient;
}

}  // namespace halvane
