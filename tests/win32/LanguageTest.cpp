#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include <windows.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "AccessibleObject.h"
#include "ControlLayout.h"
#include "FirstRunMessage.h"
#include "LanguageCases.h"
#include "RecordingBrowser.h"
#include "SOptions.h"
#include "THalvaneForm.h"
#include "TextFit.h"
#include "Translation.h"
#include "UserLanguage.h"
#include "Utf16.h"
#include "WindowDriver.h"

// The window in each language the program has a catalogue for: its texts are the catalogue's,
// nothing is cut, numbers follow the regional settings whatever the language, and screen readers
// hear the same language.
namespace halvane {
namespace {

using testing::Accessible;
using testing::Click;
using testing::DecimalSeparatorScope;
using testing::ExpectControlsInsideTheirParentsAndApart;
using testing::ExpectEveryTextFits;
using testing::ExpectLabelShowsWholeText;
using testing::FirstRunStore;
using testing::Item;
using testing::Type;
using testing::Utf16TextOf;
using testing::WaitFor;

// A language is the program's for one scope; English comes back afterwards, whatever failed, so
// that the tests after it see the English window.
class LanguageScope {
public:
    explicit LanguageScope(std::string_view language) {
        EXPECT_EQ(UseLanguage(language), !language.empty()) << "no catalogue for " << language;
    }
    ~LanguageScope() { UseLanguage(""); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

[[nodiscard]] std::string ShownText(HWND window, ControlId id) {
    return Utf8(Utf16TextOf(Item(window, id)));
}

using testing::ClassWeight;
using testing::LanguageCase;
constexpr const auto& kLanguages = testing::kLanguageCases;
constexpr const auto& kClassWeights = testing::kClassWeights;

TEST(LanguageTest, EveryCatalogueHasItsCase) {
    for (const std::string_view language : CatalogueLanguages()) {
        EXPECT_TRUE(std::any_of(std::begin(kLanguages), std::end(kLanguages),
                                [&](const LanguageCase& c) { return c.language == language; }))
            << language;
    }
}

TEST(LanguageTest, CaptionsAndClassesAreTheCatalogues) {
    using enum ControlId;
    const ControlId captioned[] = {
        groupInfo, groupSystem, Label1,          Label2,    Label3,      Label4,       Label5,
        Label6,    radioKgCm,   radioFeetInches, radioMale, radioFemale, btnCalculate,
    };
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.language);
        const LanguageScope scope(c.language);
        auto form = testing::OpenRanBeforeWindow();
        const HWND window = form->Window();

        EXPECT_EQ(ShownText(window, Label1), c.weightCaption);
        EXPECT_EQ(ShownText(window, Label3), c.sexCaption);
        EXPECT_EQ(ShownText(window, radioMale), c.maleCaption);
        EXPECT_EQ(ShownText(window, groupSystem), c.systemCaption);
        for (const ControlId id : captioned) {
            SCOPED_TRACE(std::string(DesignOf(id).name));
            EXPECT_EQ(Utf16TextOf(Item(window, id)), Utf16(Translate(DesignOf(id).text)));
        }
        // The product's name is the same in every language.
        wchar_t caption[64] = {};
        GetWindowTextW(window, caption, 64);
        EXPECT_EQ(Utf8(caption), "Brevalo Free Halvane 1.0");

        for (const ClassWeight& weight : kClassWeights) {
            SCOPED_TRACE(weight.kilograms);
            Type(window, editWeight, weight.kilograms);
            const std::string shown = ShownText(window, lblYouAre);
            EXPECT_EQ(shown, Translate(weight.english));
            EXPECT_NE(shown, weight.english);
        }
        EXPECT_EQ(ShownText(window, lblYouAre), c.obeseClass);
        testing::CloseWindow(form);
    }
}

// The first-run page goes nowhere: these tests are about the message before it.
class NoBrowserForm : public THalvaneForm {
public:
    using THalvaneForm::THalvaneForm;
    void OpenUrl(const std::string&) override {}
};

// What a message box of this thread said, read from another thread while the box waits, as the
// user would read it, before its OK is clicked.
struct ShownBox {
    std::wstring text;
    std::wstring caption;
    bool seen = false;
};

[[nodiscard]] HWND MessageBoxOf(DWORD thread) {
    HWND found = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND candidate, LPARAM result) CALLBACK -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(candidate, name, 16);
            if (std::wstring_view(name) != L"#32770") return TRUE;
            *reinterpret_cast<HWND*>(result) = candidate;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST(LanguageTest, FirstRunMessageIsTheCatalogues) {
    const std::string english = FirstRunMessage();
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.language);
        const LanguageScope scope(c.language);
        ShownBox box;
        const DWORD windowThread = GetCurrentThreadId();
        std::thread reader([&box, windowThread] {
            HWND shown = nullptr;
            wchar_t text[1024] = {};
            // The box exists before its text is in it: it is read once it shows.
            if (!WaitFor([&] {
                    shown = MessageBoxOf(windowThread);
                    return shown != nullptr && IsWindowVisible(shown) &&
                           GetDlgItemTextW(shown, 0xFFFF, text, 1024) > 0;
                })) {
                return;
            }
            wchar_t caption[128] = {};
            GetWindowTextW(shown, caption, 128);
            box = {text, caption, true};
            SendMessageW(GetDlgItem(shown, IDOK), BM_CLICK, 0, 0);
        });
        auto form =
            std::make_unique<NoBrowserForm>([] { return std::make_unique<FirstRunStore>(); });
        form->Create(GetModuleHandleW(nullptr));
        reader.join();

