/*
 * Shows a message in a modal error box owned by the thread's active window, if any.
 */
#include "ShowException.h"

#include <string>

#include <windows.h>

#include "FormDesign.h"

namespace halvane {

void ShowException(const char* message) {
    const std::string title(kApplicationTitle);
    MessageBoxA(GetActiveWindow(), message, title.c_str(), MB_OK | MB_ICONSTOP);
}

}  // namespace halvane
