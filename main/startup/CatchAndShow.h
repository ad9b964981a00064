#pragma once

#include <exception>
#include <string>
#include <utility>

#include "Translation.h"

namespace halvane {

// Runs `handler`; an exception it throws goes no further and its message, in the current language
// where a catalogue has it, is given to `show`, "" for one that is no std::exception. Every entry
// point of a window goes through this, so an exception is reported one way and the program goes on.
//   handler throws std::runtime_error("disk full") -> show("disk full")
//   handler throws 42                              -> show("")
template <typename Handler, typename Show>
void CatchAndShow(Handler&& handler, Show&& show) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        const std::string message = Translate(error.what());
        show(message.c_str());
    } catch (...) {
        show("");
    }
}

}  // namespace halvane
