#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "AdultCases.h"
#include "ChildCases.h"
#include "ChoiceCases.h"
#include "CloseKeyCases.h"
#include "ColumnCases.h"
#include "CommaLocaleCases.h"
#include "ControlLayout.h"
#include "ControlLookCases.h"
#include "DecimalSymbolCases.h"
#include "LongNumberCases.h"
#include "NonAsciiTexts.h"
#include "PasteCases.h"
#include "RadioGroupTabCases.h"
#include "ResizeCases.h"
#include "StartCases.h"
#include "THalvaneForm.h"
#include "TabOrderCases.h"
#include "TextFit.h"
#include "Translation.h"
#include "TypingCases.h"
#include "TypingLimitCases.h"
#include "UnitSwitchCases.h"
#include "UsersPathCases.h"
#include "Utf16.h"
#include "WebLinks.h"
#include "WindowCases.h"
#include "WindowDriver.h"

// The headers give it from Windows 7's on; the tests build for Vista.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace halvane {
namespace {

using testing::Canvas;
using testing::Click;
using testing::DecimalSeparatorScope;
using testing::ExpectEveryTextFits;
using testing::IsChecked;
using testing::Item;
using testing::PlaceInClient;
using testing::RetypeKeyByKey;
using testing::SetTextOf;
using testing::Settle;
using testing::TextOf;
using testing::Type;
using testing::Utf16TextOf;

class THalvaneFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = testing::OpenRanBeforeWindow();
        window = form->Window();
    }

    void TearDown() override { testing::CloseWindow(form); }

    [[nodiscard]] std::string Text(ControlId id) const { return TextOf(window, id); }
    void ExpectColumnShows(const testing::ColumnCase& c);
    [[nodiscard]] bool Visible(ControlId id) const {
        return (GetWindowLongA(Item(window, id), GWL_STYLE) & WS_VISIBLE) != 0;
    }

    // Walks a shared table's rows, each in a window opened afresh, the row named in any failure.
    template <typename Table, typename Walk>
    void ForEachRow(const Table& table, Walk walk) {
        for (const auto& row : table) {
            SCOPED_TRACE(row.name);
            TearDown();
            SetUp();
            walk(row);
        }
    }

    DecimalSeparatorScope fullStop{"."};
    std::unique_ptr<THalvaneForm> form;
    HWND window = nullptr;
};

TEST_F(THalvaneFormTest, SharedStartCases) {
    for (const testing::StartCase& c : testing::kStartCases) {
        SCOPED_TRACE(std::string(DesignOf(c.control).name));
        const HWND control = Item(window, c.control);
        EXPECT_EQ(Utf8(Utf16TextOf(control)), FillIn(c.text, {kWebHost}));
        EXPECT_EQ(Visible(c.control), c.shown);
        switch (DesignOf(c.control).kind) {
            case ControlKind::RadioButton:
                EXPECT_EQ(IsChecked(window, c.control), c.checked);
                break;
            case ControlKind::Edit:
                EXPECT_EQ((GetWindowLongA(control, GWL_STYLE) & ES_READONLY) != 0, c.readOnly);
                break;
            default:
                break;
        }
    }
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    EXPECT_STREQ(className, "THalvaneForm");
}

// Each key at the end of the weight, as the edit control gets it.
TEST_F(THalvaneFormTest, SharedTypingSteps) {
    const HWND weight = Item(window, ControlId::editWeight);
    for (const testing::TypingStep& step : testing::kTypingSteps) {
        SCOPED_TRACE(step.weight);
        SendMessageA(weight, EM_SETSEL, 99, 99);
        SendMessageA(weight, WM_CHAR, step.key == '\b' ? VK_BACK : step.key, 0);
        EXPECT_EQ(Text(ControlId::editWeight), step.weight);
        EXPECT_EQ(Text(ControlId::editBMI), step.bmi);
        EXPECT_EQ(Text(ControlId::editIdealWeight), step.idealWeight);
        EXPECT_EQ(Text(ControlId::lblYouAre), step.youAre);
    }
}

TEST_F(THalvaneFormTest, SettingTheSameTextDoesNotRecalculate) {
    // A result field changed from outside shows whether a recalculation ran.
    SetTextOf(window, ControlId::editBMI, "stale");
    SetTextOf(window, ControlId::editWeight, "70");
    SetTextOf(window, ControlId::editHeight, "175");
    EXPECT_EQ(Text(ControlId::editBMI), "stale");
    // The same number in a different text does recalculate and replaces the stale result: what
    // counts is whether the text changed, not whether its value did.
    SetTextOf(window, ControlId::editWeight, "70.0");
    EXPECT_EQ(Text(ControlId::editBMI), "22.9");
}

TEST_F(THalvaneFormTest, SharedChoiceCases) {
    ForEachRow(testing::kChoiceCases, [&](const testing::ChoiceCase& c) {
        for (const ControlId click : c.clicks) Click(window, click);
        EXPECT_EQ(IsChecked(window, ControlId::radioKgCm), c.kgCm);
        EXPECT_EQ(IsChecked(window, ControlId::radioFeetInches), c.feetInches);
        EXPECT_EQ(IsChecked(window, ControlId::radioMale), c.male);
        EXPECT_EQ(IsChecked(window, ControlId::radioFemale), c.female);
        EXPECT_EQ(Text(ControlId::editBMI), c.bmi);
        EXPECT_EQ(Text(ControlId::editIdealWeight), c.idealWeight);
        EXPECT_EQ(Text(ControlId::lblYouAre), c.youAre);
    });
}

TEST_F(THalvaneFormTest, SharedUnitSwitchCases) {
    ForEachRow(testing::kUnitSwitchCases, [&](const testing::UnitSwitchCase& c) {
        testing::SwitchUnits(window, c.switches);
        EXPECT_EQ(IsChecked(window, ControlId::radioKgCm), c.switches == 2);
        EXPECT_EQ(Text(ControlId::editWeight), c.weight);
        EXPECT_EQ(Text(ControlId::editHeight), c.height);
        EXPECT_EQ(Text(ControlId::editInches), c.inches);
        EXPECT_EQ(Text(ControlId::lblWeight), c.weightUnit);
        EXPECT_EQ(Text(ControlId::lblHeight), c.heightUnit);
        EXPECT_EQ(Text(ControlId::lblIdealWeight), c.idealWeightUnit);
        EXPECT_EQ(Visible(ControlId::editInches), c.inchesShown);
        EXPECT_EQ(Visible(ControlId::lblInches), c.inchesShown);
        EXPECT_EQ(Text(ControlId::editBMI), c.bmi);
        EXPECT_EQ(Text(ControlId::editIdealWeight), c.idealWeight);
    });
}

// What an entry shows at its left edge: for a single-line entry EM_GETFIRSTVISIBLELINE gives the
// first character in view.
int FirstShownCharacter(HWND entry) {
    return static_cast<int>(SendMessageW(entry, EM_GETFIRSTVISIBLELINE, 0, 0));
}

