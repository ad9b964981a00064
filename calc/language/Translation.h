#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace halvane {

// The program speaks one language at a time, chosen once at start from the user's settings. Texts
// are written in English in the code and looked up in the language's catalogue where they are
// shown; English needs no catalogue, and any text a catalogue lacks stays English.

// Marks a text for the catalogues where it is written, in a table or a constant, without
// translating it there: it is looked up with Translate where it is shown.
[[nodiscard]] constexpr std::string_view Translatable(std::string_view english) { return english; }

// `english` in the current language, or `english` itself, byte for byte, under English, for a
// text no catalogue has, and for "".
//   language "de": Translate("Sex:") -> "Geschlecht:";   Translate("zzz") -> "zzz"
[[nodiscard]] std::string Translate(std::string_view english);

// A pattern with its places %1 to %9 filled, in whatever order a translation puts them; "%%" is a
// percent sign and a place without a value stays as written.
//   FillIn("At %1 %2:", {"175.0", "cm"}) -> "At 175.0 cm:"
//   FillIn("%2 bei %1", {"a", "b"})      -> "b bei a";   FillIn("100%%", {}) -> "100%"
[[nodiscard]] std::string FillIn(std::string_view pattern,
                                 std::initializer_list<std::string_view> values);

// The languages a catalogue is compiled in for, as gettext names them: "de", "pt_BR", ...
[[nodiscard]] std::span<const std::string_view> CatalogueLanguages();

// Makes `language` ("de", "pt_BR", one of CatalogueLanguages) the current language; anything else,
// "" and "en" among it, makes it English. Returns whether a catalogue is now in use.
bool UseLanguage(std::string_view language);

// The current language's catalogue name, "" for English.
[[nodiscard]] std::string_view CurrentLanguage();

}  // namespace halvane
