#pragma once

#include <string>
#include <string_view>

#include "Translation.h"

namespace halvane {

// The first-run message's caption, in English: shown through Translate.
inline constexpr std::string_view kFirstRunCaption = Translatable("Halvane");

// The six lines of the first-run message in the current language, joined by line feeds, with none
// at the end.
[[nodiscard]] std::string FirstRunMessage();

}  // namespace halvane