TEST_F(THalvaneFormTest, SharedLongNumberCases) {
    for (const int dpi : {96, 144}) {
        for (const testing::LongNumberCase& c : testing::kLongNumberCases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi) + " dpi");
            testing::CloseWindow(form);
            form = testing::OpenRanBeforeWindowAt(dpi);
            window = form->Window();
            if (!c.metric) Click(window, ControlId::radioFeetInches);
            Type(window, c.typedInto, c.typed);
            testing::SwitchUnits(window, c.switches, c.metric);
            const HWND entry = Item(window, c.watched);
            EXPECT_EQ(Text(c.watched), c.shown);
            EXPECT_EQ(FirstShownCharacter(entry), 0);
            EXPECT_EQ(testing::SelectionOf(entry), std::make_pair(DWORD{0}, DWORD{0}));
            // At its end, the text's first digits are out of view.
            SendMessageW(entry, EM_SETSEL, 99, 99);
            SendMessageW(entry, EM_SCROLLCARET, 0, 0);
            EXPECT_GT(FirstShownCharacter(entry), 0) << "the text fits: the row shows nothing";
        }
    }
}

TEST_F(THalvaneFormTest, SharedTypedNumberCases) {
    for (const int dpi : {96, 144}) {
        for (const testing::TypedNumberCase& c : testing::kTypedNumberCases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi) + " dpi");
            testing::CloseWindow(form);
            form = testing::OpenRanBeforeWindowAt(dpi);
            window = form->Window();
            const HWND entry = Item(window, c.entry);
            SetFocus(entry);
            Type(window, c.entry, c.typed);
            const auto length = static_cast<DWORD>(std::string_view(c.typed).size());
            EXPECT_EQ(Text(c.entry), c.typed);
            EXPECT_EQ(testing::SelectionOf(entry), std::make_pair(length, length));
            EXPECT_EQ(FirstShownCharacter(entry), 0) << "the first digits scrolled out of view";
        }
    }
}

// Every WM_SETTEXT each of the window's controls gets, with its text, while the recorder lives:
// what Active Accessibility reports to a screen reader as the control's new value or name.
class SetTextRecorder {
public:
    explicit SetTextRecorder(HWND window) {
        for (const ControlDesign& control : HalvaneControls()) {
            const HWND item = Item(window, control.id);
            if (SetWindowSubclass(item, &Record, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
                watched.push_back(item);
            }
        }
    }
    ~SetTextRecorder() {
        for (const HWND item : watched) RemoveWindowSubclass(item, &Record, kSubclassId);
    }
    SetTextRecorder(const SetTextRecorder&) = delete;
    SetTextRecorder& operator=(const SetTextRecorder&) = delete;

    [[nodiscard]] std::vector<std::string> Of(HWND control) const {
        const auto found = texts.find(control);
        return found == texts.end() ? std::vector<std::string>{} : found->second;
    }

private:
    static constexpr UINT_PTR kSubclassId = 0x5e7;

    static LRESULT CALLBACK Record(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR self) {
        if (message == WM_SETTEXT) {
            const auto* text = reinterpret_cast<const wchar_t*>(lParam);
            reinterpret_cast<SetTextRecorder*>(self)->texts[control].push_back(
                text == nullptr ? std::string() : Utf8(text));
        }
        return DefSubclassProc(control, message, wParam, lParam);
    }

    std::vector<HWND> watched;
    std::map<HWND, std::vector<std::string>> texts;
};

TEST_F(THalvaneFormTest, SharedFieldTellingCases) {
    ForEachRow(testing::kFieldTellingCases, [&](const testing::FieldTellingCase& c) {
        std::vector<std::string> told;
        {
            const SetTextRecorder recorder(window);
            for (const ControlId click : c.clicks) Click(window, click);
            told = recorder.Of(Item(window, c.field));
        }
        EXPECT_EQ(told, std::vector<std::string>(c.told.begin(), c.told.end()));
    });
}

TEST_F(THalvaneFormTest, SharedTypingLimitCases) {
    ForEachRow(testing::kTypingLimitCases, [&](const testing::TypingLimitCase& c) {
        const HWND entry = Item(window, c.entry);
        if (c.switchedFirst) Click(window, ControlId::radioFeetInches);
        if (c.programText != nullptr) SetTextOf(window, c.entry, c.programText);
        const std::string_view typed(c.typed);
        for (const char key : typed.substr(0, typed.size() - 1)) {
            SendMessageA(entry, EM_SETSEL, 99, 99);
            SendMessageA(entry, WM_CHAR, key == '\b' ? VK_BACK : key, 0);
        }
        // The last key held down as the keyboard sends it: a key-down, then as many marked as
        // repeats, each made a character by the program's loop.
        SetFocus(entry);
        SendMessageA(entry, EM_SETSEL, 99, 99);
        const char last = typed.back();
        testing::PressKey(window, last == '\b' ? VK_BACK : static_cast<UINT>(last), c.held);
        EXPECT_EQ(Text(c.entry), c.expected);
    });
}

// The comma is set as a user sets it, in the regional settings.
TEST_F(THalvaneFormTest, SharedCommaLocaleCases) {
    for (const testing::CommaLocaleCase& c : testing::kCommaLocaleCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        std::optional<DecimalSeparatorScope> comma;
        if (!c.setWhileOpen) comma.emplace(",");
        SetUp();
        if (c.setWhileOpen) comma.emplace(",");
        if (c.typed != nullptr) Type(window, ControlId::editWeight, c.typed);
        testing::SwitchUnits(window, c.switches);
        EXPECT_EQ(Text(ControlId::editWeight), c.weight);
        EXPECT_EQ(Text(ControlId::editHeight), c.height);
        EXPECT_EQ(Text(ControlId::editInches), c.inches);
        EXPECT_EQ(Text(ControlId::editBMI), c.bmi);
        EXPECT_EQ(Text(ControlId::editIdealWeight), c.idealWeight);
        EXPECT_EQ(Text(ControlId::lblYouAre), c.youAre);
    }
}

// The separator is set as a user sets it, in the regional settings (sDecimal under
// HKCU\Control Panel\International), and read by the window through GetLocaleInfoW.
TEST_F(THalvaneFormTest, SharedDecimalSymbolCases) {
    for (const testing::DecimalSymbolCase& c : testing::kDecimalSymbolCases) {
        SCOPED_TRACE(c.name);
        TearDown();
        // The table holds char16_t text. On Windows wchar_t is a UTF-16 unit of the same size, so
        // copying unit by unit up to the terminating zero changes nothing.
        const std::wstring symbol(
            c.localeSymbol, c.localeSymbol + std::char_traits<char16_t>::length(c.localeSymbol));
        const DecimalSeparatorScope separator(Utf8(symbol).c_str());
        // Read back before the window opens: if the setting had not taken the symbol, the rest of
        // the row would be testing some other separator.
        wchar_t set[8] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, set, std::size(set));
        ASSERT_EQ(std::wstring(set), symbol) << "the regional setting took the symbol";
        SetUp();
        Type(window, ControlId::editWeight, c.weight);
        EXPECT_EQ(Text(ControlId::editBMI), c.bmi);
        // The switch makes the program write its figures with the symbol, and the switch back
        // makes it read them again. The row has separate expected figures for the return, since
        // each conversion starts from rounded text.
        Click(window, ControlId::radioFeetInches);
        EXPECT_EQ(Text(ControlId::editWeight), c.pounds);
        EXPECT_EQ(Text(ControlId::editHeight), "5");
        EXPECT_EQ(Text(ControlId::editInches), c.inches);
        EXPECT_EQ(Text(ControlId::editBMI), c.imperialBmi);
        Click(window, ControlId::radioKgCm);
        EXPECT_EQ(Text(ControlId::editWeight), c.kilograms);
        EXPECT_EQ(Text(ControlId::editHeight), c.centimetres);
        EXPECT_EQ(Text(ControlId::editBMI), c.bmiBack);
    }
}

