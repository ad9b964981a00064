#include "TypingLimit.h"

namespace halvane {

std::optional<EditedText> LimitTyping(std::u16string_view before, std::u16string_view after,
                                      std::size_t cursor, std::size_t limit) {
    if (cursor > after.size()) cursor = after.size();
    if (limit == 0 || after.size() <= limit || after.size() < before.size() || after == before) {
        return EditedText{std::u16string(after), cursor};
    }
    // At least this much of the text before the cursor was inserted; a replaced selection only
    // makes the insertion longer.
    const std::size_t inserted = after.size() - before.size();
    const std::size_t overflow = after.size() - limit;
    if (overflow > inserted || overflow > cursor) return std::nullopt;
    std::u16string kept(after.substr(0, cursor - overflow));
    kept += after.substr(cursor);
    if (kept == before) return std::nullopt;  // nothing of the insertion fits
    return EditedText{std::move(kept), cursor - overflow};
}

}  // namespace halvane
