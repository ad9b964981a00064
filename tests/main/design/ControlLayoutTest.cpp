#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ControlLayout.h"
#include "ResizeCases.h"

namespace halvane {
namespace {

// No captions measured: every place is the design's, scaled and anchored.
const CaptionMeasure NoCaption{};

TEST(ControlLayout, PlacesControlsByDesignAnchorsAndDpi) {
    struct Case {
        const char* name;
        ControlId id;
        int clientWidth;
        int clientHeight;
        int dpi;
        DesignRect inClient;
        DesignRect inParent;
    };
    // clang-format off
    const Case cases[] = {
        {"window child at design size",            ControlId::chartBMI,    620, 495, 96,  {8, 256, 390, 233},  {8, 256, 390, 233}},
        {"the information box at design size",     ControlId::groupInfo,   620, 495, 96,  {8, 8, 390, 241},    {8, 8, 390, 241}},
        {"group child adds the group's place",     ControlId::editWeight,  620, 495, 96,  {104, 72, 57, 21},   {96, 64, 57, 21}},
        {"nested group child adds both groups",    ControlId::radioFemale, 620, 495, 96,  {112, 152, 73, 17},  {8, 24, 73, 17}},
        {"link inside the web box",                ControlId::lblLink,     620, 495, 96,  {248, 156, 97, 13},  {24, 28, 97, 13}},
        {"the column right of both",               ControlId::groupMore,   620, 495, 96,  {406, 8, 207, 481},  {406, 8, 207, 481}},
        {"a column child adds the column's place", ControlId::editWaist,   620, 495, 96,  {490, 162, 57, 21},  {84, 154, 57, 21}},
        {"chart grows right and down",             ControlId::chartBMI,    720, 595, 96,  {8, 256, 490, 333},  {8, 256, 490, 333}},
        {"information box widens only",            ControlId::groupInfo,   720, 595, 96,  {8, 8, 490, 241},    {8, 8, 490, 241}},
        {"the column moves right and grows down",  ControlId::groupMore,   720, 595, 96,  {506, 8, 207, 581},  {506, 8, 207, 581}},
        {"... its rows with it",                   ControlId::editAge,     720, 595, 96,  {590, 194, 57, 21},  {84, 186, 57, 21}},
        {"left-top control in a widened box stays", ControlId::GroupBox1,  720, 595, 96,  {224, 128, 153, 49}, {216, 120, 153, 49}},
        {"smaller than the design: no negative size", ControlId::chartBMI, 10,  10,  96,  {8, 256, 0, 0},      {8, 256, 0, 0}},
        {"144 dpi scales everything by 1.5",       ControlId::editWeight,  930, 743, 144, {156, 108, 86, 32},  {144, 96, 86, 32}},
        {"144 dpi chart at the scaled design size", ControlId::chartBMI,   930, 743, 144, {12, 384, 585, 350}, {12, 384, 585, 350}},
        // 406 x 1.5 = 609; 207 x 1.5 = 310.5 rounds up.
        {"144 dpi column at the scaled design size", ControlId::groupMore, 930, 743, 144, {609, 12, 311, 722}, {609, 12, 311, 722}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto places = LayOutControls(c.clientWidth, c.clientHeight, c.dpi, NoCaption);
        EXPECT_EQ(places[SlotOf(c.id)].inClient, c.inClient);
        EXPECT_EQ(places[SlotOf(c.id)].inParent, c.inParent);
    }
}

// The one rule every window sizes its captions by.
TEST(ControlLayout, TextScaledDpi) {
    struct Case {
        const char* name;
        int screenDpi;
        double textSize;
        int expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"the usual size moves nothing", 96, 9, 96},
        {"16 points: 170.67 rounds up", 96, 16, 171},
        {"a text half as large again is 144 dpi", 96, 13.5, 144},
        {"on a 144 dpi screen", 144, 13.5, 216},
        {"a smaller text never shrinks the design", 96, 8, 96},
        {"a toolkit that could not tell", 96, -1, 96},
        {"nor a size that is no number", 120, nan, 120},
        {"a size beyond any screen", 96, 1e300, 9600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextScaledDpi(c.screenDpi, c.textSize, 9), c.expected);
    }
}

TEST(ControlLayout, FitCaption) {
    struct Case {
        const char* name;
        ControlId id;
        DesignRect place;
        CaptionSize needed;
        int parentWidth;
        DesignRect expected;
    };
    // clang-format off
    const Case cases[] = {
        {"a label that sizes itself takes its caption's width", ControlId::lblYouAre, {160, 184, 40, 13}, {104, 13}, 390, {160, 184, 104, 13}},
        {"and shrinks to it",                                   ControlId::lblYouAre, {160, 184, 40, 13}, {30, 13},  390, {160, 184, 30, 13}},
        {"a taller caption makes the label taller",             ControlId::Label1,    {24, 72, 59, 13},   {62, 16},  390, {24, 72, 62, 16}},
        {"never shorter than the design",                       ControlId::Label1,    {24, 72, 59, 13},   {62, 9},   390, {24, 72, 62, 13}},
        {"moves left rather than pass the box's inner edge",    ControlId::Label6,    {26, 12, 103, 13},  {130, 13}, 153, {15, 12, 130, 13}},
        {"ending exactly at the inner edge stays",              ControlId::Label6,    {26, 12, 103, 13},  {119, 13}, 153, {26, 12, 119, 13}},
        {"but never left of the margin",                        ControlId::Label6,    {26, 12, 103, 13},  {150, 13}, 153, {8, 12, 150, 13}},
        {"the link keeps its width where the host fits",        ControlId::lblLink,   {24, 28, 97, 13},   {92, 13},  153, {24, 28, 97, 13}},
        {"and widens about its centre where it does not",       ControlId::lblLink,   {24, 28, 97, 13},   {101, 13}, 153, {22, 28, 101, 13}},
        {"a radio button widens, and moves to stay inside",       ControlId::radioFeetInches, {96, 16, 105, 17}, {108, 17}, 209, {93, 16, 108, 17}},
        {"a radio button keeps a wider design width",           ControlId::radioKgCm, {16, 16, 73, 17},   {50, 17},  209, {16, 16, 73, 17}},
        {"an entry is not sized by a caption",                  ControlId::editWeight, {96, 64, 57, 21},  {300, 40}, 390, {96, 64, 57, 21}},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(FitCaption(DesignOf(c.id), c.place, c.needed, c.parentWidth, 8), c.expected)
            << c.name;
    }
}

// A caption fitted in a box is placed inside that box's current place.
TEST(ControlLayout, FittedCaptionsFollowTheirBox) {
    const auto places = LayOutControls(620, 495, 96, [](const ControlDesign& control) {
        return control.id == ControlId::Label6 ? CaptionSize{130, 13} : CaptionSize{};
    });
    EXPECT_EQ(places[SlotOf(ControlId::Label6)].inParent, (DesignRect{15, 12, 130, 13}));
    EXPECT_EQ(places[SlotOf(ControlId::Label6)].inClient, (DesignRect{239, 140, 130, 13}));
}

TEST(ControlLayout, ClientSizes) {
    EXPECT_EQ(DesignClientSize(96), (DesignRect{0, 0, 620, 495}));
    EXPECT_EQ(MinimumClientSize(96), (DesignRect{0, 0, 607, 483}));
    // 607 x 1.5 = 910.5 and 483 x 1.5 = 724.5 round up.
    EXPECT_EQ(MinimumClientSize(144), (DesignRect{0, 0, 911, 725}));
}

}  // namespace
}  // namespace halvane

