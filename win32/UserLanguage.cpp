/*
 * Builds a language tag from the user's Windows display language and selects the catalogue that
 * ChooseLanguage picks for it.
 */
#include "UserLanguage.h"

#include <windows.h>

#include "LanguageChoice.h"
#include "Translation.h"
#include "Utf16.h"

namespace halvane {
namespace {

std::string LocaleText(LCID locale, LCTYPE type) {
    wchar_t text[16] = {};
    // The result counts the terminator, so zero means failure, which the caller sees as an empty
    // string.
    if (GetLocaleInfoW(locale, type, text, 16) <= 0) return {};
    return Utf8(text);
}

}  // namespace

std::vector<std::string> WindowsLanguagePreferences() {
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    const std::string language = LocaleText(locale, LOCALE_SISO639LANGNAME);
    if (language.empty()) return {};
    const std::string region = LocaleText(locale, LOCALE_SISO3166CTRYNAME);
    // With no region the tag is the bare language, "de" rather than "de-".
    return {region.empty() ? language : language + "-" + region};
}

void UseUsersLanguage() {
    UseLanguage(ChooseLanguage(WindowsLanguagePreferences(), CatalogueLanguages()));
}

}  // namespace halvane
