#pragma once

#include <cstddef>
#include <string_view>

#include "TypingLimit.h"

namespace halvane {

// What a paste puts into a one-line entry: the pasted text up to its first line break, as the
// system's single-line edit control takes it, so a number copied with the end of its line, or a
// column of numbers, gives its first number and nothing that follows. A line break is any of
// CR, LF, VT, FF, NEL and the Unicode line and paragraph separators. The typing limit applies
// to what is left.
//   "72\n99" -> "72"   "72\r\n99" -> "72"   "72\n" -> "72"   "\n99" -> ""   "72" -> "72"
[[nodiscard]] std::u16string_view FirstLineOf(std::u16string_view pasted);

// The same rule for a toolkit that hands over the edit rather than the pasted text: `before` the
// entry's text, `after` the text the toolkit would make, the cursor just after the insertion.
// What was inserted keeps its first line; the text after the insertion stays. An entry never
// holds a line break, so the first one past the text both share is the insertion's.
//   "70", all selected, "72\n99" pasted:   "72\n99", cursor 5  -> "72", cursor 2
//   "7" and "2\n99" pasted at the end:     "72\n99", cursor 5  -> "72", cursor 2
//   "75" and "2\n9" pasted after the "7":  "72\n95", cursor 4  -> "725", cursor 2
[[nodiscard]] EditedText KeepFirstLine(std::u16string_view before, std::u16string_view after,
                                       std::size_t cursor);

}  // namespace halvane