TEST_F(THalvaneFormTest, SharedWindowCases) {
    ForEachRow(testing::kWindowCases, [&](const testing::WindowCase& c) {
        if (!c.metric) Click(window, ControlId::radioFeetInches);
        // What the entry lets through is typed; a longer weight is set as the program sets it.
        if (std::string(c.weight).size() <= 5)
            Type(window, ControlId::editWeight, c.weight);
        else
            SetTextOf(window, ControlId::editWeight, c.weight);
        Type(window, ControlId::editHeight, c.height);
        if (!c.metric) Type(window, ControlId::editInches, c.inches);
        if (!c.male) Click(window, ControlId::radioFemale);
        EXPECT_EQ(Text(ControlId::editBMI), c.bmi);
        EXPECT_EQ(Text(ControlId::editIdealWeight), c.idealWeight);
        EXPECT_EQ(Text(ControlId::lblYouAre), c.youAre);
    });
}

TEST_F(THalvaneFormTest, SharedAdultCases) {
    ForEachRow(testing::kAdultCases, [&](const testing::AdultCase& c) {
        Click(window, c.background);
        Type(window, ControlId::editWeight, c.weight);
        Type(window, ControlId::editHeight, c.height);
        Type(window, ControlId::editWaist, c.waist);
        testing::SwitchUnits(window, c.switches);
        EXPECT_EQ(SendMessageW(Item(window, c.background), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(Text(ControlId::lblYouAre), c.youAre);
        EXPECT_EQ(Text(ControlId::lblHealthyWeight), c.healthyWeight);
        EXPECT_EQ(Text(ControlId::lblWaistToHeight), c.waistToHeight);
        EXPECT_EQ(Text(ControlId::lblWaistNote), c.note);
        EXPECT_EQ(Text(ControlId::editHeight), c.heightShown);
        EXPECT_EQ(Text(ControlId::editWaist), c.waistShown);
        EXPECT_EQ(Text(ControlId::lblWaist), c.waistUnit);
    });
}

TEST_F(THalvaneFormTest, SharedChildCases) {
    ForEachRow(testing::kChildCases, [&](const testing::ChildCase& c) {
        Click(window, c.background);
        if (!c.male) Click(window, ControlId::radioFemale);
        if (!c.metric) Click(window, ControlId::radioFeetInches);
        Type(window, ControlId::editWeight, c.weight);
        Type(window, ControlId::editHeight, c.height);
        if (!c.metric) Type(window, ControlId::editInches, c.inches);
        Type(window, ControlId::editAge, c.age);
        Type(window, ControlId::editWaist, c.waist);
        testing::SwitchUnits(window, c.switches);
        EXPECT_EQ(Text(ControlId::lblYouAre), c.youAre);
        EXPECT_EQ(Text(ControlId::lblForAge), c.forAge);
        EXPECT_EQ(Text(ControlId::lblHealthyWeight), c.healthyWeight);
        EXPECT_EQ(Text(ControlId::lblWaistToHeight), c.waistToHeight);
        EXPECT_EQ(Text(ControlId::lblAgeNote), c.ageNote);
        EXPECT_EQ(Text(ControlId::editAge), c.age);
    });
}

// The dialog manager's own walk, as Tab moves the focus.
TEST_F(THalvaneFormTest, SharedTabOrderCases) {
    ForEachRow(testing::kTabOrderCases, [&](const testing::TabOrderCase& c) {
        if (!c.metric) Click(window, ControlId::radioFeetInches);
        if (!c.male) Click(window, ControlId::radioFemale);
        HWND at = Item(window, ControlId::editWeight);
        for (std::size_t i = 0; i < c.stops.size() && c.stops[i].has_value(); ++i) {
            at = GetNextDlgTabItem(window, at, FALSE);
            EXPECT_EQ(at, Item(window, *c.stops[i]))
                << "step " << i + 1 << ", " << DesignOf(*c.stops[i]).name;
        }
    });
}

// Where the entries' column starts in the client: the design's 104, or the caption gap after the
// widest caption of the first column where the font's reach into it.
int EntriesLeft(HWND window) {
    int left = 104;
    for (const ControlId label : {ControlId::Label1, ControlId::Label2, ControlId::Label3,
                                  ControlId::Label4, ControlId::Label5}) {
        left = std::max(left, static_cast<int>(PlaceInClient(window, label).right) + kCaptionGap);
    }
    return left;
}

// The outer size asked for is the client size asked for in this system's frame; the least client
// size is the least outer size the window gives the system, less that frame.
TEST_F(THalvaneFormTest, SharedResizeCases) {
    ForEachRow(testing::kResizeCases, [&](const testing::ResizeCase& c) {
        const RECT chartBefore = PlaceInClient(window, ControlId::chartBMI);
        const RECT infoBefore = PlaceInClient(window, ControlId::groupInfo);
        const RECT weightBefore = PlaceInClient(window, ControlId::editWeight);
        const RECT columnBefore = PlaceInClient(window, ControlId::groupMore);
        EXPECT_EQ(weightBefore.left, EntriesLeft(window));
        EXPECT_EQ(weightBefore.top, 72);
        RECT outer;
        GetWindowRect(window, &outer);
        RECT client;
        GetClientRect(window, &client);
        const int frameWidth = outer.right - outer.left - client.right;
        const int frameHeight = outer.bottom - outer.top - client.bottom;
        const SIZE opened{client.right, client.bottom};
        MINMAXINFO limits{};
        SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        SetWindowPos(window, nullptr, 0, 0, c.askedWidth + frameWidth, c.askedHeight + frameHeight,
                     SWP_NOMOVE | SWP_NOZORDER);

        GetClientRect(window, &client);
        EXPECT_EQ(client.right, c.width == 0 ? limits.ptMinTrackSize.x - frameWidth : c.width);
        // The least height in this system's frame is the other window's and the design's.
        EXPECT_EQ(client.bottom, c.height);
        const int grownX = client.right - opened.cx;
        const int grownY = client.bottom - opened.cy;
        const RECT chartAfter = PlaceInClient(window, ControlId::chartBMI);
        const RECT infoAfter = PlaceInClient(window, ControlId::groupInfo);
        const RECT weightAfter = PlaceInClient(window, ControlId::editWeight);
        EXPECT_EQ(chartAfter.right - chartBefore.right, grownX);
        EXPECT_EQ(chartAfter.bottom - chartBefore.bottom, grownY);
        EXPECT_EQ(chartAfter.top, chartBefore.top);
        EXPECT_EQ(infoAfter.right - infoBefore.right, grownX);
        EXPECT_EQ(infoAfter.bottom, infoBefore.bottom);
        EXPECT_TRUE(EqualRect(&weightAfter, &weightBefore));
        const RECT columnAfter = PlaceInClient(window, ControlId::groupMore);
        EXPECT_EQ(columnAfter.left - columnBefore.left, grownX);
        EXPECT_EQ(columnAfter.right - columnBefore.right, grownX);
        EXPECT_EQ(columnAfter.top, columnBefore.top);
        EXPECT_EQ(columnAfter.bottom - columnBefore.bottom, grownY);
    });
}

// The height `text` takes broken into lines at `width` in the control's font, as a static control
// paints it.
[[nodiscard]] int WrappedHeight(HWND control, const std::wstring& text, int width) {
    RECT lines{0, 0, width, 0};
    const HDC dc = GetDC(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HGDIOBJ old = SelectObject(dc, font);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &lines,
              DT_CALCRECT | DT_WORDBREAK | DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return lines.bottom - lines.top;
}

// At 96 dpi and at 144, where the design's places round.
TEST_F(THalvaneFormTest, SharedColumnCases) {
    for (const testing::ColumnCase& c : testing::kColumnCases) {
        for (const int dpi : {96, 144}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi) + " dpi");
            testing::CloseWindow(form);
            form = testing::OpenRanBeforeWindowAt(dpi);
            window = form->Window();
            ExpectColumnShows(c);
        }
    }
}

// The column's lines and rows as the row's entries leave them.
void THalvaneFormTest::ExpectColumnShows(const testing::ColumnCase& c) {
    // Every entry's and choice's place with nothing typed.
    std::map<ControlId, RECT> untyped;
    for (const ControlDesign& control : HalvaneControls()) {
        if (control.kind == ControlKind::Edit || control.kind == ControlKind::RadioButton) {
            untyped[control.id] = PlaceInClient(window, control.id);
        }
    }
    if (c.lowerThresholds) Click(window, ControlId::radioLowerThresholds);
    Type(window, ControlId::editWeight, c.weight);
    Type(window, ControlId::editWaist, c.waist);
    Type(window, ControlId::editAge, c.age);
    for (std::size_t i = 0; i < testing::kColumnLines.size(); ++i) {
        const ControlId id = testing::kColumnLines[i];
        SCOPED_TRACE(std::string(DesignOf(id).name));
        const HWND line = Item(window, id);
        const std::wstring text = testing::Utf16TextOf(line);
        EXPECT_EQ(!text.empty(), c.shown[i]);
        RECT place;
        GetClientRect(line, &place);
        const CaptionSize longest =
            LargestCaption(id, [&](const ControlDesign& control, std::string_view caption) {
                return CaptionSize{0, WrappedHeight(Item(window, control.id),
                                                    Utf16(caption), place.right)};
            });
        if (text.empty()) {
            EXPECT_EQ(place.bottom, KeepsRoomWhenEmpty(DesignOf(id)) ? longest.height : 0);
            continue;
        }
        // Every line of the text within the label, and no more room than the longest text.
        EXPECT_GE(place.bottom, WrappedHeight(line, text, place.right));
        EXPECT_LE(place.bottom, longest.height);
    }
    for (const auto& [id, place] : untyped) {
        const RECT now = PlaceInClient(window, id);
        EXPECT_TRUE(EqualRect(&now, &place)) << DesignOf(id).name << " moved";
    }
    // No line or box overlaps anything of its box, and every row ends within its box.
    for (const ControlDesign& a : HalvaneControls()) {
        if (a.parent != ControlId::groupMore && a.parent != ControlId::groupBackground) continue;
        const RECT placeA = PlaceInClient(window, a.id);
        const RECT box = PlaceInClient(window, a.parent);
        if (placeA.bottom == placeA.top || !IsWindowVisible(Item(window, a.id))) continue;
        EXPECT_LE(placeA.bottom, box.bottom) << a.name;
        if (!a.wordWrap && a.kind != ControlKind::GroupBox) continue;
        for (const ControlDesign& b : HalvaneControls()) {
            // The box of the radio button above a line is taller than its caption's ink, as the
            // design's own buttons share rows; one below must stay clear.
            if (b.parent != a.parent || b.id == a.id ||
                (b.kind == ControlKind::RadioButton && b.top < a.top)) {
                continue;
            }
            const RECT placeB = PlaceInClient(window, b.id);
            RECT common;
            if (placeB.bottom == placeB.top) continue;
            EXPECT_FALSE(IntersectRect(&common, &placeA, &placeB)) << a.name << " and " << b.name;
        }
    }
}

TEST_F(THalvaneFormTest, CannotBeMadeSmallerThanTheDesignsMinimum) {
    MINMAXINFO info{};
    SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    RECT outer;
    GetWindowRect(window, &outer);
    RECT client;
    GetClientRect(window, &client);
    // The least outer size is the design's least client size in the frame this system draws,
    // not in the design's: Wine's title bar is shorter.
    const int frameWidth = outer.right - outer.left - client.right;
    const int frameHeight = outer.bottom - outer.top - client.bottom;
    // At the least size the web box ends at the information box's margin: a first column the
    // font moved right widens the least size by as much.
    EXPECT_EQ(info.ptMinTrackSize.x - frameWidth, 607 + EntriesLeft(window) - 104);
    EXPECT_EQ(info.ptMinTrackSize.y - frameHeight, 483);
}

TEST_F(THalvaneFormTest, OpensAtTheDesignsClientSize) {
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 620);
    EXPECT_EQ(client.bottom, 495);
}