        ASSERT_TRUE(box.seen) << "no first-run box";
        EXPECT_EQ(box.text, Utf16(FirstRunMessage()));
        EXPECT_NE(Utf8(box.text), english);
        EXPECT_EQ(Utf8(box.text).rfind(c.firstRunStart, 0), 0u) << Utf8(box.text);
        EXPECT_EQ(box.caption, Utf16(Translate(kFirstRunCaption)));
        std::unique_ptr<THalvaneForm> opened = std::move(form);
        testing::CloseWindow(opened);
    }
}

// Every caption shows whole and no control runs into another, in both unit systems and with every
// class, as the window opens and at the least size it can be made.
TEST(LanguageTest, NothingIsCut) {
    std::vector<std::string_view> languages{""};  // the design's own captions first
    for (const LanguageCase& c : kLanguages) languages.push_back(c.language);
    for (const std::string_view language : languages) {
        SCOPED_TRACE(language.empty() ? "English" : language);
        const LanguageScope scope(language);
        auto form = testing::OpenRanBeforeWindow();
        const HWND window = form->Window();
        // The captions fit the design's width, which a caption too long would widen. Dutch
        // "Ideaal gewicht:" pushes the entries' column, and the web box with it, past the
        // information box's edge.
        if (language != "nl") {
            RECT client;
            GetClientRect(window, &client);
            EXPECT_EQ(client.right, DesignClientSize(96).width);
        }
        for (const bool least : {false, true}) {
            SCOPED_TRACE(least ? "least size" : "as opened");
            if (least) {
                // The system keeps the window at its least size.
                SetWindowPos(window, nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER);
                MINMAXINFO limits{};
                SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
                RECT outer;
                GetWindowRect(window, &outer);
                ASSERT_EQ(outer.right - outer.left, limits.ptMinTrackSize.x);
            }
            for (const bool metric : {true, false}) {
                Click(window, metric ? ControlId::radioKgCm : ControlId::radioFeetInches);
                for (const ClassWeight& weight : kClassWeights) {
                    SCOPED_TRACE(metric ? weight.kilograms : weight.pounds);
                    Type(window, ControlId::editWeight, metric ? weight.kilograms : weight.pounds);
                    ASSERT_EQ(ShownText(window, ControlId::lblYouAre), Translate(weight.english));
                    ExpectEveryTextFits(window);
                    ExpectControlsInsideTheirParentsAndApart(window);
                }
            }
        }
        testing::CloseWindow(form);
    }
}

// Ink left of a glyph's pen, as the hook of a "J" has in many fonts, belongs to the caption. A
// caption without it is drawn from its label's edge, as it always was.
TEST(LanguageTest, ACaptionThatHangsLeftOfItsPenShowsWhole) {
    auto form = testing::OpenRanBeforeWindow();
    const HWND window = form->Window();
    struct Case {
        ControlId id;
        const char* hanging;
        const char* english;
    };
    const Case cases[] = {
        {ControlId::Label1, "Jednostki:", "Your weight:"},
        {ControlId::lblYouAre, "Je bent: Normaal", "You are: Normal"},
        {ControlId::lblWeight, "jr", "kg"},
        {ControlId::radioMale, "Jongen", "Male"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hanging);
        form->ShowCaption(c.id, c.hanging);
        ExpectEveryTextFits(window);
        ExpectControlsInsideTheirParentsAndApart(window);
        form->ShowCaption(c.id, c.english);
        if (DesignOf(c.id).kind == ControlKind::Label) {
            ExpectLabelShowsWholeText(Item(window, c.id), Utf16(c.english), false);
        }
    }
    testing::CloseWindow(form);
}

