#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "AccessibleCases.h"
#include "AccessibleObject.h"
#include "ControlLookCases.h"
#include "LinkColour.h"
#include "RecordingBrowser.h"
#include "THalvaneForm.h"
#include "Translation.h"
#include "Utf16.h"
#include "WebLinks.h"
#include "WindowDriver.h"

// What a screen reader learns of the window through MSAA, asked as one asks:
// AccessibleObjectFromWindow on each control, then its name, description, role and action.
namespace halvane {
namespace {

using testing::Accessible;
using testing::Click;
using testing::Item;
using testing::TooltipOf;
using testing::Type;

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        form = testing::OpenRanBeforeWindow();
        window = form->Window();
    }
    void TearDown() override {
        testing::CloseWindow(form);
        CoUninitialize();
    }

    [[nodiscard]] std::string DescriptionOf(ControlId id) const {
        return Accessible(Item(window, id), OBJID_CLIENT).Description();
    }

    std::unique_ptr<THalvaneForm> form;
    HWND window = nullptr;
};

// What MSAA gives where a control has no description, or no name.
[[nodiscard]] std::string MsaaDescription(const char* description) {
    return *description == '\0' ? "(none)" : FillIn(description, {kWebHost});
}

// The role a screen reader hears through MSAA for each of the design's roles.
[[nodiscard]] long MsaaRoleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Frame:
            return ROLE_SYSTEM_WINDOW;
        case AccessibleRole::Grouping:
            return ROLE_SYSTEM_GROUPING;
        case AccessibleRole::StaticText:
            return ROLE_SYSTEM_STATICTEXT;
        case AccessibleRole::Link:
            return ROLE_SYSTEM_LINK;
        case AccessibleRole::Text:
            return ROLE_SYSTEM_TEXT;
        case AccessibleRole::RadioButton:
            return ROLE_SYSTEM_RADIOBUTTON;
        case AccessibleRole::PushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
        case AccessibleRole::Chart:
            return ROLE_SYSTEM_CHART;
    }
    return -1;
}

// The window is asked as its frame; each control as its client.
TEST_F(AccessibilityTest, SharedAccessibleCases) {
    for (const testing::AccessibleCase& c : testing::kAccessibleCases) {
        const bool frame = c.control == ControlId::Window;
        SCOPED_TRACE(frame ? "the window" : std::string(DesignOf(c.control).name));
        const Accessible control(frame ? window : Item(window, c.control),
                                 frame ? OBJID_WINDOW : OBJID_CLIENT);
        ASSERT_TRUE(control.Exists());
        EXPECT_EQ(control.Name(), MsaaDescription(c.name));
        if (!frame) EXPECT_EQ(control.Description(), MsaaDescription(c.description));
        EXPECT_EQ(control.Role(), MsaaRoleOf(c.role));
    }
}

// A screen reader keeps the objects it has: each is asked again after the path.
TEST(AccessibilityDescriptionTest, SharedDescriptionCases) {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    for (const testing::DescriptionCase& c : testing::kDescriptionCases) {
        SCOPED_TRACE(c.name);
        const testing::DecimalSeparatorScope separator(c.comma ? "," : ".");
        auto form = testing::OpenRanBeforeWindow();
        const HWND window = form->Window();
        const auto described = [window](ControlId id) {
            return Accessible(Item(window, id), OBJID_CLIENT).Description();
        };
        const Accessible weight(Item(window, ControlId::editWeight), OBJID_CLIENT);
        if (!c.metric) Click(window, ControlId::radioFeetInches);
        const std::pair<ControlId, const char*> typed[] = {{ControlId::editWeight, c.weight},
                                                           {ControlId::editHeight, c.height},
                                                           {ControlId::editInches, c.inches}};
        for (const auto& [id, text] : typed) {
            if (text != nullptr) Type(window, id, text);
        }
        if (c.backToMetric) Click(window, ControlId::radioKgCm);
        EXPECT_EQ(weight.Description(), c.weightUnit);
        EXPECT_EQ(described(ControlId::editHeight), c.heightUnit);
        EXPECT_EQ(
            (GetWindowLongA(Item(window, ControlId::editInches), GWL_STYLE) & WS_VISIBLE) != 0,
            c.inchesUnit != nullptr);
        if (c.inchesUnit != nullptr) EXPECT_EQ(described(ControlId::editInches), c.inchesUnit);
        EXPECT_EQ(described(ControlId::editIdealWeight), c.idealWeightUnit);
        EXPECT_EQ(described(ControlId::editBMI), c.weightClass);
        EXPECT_EQ(described(ControlId::chartBMI), c.chart);
        testing::CloseWindow(form);
    }
    CoUninitialize();
}

