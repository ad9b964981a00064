#pragma once

namespace halvane {

// Reports an exception that reached an event handler or the program's entry, in a message box
// with the application's title and the exception's message ("" for one that is no
// std::exception), and waits until it is dismissed. Each window supplies its own box.
void ShowException(const char* message);

}  // namespace halvane
