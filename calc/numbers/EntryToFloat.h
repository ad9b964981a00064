#pragma once

#include <optional>
#include <string_view>

#include "DecimalSymbol.h"

namespace halvane {

// Reads the number at the start of an entry's text, whatever the process locale says.
// A comma counts as a full stop, and so do the user's decimal symbol's `written` and `alsoRead`;
// leading white space is skipped; reading stops at the first character that cannot continue the
// number; text without a number reads as 0.
//   "70,5" -> 70.5      "1,2,3" -> 1.2     "  70kg" -> 70     "kg 70" -> 0
//   "1e2"  -> 100       "-5"    -> -5      "1e999"  -> inf    "1e-999" -> 0     "+INF" -> 0
//   with ';' and ";":            "70;5" -> 70.5     "1;2,3" -> 1.2
//   with '.' and "\u066B" (Arabic): "70\u066B5" -> 70.5  "70\u066C5" -> 70 (the thousands sign)
//   with '.' and "" (the default): "70;5" -> 70
// The result keeps double precision; callers round it to float where they store it.
[[nodiscard]] double EntryToFloat(std::string_view text, const DecimalSymbol& symbol = {});

// The same number, or none where the text has no number to read: for an entry where a text
// without a number means the entry was not given, unlike the weight and the height.
//   "10,5" -> 10.5     " 5" -> 5     "5 years" -> 5     "" -> none     "." -> none
//   "abc"  -> none     "-" -> none   "+INF"    -> none  "1e-999" -> 0
[[nodiscard]] std::optional<double> EntryNumber(std::string_view text,
                                                const DecimalSymbol& symbol = {});

}  // namespace halvane
