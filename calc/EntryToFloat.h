#pragma once

#include <string_view>

namespace halvane {

// Reads the number at the start of an entry's text, whatever the process locale says.
// A comma counts as a full stop; leading white space is skipped; reading stops at the first
// character that cannot continue the number; text without a number reads as 0.
//   "70,5" -> 70.5      "1,2,3" -> 1.2     "  70kg" -> 70     "kg 70" -> 0
//   "1e2"  -> 100       "-5"    -> -5      "1e999"  -> inf    "1e-999" -> 0     "+INF" -> 0
// The result keeps double precision; callers round it to float where they store it.
[[nodiscard]] double EntryToFloat(std::string_view text);

}  // namespace halvane
