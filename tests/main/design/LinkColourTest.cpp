#include <gtest/gtest.h>

#include "LinkColour.h"

using namespace halvane;

namespace {

constexpr Rgb kBlue{0, 0, 255};  // the design's clBlue

}  // namespace

TEST(ContrastRatio, KnownPairs) {
    struct Case {
        Rgb a, b;
        double expected;
    };
    const Case cases[] = {
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{0, 0, 0}, {255, 255, 255}, 21.0},  // either order
        {{119, 119, 119}, {119, 119, 119}, 1.0},
        {kBlue, {255, 255, 255}, 8.5925},
        // The sRGB curve's linear toe: a channel of 10 is below its 0.04045 knee.
        {{10, 10, 10}, {0, 0, 0}, 1.0607},
        {{118, 118, 118}, {255, 255, 255}, 4.5422},  // the lightest grey that reads on white
        {{119, 119, 119}, {255, 255, 255}, 4.4781},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.expected, 5e-4)
            << int(c.a.r) << "," << int(c.a.g) << "," << int(c.a.b);
    }
}

TEST(LinkColourOn, DesignBlueWhereItReadsElseTheThemesLink) {
    struct Case {
        const char* name;
        Rgb background;
        Rgb themeLink;
        Rgb expected;
    };
    const Rgb themeBlue{42, 130, 218};
    const Case cases[] = {
        {"Windows button face", {240, 240, 240}, {0, 102, 204}, kBlue},
        {"Qt's light window", {239, 239, 239}, {0, 0, 255}, kBlue},
        {"white", {255, 255, 255}, themeBlue, kBlue},
        // Blue reads on grey 192 (4.72:1) and not on grey 184 (4.33:1).
        {"lightest grey where blue reads", {192, 192, 192}, {0, 0, 0}, kBlue},
        {"a grey just too dark for blue", {184, 184, 184}, {0, 0, 0}, Rgb{0, 0, 0}},
        {"dark grey, the theme's blue", {53, 53, 53}, themeBlue, themeBlue},
        {"high contrast black, yellow links", {0, 0, 0}, {255, 255, 0}, Rgb{255, 255, 0}},
        // A theme whose link reads worse than the design's blue keeps the blue.
        {"dark grey, a theme link near the window colour", {53, 53, 53}, {60, 60, 60}, kBlue},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinkColourOn(c.background, kBlue, c.themeLink), c.expected) << c.name;
    }
}