// The link's look as the shared table has it, on a light window; its tooltip.
TEST_F(THalvaneFormTest, LinkLabelLooksLikeALinkAndCarriesItsTooltip) {
    const testing::LinkLookCase& look = testing::kLinkLook;
    const HWND link = Item(window, look.control);
    EXPECT_TRUE(GetWindowLongA(link, GWL_STYLE) & SS_NOTIFY);
    EXPECT_EQ((GetWindowLongA(link, GWL_STYLE) & SS_TYPEMASK) == SS_CENTER, look.centred);
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(link, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(font.lfUnderline != 0, look.underline);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(font.lfHeight, -11);
    SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(link),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor() == LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)),
              look.handCursor);

    const HDC dc = GetDC(window);
    SendMessageA(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(link));
    // A TColor is laid out as a COLORREF.
    EXPECT_EQ(GetTextColor(dc), COLORREF{look.colour});
    ReleaseDC(window, dc);

    // The tool tip belongs to the window and names the link's host.
    HWND tip = nullptr;
    while ((tip = FindWindowExA(nullptr, tip, TOOLTIPS_CLASSA, nullptr)) != nullptr) {
        if (GetWindow(tip, GW_OWNER) == window) break;
    }
    ASSERT_NE(tip, nullptr);
    char text[128] = {};
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(link);
    tool.lpszText = text;
    SendMessageA(tip, TTM_GETTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(std::string(text), LinkTooltip());
}

