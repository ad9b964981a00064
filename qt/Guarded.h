#pragma once

#include <utility>

#include "CatchAndShow.h"
#include "ShowException.h"

namespace halvane {

// Runs `handler`; an exception it throws is shown and goes no further.
template <typename Handler>
void Guarded(Handler&& handler) {
    CatchAndShow(std::forward<Handler>(handler), ShowException);
}

}  // namespace halvane
