/*
 * Checks the text that the SVG writer returns, in memory and with no outside program. Small scenes
 * built by hand are compared with literal output, so a change to attribute order, spacing or
 * rounding shows up as a failure. The escaping and number helpers are also called directly with
 * tables of edge cases, since bad text or a bad number in a scene would end up in the document.
 * The last test changes the process's numeric locale, through a guard that puts it back, and
 * expects the same output as before the change.
 */
#include <clocale>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "ChartScene.h"
#include "ChartSvg.h"
#include "PersonChartScene.h"

namespace halvane {
namespace {

// The 11 is written as the font size. The 10 is added to a text item's top to get the SVG
// baseline: a top of 6 gives y="16" in the exact test below.
constexpr SvgFont kFont{"Arial", 11, 10};

using testing::PersonChartScene;

TEST(ChartSvg, SmallSceneExactly) {
    ChartScene scene;
    scene.width = 40;
    scene.height = 30;
    // Elements come out in the order of these items, so later ones paint over earlier ones. The
    // ellipse turns from bounds into centre and radii: 10 + 6/2 = 13, 12 + 5/2 = 14.5, radii 3 and
    // 2.5. The frame's far sides sit one pixel inside: bottom at 5 + 20 - 1 = 24, right at 4 + 30
    // - 1 = 33.
    scene.items = {
        VerticalGradient{{0, 0, 40, 30}, {255, 70, 70}, {166, 202, 240}},
        FilledRect{{2.5, 3, 10, 5}, {0, 128, 0}},
        FilledPolygon{{{0, 30}, {0, 20}, {40, 10.125}, {40, 30}}, {255, 0, 0}},
        Polyline{{{1, 2}, {3.25, 4}, {39, 0.1}}, {255, 128, 0}, 2},
        FilledEllipse{{10, 12, 6, 5}, {0, 0, 255}, {0, 0, 0}},
        FrameRect{{4, 5, 30, 20}, {0, 0, 0}},
        LineSegment{{0, 25}, {4, 25}, {0, 0, 0}},
        TextItem{{5, 6}, "<&>\"' ok", FontRole::Legend, {0, 0, 0}},
    };
    // The fill, the frame's four sides and the tick are the whole pixels a window fills: 2.5
    // rounds to 3, the frame lies inside its rectangle, the tick covers both its ends.
    const char* expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"40\" height=\"30\" "
        "viewBox=\"0 0 40 30\">\n"
        "<defs>\n"
        "<linearGradient id=\"gradient1\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
        "<stop offset=\"0\" stop-color=\"#ff4646\"/>\n"
        "<stop offset=\"1\" stop-color=\"#a6caf0\"/>\n"
        "</linearGradient>\n"
        "</defs>\n"
        "<rect x=\"0\" y=\"0\" width=\"40\" height=\"30\" fill=\"url(#gradient1)\"/>\n"
        "<rect x=\"3\" y=\"3\" width=\"10\" height=\"5\" fill=\"#008000\" "
        "shape-rendering=\"crispEdges\"/>\n"
        "<polygon points=\"0,30 0,20 40,10.125 40,30\" fill=\"#ff0000\" "
        "shape-rendering=\"crispEdges\"/>\n"
        "<polyline points=\"1,2 3.25,4 39,0.1\" fill=\"none\" stroke=\"#ff8000\" "
        "stroke-width=\"2\" "
        "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
        "<ellipse cx=\"13\" cy=\"14.5\" rx=\"3\" ry=\"2.5\" fill=\"#0000ff\" stroke=\"#000000\" "
        "stroke-width=\"1\"/>\n"
        "<rect x=\"4\" y=\"5\" width=\"30\" height=\"1\" fill=\"#000000\" "
        "shape-rendering=\"crispEdges\"/>\n"
        "<rect x=\"4\" y=\"24\" width=\"30\" height=\"1\" fill=\"#000000\" "
        "shape-rendering=\"crispEdges\"/>\n"
        "<rect x=\"4\" y=\"5\" width=\"1\" height=\"20\" fill=\"#000000\" "
        "shape-rendering=\"crispEdges\"/>\n"
        "<rect x=\"33\" y=\"5\" width=\"1\" height=\"20\" fill=\"#000000\" "
        "shape-rendering=\"crispEdges\"/>\n"
        "<rect x=\"0\" y=\"25\" width=\"5\" height=\"1\" fill=\"#000000\" "
        "shape-rendering=\"crispEdges\"/>\n"
        "<text x=\"5\" y=\"16\" font-family=\"Arial, sans-serif\" font-size=\"11\" "
        "fill=\"#000000\" "
        "xml:space=\"preserve\">&lt;&amp;&gt;&quot;&apos; ok</text>\n"
        "</svg>\n";
    EXPECT_EQ(ChartSvg(scene, kFont), expected);
}

// With no gradient to define, the defs element is left out altogether, and a scene of zero size
// still gives a complete document.
TEST(ChartSvg, EmptySceneHasNoDefinitions) {
    EXPECT_EQ(ChartSvg(ChartScene{}, kFont),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"0\" height=\"0\" "
              "viewBox=\"0 0 0 0\">\n"
              "</svg>\n");
}

// Characters outside the plain set are dropped, not escaped: the quote, semicolon, colon and
// parentheses vanish while letters and spaces stay. An empty family leaves the generic fallback
// alone, with no leading comma.
TEST(ChartSvg, FontFamilyKeepsOnlyWhatNeedsNoQuoting) {
    struct Case {
        std::string_view family;
        std::string_view expected;
    };
    const Case cases[] = {
        {"MS Sans Serif", "font-family=\"MS Sans Serif, sans-serif\""},
        {"Bad\"; fill:url(x)", "font-family=\"Bad fillurlx, sans-serif\""},
        {"", "font-family=\"sans-serif\""},
    };
    // One text item is enough to make the writer emit a font-family; only the font changes between
    // cases.
    ChartScene scene;
    scene.items = {TextItem{{0, 0}, "a", FontRole::Title, {}}};
    for (const auto& [family, expected] : cases) {
        const std::string svg = ChartSvg(scene, {family, 11, 10});
        EXPECT_NE(svg.find(expected), std::string::npos) << family << "\n" << svg;
    }
}

TEST(EscapeXml, Characters) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view expected;
    };
    // The control character case passes its length, 13, because the text holds a zero byte at
    // which a plain literal would end. Some literals are split in two so that a following letter
    // such as b or e is not read as another digit of the hex escape.
    const Case cases[] = {
        {"markup", "<&>\"'", "&lt;&amp;&gt;&quot;&apos;"},
        {"an entity already written is escaped again", "&amp;", "&amp;amp;"},
        {"UTF-8 kept", "Größe 1,5 m · 体重", "Größe 1,5 m · 体重"},
        {"a four-byte character kept", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"no-break space kept", "70\xC2\xA0kg", "70\xC2\xA0kg"},
        // XML 1.0 has no way to write these, not even as a reference.
        {"control characters dropped",
         std::string_view("a\tb\nc\rd\x01"
                          "e\0f\x7Fg",
                          13),
         "abcdefg"},
        {"U+FFFF dropped",
         "a\xEF\xBF\xBF"
         "b",
         "ab"},
        {"a stray byte replaced",
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"a cut sequence replaced", "a\xC3", "a\xEF\xBF\xBD"},
        {"an overlong form replaced byte by byte", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        // A surrogate written as UTF-8 is not UTF-8: each of its three bytes is replaced.
        {"a surrogate replaced", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"past U+10FFFF replaced", "\xF4\x90\x80\x80",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& [name, text, expected] : cases) {
        EXPECT_EQ(EscapeXml(text), expected) << name;
    }
}

// Trailing zeros go, and so does a bare point, so 10 stays "10". Values that are not finite become
// "0", which keeps the attribute a readable number.
TEST(SvgNumber, FixedWithAtMostThreeDecimals) {
    struct Case {
        double value;
        std::string expected;
    };
    const Case cases[] = {
        {44.45, "44.45"},
        {114.07500000000001, "114.075"},  // a sum's last bit, not a coordinate anyone sees
        {10, "10"},
        {0, "0"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {32767, "32767"},
        {-0.0001, "0"},  // rounds to zero: no "-0"
        {0.0004, "0"},
        {0.0006, "0.001"},
        {2.0005, "2.001"},  // 2.0005 is 2.00050000000000017 as a double: above the half
        {1e15 + 0.25, "1000000000000000.25"},  // never an exponent, which CSS would not read
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(SvgNumber(value), expected) << value;
    }
}

// The process's numeric locale is its own; restored when the test ends.
class NumericLocale {
public:
    // A null name only queries the locale. The result is copied because a later setlocale call may
    // overwrite the string it points to.
    NumericLocale() : saved(std::setlocale(LC_NUMERIC, nullptr)) {}
    // Runs on the early returns of GTEST_SKIP and ASSERT too, so later tests in this process don't
    // inherit the comma.
    ~NumericLocale() { std::setlocale(LC_NUMERIC, saved.c_str()); }
    // A failed setlocale leaves the locale as it was, so the caller can try another name.
    bool Use(const char* name) { return std::setlocale(LC_NUMERIC, name) != nullptr; }

private:
    std::string saved;
};

TEST(ChartSvg, NumbersKeepTheirPointUnderADecimalCommaLocale) {
    const ChartScene scene = PersonChartScene(70, 175);
    // Taken before the locale changes, as the reference for the comparison at the end.
    const std::string inC = ChartSvg(scene, kFont);
    NumericLocale locale;
    // Systems spell the same locale differently; the second name is tried only if the first is
    // refused.
    if (!locale.Use("de_DE.UTF-8") && !locale.Use("de_DE.utf8")) {
        GTEST_SKIP() << "no German locale: scripts/deps.sh core makes one";
    }
    char probe[16];
    // Proves that C formatting really writes a comma now. Without this the checks below could pass
    // under a locale that changes nothing.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the locale does not write a decimal comma";
    EXPECT_EQ(SvgNumber(44.45), "44.45");
    EXPECT_EQ(ChartSvg(scene, kFont), inC);
}

}  // namespace
}  // namespace halvane