// The decimal separator is the regional settings', the words the language's: either may be
// chosen without the other.
TEST(LanguageTest, DecimalSeparatorFollowsTheRegionNotTheLanguage) {
    for (const testing::SeparatorLanguageCase& c : testing::kSeparatorLanguageCases) {
        SCOPED_TRACE(c.name);
        const LanguageScope scope(c.language);
        const DecimalSeparatorScope separator(c.comma ? "," : ".");
        auto form = testing::OpenRanBeforeWindow();
        const HWND window = form->Window();
        EXPECT_EQ(ShownText(window, ControlId::editBMI), c.bmi);
        EXPECT_EQ(ShownText(window, ControlId::editIdealWeight), c.idealWeight);
        EXPECT_EQ(ShownText(window, ControlId::lblYouAre), c.normal);
        Type(window, ControlId::editWeight, "100");
        EXPECT_EQ(ShownText(window, ControlId::editBMI), c.obeseBmi);
        EXPECT_EQ(ShownText(window, ControlId::lblYouAre), c.obese);
        Type(window, ControlId::editWeight, c.otherSignTyped);
        EXPECT_EQ(ShownText(window, ControlId::editBMI), c.otherSignBmi);
        testing::CloseWindow(form);
    }
}

// Letters beyond ASCII reach a screen reader in the language's words.
TEST(LanguageTest, ScreenReadersHearTheLanguage) {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    {
        const LanguageScope scope("pl");
        const DecimalSeparatorScope point(".");
        auto form = testing::OpenRanBeforeWindow();
        const HWND window = form->Window();
        for (const testing::SpokenCase& c : testing::kSpokenInPolish) {
            SCOPED_TRACE(std::string(DesignOf(c.control).name));
            const Accessible control(Item(window, c.control), OBJID_CLIENT);
            ASSERT_TRUE(control.Exists());
            EXPECT_EQ(control.Name(), c.name);
            // MSAA gives "(none)" where a control has no description.
            EXPECT_EQ(control.Description(), *c.description == '\0' ? "(none)" : c.description);
        }
        const Accessible link(Item(window, ControlId::lblLink), OBJID_CLIENT);
        EXPECT_EQ(link.DefaultAction(), testing::kPolishLinkAction);
        testing::CloseWindow(form);
    }
    CoUninitialize();
}

// Run by ctest under a Unix locale, which Wine makes the user's display language, with
// HALVANE_EXPECTED_LANGUAGE naming the catalogue the program must then speak ("en" for none).
TEST(UserLanguageTest, TheProgramSpeaksTheUsersLanguage) {
    const char* expected = std::getenv("HALVANE_EXPECTED_LANGUAGE");
    if (expected == nullptr) GTEST_SKIP() << "run by ctest, with a locale";
    struct Case {
        const char* language;
        const char* weightCaption;
    };
    const Case cases[] = {{"en", "Your weight:"}, {"de", "Gewicht:"}, {"pl", "Waga:"}};
    const auto found = std::find_if(std::begin(cases), std::end(cases), [&](const Case& c) {
        return std::string_view(c.language) == expected;
    });
    ASSERT_NE(found, std::end(cases)) << expected;
    const std::string_view catalogue = found->language == std::string_view("en") ? "" : expected;

    UseUsersLanguage();
    EXPECT_EQ(CurrentLanguage(), catalogue);
    UseLanguage("");

    // The program itself, as the user starts it, after its first run.
    HKEY options = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kOptionsKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &options, nullptr),
              ERROR_SUCCESS);
    const bool hadOption = RegQueryValueExA(options, kRunFirstName, nullptr, nullptr, nullptr,
                                            nullptr) == ERROR_SUCCESS;
    const DWORD ranBefore = 0;
    RegSetValueExA(options, kRunFirstName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&ranBefore),
                   sizeof ranBefore);

    std::string command = "\"" + testing::ThisFolder() + HALVANE_EXE_FROM_TESTS + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process))
        << command;
    HWND window = nullptr;
    EXPECT_TRUE(WaitFor([&] {
        window = FindWindowW(THalvaneForm::kClassName, nullptr);
        return window != nullptr && IsWindowVisible(window);
    })) << "no window";
    if (window != nullptr) {
        EXPECT_EQ(ShownText(window, ControlId::Label1), found->weightCaption);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
        ADD_FAILURE() << "the program did not end";
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (!hadOption) RegDeleteValueA(options, kRunFirstName);
    RegCloseKey(options);
}

}  // namespace
}  // namespace halvane
