#pragma once

#include <string>
#include <string_view>

#include "Translation.h"

namespace halvane {

// The six lines of the first-run message in the current language, joined by line feeds, with none
// at the end.
[[nodiscard]] std::string FirstRunMessage();

}  // namespace halvane
