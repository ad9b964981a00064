#include "ShowException.h"

#include <windows.h>

namespace halvane {

void ShowException(const char* message) {
    MessageBoxA(GetActiveWindow(), message, kApplicationTitle, MB_OK | MB_ICONSTOP);
}

}  // namespace halvane
