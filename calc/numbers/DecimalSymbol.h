#pragma once

#include <string>
#include <string_view>

namespace halvane {

// How the user writes a decimal point: the one character numbers are written with, and the
// locale's own symbol, which entries also read as a point (EntryToFloat reads ',' and '.' always).
// Whatever a window writes with `written` it reads back.
struct DecimalSymbol {
    char written = '.';
    std::string alsoRead;  // UTF-8; empty when the locale's symbol cannot be read unmistakably
};

// The decimal symbol from the one the user's regional settings give as text (UTF-16, as both
// toolkits hold it).
// `written` is the locale's symbol where it is one printable ASCII sign that cannot be mistaken for
// part of a number, else a full stop: never a letter ("1e2" is a hundred), a digit, a sign or white
// space.
// `alsoRead` is the locale's symbol in UTF-8, several characters or beyond ASCII too, so that a
// user who types the symbol their keyboard gives gets a point even where the window writes a full
// stop. It is empty where the symbol holds an ASCII letter, digit, sign, white space or control,
// any other white space or invisible character, or a lone surrogate.
//   u","      -> ',' and ","         u";"      -> ';' and ";"     u"'" -> '\'' and "'"
//   u"\u066B" -> '.' and "\u066B"    u".."     -> '.' and ".."    u"" -> '.' and ""
//   u"e"      -> '.' and ""          u"5"      -> '.' and ""      u"-" -> '.' and ""
//   u"\u00A0" -> '.' and ""          u"\u00B7" -> '.' and "\u00B7"
[[nodiscard]] DecimalSymbol DecimalSymbolFrom(std::u16string_view localeText);

}  // namespace halvane