TEST_F(THalvaneFormTest, NonAsciiTextsReachTheControlsAsUtf16) {
    struct Path {
        const char* name;
        ControlId id;
        void (THalvaneForm::*set)(ControlId, const std::string&);
    };
    const Path paths[] = {
        {"an entry's text", ControlId::editBMI, &THalvaneForm::SetText},
        {"a label's caption", ControlId::lblYouAre, &THalvaneForm::ShowCaption},
        {"a unit's caption", ControlId::lblWeight, &THalvaneForm::ShowCaption},
    };
    for (const Path& path : paths) {
        for (const testing::NonAsciiText& text : testing::kNonAsciiTexts) {
            SCOPED_TRACE(std::string(path.name) + ", " + text.name);
            (form.get()->*path.set)(path.id, std::string(text.utf8));
            EXPECT_EQ(Utf16TextOf(Item(window, path.id)), text.utf16);
            EXPECT_EQ(form->Text(path.id), text.utf8) << "read back";
        }
    }
}

// A window made or subclassed through an A function is an ANSI window: the system converts every
// text it is sent to the ANSI code page, and Polish letters become '?' on a Western one.
TEST_F(THalvaneFormTest, EveryWindowOfOursIsAUnicodeWindow) {
    EXPECT_TRUE(IsWindowUnicode(window)) << "the main window";
    for (const ControlDesign& control : HalvaneControls()) {
        SCOPED_TRACE(std::string(control.name));
        const HWND item = Item(window, control.id);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(IsWindowUnicode(item));
    }
    // Whatever else it made: children beyond the design, and the tooltip it owns.
    const auto expectUnicode = [](HWND other, LPARAM owner) CALLBACK -> BOOL {
        if (GetParent(other) == reinterpret_cast<HWND>(owner) ||
            GetWindow(other, GW_OWNER) == reinterpret_cast<HWND>(owner)) {
            char className[64] = {};
            GetClassNameA(other, className, sizeof className);
            EXPECT_TRUE(IsWindowUnicode(other)) << className;
        }
        return TRUE;
    };
    EnumChildWindows(window, expectUnicode, reinterpret_cast<LPARAM>(window));
    EnumThreadWindows(GetCurrentThreadId(), expectUnicode, reinterpret_cast<LPARAM>(window));
}

// A store that notes what is written to it.
class NotingStore final : public RegistryStore {
public:
    explicit NotingStore(std::vector<std::string>& written) : written(written) {}
    void SetRootKey(RootKey) override {}
    bool OpenKey(const std::string&, bool) override { return true; }
    bool ReadBool(const std::string&) override { return false; }
    void WriteBool(const std::string& name, bool value) override {
        written.push_back(name + (value ? "=1" : "=0"));
    }
    void CloseKey() override {}

private:
    std::vector<std::string>& written;
};

UINT VirtualKeyOf(NamedKey key) {
    switch (key) {
        case NamedKey::Q:
            return 'Q';
        case NamedKey::W:
            return 'W';
        case NamedKey::F4:
            break;
    }
    return VK_F4;
}

// The Windows column of the shared table, pressed in the weight entry as the system reports the
// keys (with Alt, system keys): a key that closes does so as the close button does, the option
// saved; any other leaves the window open and writes nothing.
TEST(THalvaneFormCloseKeys, CloseKeysAreTheSystems) {
    for (const testing::CloseKeyCase& row : testing::kCloseKeyCases) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> written;
        auto form = std::make_unique<THalvaneForm>(
            [&written] { return std::make_unique<NotingStore>(written); });
        form->Create(GetModuleHandleA(nullptr));
        form->Show(SW_SHOWNORMAL);
        const HWND window = form->Window();
        SetFocus(Item(window, ControlId::editWeight));
        BYTE saved[256];
        GetKeyboardState(saved);
        BYTE state[256];
        std::memcpy(state, saved, sizeof state);
        const auto hold = [&state](int key, bool down) { state[key] = down ? 0x80 : 0; };
        hold(VK_SHIFT, row.held.shift);
        hold(VK_CONTROL, row.held.control);
        hold(VK_MENU, row.held.alt);
        SetKeyboardState(state);
        const UINT key = VirtualKeyOf(row.key);
        const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16;
        const LPARAM alt = row.held.alt ? LPARAM{1} << 29 : 0;
        const UINT down = row.held.alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        const UINT up = row.held.alt ? WM_SYSKEYUP : WM_KEYUP;
        const auto deliverPosted = [window] {
            MSG posted;
            while (IsWindow(window) && PeekMessageA(&posted, window, 0, 0, PM_REMOVE)) {
                testing::Deliver(window, posted);
            }
        };
        testing::Deliver(window, MSG{GetFocus(), down, key, scan | alt | 1, GetTickCount(), {}});
        deliverPosted();
        if (IsWindow(window)) {
            testing::Deliver(
                window,
                MSG{GetFocus(), up, key, scan | alt | 1 | (LPARAM{3} << 30), GetTickCount(), {}});
            deliverPosted();
        }
        SetKeyboardState(saved);
        EXPECT_EQ(!IsWindow(window), row.closesOnWindows);
        EXPECT_EQ(written, row.closesOnWindows ? std::vector<std::string>{"RunFirst=0"}
                                               : std::vector<std::string>{});
        testing::CloseWindow(form);
    }
}

