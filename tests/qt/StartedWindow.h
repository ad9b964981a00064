#pragma once

#include <memory>

#include <QtTest>

#include "HalvaneApplication.h"
#include "IsolatedUser.h"
#include "QSettingsStore.h"
#include "THalvaneForm.h"

namespace halvane::testing {

// The main window as the program opens it for a user who has run it before: no first-run box.
[[nodiscard]] inline std::unique_ptr<THalvaneForm> StartedWindow(const IsolatedUser& user) {
    user.Reset();
    user.WriteSettings("[Options]\nRunFirst=0\n");
    auto window = CreateMainWindow(QSettingsStoreFactory());
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the window was never exposed");
    return window;
}

// A main window for a user whose settings the caller wrote, filled by `fill` before it is first
// shown, so that it paints nothing it could keep from an earlier state, and then shown; the
// caller waits for it to be exposed.
template <typename Fill>
[[nodiscard]] std::unique_ptr<THalvaneForm> FreshWindow(Fill fill) {
    auto window = std::make_unique<THalvaneForm>(QSettingsStoreFactory());
    window->FormCreate();
    fill(*window);
    window->show();
    return window;
}

[[nodiscard]] inline std::unique_ptr<THalvaneForm> FreshWindow() {
    return FreshWindow([](THalvaneForm&) {});
}

}  // namespace halvane::testing