TEST_F(AccessibilityTest, TheFactsMessageFromAnotherProgramWritesNothing) {
    // Any program may post or send the window this message with any numbers in it.
    PostMessageA(window, kGetAccessibleFacts, 0x1234, 0x5678);
    SendMessageA(window, kGetAccessibleFacts, reinterpret_cast<WPARAM>(window), 0x5678);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) testing::Deliver(window, message);
    EXPECT_EQ(DescriptionOf(ControlId::editWeight), "kg") << "and it still answers its controls";
}

TEST_F(AccessibilityTest, TheLinksActionOpensTheMainPage) {
    testing::RecordingBrowser browser{"accessible-link-browser.log"};
    ASSERT_NO_FATAL_FAILURE(browser.Start());
    const Accessible link(Item(window, ControlId::lblLink), OBJID_CLIENT);
    EXPECT_EQ(link.DefaultAction(), kLinkActionName);
    ASSERT_EQ(link.DoDefaultAction(), S_OK);
    // The action is posted, as a screen reader's call must return at once: the loop delivers it.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) testing::Deliver(window, message);
    EXPECT_EQ(browser.PagesOnceSettled(1), std::vector<std::string>{MainPageUrl()});
}

TEST_F(AccessibilityTest, TheChartsTooltipIsTheChartInWords) {
    const HWND chart = Item(window, ControlId::chartBMI);
    const HWND tooltip = TooltipOf(window, chart);
    ASSERT_NE(tooltip, nullptr);
    // What the tooltip asks its owner for as it shows.
    const auto shownText = [&] { return testing::ShownTooltipText(window, chart, tooltip); };
    EXPECT_EQ(shownText(), testing::kChartInWordsAtTheStart);
    Type(window, ControlId::editWeight, "40");
    EXPECT_EQ(shownText(),
              "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to "
              "91.9 kg, obese from 91.9 kg; you: 40.0 kg, underweight.");
}

// The language is the program's for one scope; English comes back afterwards.
class PolishScope {
public:
    PolishScope() { EXPECT_TRUE(UseLanguage("pl")); }
    ~PolishScope() { UseLanguage(""); }
    PolishScope(const PolishScope&) = delete;
    PolishScope& operator=(const PolishScope&) = delete;
};

