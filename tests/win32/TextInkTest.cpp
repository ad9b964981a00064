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

}  // namespace
}  // namespace halvane