TEST_F(THalvaneFormTest, HandCursorOverTheLinkOnly) {
    const HWND link = Item(window, ControlId::lblLink);
    // WM_SETCURSOR names the control under the pointer in its first parameter, so the test can
    // choose one without moving the mouse. A nonzero answer means the cursor has been set and
    // Windows should leave it alone.
    EXPECT_TRUE(SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(link),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    // System cursors are shared, so loading the hand again gives the same handle and the two can
    // be compared directly.
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
    SendMessageA(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(Item(window, ControlId::Label1)),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(GetCursor(), LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
}

TEST_F(THalvaneFormTest, EveryControlUsesTheDesignFont) {
    for (const ControlDesign& control : HalvaneControls()) {
        // The chart is left out because it need not have a font to report; DpiFactsOf allows for a
        // null handle for the same reason.
        if (control.kind == ControlKind::Chart) continue;
        SCOPED_TRACE(std::string(control.name));
        LOGFONTA font{};
        const auto handle =
            reinterpret_cast<HFONT>(SendMessageA(Item(window, control.id), WM_GETFONT, 0, 0));
        ASSERT_NE(handle, nullptr);
        GetObjectA(handle, sizeof font, &font);
        EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
        // A negative height in a LOGFONT is the height of the characters themselves, without the
        // internal leading, here 11 pixels.
        EXPECT_EQ(font.lfHeight, -11);
    }
}

TEST_F(THalvaneFormTest, EveryCaptionLabelAndEntryShowsItsWholeText) {
    {
        SCOPED_TRACE("as opened");
        ExpectEveryTextFits(window);
    }
    {
        SCOPED_TRACE("underweight");
        Type(window, ControlId::editWeight, "40");
        ExpectEveryTextFits(window);
    }
    {
        SCOPED_TRACE("imperial");
        Click(window, ControlId::radioFeetInches);
        ExpectEveryTextFits(window);
    }
    // A label sizes itself to letters beyond ASCII as to any other.
    for (const testing::NonAsciiText& text : testing::kNonAsciiTexts) {
        SCOPED_TRACE(text.name);
        form->ShowCaption(ControlId::lblYouAre, std::string(text.utf8));
        ExpectEveryTextFits(window);
    }
}

// What the system's accessibility layer says an entry is called, as a screen reader asks it.
[[nodiscard]] std::string AccessibleName(HWND control) {
    // The caller must have initialised COM on this thread. Failures come back as texts in
    // parentheses, so that a failed comparison says what went wrong.
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible)))) {
        return "(no accessible object)";
    }
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    // Asks for the name of the object itself, not of one of its numbered children.
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string text = "(no name)";
    // S_OK is asked for by name, because an object without a name answers S_FALSE, which SUCCEEDED
    // would let through.
    if (accessible->get_accName(self, &name) == S_OK && name != nullptr) {
        char buffer[256] = {};
        WideCharToMultiByte(CP_UTF8, 0, name, -1, buffer, sizeof buffer, nullptr, nullptr);
        text = buffer;
    }
    // SysFreeString accepts null, so the case without a name needs no branch of its own.
    SysFreeString(name);
    accessible->Release();
    return text;
}

// The name a screen reader hears for an entry is the caption of the label before it; the design's
// accessible name is that caption without its colon.
[[nodiscard]] std::string Spoken(std::string name) {
    // Both sides of the comparison pass through here, so a caption "Weight:" and a name "weight"
    // both come out as "weight".
    if (!name.empty() && name.back() == ':') name.pop_back();
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes beyond ASCII are where char is signed.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

TEST_F(THalvaneFormTest, EveryEntryHasItsAccessibleName) {
    // SUCCEEDED also takes S_FALSE, the answer when COM is already initialised on this thread;
    // that too has to be matched by CoUninitialize.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    Click(window, ControlId::radioFeetInches);  // the inches entry and its label are shown
    for (const ControlDesign& control : HalvaneControls()) {
        if (control.kind != ControlKind::Edit) continue;
        SCOPED_TRACE(std::string(control.name));
        ASSERT_FALSE(control.accessibleName.empty()) << "the design names every entry";
        EXPECT_EQ(Spoken(AccessibleName(Item(window, control.id))),
                  Spoken(std::string(control.accessibleName)));
    }
    CoUninitialize();
}

TEST_F(THalvaneFormTest, ArrowKeysMoveWithinEachPairOfRadioButtons) {
    struct Step {
        ControlId from;
        UINT key;
        ControlId to;
    };
    const Step steps[] = {
        {ControlId::radioKgCm, VK_DOWN, ControlId::radioFeetInches},
        {ControlId::radioFeetInches, VK_DOWN, ControlId::radioKgCm},
        {ControlId::radioKgCm, VK_UP, ControlId::radioFeetInches},
        {ControlId::radioMale, VK_DOWN, ControlId::radioFemale},
        {ControlId::radioFemale, VK_DOWN, ControlId::radioMale},
        // The background's three, round the group both ways.
        {ControlId::radioNotGiven, VK_DOWN, ControlId::radioLowerThresholds},
        {ControlId::radioLowerThresholds, VK_DOWN, ControlId::radioOtherBackground},
        {ControlId::radioOtherBackground, VK_DOWN, ControlId::radioNotGiven},
        {ControlId::radioNotGiven, VK_UP, ControlId::radioOtherBackground},
    };
    SetForegroundWindow(window);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(DesignOf(step.from).name) + " -> " +
                     std::string(DesignOf(step.to).name));
        SetFocus(Item(window, step.from));
        MSG key{GetFocus(), WM_KEYDOWN, step.key, 0, 0, {}};
        ASSERT_TRUE(IsDialogMessageA(window, &key));
        EXPECT_EQ(GetFocus(), Item(window, step.to));
        EXPECT_TRUE(IsChecked(window, step.to)) << "the focused button of a pair is chosen";
    }
    // The keys chose lbs/feet/inches last and Male: the window shows what the buttons say.
    EXPECT_EQ(Text(ControlId::lblWeight), "lbs");
    EXPECT_EQ(Text(ControlId::editIdealWeight), "155.4");
}

TEST_F(THalvaneFormTest, SharedRadioGroupTabCases) {
    ForEachRow(testing::kRadioGroupTabCases, [&](const testing::RadioGroupTabCase& c) {
        Click(window, c.choice);
        EXPECT_EQ(GetNextDlgTabItem(window, Item(window, c.from), c.backwards),
                  Item(window, c.expected));
    });
}

// Pasted through the clipboard and the edit control's own WM_PASTE.
TEST_F(THalvaneFormTest, SharedPasteCases) {
    for (const testing::PasteCase& c : testing::kPasteCases) {
        SCOPED_TRACE(c.name);
        // The rows share one window: nothing but the weight changes between them, so setting it
        // again is enough of a fresh start.
        SetTextOf(window, ControlId::editWeight, c.start);
        ASSERT_TRUE(OpenClipboard(window));
        EmptyClipboard();
        // One byte more than the text, for the terminating zero that marks the end of CF_TEXT
        // data.
        const std::size_t size = std::string_view(c.pasted).size() + 1;
        // SetClipboardData requires memory allocated as moveable, which is why it has to be locked
        // for the copy.
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
        std::memcpy(GlobalLock(memory), c.pasted, size);
        GlobalUnlock(memory);
        // Once the clipboard has taken the memory it belongs to the system, so the test must not
        // free it.
        SetClipboardData(CF_TEXT, memory);
        CloseClipboard();
        const HWND weight = Item(window, ControlId::editWeight);
        const auto end = static_cast<LPARAM>(std::string_view(c.start).size());
        // From 0 to -1 selects the whole text, which the paste then replaces. Equal ends only
        // place the caret: with "70" both are 2, and the paste is added after the last digit.
        SendMessageA(weight, EM_SETSEL, c.selectAll ? 0 : static_cast<WPARAM>(end),
                     c.selectAll ? LPARAM{-1} : end);
        SendMessageA(weight, WM_PASTE, 0, 0);
        EXPECT_EQ(Text(ControlId::editWeight), c.weight);
        EXPECT_EQ(Text(ControlId::editBMI), c.bmi);
    }
}

