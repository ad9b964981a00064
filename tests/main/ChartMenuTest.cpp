/*
 * Checks the rules behind the chart's context menu: its items and their labels, the access keys,
 * the input that opens it, and the file a chart is saved to. Most tests walk a table of cases,
 * while those on translated texts repeat their checks for the catalogue languages, with a Language
 * object in place while the labels are fetched. MnemonicOf, itself tested on fixed labels, also
 * serves to compare the keys of the real menu.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ChartMenu.h"
#include "SpokenLanguage.h"
#include "Translation.h"

namespace halvane {
namespace {

using Language = testing::SpokenLanguage;

// Compares the whole list, so an added, missing or moved item fails as well as a changed label.
// The access keys here are c, h and s.
TEST(ChartMenu, HoldsCopyResultCopyChartAndSaveInThatOrder) {
    std::vector<std::string> labels;
    for (const ChartMenuItem& item : ChartMenuItems())
        labels.push_back(ChartMenuLabel(item.action));
    EXPECT_EQ(labels, (std::vector<std::string>{"&Copy result", "Copy c&hart", "&Save chart as…"}));
}

// Each label keeps one access key, and no two items of the menu share one, in every language: a
// shared key would make the keyboard choose the first and never reach the second.
TEST(ChartMenu, EachLanguageGivesEveryItemItsOwnAccessKey) {
    std::vector<std::string_view> languages{""};
    for (const std::string_view language : CatalogueLanguages()) languages.push_back(language);
    for (const std::string_view language : languages) {
        const Language speaking(language);
        // Starts empty for each language, since keys need to differ only within one menu.
        // MnemonicOf gives ASCII letters in lower case, so "&Copy" and "&copy" would count as the
        // same key.
        std::set<std::string> keys;
        for (const ChartMenuItem& item : ChartMenuItems()) {
            const std::string label = ChartMenuLabel(item.action);
            const std::string key = MnemonicOf(label);
            EXPECT_FALSE(key.empty()) << language << ": " << label;
            EXPECT_TRUE(keys.insert(key).second) << language << ": " << label << " repeats " << key;
        }
    }
}

TEST(ChartMenu, TheAccessKeyIsTheCharacterAfterALoneAmpersand) {
    struct Case {
        const char* label;
        const char* mnemonic;
    };
    // Ampersands are taken in pairs from the left, and a pair is a literal ampersand. In "Tom
    // &&&Jerry" the first two make such a pair and the third marks the J, giving "j".
    const Case cases[] = {
        {"&Copy result", "c"},
        {"Copy c&hart", "h"},
        {"Tom && Jerry", ""},
        {"Tom &&&Jerry", "j"},
        {"Copy result", ""},
        // A trailing ampersand marks nothing.
        {"Copy&", ""},
        // A letter outside ASCII comes whole, every byte of it.
        {"&Ärger", "Ä"},
        {"Grafiek &€", "€"},
    };
    for (const auto& [label, mnemonic] : cases) EXPECT_EQ(MnemonicOf(label), mnemonic) << label;
}

TEST(ChartMenu, OpensByRightClickMenuKeyAndShiftF10) {
    struct Case {
        const char* name;
        ChartInput input;
        InputModifiers held;
        bool opens;
    };
    // The flags are Shift, Control and Alt, in that order.
    const InputModifiers none{};
    const InputModifiers shift{true, false, false};
    const InputModifiers control{false, true, false};
    const InputModifiers alt{false, false, true};
    const InputModifiers controlShift{true, true, false};
    // Held keys matter differently by input: Control does not stop a right click, the Menu key
    // allows Shift but neither Control nor Alt, and F10 needs Shift with neither of the others.
    const Case cases[] = {
        {"right click", ChartInput::RightClick, none, true},
        {"right click with Control", ChartInput::RightClick, control, true},
        {"Menu key", ChartInput::MenuKey, none, true},
        {"Shift+Menu", ChartInput::MenuKey, shift, true},
        {"Ctrl+Menu", ChartInput::MenuKey, control, false},
        {"Alt+Menu", ChartInput::MenuKey, alt, false},
        // F10 alone is the window's menu bar.
        {"F10", ChartInput::F10, none, false},
        {"Shift+F10", ChartInput::F10, shift, true},
        {"Ctrl+Shift+F10", ChartInput::F10, controlShift, false},
        {"Alt+F10", ChartInput::F10, alt, false},
        {"a letter with Shift", ChartInput::Other, shift, false},
    };
    for (const auto& [name, input, held, opens] : cases) {
        EXPECT_EQ(OpensChartMenu(input, held), opens) << name;
    }
}

TEST(ChartMenu, TheTypedExtensionWinsAndAMissingOneComesFromTheFilter) {
    using enum ChartFileFormat;
    struct Case {
        const char* chosen;
        ChartFileFormat filter;
        const char* path;
        ChartFileFormat format;
    };
    // Only the last extension of the file name counts, whatever its case, and a known one
    // overrides the filter while the path stays as typed: "a/chart.PNG" under the Svg filter is
    // saved as Png. Otherwise the filter's extension is appended, never substituted, so
    // "a/chart.png.txt" becomes "a/chart.png.txt.svg".
    const Case cases[] = {
        {"a/chart.png", Png, "a/chart.png", Png},
        {"a/chart.svg", Png, "a/chart.svg", Svg},
        {"a/chart.PNG", Svg, "a/chart.PNG", Png},
        {"a/chart.Svg", Png, "a/chart.Svg", Svg},
        {"a/chart", Svg, "a/chart.svg", Svg},
        {"a/chart", Png, "a/chart.png", Png},
        // A dot in a name is no extension of ours.
        {"a/v1.2", Png, "a/v1.2.png", Png},
        {"a/chart.png.txt", Svg, "a/chart.png.txt.svg", Svg},
        // A name that is only the extension is a hidden file's, with none.
        {"a/.svg", Png, "a/.svg.png", Png},
        // The folder's name plays no part.
        {"a.svg/chart", Png, "a.svg/chart.png", Png},
        {"a/BMI-Diagramm.svg", Png, "a/BMI-Diagramm.svg", Svg},
    };
    for (const auto& [chosen, filter, path, format] : cases) {
        const ChartFileTarget target = ResolveChartFile(chosen, filter);
        EXPECT_EQ(target.path, path) << chosen;
        EXPECT_EQ(target.format, format) << chosen;
    }
}

// A translation may change the words before the pattern, but the space, brackets and pattern at
// the end must stay exactly as they are.
TEST(ChartMenu, TheFiltersKeepTheirPatternsInEveryLanguage) {
    for (const std::string_view language : CatalogueLanguages()) {
        const Language speaking(language);
        EXPECT_TRUE(FilterLabel(ChartFileFormat::Png).ends_with(" (*.png)")) << language;
        EXPECT_TRUE(FilterLabel(ChartFileFormat::Svg).ends_with(" (*.svg)")) << language;
    }
}

}  // namespace
}  // namespace halvane
