#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QImage>

#include "CatchAndShow.h"
#include "FormDesign.h"
#include "RegistryStore.h"

namespace halvane {

class THalvaneForm;

inline constexpr const char* kOrganisation = "Brevalo";
inline constexpr const char* kVersion = "1.0.0.0";
inline constexpr const char* kDesktopFileName = "org.brevalo.Halvane";

// The application object. An exception that escapes an event handler is shown in a message box
// and the event loop goes on.
class HalvaneApplication final : public QApplication {
public:
    HalvaneApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an exception's message in a box with the application's title; "" for one that is no
// std::exception. Waits until it is dismissed.
void ShowException(const std::string& message);

// Runs `handler`; an exception it throws is shown and goes no further.
template <typename Handler>
void Guarded(Handler&& handler) {
    CatchAndShow(std::forward<Handler>(handler), ShowException);
}

// Title, organisation, version and icon of the application object.
void SetApplicationIdentity();

// The same in two steps, so that start-up can decode the icon on another core while it builds
// the window: the names, then the icon from its decoded sizes.
void SetApplicationNames();
// Every size the icon ships in, decoded. Safe on any thread: images need no GUI thread.
[[nodiscard]] std::vector<QImage> DecodeApplicationIcon();
void SetApplicationIcon(const std::vector<QImage>& sizes);

// The store the options live in on this desktop.
[[nodiscard]] RegistryStoreFactory QSettingsStoreFactory();

// Start-up up to the message loop: constructs the window, runs its create event (the first-run
// message and page come here, before the window is seen), centres it on the desktop and shows it.
// `built`, if given, runs once the window is constructed, before anything is shown.
[[nodiscard]] std::unique_ptr<THalvaneForm> CreateMainWindow(
    RegistryStoreFactory makeStore, const std::function<void()>& built = {});

// The whole program once the application object exists: start-up and the message loop. An
// exception that escapes is shown; the result is 0 either way.
[[nodiscard]] int RunHalvane();

}  // namespace halvane
