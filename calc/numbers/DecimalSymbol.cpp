#include "DecimalSymbol.h"

namespace halvane {
namespace {

bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// A sign EntryToFloat would read as part of a number or skip as a gap, or one nobody can see.
bool ReadsAsSomethingElse(char32_t c) {
    if (c <= U' ' || c == 0x7F) return true;                       // controls and the space
    if (c >= U'0' && c <= U'9') return true;                       // digits
    if (IsAsciiLetter(c)) return true;                             // an exponent's e, and words
    if (c == U'+' || c == U'-') return true;                       // signs
    if (c >= 0x80 && c <= 0xA0) return true;                       // C1 controls, no-break space
    if (c == 0x1680 || (c >= 0x2000 && c <= 0x200F)) return true;  // spaces, zero widths, marks
    if (c >= 0x2028 && c <= 0x202F) return true;                   // line breaks, embeddings
    if ((c >= 0x205F && c <= 0x2064) || c == 0x3000 || c == 0xFEFF) return true;
    return false;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The symbol in UTF-8, or nothing when any of it could be read as something else.
std::string ReadableSymbol(std::u16string_view text) {
    std::string utf8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return {};
        }
        if (ReadsAsSomethingElse(c)) return {};
        AppendUtf8(utf8, c);
    }
    return utf8;
}

}  // namespace

DecimalSymbol DecimalSymbolFrom(std::u16string_view localeText) {
    DecimalSymbol symbol;
    symbol.alsoRead = ReadableSymbol(localeText);
    // One byte of UTF-8 is one ASCII sign, and a readable one is printable and no part of a number.
    if (symbol.alsoRead.size() == 1) symbol.written = symbol.alsoRead[0];
    return symbol;
}

}  // namespace halvane