// The client area as the screen shows it, pixel by pixel, once every pending paint is done. A
// client the screen cannot hold where it is is taken a screenful at a time, the window moved so
// that each part is on the screen, and put back.
[[nodiscard]] std::vector<DWORD> ClientOnScreen(HWND window, RECT& client) {
    Settle(window);
    GetClientRect(window, &client);
    RECT outer;
    GetWindowRect(window, &outer);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const LONG screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const LONG screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // True when the whole client area lies within the primary screen, so that a single copy can
    // take it.
    const bool onScreen = origin.x >= 0 && origin.y >= 0 &&
                          origin.x + client.right <= screenWidth &&
                          origin.y + client.bottom <= screenHeight;
    const HDC screen = GetDC(nullptr);
    Canvas canvas(screen, client.right, client.bottom);
    if (onScreen) {
        BitBlt(canvas.dc, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
    } else {
        // The move must not activate the window, since a change of focus would change what is
        // drawn. Settle then paints the parts that were off the screen before they are copied.
        const auto moveTo = [window](int left, int top) {
            SetWindowPos(window, nullptr, left, top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            Settle(window);
        };
        // On a screen of 1024 by 768, a client of 700 by 1500 is taken in two parts, from top 0
        // and top 768, the second 732 pixels high. With the outer corner at (100, 50) and the
        // client's at (108, 81), the window moves to (-8, -31) and then to (-8, -799).
        for (LONG top = 0; top < client.bottom; top += screenHeight) {
            for (LONG left = 0; left < client.right; left += screenWidth) {
                // The client's point (left, top) at the screen's corner.
                moveTo(outer.left - origin.x - left, outer.top - origin.y - top);
                BitBlt(canvas.dc, left, top, std::min(screenWidth, client.right - left),
                       std::min(screenHeight, client.bottom - top), screen, 0, 0, SRCCOPY);
            }
        }
        moveTo(outer.left, outer.top);
    }
    ReleaseDC(nullptr, screen);
    return canvas.Pixels();
}

// Whether two screens of a client of that size are the same, and if not, how many pixels differ
// and where.
::testing::AssertionResult SamePixels(const std::vector<DWORD>& expected,
                                      const std::vector<DWORD>& actual, const RECT& client) {
    // The pixels lie row by row, so an index gives back its point: at a width of 405, index 1000
    // is x 190, y 2.
    const auto width = static_cast<std::size_t>(client.right);
    int differing = 0;
    // Starts inside out, with left and top at the far edges and right and bottom at -1, so that
    // the first differing pixel sets all four. The corners reported are themselves differing
    // columns and rows.
    RECT where{client.right, client.bottom, -1, -1};
    // Compares as far as the shorter of the two and does not report a difference in length, so
    // callers check the sizes first.
    for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i) {
        // The top byte of a 32-bit screen pixel carries no colour, so it is masked out.
        if ((expected[i] & 0xFFFFFF) == (actual[i] & 0xFFFFFF)) continue;
        ++differing;
        const auto x = static_cast<LONG>(i % width);
        const auto y = static_cast<LONG>(i / width);
        where = {std::min(where.left, x), std::min(where.top, y), std::max(where.right, x),
                 std::max(where.bottom, y)};
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " differing pixels between (" << where.left << ", " << where.top
           << ") and (" << where.right << ", " << where.bottom << ")";
}

// The client as the screen shows it with the focus on a radio button, away from the entries, whose
// blinking caret would make two screens differ.
struct Screen {
    RECT client{};
    std::vector<DWORD> pixels;
};

[[nodiscard]] Screen ScreenAwayFromTheEntries(HWND window) {
    SetFocus(Item(window, ControlId::radioKgCm));
    Screen shown;
    shown.pixels = ClientOnScreen(window, shown.client);
    return shown;
}

// The window a user's path led to shows, pixel for pixel, what a fresh window brought straight to
// the same state shows.
void ExpectSameScreens(const Screen& fresh, const Screen& travelled) {
    ASSERT_EQ(travelled.client.right, fresh.client.right);
    ASSERT_EQ(travelled.client.bottom, fresh.client.bottom);
    ASSERT_EQ(travelled.pixels.size(), fresh.pixels.size());
    EXPECT_TRUE(SamePixels(fresh.pixels, travelled.pixels, fresh.client));
}

// A child's answer shown and the age taken away again, key by key: the window is today's, pixel
// for pixel, as a fresh window paints it; no line of the child's answer, no band or legend of the
// child's chart is left.
TEST_F(THalvaneFormTest, AnAgeTakenAwayLeavesTodaysWindow) {
    RetypeKeyByKey(window, ControlId::editWeight, "97");
    RetypeKeyByKey(window, ControlId::editHeight, "170");
    RetypeKeyByKey(window, ControlId::editAge, "15");
    EXPECT_EQ(Text(ControlId::lblYouAre), "BMI-for-age: Severe obesity");
    RetypeKeyByKey(window, ControlId::editAge, "1");
    EXPECT_EQ(Text(ControlId::lblYouAre), "BMI-for-age starts at 2 years.");
    RetypeKeyByKey(window, ControlId::editAge, "");
    RetypeKeyByKey(window, ControlId::editWeight, "70");
    RetypeKeyByKey(window, ControlId::editHeight, "175");
    const Screen travelled = ScreenAwayFromTheEntries(window);
    form.reset();

    form = testing::OpenRanBeforeWindow();
    window = form->Window();
    ExpectSameScreens(ScreenAwayFromTheEntries(window), travelled);
}

// Each step is shown before the next; the screen at the end is compared with a fresh window's.
TEST_F(THalvaneFormTest, SharedUsersPathCases) {
    ForEachRow(testing::kUsersPathCases, [&](const testing::UsersPathCase& c) {
        // Key by key from the end, the screen updated after each, as a user types.
        for (const std::string_view weight : c.typedWeights) {
            RetypeKeyByKey(window, ControlId::editWeight, weight);
        }
        for (const ControlId choice : c.clicks) {
            Click(window, choice);
            Settle(window);
        }
        EXPECT_EQ(IsChecked(window, ControlId::radioKgCm), c.metric);
        EXPECT_EQ(IsChecked(window, ControlId::radioMale), c.male);
        EXPECT_EQ(Text(ControlId::editWeight), c.weight);
        EXPECT_EQ(Text(ControlId::editHeight), c.height);
        EXPECT_EQ(Text(ControlId::lblYouAre), c.youAre);
        const Screen travelled = ScreenAwayFromTheEntries(window);
        form.reset();

        form = testing::OpenRanBeforeWindow();
        window = form->Window();
        if (!c.metric) Click(window, ControlId::radioFeetInches);
        SetTextOf(window, ControlId::editWeight, c.weight);
        SetTextOf(window, ControlId::editHeight, c.height);
        if (!c.male) Click(window, ControlId::radioFemale);
        ExpectSameScreens(ScreenAwayFromTheEntries(window), travelled);
    });
}

// What follows the dpi in a window: its outer size, each control's place and font, the least
// outer size, the width the chart's tooltip wraps at, and the client's pixels.
struct DpiFacts {
    SIZE outer{};
    std::array<RECT, kControlSlots> places{};
    // Indexed by SlotOf, as places is. A control that reports no font keeps a zeroed entry, which
    // then compares equal between two windows.
    std::array<LOGFONTW, kControlSlots> fonts{};
    POINT minimum{};
    LRESULT wrapWidth = 0;
    RECT client{};
    std::vector<DWORD> pixels;
};

// "(8, 256) to (398, 489)", for a message.
[[nodiscard]] std::string Corners(const RECT& rect) {
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ") to (" +
           std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

[[nodiscard]] DpiFacts DpiFactsOf(HWND window) {
    DpiFacts facts;
    RECT outer;
    GetWindowRect(window, &outer);
    facts.outer = {outer.right - outer.left, outer.bottom - outer.top};
    for (const ControlDesign& control : HalvaneControls()) {
        const std::size_t slot = SlotOf(control.id);
        facts.places[slot] = PlaceInClient(window, control.id);
        const auto font =
            reinterpret_cast<HFONT>(SendMessageW(Item(window, control.id), WM_GETFONT, 0, 0));
        if (font != nullptr) GetObjectW(font, sizeof(LOGFONTW), &facts.fonts[slot]);
    }
    MINMAXINFO info{};
    SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    facts.minimum = info.ptMinTrackSize;
    const HWND chart = Item(window, ControlId::chartBMI);
    facts.wrapWidth = SendMessageW(testing::TooltipOf(window, chart), TTM_GETMAXTIPWIDTH, 0, 0);
    // Taken last, because copying the pixels may move the window about the screen for a while.
    facts.pixels = ClientOnScreen(window, facts.client);
    return facts;
}

// A window Windows moves to a monitor of another dpi (WM_DPICHANGED) shows what a window opened at
// that dpi shows at the same size, and keeps what the user did: the texts typed, the units and the
// sex chosen, the focus and the selection in the entry. One window goes through every row.
struct DpiChangeCase {
    const char* name;
    // The dpi the window is moved to. It comes from the dpi of the row before, or from 96 in the
    // first, so the order of the rows matters.
    int dpi;
};

TEST_F(THalvaneFormTest, DpiChangeCases) {
    constexpr DpiChangeCase kRows[] = {
        {"from 96 to 144 dpi", 144},
        {"on to 192 dpi", 192},
        {"back to the 96 it opened at", 96},
    };
    testing::CloseWindow(form);
    form = testing::OpenRanBeforeWindowAt(96);
    window = form->Window();
    // In the screen's corner, so that the window, half as large again at 144 dpi, stays on the
    // screen whose pixels are compared.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Click(window, ControlId::radioFeetInches);
    Click(window, ControlId::radioFemale);
    Type(window, ControlId::editWeight, "187");
    const HWND weight = Item(window, ControlId::editWeight);
    int dpi = 96;
    for (const DpiChangeCase& c : kRows) {
        SCOPED_TRACE(c.name);
        SetForegroundWindow(window);
        SetFocus(weight);
        SendMessageW(weight, EM_SETSEL, 1, 2);
        const std::string weightText = Text(ControlId::editWeight);
        const std::string heightText = Text(ControlId::editHeight);
        RECT outer;
        GetWindowRect(window, &outer);
        // As Windows suggests it: the outer size scaled, the corner kept.
        const RECT suggested{outer.left, outer.top,
                             outer.left + MulDiv(outer.right - outer.left, c.dpi, dpi),
                             outer.top + MulDiv(outer.bottom - outer.top, c.dpi, dpi)};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(c.dpi, c.dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        dpi = c.dpi;

        RECT taken;
        GetWindowRect(window, &taken);
        EXPECT_EQ(taken.left, suggested.left);
        EXPECT_EQ(taken.top, suggested.top);
        EXPECT_EQ(Text(ControlId::editWeight), "187");
        EXPECT_EQ(Text(ControlId::editHeight), heightText);
        EXPECT_TRUE(IsChecked(window, ControlId::radioFeetInches));
        EXPECT_TRUE(IsChecked(window, ControlId::radioFemale));
        EXPECT_EQ(GetFocus(), weight);
        EXPECT_EQ(testing::SelectionOf(weight), std::make_pair(DWORD{1}, DWORD{2}));
        // Away from the entry, whose blinking caret would make the screens differ.
        SetFocus(Item(window, ControlId::radioFeetInches));
        const DpiFacts moved = DpiFactsOf(window);

        auto opened = testing::OpenRanBeforeWindowAt(c.dpi);
        const HWND openedWindow = opened->Window();
        Click(openedWindow, ControlId::radioFeetInches);
        Click(openedWindow, ControlId::radioFemale);
        SetTextOf(openedWindow, ControlId::editWeight, weightText);
        SetTextOf(openedWindow, ControlId::editHeight, heightText);
        SetWindowPos(openedWindow, nullptr, 0, 0, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOMOVE | SWP_NOZORDER);
        SetFocus(Item(openedWindow, ControlId::radioFeetInches));
        const DpiFacts expected = DpiFactsOf(openedWindow);
        testing::CloseWindow(opened);

        // The suggested size, or as near as the system lets a window be: this screen is smaller
        // than a monitor of 192 dpi would be, and then the minimum wins.
        EXPECT_EQ(moved.outer.cx, expected.outer.cx);
        EXPECT_EQ(moved.outer.cy, expected.outer.cy);
        for (const ControlDesign& control : HalvaneControls()) {
            SCOPED_TRACE(std::string(control.name));
            const std::size_t slot = SlotOf(control.id);
            EXPECT_EQ(Corners(moved.places[slot]), Corners(expected.places[slot]));
            EXPECT_EQ(moved.fonts[slot].lfHeight, expected.fonts[slot].lfHeight);
            EXPECT_EQ(moved.fonts[slot].lfUnderline, expected.fonts[slot].lfUnderline);
        }
        EXPECT_EQ(moved.minimum.x, expected.minimum.x);
        EXPECT_EQ(moved.minimum.y, expected.minimum.y);
        EXPECT_EQ(moved.wrapWidth, expected.wrapWidth);
        ASSERT_TRUE(EqualRect(&moved.client, &expected.client));
        EXPECT_TRUE(SamePixels(expected.pixels, moved.pixels, expected.client));
    }
}

}  // namespace
}  // namespace halvane
