/*
 * Keeps the one current language with its catalogue and turns English texts into it. UseLanguage
 * sets the state that Translate and CurrentLanguage read; before its first call, and after a
 * failed one, the language is empty and texts stay English. FillIn reads no language: it only puts
 * values into the pattern it is given.
 */
#include "Translation.h"

#include <array>
#include <optional>
#include <vector>

#include "CompiledCatalogues.h"
#include "MoCatalogue.h"

namespace halvane {
namespace {

struct CurrentCatalogue {
    std::string_view language;
    MoCatalogue catalogue;
};

// One thread, the GUI's, chooses the language before any text is shown.
CurrentCatalogue& Current() {
    static CurrentCatalogue current;
    return current;
}

}  // namespace

std::string Translate(std::string_view english) {
    const CurrentCatalogue& current = Current();
    // "" is the catalogue's own header, never a text of ours.
    if (english.empty() || current.language.empty()) return std::string(english);
    const std::optional<std::string_view> translated = current.catalogue.Find(english);
    return std::string(translated && !translated->empty() ? *translated : english);
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                filled += '%';
                ++i;
                continue;
            }
            // "%1" gives place 0. A character below '1' wraps to a huge number, so place counts
            // only together with the range test on next.
            const auto place = static_cast<std::size_t>(next - '1');
            if (next >= '1' && next <= '9' && place < values.size()) {
                // The value goes straight to the result and is not scanned again, so a "%1" inside
                // a value stays as written.
                filled += *(values.begin() + place);
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

std::span<const std::string_view> CatalogueLanguages() {
    // Built on the first call and then kept, so the span returned stays good for later use.
    static const std::vector<std::string_view> languages = [] {
        std::vector<std::string_view> names;
        for (const CompiledCatalogue& compiled : CompiledCatalogues()) {
            names.push_back(compiled.language);
        }
        return names;
    }();
    return languages;
}

bool UseLanguage(std::string_view language) {
    CurrentCatalogue& current = Current();
    for (const CompiledCatalogue& compiled : CompiledCatalogues()) {
        if (compiled.language == language) {
            MoCatalogue catalogue(compiled.mo);
            if (!catalogue.Valid()) break;
            // The name comes from the compiled table, not from the argument, whose text may not
            // last as long as this state.
            current = {compiled.language, catalogue};
            return true;
        }
    }
    // Reached for an unknown language and for a catalogue that is not valid: the former language
    // is dropped, not kept.
    current = {};
    return false;
}

std::string_view CurrentLanguage() { return Current().language; }

}  // namespace halvane
