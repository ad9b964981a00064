#include "HalvaneApplication.h"

#include <QIcon>
#include <QMessageBox>
#include <QScreen>

#include "QSettingsStore.h"
#include "QtText.h"
#include "THalvaneForm.h"

// Resources of a static library are registered by hand; Q_INIT_RESOURCE must be called outside
// any namespace.
static void InitHalvaneResources() { Q_INIT_RESOURCE(halvane); }

namespace halvane {

HalvaneApplication::HalvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HalvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("");
    }
    return false;
}

void ShowException(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle), ToQString(message),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void SetApplicationIdentity() {
    InitHalvaneResources();
    // The name only, not a display name: Qt would append that to the window's caption.
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QApplication::setOrganizationName(QString::fromUtf8(kOrganisation));
    QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
    QApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

RegistryStoreFactory QSettingsStoreFactory() {
    return [] { return std::make_unique<QSettingsStore>(); };
}

std::unique_ptr<THalvaneForm> CreateMainWindow(RegistryStoreFactory makeStore) {
    auto window = std::make_unique<THalvaneForm>(std::move(makeStore));
    window->FormCreate();
    if (const QScreen* screen = window->screen()) {
        const QRect desktop = screen->availableGeometry();
        window->move(desktop.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    return window;
}

int RunHalvane() {
    try {
        SetApplicationIdentity();
        const std::unique_ptr<THalvaneForm> window = CreateMainWindow(QSettingsStoreFactory());
        (void)QApplication::exec();
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("");
    }
    return 0;
}

}  // namespace halvane
