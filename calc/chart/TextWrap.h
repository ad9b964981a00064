#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace halvane {

// `text` broken into lines no wider than `width` as `measure` gives a line's width: where a line
// must end, the last space that keeps it within `width` becomes a line break ('\n'). The words and
// their order stay as they are; a word wider than `width` stands whole on its own line. For a
// toolkit that does not wrap a tooltip by itself.
// With 6 pixels a letter:
//   "At 175.0 cm: normal." in 60  -> "At 175.0\ncm:\nnormal."
//   "normal 56.7" in 66 (it fits exactly)  -> "normal 56.7"
//   "normal 56.7" in 65          -> "normal\n56.7"
//   "underweight" in 30          -> "underweight"
[[nodiscard]] std::string WrapText(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& measure);

}  // namespace halvane
