/*
 * Cuts a paste to its first line, either directly or by comparing the entry's text before and
 * after the edit to find what was inserted.
 */
#include "PastedLine.h"

#include <algorithm>
#include <string>

namespace halvane {

std::u16string_view FirstLineOf(std::u16string_view pasted) {
    return pasted.substr(0, pasted.find_first_of(u"\r\n\v\f\u0085\u2028\u2029"));
}

EditedText KeepFirstLine(std::u16string_view before, std::u16string_view after,
                         std::size_t cursor) {
    cursor = std::min(cursor, after.size());
    const std::size_t shared = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).second -
        after.begin());
    // Repeated characters can match past the cursor: "77" turned into "777" with the cursor at 1
    // shares 2, and cursor - start would wrap around.
    const std::size_t start = std::min(shared, cursor);
    const std::u16string_view inserted = after.substr(start, cursor - start);
    const std::size_t kept = FirstLineOf(inserted).size();
    if (kept == inserted.size()) return {std::u16string(after), cursor};
    std::u16string text(after.substr(0, start + kept));
    text += after.substr(cursor);
    return {std::move(text), start + kept};
}

}  // namespace halvane
