#include "HalvaneApplication.h"

#include <future>
#include <system_error>
#include <utility>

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
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void ShowException(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, ToQString(kApplicationTitle), ToQString(message),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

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
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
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

RegistryStoreFactory QSettingsStoreFactory() {
    return [] { return std::make_unique<QSettingsStore>(); };
}

std::unique_ptr<THalvaneForm> CreateMainWindow(RegistryStoreFactory makeStore,
                                               const std::function<void()>& built) {
    auto window = std::make_unique<THalvaneForm>(std::move(makeStore));
    if (built) built();
    window->FormCreate();
    if (const QScreen* screen = window->screen()) {
        const QRect desktop = screen->availableGeometry();
        window->move(desktop.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    return window;
}

int RunHalvane() {
    Guarded([] {
        SetApplicationNames();
        // Decoding the icon's seven PNGs was a ninth of start-up's instructions; a second core
        // does it while this one builds the window. The icon is set before anything is shown,
        // the first-run message included.
        std::future<std::vector<QImage>> icon;
        try {
            icon = std::async(std::launch::async, DecodeApplicationIcon);
        } catch (const std::system_error&) {
            icon = std::async(std::launch::deferred, DecodeApplicationIcon);
        }
        const std::unique_ptr<THalvaneForm> window =
            CreateMainWindow(QSettingsStoreFactory(), [&icon] { SetApplicationIcon(icon.get()); });
        (void)QApplication::exec();
    });
    return 0;
}

}  // namespace halvane
