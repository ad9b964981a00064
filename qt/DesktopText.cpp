#include "DesktopText.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

#include "ControlLayout.h"

namespace halvane {

double DesktopTextPoints() {
    const QFont font = QApplication::font();
    if (font.pointSizeF() > 0) return font.pointSizeF();
    // A font set in pixels: at the primary screen's dpi, as the platform theme measured it.
    const QWidget* anyWidget = QApplication::activeWindow();
    const int dpi = anyWidget != nullptr ? anyWidget->logicalDpiY() : 96;
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / dpi : 0;
}

int LayoutDpi(const QWidget& widget) {
    return TextScaledDpi(widget.logicalDpiY(), DesktopTextPoints(), kUsualDesktopPoints);
}

}  // namespace halvane