// The tooltip asks the window for the chart's words itself, in the encoding the window's kind
// asks for, as it does before it shows them. The words are the catalogue's, written out by UTF-16
// code unit so that they do not rest on the conversion under test.
TEST(AccessibilityInPolishTest, NonAsciiDescriptionsReachAScreenReaderAndTheTooltip) {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    {
        const PolishScope polish;
        const testing::DecimalSeparatorScope point(".");
        auto form = testing::OpenRanBeforeWindow();
        const HWND window = form->Window();
        const HWND chart = Item(window, ControlId::chartBMI);
        const HWND tooltip = TooltipOf(window, chart);
        ASSERT_NE(tooltip, nullptr);
        Type(window, ControlId::editWeight, "100");

        EXPECT_EQ(Accessible(Item(window, ControlId::editBMI), OBJID_CLIENT).Description(),
                  "Kategoria: otyłość");
        EXPECT_EQ(Accessible(chart, OBJID_CLIENT).Description(),
                  "Przy wzroście 175.0 cm: niedowaga poniżej 56.7 kg, waga prawidłowa od 56.7 do "
                  "76.6 kg, nadwaga od 76.6 do 91.9 kg, otyłość od 91.9 kg; Ty: 100.0 kg, "
                  "otyłość.");
        wchar_t shown[512] = {};
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V1_SIZE;
        tool.hwnd = window;
        tool.uId = reinterpret_cast<UINT_PTR>(chart);
        tool.lpszText = shown;
        SendMessageW(tooltip, TTM_GETTEXTW, std::size(shown), reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(std::wstring_view(shown),
                  L"Przy wzro\u015Bcie 175.0 cm: niedowaga poni\u017Cej 56.7 kg, waga "
                  L"prawid\u0142owa od 56.7 do 76.6 kg, nadwaga od 76.6 do 91.9 kg, "
                  L"oty\u0142o\u015B\u0107 od 91.9 kg; Ty: 100.0 kg, oty\u0142o\u015B\u0107.")
            << "the tooltip";
        testing::CloseWindow(form);
    }
    CoUninitialize();
}

// The system colours of a dark scheme while it lives; the old ones come back afterwards.
class DarkScheme {
public:
    DarkScheme() {
        for (int i = 0; i < kCount; ++i) saved[i] = GetSysColor(kElements[i]);
        const COLORREF dark[kCount] = {RGB(53, 53, 53), RGB(42, 130, 218), RGB(35, 35, 35),
                                       RGB(255, 255, 255), RGB(255, 255, 255)};
        SetSysColors(kCount, kElements, dark);
    }
    ~DarkScheme() { SetSysColors(kCount, kElements, saved); }
    DarkScheme(const DarkScheme&) = delete;
    DarkScheme& operator=(const DarkScheme&) = delete;

private:
    static constexpr int kCount = 5;
    static constexpr INT kElements[kCount] = {COLOR_BTNFACE, COLOR_HOTLIGHT, COLOR_WINDOW,
                                              COLOR_WINDOWTEXT, COLOR_BTNTEXT};
    COLORREF saved[kCount] = {};
};

// How many of the link's pixels, painted as on screen, have exactly this colour.
[[nodiscard]] std::ptrdiff_t LinkPixelsOf(HWND link, COLORREF colour) {
    return std::ranges::count(testing::PrintedPixels(link), colour);
}

TEST_F(AccessibilityTest, TheLinkTakesTheSchemesLinkColourWhereBlueWouldNotRead) {
    const HWND link = Item(window, ControlId::lblLink);
    const COLORREF blue = testing::kLinkLook.colour;
    // The underline alone is a row of the text's colour across the caption.
    EXPECT_GT(LinkPixelsOf(link, blue), 20) << "the design's blue on a light window";
    {
        const DarkScheme dark;
        ASSERT_LT(ContrastRatio(ToRgb(blue), ToRgb(GetSysColor(COLOR_BTNFACE))), kReadableContrast);
        EXPECT_EQ(LinkPixelsOf(link, blue), 0) << "no blue on dark grey";
        EXPECT_GT(LinkPixelsOf(link, RGB(42, 130, 218)), 20) << "the scheme's link colour";
    }
    EXPECT_GT(LinkPixelsOf(link, blue), 20) << "blue again once the light scheme is back";
}

// The fields as painted, read from the pixels right of their text, in a light and a dark scheme:
// the results in the window's colour, the entries in the scheme's field colour.
TEST_F(AccessibilityTest, TheResultsTakeTheWindowsColours) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        std::optional<DarkScheme> scheme;
        if (dark) scheme.emplace();
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        for (const auto& [field, colours] : testing::kFieldColourCases) {
            SCOPED_TRACE(std::string(DesignOf(field).name));
            const HWND control = Item(window, field);
            RECT client;
            GetClientRect(control, &client);
            const std::vector<std::uint32_t> pixels = testing::PixelsOnScreen(control);
            ASSERT_EQ(pixels.size(), std::size_t(client.right * client.bottom));
            const std::uint32_t shown =
                pixels[std::size_t(client.bottom / 2 * client.right + client.right - 4)];
            const COLORREF expected = GetSysColor(
                colours == testing::FieldColours::Window ? COLOR_BTNFACE : COLOR_WINDOW);
            // 0xRRGGBB against a COLORREF's 0x00BBGGRR.
            EXPECT_EQ(shown, (std::uint32_t{GetRValue(expected)} << 16) |
                                 (std::uint32_t{GetGValue(expected)} << 8) | GetBValue(expected));
        }
    }
}

}  // namespace
}  // namespace halvane
