#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ListedLanguages.h"
#include "Translation.h"

namespace halvane {
namespace {

// Leaves the process in English whatever a test chose.
class TranslationTest : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage(""); }
};

TEST(FillIn, FillsNumberedPlacesInAnyOrder) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        const char* expected;
    };
    const Case cases[] = {
        {"At %1 %2:", {"175.0", "cm"}, "At 175.0 cm:"},
        {"%2 bei %1", {"a", "b"}, "b bei a"},
        {"%1%1", {"x"}, "xx"},
        {"100%%", {}, "100%"},
        {"%3 has no value", {"a"}, "%3 has no value"},  // left for the reader to see
        {"%0 and %a", {"a"}, "%0 and %a"},
        {"ends in %", {}, "ends in %"},
        {"%1", {"%2"}, "%2"},  // a value is not filled in again
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillIn(c.pattern, c.values), c.expected) << c.pattern;
    }
}

TEST_F(TranslationTest, EnglishIsTheTextAsWritten) {
    for (const std::string_view language : {"", "en", "en_GB", "sv", "C"}) {
        EXPECT_FALSE(UseLanguage(language)) << language;
        EXPECT_EQ(CurrentLanguage(), "");
        EXPECT_EQ(Translate("You are: Normal"), "You are: Normal");
    }
}

using testing::ListedLanguages;

// What the packages install and the launcher names comes from po/LINGUAS: a language listed there
// without a catalogue in the program, or one compiled in but not listed, would be half shipped.
// English is the text the sources are written in, never a catalogue.
TEST(CatalogueLanguages, AreThoseOfLinguasAndNeverEnglish) {
    const std::vector<std::string> listed = ListedLanguages();
    ASSERT_FALSE(listed.empty()) << "cannot read " << HALVANE_LINGUAS;
    const auto compiled = CatalogueLanguages();
    for (const std::string& language : listed) {
        EXPECT_NE(std::find(compiled.begin(), compiled.end(), language), compiled.end())
            << language << " is listed but has no catalogue";
    }
    for (const std::string_view language : compiled) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), language), listed.end())
            << language << " has a catalogue but is not listed";
        EXPECT_FALSE(language == "en" || language.starts_with("en_")) << language;
    }
}

TEST_F(TranslationTest, EveryCatalogueIsInUseAndFallsBackToEnglish) {
    for (const std::string_view language : CatalogueLanguages()) {
        SCOPED_TRACE(std::string(language));
        ASSERT_TRUE(UseLanguage(language));
        EXPECT_EQ(CurrentLanguage(), language);
        EXPECT_NE(Translate("You are: Normal"), "You are: Normal");
        EXPECT_EQ(Translate("A text no catalogue has"), "A text no catalogue has");
        // The catalogue's header is not a text.
        EXPECT_EQ(Translate(""), "");
    }
}

}  // namespace
}  // namespace halvane
