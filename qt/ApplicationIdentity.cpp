#include "ApplicationIdentity.h"

#include <utility>

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "FormDesign.h"
#include "QtText.h"

// Resources of a static library are registered by hand; Q_INIT_RESOURCE must be called outside
// any namespace.
static void InitHalvaneResources() { Q_INIT_RESOURCE(halvane); }

namespace halvane {

void SetApplicationNames() {
    InitHalvaneResources();
    // The name only, not a display name: Qt would append that to the window's caption.
    QApplication::setApplicationName(ToQString(kApplicationTitle));
    QApplication::setOrganizationName(QString::fromUtf8(kOrganisation));
    QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
    QApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
}

std::vector<QImage> DecodeApplicationIcon() {
    std::vector<QImage> sizes;
    // The sizes a title bar, a taskbar and a window switcher show. Qt hands every size to X11 as
    // pixels at start-up, and the large sizes hold most of those pixels: a desktop that wants a
    // large icon takes it from the theme the package installs, found by the desktop file's name.
    for (const int size : kWindowIconSizes) {
        QImage image(QStringLiteral(":/icons/%1.png").arg(size));
        if (!image.isNull()) sizes.push_back(std::move(image));
    }
    return sizes;
}

void SetApplicationIcon(const std::vector<QImage>& sizes) {
    QIcon icon;
    for (const QImage& image : sizes) icon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(icon);
}

void SetApplicationIdentity() {
    SetApplicationNames();
    SetApplicationIcon(DecodeApplicationIcon());
}

}  // namespace halvane
