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

}  // namespace halvane::testing
