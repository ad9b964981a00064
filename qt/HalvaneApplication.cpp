#include "HalvaneApplication.h"

#include <future>
#include <system_error>
#include <utility>
#include <vector>

#include <QImage>
#include <QScreen>

#include "ApplicationIdentity.h"
#include "Clipboard.h"
#include "DesktopText.h"
#include "Guarded.h"
#include "QSettingsStore.h"
#include "THalvaneForm.h"
#include "WindowPlacement.h"

namespace halvane {

HalvaneApplication::HalvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HalvaneApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void PlaceOnWorkArea(QWidget& window, const QRect& workArea) {
    QSize outer = window.frameGeometry().size();
    // A frame the window system has not told yet is taken as the design's, which the window's
    // size left room for.
    if (outer == window.size()) {
        const FrameSize frame = DesignFrame(LayoutDpi(window));
        outer += QSize(frame.width, frame.height);
    }
    const ScreenRect place =
        CentredIn({workArea.x(), workArea.y(), workArea.width(), workArea.height()}, outer.width(),
                  outer.height());
    window.move(place.left, place.top);
}

std::unique_ptr<THalvaneForm> CreateMainWindow(RegistryStoreFactory makeStore,
                                               const std::function<void()>& built) {
    auto window = std::make_unique<THalvaneForm>(std::move(makeStore));
    if (built) built();
    // Placed before the create event, so the first-run message, which stands over the window,
    // comes up in the middle of the work area too. Placed before the native window exists, the
    // position is the frame's: an X11 window manager frames the window only once it is shown,
    // and a position given after would be the client area's, with the title bar above it, off
    // the top of a screen the window fills.
    const QScreen* screen = window->screen();
    if (screen) PlaceOnWorkArea(*window, screen->availableGeometry());
    (void)window->winId();
    // A platform that frames the window as it creates it tells the frame now: centred with it.
    if (screen && window->frameGeometry().size() != window->size()) {
        PlaceOnWorkArea(*window, screen->availableGeometry());
    }
    window->FormCreate();
    window->show();
    return window;
}

int RunHalvane() {
    Guarded([] {
        SetApplicationNames();
        // A second core decodes the icon's PNGs while this one builds the window. The icon is
        // set before anything is shown, the first-run message included.
        std::future<std::vector<QImage>> icon;
        try {
            icon = std::async(std::launch::async, DecodeApplicationIcon);
        } catch (const std::system_error&) {
            icon = std::async(std::launch::deferred, DecodeApplicationIcon);
        }
        const std::unique_ptr<THalvaneForm> window =
            CreateMainWindow(QSettingsStoreFactory(), [&icon] { SetApplicationIcon(icon.get()); });
        (void)QApplication::exec();
        LetClipboardGoUnlessManagerAnswers();
    });
    return 0;
}

}  // namespace halvane
