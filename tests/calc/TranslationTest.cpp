/*
 * Checks the filling of numbered places in a pattern and the lookup of texts in a chosen language.
 * UseLanguage sets state that CurrentLanguage and Translate then read, so the tests that switch
 * language share a fixture that resets it, while FillIn is tested on patterns alone.
 */
#include <string>

#include <gtest/gtest.h>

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
        // The list only refers to its values; brace-initialising Case as an aggregate keeps them
        // alive as long as the table, which a constructor would not.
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
    // False means that no catalogue was chosen: "sv" leaves the texts in English just as "en"
    // does.
    for (const std::string_view language : {"", "en", "en_GB", "sv", "C"}) {
        EXPECT_FALSE(UseLanguage(language)) << language;
        EXPECT_EQ(CurrentLanguage(), "");
        EXPECT_EQ(Translate("You are: Normal"), "You are: Normal");
    }
}

TEST_F(TranslationTest, EveryCatalogueIsInUseAndFallsBackToEnglish) {
    ASSERT_EQ(CatalogueLanguages().size(), 7u);
    for (const std::string_view language : CatalogueLanguages()) {
        SCOPED_TRACE(std::string(language));
        ASSERT_TRUE(UseLanguage(language));
        EXPECT_EQ(CurrentLanguage(), language);
        // A catalogue that worded this text as English does would fail here.
        EXPECT_NE(Translate("You are: Normal"), "You are: Normal");
        EXPECT_EQ(Translate("A text no catalogue has"), "A text no catalogue has");
        // The catalogue's header is not a text.
        EXPECT_EQ(Translate(""), "");
    }
}

}  // namespace
}  // namespace halvane
