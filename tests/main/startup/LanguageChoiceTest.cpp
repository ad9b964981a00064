/*
 * Checks the two steps that settle the program's language. UnixLanguagePreferences turns
 * environment variables into an ordered list of locale names, and ChooseLanguage matches such a
 * list against the catalogues, giving an empty string for English. Each is tested apart with
 * tables of cases, and the environment is a map in the case, so the variables of the machine
 * running the tests have no effect.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LanguageChoice.h"

namespace halvane {
namespace {

// English is absent, so a result can't name it. Portuguese is here with a region only, which lets
// the cases tell a fallback to another region from an exact match.
const std::string_view kCatalogues[] = {"de", "fr", "es", "it", "pt_BR", "nl", "pl"};

TEST(LanguageChoice, ChoosesTheFirstLanguageWithACatalogue) {
    struct Case {
        std::vector<std::string> preferences;
        std::string expected;
    };
    // An empty result has two causes: English reached before a language with a catalogue, or the
    // list used up. So "en_GB.UTF-8" stops the search with "de" still to come, while "sv_SE"
    // passes it on to "fr_CA".
    const Case cases[] = {
        {{"de_DE.UTF-8"}, "de"},
        {{"de_AT.UTF-8@euro"}, "de"},
        {{"de-CH"}, "de"},  // Windows writes a hyphen
        {{"DE_de"}, "de"},  // case does not count
        {{"pt_BR.UTF-8"}, "pt_BR"},
        {{"pt-br"}, "pt_BR"},
        {{"pt_PT.UTF-8"}, "pt_BR"},  // the one Portuguese there is, rather than English
        {{"pt"}, "pt_BR"},
        {{"nl_BE"}, "nl"},
        {{"pl_PL.UTF-8"}, "pl"},
        {{"sv_SE", "fr_CA"}, "fr"},       // no Swedish: the next choice
        {{"zh-Hant-TW", "it-IT"}, "it"},  // a script subtag names no catalogue
        {{"en_GB.UTF-8", "de"}, ""},      // English first: English
        {{"es", "en"}, "es"},
        {{"C"}, ""},
        {{"POSIX"}, ""},
        {{"C.UTF-8"}, ""},
        {{"", ".UTF-8", "@euro"}, ""},  // nothing usable
        {{}, ""},
        {{"sv_SE"}, ""},  // no catalogue at all: English
    };
    for (const Case& c : cases) {
        // The row with no preferences has no front element to read, so it needs a label of its
        // own.
        SCOPED_TRACE(c.preferences.empty() ? std::string("(none)") : c.preferences.front());
        EXPECT_EQ(ChooseLanguage(c.preferences, kCatalogues), c.expected);
    }
}

TEST(LanguageChoice, ALanguageAloneBeatsAnotherRegion) {
    // The regional names stand before the bare ones on purpose: taking the first entry of the same
    // language would give "pt_BR" for "pt_PT" and fail.
    const std::string_view catalogues[] = {"pt_BR", "pt", "de_AT", "de"};
    EXPECT_EQ(ChooseLanguage(std::vector<std::string>{"pt_PT"}, catalogues), "pt");
    EXPECT_EQ(ChooseLanguage(std::vector<std::string>{"pt_BR"}, catalogues), "pt_BR");
    EXPECT_EQ(ChooseLanguage(std::vector<std::string>{"de_CH"}, catalogues), "de");
    EXPECT_EQ(ChooseLanguage(std::vector<std::string>{"de_AT"}, catalogues), "de_AT");
}

TEST(LanguageChoice, UnixPreferencesFollowGettextsOrder) {
    using Environment = std::map<std::string, std::string>;
    struct Case {
        const char* name;
        Environment environment;
        std::vector<std::string> expected;
    };
    // A locale comes back whole, encoding included, but "C.UTF-8", "POSIX" and an unset locale all
    // come back as plain "C".
    const Case cases[] = {
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
        {"LC_MESSAGES beats LANG",
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
         {"fr_FR.UTF-8"}},
        {"LC_ALL beats both",
         {{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "pl_PL.UTF-8"}},
         {"pl_PL.UTF-8"}},
        {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "nl_NL"}}, {"nl_NL"}},
        {"LANGUAGE first, then the locale",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "nl:fr_FR"}},
         {"nl", "fr_FR", "de_DE.UTF-8"}},
        {"empty items of LANGUAGE are skipped",
         {{"LANG", "de_DE"}, {"LANGUAGE", ":it::"}},
         {"it", "de_DE"}},
        {"LANGUAGE under C is ignored", {{"LC_ALL", "C"}, {"LANGUAGE", "nl"}}, {"C"}},
        {"LANGUAGE under C.UTF-8 is ignored", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "nl"}}, {"C"}},
        {"LANGUAGE under POSIX is ignored", {{"LANG", "POSIX"}, {"LANGUAGE", "nl"}}, {"C"}},
        {"LANGUAGE without a locale is ignored", {{"LANGUAGE", "nl"}}, {"C"}},
        {"nothing set", {}, {"C"}},
        {"an English locale keeps LANGUAGE",
         {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}},
         {"de", "en_US.UTF-8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps an unset variable (nullopt) apart from one set to an empty string, so the empty
        // LC_ALL row tests that the function itself passes over it to LANG.
        const auto environment = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(UnixLanguagePreferences(environment), c.expected);
    }
}

}  // namespace
}  // namespace halvane
