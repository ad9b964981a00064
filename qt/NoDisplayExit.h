#pragma once

#include <QString>

namespace halvane {

// Watches over the application object's construction, where Qt's platform plugin connects to the
// display. Where none answers (no X server or Wayland compositor, or a DISPLAY that names none),
// Qt would abort with a core and advise reinstalling the program; with the watch, the user reads
// one line in their language on standard error and the program exits with 1:
//   halvane: cannot open a display: no X server or Wayland compositor answered.
// Qt's own messages of the start-up ("could not connect to display") are held back meanwhile, so
// that line is all a failed start shows; when the watch ends they go where they would have gone.
// One watch at a time.
class NoDisplayExit {
public:
    // `program`: the program's name as the message gives it.
    explicit NoDisplayExit(const QString& program);
    ~NoDisplayExit();

    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

}  // namespace halvane
