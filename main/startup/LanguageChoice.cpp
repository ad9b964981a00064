/*
 * Turns the locale names a user's system gives into the name of one catalogue.
 * UnixLanguagePreferences builds an ordered list from the environment, and ChooseLanguage walks
 * such a list against the catalogues on offer. Both split names with ParseTag, so differences in
 * spelling such as "pt-br" and "pt_BR" are gone before anything is compared. Nothing is kept
 * between calls.
 */
#include "LanguageChoice.h"

#include <cctype>

namespace halvane {
namespace {

struct LanguageTag {
    std::string language;  // lower case: "pt"
    std::string region;    // upper case: "BR", or ""
};

// "pt_BR.UTF-8@euro", "pt-br" -> {"pt", "BR"}; "C", "POSIX" -> {"c", ""} and {"posix", ""}.
LanguageTag ParseTag(std::string_view text) {
    const std::size_t end = text.find_first_of(".@");
    text = text.substr(0, end);
    const std::size_t split = text.find_first_of("_-");
    LanguageTag tag;
    for (char c : text.substr(0, split)) {
        // The cast is needed because tolower is undefined for a negative char, which a byte above
        // 127 can be.
        tag.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (split != std::string_view::npos) {
        // A script between language and region ("zh-Hant-TW") is skipped: it names no catalogue.
        std::string_view rest = text.substr(split + 1);
        const std::size_t next = rest.find_first_of("_-");
        // Only a four-character part with another part after it is skipped: for "zh-Hant-TW" next
        // is 4 and rest becomes "TW".
        if (next != std::string_view::npos && next == 4) rest = rest.substr(next + 1);
        for (char c : rest.substr(0, rest.find_first_of("_-"))) {
            tag.region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return tag;
}

bool IsEnglish(const LanguageTag& tag) {
    return tag.language == "en" || tag.language == "c" || tag.language == "posix";
}

}  // namespace

std::string ChooseLanguage(std::span<const std::string> preferences,
                           std::span<const std::string_view> catalogues) {
    for (const std::string& preference : preferences) {
        const LanguageTag wanted = ParseTag(preference);
        if (wanted.language.empty()) continue;
        // This ends the search even if a later entry has a catalogue: {"sv", "en", "de"} with no
        // Swedish one gives "".
        if (IsEnglish(wanted)) return {};
        // The best inexact match for this preference alone. With "fr_CA" wanted and "fr_BE", "fr"
        // offered, "fr_BE" is held first and "fr" then replaces it; of two regional ones the
        // earlier stays.
        const std::string_view* sameLanguage = nullptr;
        for (const std::string_view& catalogue : catalogues) {
            const LanguageTag offered = ParseTag(catalogue);
            if (offered.language != wanted.language) continue;
            if (offered.region == wanted.region) return std::string(catalogue);
            // The language alone beats another region of it.
            if (sameLanguage == nullptr || offered.region.empty()) sameLanguage = &catalogue;
        }
        if (sameLanguage != nullptr) return std::string(*sameLanguage);
    }
    return {};
}

std::vector<std::string> UnixLanguagePreferences(const EnvironmentReader& environment) {
    std::string messagesLocale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::optional<std::string> value = environment(name); value && !value->empty()) {
            messagesLocale = *value;
            break;
        }
    }
    const LanguageTag tag = ParseTag(messagesLocale);
    // The empty language covers the case of no variable set, as messagesLocale is then still "".
    if (tag.language.empty() || tag.language == "c" || tag.language == "posix") return {"C"};
    std::vector<std::string> preferences;
    if (const std::optional<std::string> list = environment("LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // Empty entries are dropped: "nl::fr:" adds "nl" and "fr" only.
            if (colon != 0) preferences.emplace_back(rest.substr(0, colon));
            if (colon == std::string_view::npos) break;
            rest.remove_prefix(colon + 1);
        }
    }
    preferences.push_back(messagesLocale);
    return preferences;
}

}  // namespace halvane