namespace halvane {
namespace {

// Captions measured at the given widths, 13 high; every other caption at its design width, as
// English ones about are.
CaptionMeasure CaptionWidths(std::map<ControlId, int> widths) {
    return [widths](const ControlDesign& control) -> CaptionSize {
        if (control.kind != ControlKind::Label && control.kind != ControlKind::Link &&
            control.kind != ControlKind::RadioButton) {
            return {};
        }
        const auto found = widths.find(control.id);
        return {found != widths.end() ? found->second : control.width, 13};
    };
}

TEST(ControlLayout, CaptionsOfTheDesignsWidthsMoveNothing) {
    const auto places = LayOutControls(620, 495, 96, CaptionWidths({}));
    for (const ControlDesign& control : HalvaneControls()) {
        SCOPED_TRACE(control.name);
        const DesignRect place = places[SlotOf(control.id)].inParent;
        EXPECT_EQ(place.left, control.left);
        EXPECT_EQ(place.width, control.width);
    }
    EXPECT_EQ(MinimumClientSize(96,
                                [](const ControlDesign& control, std::string_view) {
                                    return CaptionSize{control.width, 13};
                                }),
              MinimumClientSize(96));
}

TEST(ControlLayout, LongerCaptionsPushWhatFollowsThem) {
    struct Case {
        const char* name;
        std::map<ControlId, int> widths;
        ControlId id;
        DesignRect inParent;
    };
    // clang-format off
    const Case cases[] = {
        // 24 + 100 + 4: the entry column moves 32, and every column after it.
        {"a long weight caption moves its entry",  {{ControlId::Label1, 100}}, ControlId::editWeight,   {128, 64, 57, 21}},
        {"... and the other entries with it",      {{ControlId::Label1, 100}}, ControlId::editHeight,   {128, 96, 57, 21}},
        {"... and the unit after the entry",       {{ControlId::Label1, 100}}, ControlId::lblWeight,    {192, 72, 12, 13}},
        {"... and the boxes further right",        {{ControlId::Label1, 100}}, ControlId::GroupBox1,    {248, 120, 153, 49}},
        {"... but not the labels' own column",     {{ControlId::Label1, 100}}, ControlId::Label2,       {24, 104, 57, 13}},
        {"... nor the units box above",            {{ControlId::Label1, 100}}, ControlId::groupSystem,  {16, 16, 209, 41}},
        {"the longest caption of the column wins", {{ControlId::Label1, 80}, {ControlId::Label5, 90}}, ControlId::editIdealWeight, {118, 208, 57, 21}},
        {"a caption up to the gap moves nothing",  {{ControlId::Label1, 68}}, ControlId::editWeight,   {96, 64, 57, 21}},
        // 24 + 72 ends where the entry starts: its ink would touch it.
        {"a caption up to its entry moves it",     {{ControlId::Label1, 72}}, ControlId::editWeight,   {100, 64, 57, 21}},
        {"one pixel into the gap moves it",        {{ControlId::Label1, 69}}, ControlId::editWeight,   {97, 64, 57, 21}},
        // "feet" translated long: the inches entry and its label move right.
        {"a long unit pushes the inches entry",    {{ControlId::lblHeight, 40}}, ControlId::editInches, {204, 96, 41, 21}},
        // "pieds" ending 2 pixels before the inches entry: clear of it by the gap.
        {"a unit near the inches entry moves it",  {{ControlId::lblHeight, 30}}, ControlId::editInches, {194, 96, 41, 21}},
        {"... and its caption with it",            {{ControlId::lblHeight, 30}}, ControlId::lblInches,  {242, 104, 31, 13}},
        // The web box lies right of the inches entry's column, in other rows.
        {"... but not the web box below",          {{ControlId::lblHeight, 30}}, ControlId::GroupBox1,  {216, 120, 153, 49}},
        {"a long radio pushes its neighbour",      {{ControlId::radioKgCm, 90}}, ControlId::radioFeetInches, {110, 16, 105, 17}},
        // A fixed box grows to hold a caption that cannot fit by moving left: 8 + 150 + 8.
        {"a fixed box grows for its caption",      {{ControlId::Label6, 150}}, ControlId::GroupBox1,    {216, 120, 166, 49}},
        {"... which then starts at the margin",    {{ControlId::Label6, 150}}, ControlId::Label6,       {8, 12, 150, 13}},
        {"a caption that fits by moving left",     {{ControlId::Label6, 130}}, ControlId::Label6,       {15, 12, 130, 13}},
        {"... leaves its box as designed",         {{ControlId::Label6, 130}}, ControlId::GroupBox1,    {216, 120, 153, 49}},
        // 8 + 110 + 8 wide, the sex box ends at 222, past the web box's 216: the web box moves to 226.
        {"a grown radio box grows its box",        {{ControlId::radioFemale, 110}}, ControlId::groupSex, {96, 120, 126, 49}},
        {"... which pushes the web box",           {{ControlId::radioFemale, 110}}, ControlId::GroupBox1, {226, 120, 153, 49}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto places = LayOutControls(620, 495, 96, CaptionWidths(c.widths));
        EXPECT_EQ(places[SlotOf(c.id)].inParent, c.inParent);
    }
}

// Captions at their design widths, 13 high, and the wrapping labels at the heights given, in
// design pixels scaled to `dpi`; a label not given shows nothing.
CaptionMeasure WrappedHeights(std::map<ControlId, int> heights, int dpi) {
    return [heights, dpi](const ControlDesign& control) -> CaptionSize {
        if (CaptionSizingOf(control).wraps) {
            const auto found = heights.find(control.id);
            return {Scaled(control.width, dpi),
                    found != heights.end() ? Scaled(found->second, dpi) : 0};
        }
        if (!CaptionSizingOf(control).sized) return {};
        return {Scaled(control.width, dpi), Scaled(13, dpi)};
    };
}

TEST(ControlLayout, WrappingLinesMoveWhatLiesBelowThem) {
    struct Case {
        const char* name;
        std::map<ControlId, int> heights;
        int dpi;
        ControlId id;
        DesignRect inParent;  // at the row's dpi
    };
    const std::map<ControlId, int> designs{{ControlId::lblHealthyWeight, 13},
                                           {ControlId::lblBackgroundList, 29}};
    // clang-format off
    const Case cases[] = {
        {"lines of the design's heights move nothing",  designs, 96, ControlId::editWaist,            {84, 154, 57, 21}},
        // 26 lines: 13 more than the design's line.
        {"a taller healthy weight moves the rows below", {{ControlId::lblHealthyWeight, 26}, {ControlId::lblBackgroundList, 29}}, 96, ControlId::lblFamilyBackground, {12, 57, 94, 13}},
        {"... the box with them",                      {{ControlId::lblHealthyWeight, 26}, {ControlId::lblBackgroundList, 29}}, 96, ControlId::groupBackground,   {8, 71, 191, 90}},
        // The list 65 high, 36 more: the last choice below it, the box taller by as much.
        {"a longer list moves the choice below it",     {{ControlId::lblHealthyWeight, 13}, {ControlId::lblBackgroundList, 65}}, 96, ControlId::radioOtherBackground, {8, 106, 73, 17}},
        {"... and grows its box",                       {{ControlId::lblHealthyWeight, 13}, {ControlId::lblBackgroundList, 65}}, 96, ControlId::groupBackground,   {8, 58, 191, 126}},
        {"... which moves the waist",                   {{ControlId::lblHealthyWeight, 13}, {ControlId::lblBackgroundList, 65}}, 96, ControlId::editWaist,         {84, 190, 57, 21}},
        // Each empty line gives up its 13: the age's lines come up 26 under the waist's, and the
        // entries above them stay.
        {"empty lines take no room",                    designs, 96, ControlId::lblWaistToHeight,     {12, 212, 187, 0}},
        {"the age's lines come up under the waist's",   designs, 96, ControlId::lblForAge,            {12, 218, 187, 0}},
        {"the entries above the lines stay",            designs, 96, ControlId::editAge,              {84, 186, 57, 21}},
        {"no healthy weight",                           {{ControlId::lblBackgroundList, 29}}, 96, ControlId::lblFamilyBackground, {12, 31, 94, 13}},
        // At 144 dpi the list's 41 + 29 ends at 62 + 44 = 106 where the choice below starts at
        // 70's 105: it still starts where the list ends.
        {"at 144 dpi the choice keeps to the list",     {{ControlId::lblHealthyWeight, 13}, {ControlId::lblBackgroundList, 65}}, 144, ControlId::radioOtherBackground, {12, 160, 110, 26}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignRect client = DesignClientSize(c.dpi);
        const auto places =
            LayOutControls(client.width, client.height, c.dpi, WrappedHeights(c.heights, c.dpi));
        EXPECT_EQ(places[SlotOf(c.id)].inParent, c.inParent);
    }
}

// A caption wider than the column widens it to its left, and the window by as much as the boxes
// left of it then lack: the information box needs 377 of its 390.
TEST(ControlLayout, TheColumnWidensToItsLeft) {
    // Moved left to the margin, 8 + 250 + 8: 59 wider than the column's 207.
    const CaptionMeasure measure = [](const ControlDesign& control) -> CaptionSize {
        if (control.id == ControlId::lblFamilyBackground) return {250, 13};
        if (!CaptionSizingOf(control).sized) return {};
        return {control.width, 13};
    };
    const auto atDesign = LayOutControls(620, 495, 96, measure);
    EXPECT_EQ(atDesign[SlotOf(ControlId::groupMore)].inClient, (DesignRect{347, 8, 266, 481}));
    EXPECT_EQ(atDesign[SlotOf(ControlId::groupInfo)].inClient, (DesignRect{8, 8, 331, 241}));
    EXPECT_EQ(atDesign[SlotOf(ControlId::chartBMI)].inClient, (DesignRect{8, 256, 331, 233}));
    const CaptionTextMeasure measureText = [&](const ControlDesign& control, std::string_view) {
        return measure(control);
    };
    EXPECT_EQ(DesignClientSize(96, measureText).width, 620 + 46);
    const auto widened = LayOutControls(666, 495, 96, measure);
    EXPECT_EQ(widened[SlotOf(ControlId::groupMore)].inClient, (DesignRect{393, 8, 266, 481}));
    EXPECT_EQ(widened[SlotOf(ControlId::groupInfo)].inClient, (DesignRect{8, 8, 377, 241}));
}

// Where the column's tallest lines need more than the window's height, the sizes grow by as much;
// where they fit, the least height that holds them is what they need.
TEST(ControlLayout, TheColumnsTallestLinesSetTheLeastHeight) {
    struct Case {
        const char* name;
        int lineHeight;  // each of the five lines and the list
        int leastHeight;
        int minimumHeight;
    };
    // The rows end at 273 in the column with lines of 13 and the list's 29; the column has 8
    // above it and 6 below, and the margin of 8 inside its lower edge.
    const Case cases[] = {
        // The list one line, 16 shorter than its 29.
        {"one line each", 13, 14 + 273 - 16 + 8, 483},
        // Lines 100 high: 5 x 87 and the list's 71 more.
        {"lines taller than the window", 100, 14 + 273 + 5 * 87 + 71 + 8, 801},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CaptionTextMeasure measure = [&c](const ControlDesign& control, std::string_view) {
            if (CaptionSizingOf(control).wraps) return CaptionSize{control.width, c.lineHeight};
            return CaptionSize{control.width, 13};
        };
        const ClientSizes sizes = FittedClientSizes(96, measure);
        EXPECT_EQ(sizes.leastHeight, c.leastHeight);
        EXPECT_EQ(sizes.minimum.height, c.minimumHeight);
        EXPECT_EQ(sizes.design.height, std::max(495, c.leastHeight));
    }
}

TEST(ControlLayout, TheWindowWidensForCaptionsItsBoxCannotHold) {
    struct Case {
        const char* name;
        std::optional<ControlId> id;  // the control whose caption is long
        int width;
        // Beyond the design's client width, and beyond its minimum, where the information box is
        // 377 wide instead of 390.
        int designExtra;
        int minimumExtra;
    };
    const Case cases[] = {
        // Moved left to 4 past the BMI entry's 153, 157 + 250 + 8 reaches 25 past the box's 390.
        {"a long class text", ControlId::lblYouAre, 250, 25, 38},
        {"a class text that fits", ControlId::lblYouAre, 200, 0, 0},
        // 157 + 215 + 8 = 380 fits the design's box, not the minimum's.
        {"a class text that fits only the design", ControlId::lblYouAre, 215, 0, 3},
        // The web box's right edge moves 32 from 369, past 390 - 8 by 19.
        {"a long caption in the first column", ControlId::Label4, 100, 19, 32},
        // A window child that does not stretch holds nothing that grows: the chart.
        {"nothing long", std::nullopt, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int dpi : {96, 144}) {
            const CaptionTextMeasure measure = [&c, dpi](const ControlDesign& control,
                                                         std::string_view) {
                return CaptionSize{Scaled(control.id == c.id ? c.width : control.width, dpi), 13};
            };
            EXPECT_NEAR(MinimumClientSize(dpi, measure).width,
                        MinimumClientSize(dpi).width + Scaled(c.minimumExtra, dpi),
                        dpi == 96 ? 0 : 2);
            EXPECT_NEAR(DesignClientSize(dpi, measure).width,
                        DesignClientSize(dpi).width + Scaled(c.designExtra, dpi),
                        dpi == 96 ? 0 : 2);
            EXPECT_EQ(MinimumClientSize(dpi, measure).height, MinimumClientSize(dpi).height);
        }
    }
}

TEST(ControlLayout, PossibleCaptionsCoverEveryClassAndUnit) {
    const std::vector<std::string> youAre = PossibleCaptions(ControlId::lblYouAre);
    for (const char* text : {"You are:", "You are: Underweight", "You are: Normal",
                             "You are: Overweight", "You are: Obese"}) {
        EXPECT_NE(std::find(youAre.begin(), youAre.end(), text), youAre.end()) << text;
    }
    const std::vector<std::string> height = PossibleCaptions(ControlId::lblHeight);
    EXPECT_NE(std::find(height.begin(), height.end(), "feet"), height.end());
    const std::vector<std::string> weight = PossibleCaptions(ControlId::lblIdealWeight);
    EXPECT_NE(std::find(weight.begin(), weight.end(), "lbs"), weight.end());
    EXPECT_EQ(PossibleCaptions(ControlId::Label3), std::vector<std::string>{"Sex:"});
}

// The client size a window takes is at least the least it can be made, 607 x 483 at 96 dpi; the
// layout of that size stretches the information box and the chart by the growth, moves the column
// with the right edge and stretches it down, the entries stay.
TEST(ControlLayout, SharedResizeCases) {
    const DesignRect start = DesignClientSize(96);
    const DesignRect least = MinimumClientSize(96);
    EXPECT_EQ(least, (DesignRect{0, 0, 607, 483}));
    const auto opened = LayOutControls(start.width, start.height, 96, NoCaption);
    const auto place = [](const auto& places, ControlId id) { return places[SlotOf(id)].inClient; };
    for (const testing::ResizeCase& c : testing::kResizeCases) {
        SCOPED_TRACE(c.name);
        const int width = std::max(c.askedWidth, least.width);
        const int height = std::max(c.askedHeight, least.height);
        EXPECT_EQ(width, c.width == 0 ? least.width : c.width);
        EXPECT_EQ(height, c.height);
        const auto resized = LayOutControls(width, height, 96, NoCaption);
        const DesignRect group = place(opened, ControlId::groupInfo);
        const DesignRect chart = place(opened, ControlId::chartBMI);
        const int grownX = width - start.width;
        const int grownY = height - start.height;
        EXPECT_EQ(place(resized, ControlId::groupInfo),
                  (DesignRect{group.left, group.top, group.width + grownX, group.height}));
        EXPECT_EQ(place(resized, ControlId::chartBMI),
                  (DesignRect{chart.left, chart.top, chart.width + grownX, chart.height + grownY}));
        EXPECT_EQ(place(resized, ControlId::editWeight), place(opened, ControlId::editWeight));
        const DesignRect column = place(opened, ControlId::groupMore);
        EXPECT_EQ(place(resized, ControlId::groupMore),
                  (DesignRect{column.left + grownX, column.top, column.width,
                              column.height + grownY}));
    }
}

}  // namespace
}  // namespace halvane
