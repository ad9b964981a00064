#pragma once

namespace halvane {

// Reports an exception that reached the window procedure or WinMain, in a message box with the
// exception's message (empty for an exception that is not a std::exception).
void ShowException(const char* message);

}  // namespace halvane
