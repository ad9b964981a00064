#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace halvane {

// An entry's text and cursor after an edit.
struct EditedText {
    std::u16string text;
    std::size_t cursor = 0;
    friend bool operator==(const EditedText&, const EditedText&) = default;
};

// What a user's edit leaves in an entry that takes at most `limit` typed characters, the way the
// system's edit control limits typing and pasting: an insertion that does not fit is cut to its
// first characters that do; deleting is always allowed; an insertion into a text that is already
// over the limit (the program may set one) is refused whole. `before` is the text before the edit
// and `after` the text the toolkit would make of it, with the cursor at `cursor` just after what
// was inserted. Returns the text to keep, or nothing to refuse the edit. Lengths count UTF-16
// units, as both toolkits do. A limit of 0 is no limit.
//   limit 5: ""       paste "123456789"        -> "12345", cursor 5
//            "70"     paste "1234" at the end  -> "70123"
//            "12345" with "3" selected, "abc"  -> "12a45", cursor 3
//            "154.32" type "1"                 -> refused
//            "154.32" delete the "4"           -> "15.32"
//            "154.32" as it stands             -> "154.32": a text the program sets goes in whole
[[nodiscard]] std::optional<EditedText> LimitTyping(std::u16string_view before,
                                                    std::u16string_view after, std::size_t cursor,
                                                    std::size_t limit);

}  // namespace halvane
