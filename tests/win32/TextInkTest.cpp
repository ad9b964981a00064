#include <windows.h>
#include <gtest/gtest.h>

#include "DesignFonts.h"
#include "GdiObjects.h"
#include "NonAsciiTexts.h"
#include "TextInk.h"

namespace halvane {
namespace {

// A caption is measured from the UTF-8 the window holds; its extent must be the system's for the
// same letters in UTF-16, not for the UTF-8 bytes read in the ANSI code page.
TEST(TextInkTest, NonAsciiCaptionIsMeasuredAsTheSystemMeasuresItsLetters) {
    const HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    const UniqueGdiObject font(CreateDesignFont(WindowFontDesign(), 96, false));
    {
        const SelectedObject useFont(dc, font.Get());
        for (const testing::NonAsciiText& text : testing::kNonAsciiTexts) {
            SCOPED_TRACE(text.name);
            SIZE expected{};
            ASSERT_TRUE(GetTextExtentPoint32W(dc, text.utf16.data(),
                                              static_cast<int>(text.utf16.size()), &expected));
            EXPECT_EQ(MeasureTextInk(dc, text.utf8).extent, expected.cx);
        }
    }
    DeleteDC(dc);
}

TEST(TextInkTest, InkLeftOfThePenIsShownCentred) {
    struct Case {
        const char* name;
        TextInk ink;
        bool centred;
        InkPlacement fit;
    };
    const Case cases[] = {
        {"ink past the extent, left-aligned as designed", {60, 0, 62}, false, {62, false}},
        {"nothing to show", {0, 0, 0}, false, {0, false}},
        // (52 - 50) / 2 = 1: the pen one in, the hook on the edge.
        {"a hook left of the pen", {50, -1, 50}, false, {52, true}},
        // At 52 the pen is at 1 and the ink ends at 53: one more column.
        {"a hook and ink past the extent", {50, -1, 52}, false, {53, true}},
        {"a centred caption stays centred", {92, 0, 95}, true, {97, true}},
        {"... with a hook too", {92, -1, 92}, true, {94, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InkPlacement fit = FitInk(c.ink, c.centred);
        EXPECT_EQ(fit.width, c.fit.width);
        EXPECT_EQ(fit.centred, c.fit.centred);
    }
}

}  // namespace
}  // namespace halvane
