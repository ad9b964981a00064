#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvane {

// The catalogue for a user's languages, given in the order the user prefers them, in any of the
// forms systems write them ("de_DE.UTF-8@euro", "pt-BR", "nl"). The first language with a
// catalogue wins: its exact region first, then the language alone, then a catalogue for another
// region of it, so that a Portuguese reader gets Brazilian Portuguese rather than English. English
// wins where it comes first, and "" stands for it: no catalogue.
//   {"de_DE.UTF-8"} -> "de";   {"pt_PT"} -> "pt_BR";   {"sv", "fr-CA"} -> "fr"
//   {"en_GB", "de"} -> "";     {"C"} -> "";           {} -> ""
[[nodiscard]] std::string ChooseLanguage(std::span<const std::string> preferences,
                                         std::span<const std::string_view> catalogues);

// A variable of the environment, nullopt where it is not set.
using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;

// The user's languages on a Unix desktop, in gettext's order: the messages locale is the first set
// and non-empty of LC_ALL, LC_MESSAGES and LANG; under the C or POSIX locale (C.UTF-8 too), or
// none, the user asked for untranslated English and LANGUAGE is ignored; otherwise LANGUAGE's
// colon-separated list comes first, then the messages locale.
//   LANG=de_DE.UTF-8                       -> {"de_DE.UTF-8"}
//   LANG=de_DE.UTF-8, LANGUAGE=nl:fr       -> {"nl", "fr", "de_DE.UTF-8"}
//   LC_ALL=C, LANGUAGE=nl                  -> {"C"};   nothing set -> {"C"}
[[nodiscard]] std::vector<std::string> UnixLanguagePreferences(
    const EnvironmentReader& environment);

}  // namespace halvane
