/*
 * Shows an error's text in a modal message box.
 */
#include "ShowException.h"

#include <windows.h>

#include "FormDesign.h"
#include "ShowMessageBox.h"

namespace halvane {

void ShowException(const char* message) {
    // A string_view must not be built from null.
    ShowMessageBox(GetActiveWindow(), message != nullptr ? message : "", kApplicationTitle,
                   MB_OK | MB_ICONSTOP);
}

}  // namespace halvane
