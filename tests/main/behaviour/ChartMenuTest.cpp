#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ChartMenu.h"
#include "ChartMenuOpeningCases.h"
#include "SpokenLanguage.h"
#include "Translation.h"

namespace halvane {
namespace {

using Language = testing::SpokenLanguage;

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
    for (const auto& [name, input, held, opens] : testing::kChartMenuOpeningCases) {
        EXPECT_EQ(OpensChartMenu(input, held), opens) << name;
    }
}

// The default chart as laid out at 96 dpi, its ring 1 pixel in and 2 wide, on a work area above
// a taskbar. The ring needs the chart's size alone.
ChartScene SceneOf(double width, double height) {
    ChartScene scene;
    scene.width = width;
    scene.height = height;
    return scene;
}
const ChartScene kChartAt96 = SceneOf(390, 233);
constexpr ScreenRect kWorkArea{0, 0, 1024, 738};

TEST(ChartMenu, AKeyOpensTheMenuInsideTheRingOnTheVisiblePartOfTheChart) {
    for (const testing::KeyMenuPlaceCase& row : testing::kKeyMenuPlaceCases) {
        const ScreenPoint chart{kWorkArea.left + row.chartX, kWorkArea.top + row.chartY};
        EXPECT_EQ(KeyMenuPlace(kChartAt96, 96, chart, kWorkArea),
                  testing::ExpectedKeyMenuCorner(row, chart, kWorkArea))
            << row.name;
    }
}

// Past the right and bottom edges, where both toolkits then move the whole menu back onto the
// screen, so that no window shows the corner itself.
TEST(ChartMenu, AKeyOpensTheMenuOnTheWorkAreaPastItsFarEdges) {
    struct Case {
        const char* name;
        ScreenPoint chart;
        ScreenRect workArea;
        ScreenPoint expected;
    };
    // clang-format off
    const Case cases[] = {
        {"the ring's inside on the work area's last pixel", {1020, 100}, kWorkArea,            {1023, 103}},
        {"only the chart's edge on the work area",          {1023, 100}, kWorkArea,            {1023, 103}},
        {"under the taskbar",                                {100, 736},  kWorkArea,            {103, 737}},
        {"wholly below and right of it",                     {2000, 900}, kWorkArea,            {1023, 737}},
        // A monitor left of the primary one: negative coordinates are its own.
        {"on a monitor left of the primary",                 {-1200, 50}, {-1280, 0, 1280, 984}, {-1197, 53}},
        {"a work area of no size",                           {-50, 80},   {0, 0, 0, 0},          {-47, 83}},
    };
    // clang-format on
    for (const auto& [name, chart, workArea, expected] : cases) {
        EXPECT_EQ(KeyMenuPlace(kChartAt96, 96, chart, workArea), expected) << name;
    }
}

// The ring as the screen's dpi scales it: at 144 dpi 2 pixels in and 3 wide, at 192 2 and 4.
TEST(ChartMenu, AKeyOpensTheMenuInsideTheRingAtTheScreensDpi) {
    EXPECT_EQ(KeyMenuPlace(SceneOf(585, 350), 144, {100, 80}, kWorkArea), (ScreenPoint{105, 85}));
    EXPECT_EQ(KeyMenuPlace(SceneOf(780, 466), 192, {100, 80}, kWorkArea), (ScreenPoint{106, 86}));
}

TEST(ChartMenu, TheTypedExtensionWinsAndAMissingOneComesFromTheFilter) {
    using enum ChartFileFormat;
    struct Case {
        const char* chosen;
        ChartFileFormat filter;
        const char* path;
        ChartFileFormat format;
    };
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

TEST(ChartMenu, TheFiltersKeepTheirPatternsInEveryLanguage) {
    for (const std::string_view language : CatalogueLanguages()) {
        const Language speaking(language);
        EXPECT_TRUE(FilterLabel(ChartFileFormat::Png).ends_with(" (*.png)")) << language;
        EXPECT_TRUE(FilterLabel(ChartFileFormat::Svg).ends_with(" (*.svg)")) << language;
    }
}

}  // namespace
}  // namespace halvane
