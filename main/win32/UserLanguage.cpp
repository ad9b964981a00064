/*
 * Builds a tag such as "de-DE" from the Windows display language and lets ChooseLanguage match it
 * against the catalogue's languages.
 */
#include "UserLanguage.h"

#include <windows.h>

#include "LanguageChoice.h"
#include "Translation.h"

namespace halvane {
namespace {

std::string LocaleText(LCID locale, LCTYPE type) {
    char text[16] = {};
    // A failed call returns 0 and becomes an empty string, which the caller takes as no answer.
    if (GetLocaleInfoA(locale, type, text, sizeof text) <= 0) return {};
    return text;
}

}  // namespace

std::vector<std::string> WindowsLanguagePreferences() {
    const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
    const std::string language = LocaleText(locale, LOCALE_SISO639LANGNAME);
    if (language.empty()) return {};
    const std::string region = LocaleText(locale, LOCALE_SISO3166CTRYNAME);
    // Without a region the language stands alone, "de" rather than "de-".
    return {region.empty() ? language : language + "-" + region};
}

void UseUsersLanguage() {
    UseLanguage(ChooseLanguage(WindowsLanguagePreferences(), CatalogueLanguages()));
}

}  // namespace halvane
