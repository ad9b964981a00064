#pragma once

#include <functional>
#include <memory>

#include <QApplication>
#include <QRect>

#include "RegistryStore.h"

namespace halvane {

class THalvaneForm;

// The application object. An exception that escapes an event handler is shown in a message box
// and the event loop goes on.
class HalvaneApplication final : public QApplication {
public:
    HalvaneApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Moves a top-level window to where the design opens it on `workArea` (CentredIn), by its outer
// size as far as Qt knows it before the window is shown: with the design's frame (DesignFrame)
// where Qt knows none yet, as on X11 before the window manager framed it.
void PlaceOnWorkArea(QWidget& window, const QRect& workArea);

// Start-up up to the message loop: constructs the window, places it on its screen's available
// area (PlaceOnWorkArea), runs its create event (the first-run message and page come here, before
// the window is seen) and shows it.
// `built`, if given, runs once the window is constructed, before anything is shown.
[[nodiscard]] std::unique_ptr<THalvaneForm> CreateMainWindow(
    RegistryStoreFactory makeStore, const std::function<void()>& built = {});

// The whole program once the application object exists: start-up and the message loop. An
// exception that escapes is shown; the result is 0 either way.
[[nodiscard]] int RunHalvane();

}  // namespace halvane
