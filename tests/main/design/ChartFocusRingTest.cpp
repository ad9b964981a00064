#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "BmiChart.h"
#include "ChartFocusRing.h"
#include "LinkColour.h"

using namespace halvane;

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
// The chart's gradient, top and bottom.
constexpr Rgb kChartTop{0x46, 0x46, 0xFF};
constexpr Rgb kChartBottom{0xA6, 0xCA, 0xF0};

class FixedMeasure : public TextMeasure {
public:
    [[nodiscard]] double TextWidth(std::string_view text, FontRole) const override {
        return 6.0 * static_cast<double>(text.size());
    }
    [[nodiscard]] double TextHeight(FontRole) const override { return 13; }
};

}  // namespace

TEST(FocusRingColourOn, TheThemesHighlightWhereItShowsElseBlackOrWhite) {
    struct Case {
        const char* name;
        std::vector<Rgb> backdrop;
        Rgb highlight;
        Rgb expected;
    };
    const std::vector<Rgb> chart{kChartTop, kChartBottom};
    const Case cases[] = {
        // The Qt Fusion and Windows 10 highlights are blues: 1.4:1 on the chart's blue top.
        {"chart, Fusion's highlight", chart, {0x30, 0x8C, 0xC6}, kBlack},
        {"chart, Windows' highlight", chart, {0x00, 0x78, 0xD7}, kBlack},
        // White reads on the blue top (5.9:1) but not on the light bottom (1.9:1); black reads on
        // both (3.6:1 at the top).
        {"chart, white highlight", chart, kWhite, kBlack},
        // A near-black highlight reaches 3:1 on both ends (3.2:1 at the top): the user's choice
        // stands. A yellow one reads on the top only.
        {"chart, near-black highlight", chart, {0x10, 0x10, 0x10}, Rgb{0x10, 0x10, 0x10}},
        {"chart, high-contrast yellow", chart, {0xFF, 0xFF, 0x00}, kBlack},
        {"black backdrop, Windows' highlight", {kBlack}, {0x00, 0x78, 0xD7}, Rgb{0x00, 0x78, 0xD7}},
        // Just below 3:1 the highlight gives way: grey 7A7A7A on white is 4.4:1, on 767676 1.1:1.
        {"a highlight too near one backdrop colour",
         {kWhite, {0x76, 0x76, 0x76}},
         {0x7A, 0x7A, 0x7A},
         kBlack},
        {"dark backdrop, its own colour as highlight",
         {{0x20, 0x20, 0x20}},
         {0x20, 0x20, 0x20},
         kWhite},
        // Nothing under the ring: any colour shows.
        {"no backdrop", {}, {0x30, 0x8C, 0xC6}, Rgb{0x30, 0x8C, 0xC6}},
    };
    for (const Case& c : cases) {
        const Rgb got = FocusRingColourOn(c.backdrop, c.highlight);
        EXPECT_EQ(got, c.expected) << c.name;
        // An independent check of the rule's promise: the chosen colour reaches 3:1 on the whole
        // backdrop wherever black or white does.
        double least = 21;
        for (const Rgb& under : c.backdrop) least = std::min(least, ContrastRatio(got, under));
        if (!c.backdrop.empty()) EXPECT_GE(least, kFocusContrast) << c.name;
    }
}

// 1 design pixel in, 2 wide, at the chart's dpi; the colour over the chart's own gradient.
TEST(ChartFocusRing, PlaceAndWidthScaleWithTheDpi) {
    struct Case {
        int dpi;
        double width, height;  // the chart's, in pixels
        FocusRing expected;
    };
    const Case cases[] = {
        {96, 390, 233, {{1, 1, 388, 231}, 2, kBlack}},
        {120, 488, 291, {{1, 1, 486, 289}, 3, kBlack}},  // 1.25 rounds to 1, 2.5 up to 3
        {144, 585, 350, {{2, 2, 581, 346}, 3, kBlack}},  // 1.5 rounds up to 2
        {192, 780, 466, {{2, 2, 776, 462}, 4, kBlack}},
        {0, 390, 233, {{1, 1, 388, 231}, 2, kBlack}},  // no dpi reported: the design's
        {96, 2, 2, {{1, 1, 0, 0}, 2, kBlack}},         // a chart too small for the ring
    };
    for (const Case& c : cases) {
        BmiChart chart;
        const ChartScene scene = BuildChartScene(chart, c.width, c.height, FixedMeasure(), c.dpi);
        EXPECT_EQ(ChartFocusRing(scene, c.dpi, {0x30, 0x8C, 0xC6}), c.expected) << c.dpi;
    }
}
