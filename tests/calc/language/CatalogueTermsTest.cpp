#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ListedLanguages.h"

namespace halvane {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The quoted text of a .po line from its first quote to its last, escapes left as they are: the
// test compares words, never the escaped signs.
std::string Quoted(const std::string& line) {
    const auto first = line.find('"');
    const auto last = line.rfind('"');
    return first == std::string::npos || last <= first ? ""
                                                       : line.substr(first + 1, last - first - 1);
}

// Every msgid with its msgstr in a catalogue, continuation lines joined. Plural forms and
// obsolete entries (#~) are not read: the catalogues have none the window shows.
Entries ReadCatalogue(const std::string& path) {
    std::ifstream file(path);
    Entries entries;
    std::string* open = nullptr;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("msgid ")) {
            entries.emplace_back(Quoted(line), "");
            open = &entries.back().first;
        } else if (line.starts_with("msgstr ") && !entries.empty()) {
            entries.back().second = Quoted(line);
            open = &entries.back().second;
        } else if (line.starts_with('"') && open != nullptr) {
            *open += Quoted(line);
        } else {
            open = nullptr;
        }
    }
    return entries;
}

std::string PoFolder() {
    const std::string linguas = HALVANE_LINGUAS;
    return linguas.substr(0, linguas.rfind('/') + 1);
}

bool HasWord(const std::string& text, const std::string& word) {
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const auto isLetter = [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        };
        const bool before = at == 0 || !isLetter(text[at - 1]);
        const bool after = at + word.size() == text.size() || !isLetter(text[at + word.size()]);
        if (before && after) return true;
    }
    return false;
}

// The abbreviation a catalogue gives the body mass index where the window names the user's
// ("Il tuo IMC:"): its run of two or more capitals.
std::string AbbreviationIn(const std::string& text) {
    std::string run;
    for (const char c : text + ' ') {
        if (c >= 'A' && c <= 'Z') {
            run += c;
        } else if (run.size() >= 2) {
            return run;
        } else {
            run.clear();
        }
    }
    return "";
}

// One window names the body mass index one way: a child's class under "Il tuo IMC:" that says
// "BMI per l'età" reads as a second measure. Every text whose English says BMI uses the
// abbreviation the catalogue gives in "Your BMI is:" (the launcher's keywords may add others).
TEST(CatalogueTerms, EachCatalogueAbbreviatesTheBodyMassIndexOneWay) {
    const std::vector<std::string> languages = testing::ListedLanguages();
    ASSERT_FALSE(languages.empty()) << "cannot read " << HALVANE_LINGUAS;
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        const Entries entries = ReadCatalogue(PoFolder() + language + ".po");
        ASSERT_FALSE(entries.empty());
        std::string abbreviation;
        for (const auto& [english, translated] : entries) {
            if (english == "Your BMI is:") abbreviation = AbbreviationIn(translated);
        }
        ASSERT_FALSE(abbreviation.empty())
            << "no abbreviation in the translation of \"Your BMI is:\"";
        for (const auto& [english, translated] : entries) {
            if (HasWord(english, "BMI") && !translated.empty()) {
                EXPECT_TRUE(HasWord(translated, abbreviation))
                    << '"' << translated << "\" does not say " << abbreviation << " for \""
                    << english << '"';
            }
        }
    }
}

}  // namespace
}  // namespace halvane
