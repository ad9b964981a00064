/*
 * Narrows a locale's separator text to one char, with a full stop as the fallback.
 */
#include "DecimalSeparator.h"

namespace halvane {

char DecimalSeparatorFrom(std::u16string_view localeText) {
    if (localeText.size() != 1) return '.';
    const char16_t sign = localeText.front();
    if (sign <= u' ' || sign >= 0x7F) return '.';
    if ((sign >= u'0' && sign <= u'9') || sign == u'+' || sign == u'-') return '.';
    // Only 0x21 to 0x7E gets here, so the cast loses nothing.
    return static_cast<char>(sign);
}

}  // namespace halvane
