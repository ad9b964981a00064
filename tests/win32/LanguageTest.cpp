#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include "AccessibleObject.h"
#include "ControlLayout.h"
#include "DesignFonts.h"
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
using testing::PlaceInClient;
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
        EXPECT_EQ(box.caption, Utf16(Translate(kMessageBoxCaption)));
        std::unique_ptr<THalvaneForm> opened = std::move(form);
        testing::CloseWindow(opened);
    }
}

// Every caption shows whole and no control runs into another, in both unit systems and with every
// class, as the window opens and at the least size it can be made.
// A boy of 8 at 175 cm has his P5, P85 and P95 at 42.3, 55.0 and 61.5 kg.
constexpr const char* kChildKilograms[] = {"35", "50", "58", "65", "110"};
constexpr const char* kChildPounds[] = {"77", "110", "128", "143", "243"};

TEST(LanguageTest, NothingIsCut) {
    std::vector<std::string_view> languages{""};  // the design's own captions first
    for (const LanguageCase& c : kLanguages) languages.push_back(c.language);
    for (const std::string_view language : languages) {
        SCOPED_TRACE(language.empty() ? "English" : language);
        const LanguageScope scope(language);
        auto form = testing::OpenRanBeforeWindow();
        const HWND window = form->Window();
        // The captions fit the design's width, which a caption too long would widen.
        {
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
                // A child's lines with the note a chosen background brings: each class of a boy
                // of 8 at the opening height, severe obesity the longest, and a child under 2.
                Click(window, ControlId::radioLowerThresholds);
                for (const char* age : {"8", "1"}) {
                    Type(window, ControlId::editAge, age);
                    for (const char* weight : metric ? kChildKilograms : kChildPounds) {
                        SCOPED_TRACE(std::string("age ") + age + ", " + weight);
                        Type(window, ControlId::editWeight, weight);
                        ASSERT_FALSE(ShownText(window, ControlId::lblAgeNote).empty());
                        ExpectEveryTextFits(window);
                        ExpectControlsInsideTheirParentsAndApart(window);
                    }
                }
                Type(window, ControlId::editAge, "");
                Click(window, ControlId::radioNotGiven);
            }
        }
        testing::CloseWindow(form);
    }
}

// A box of pixels in the client area: left and top inclusive, right and bottom exclusive.
struct PixelBox {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    [[nodiscard]] bool Empty() const { return right <= left || bottom <= top; }
};

// The client area as the screen shows it, once every pending paint is done; the window must lie on
// the screen.
[[nodiscard]] std::vector<DWORD> ClientPixels(HWND window, RECT& client) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const HDC screen = GetDC(nullptr);
    testing::Canvas canvas(screen, client.right, client.bottom);
    BitBlt(canvas.dc, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
    std::vector<DWORD> pixels = canvas.Pixels();
    for (DWORD& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

// The box of the ink within `area`: every pixel that differs from the colour most of the area
// shows, its background.
[[nodiscard]] PixelBox InkWithin(const std::vector<DWORD>& pixels, LONG width, const RECT& place) {
    // Only what lies on the client's pixels: a window the screen cuts shows no more.
    const auto height = static_cast<LONG>(width > 0 ? pixels.size() / width : 0);
    const RECT area{std::max(place.left, LONG{0}), std::max(place.top, LONG{0}),
                    std::min(place.right, width), std::min(place.bottom, height)};
    std::map<DWORD, int> counts;
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) ++counts[pixels[y * width + x]];
    }
    if (counts.empty()) return {};
    const DWORD background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    PixelBox ink{area.right, area.bottom, area.left, area.top};
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            if (pixels[y * width + x] == background) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
        }
    }
    return ink;
}

// Pixels between two boxes across; -1 where they share a column, and as far as can be where they
// share no row.
[[nodiscard]] LONG ColumnsBetween(const PixelBox& a, const PixelBox& b) {
    if (a.bottom <= b.top || b.bottom <= a.top) return std::numeric_limits<LONG>::max();
    if (a.right <= b.left) return b.left - a.right;
    if (b.right <= a.left) return a.left - b.right;
    return -1;
}

[[nodiscard]] bool IsCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Link ||
           kind == ControlKind::RadioButton;
}

[[nodiscard]] bool SameDesignRow(const ControlDesign& a, const ControlDesign& b) {
    const auto middleWithin = [](const ControlDesign& x, const ControlDesign& y) {
        const int twiceMiddle = 2 * x.top + x.height;
        return 2 * y.top <= twiceMiddle && twiceMiddle < 2 * (y.top + y.height);
    };
    return middleWithin(a, b) || middleWithin(b, a);
}

[[nodiscard]] bool Contains(ControlId box, ControlId id) {
    for (ControlId at = DesignOf(id).parent; at != ControlId::Window; at = DesignOf(at).parent) {
        if (at == box) return true;
    }
    return false;
}

// No caption's ink comes within `gap` pixels of a control beside it (its ink, for another
// caption; its box otherwise), nor a legend title's ink within `gap` of the legend's border.
void ExpectCaptionsKeepTheirGap(const THalvaneForm& form, int gap) {
    const HWND window = form.Window();
    RECT client;
    const std::vector<DWORD> pixels = ClientPixels(window, client);
    const auto shown = [window](ControlId id) {
        return IsWindowVisible(Item(window, id)) != FALSE;
    };
    const auto boxOf = [window](ControlId id) {
        const RECT place = PlaceInClient(window, id);
        return PixelBox{place.left, place.top, place.right, place.bottom};
    };
    std::map<ControlId, PixelBox> inks;
    for (const ControlDesign& control : HalvaneControls()) {
        if (IsCaption(control.kind) && shown(control.id)) {
            inks[control.id] = InkWithin(pixels, client.right, PlaceInClient(window, control.id));
        }
    }
    for (const auto& [id, ink] : inks) {
        if (ink.Empty()) continue;
        const ControlDesign& caption = DesignOf(id);
        for (const ControlDesign& other : HalvaneControls()) {
            // Neighbours across: in the caption's row of its parent, or of another box beside.
            // The design stacks its radio buttons a pixel into each other.
            if (other.id == id || !shown(other.id) || Contains(other.id, id) ||
                (other.parent == caption.parent && !SameDesignRow(caption, other))) {
                continue;
            }
            const PixelBox box = IsCaption(other.kind) ? inks[other.id] : boxOf(other.id);
            if (box.Empty()) continue;
            EXPECT_GE(ColumnsBetween(ink, box), gap)
                << caption.name << " \"" << Utf8(Utf16TextOf(Item(window, id))) << "\" by "
                << other.name;
        }
    }
    // The legend's titles end the gap before the inside of its border.
    const ChartScene& scene = form.Chart().Scene();
    const RECT chart = PlaceInClient(window, ControlId::chartBMI);
    const auto line = static_cast<LONG>(scene.sizes.line);
    const LONG left = chart.left + static_cast<LONG>(scene.legend.x);
    const LONG top = chart.top + static_cast<LONG>(scene.legend.y);
    const RECT inside{left + line, top + line, left + static_cast<LONG>(scene.legend.width) - line,
                      top + static_cast<LONG>(scene.legend.height) - line};
    const PixelBox titles = InkWithin(pixels, client.right, inside);
    ASSERT_FALSE(titles.Empty()) << "the legend shows nothing";
    EXPECT_GE(inside.right - titles.right, gap) << "a legend title by the legend's border";
}

// In every language, both unit systems and every class, at 96 and 144 dpi: on the window's own
// pixels, no caption comes within the design's gap of another control.
TEST(LanguageTest, CaptionsKeepTheirGap) {
    std::vector<std::string_view> languages{""};
    for (const LanguageCase& c : kLanguages) languages.push_back(c.language);
    for (const int dpi : {96, 144}) {
        for (const std::string_view language : languages) {
            SCOPED_TRACE(std::string(language.empty() ? "en" : language) + " at " +
                         std::to_string(dpi) + " dpi");
            const LanguageScope scope(language);
            auto form = testing::OpenRanBeforeWindowAt(dpi);
            const HWND window = form->Window();
            RECT opened;
            GetClientRect(window, &opened);
            std::printf("%s at %d dpi: the window opens %ld x %ld\n",
                        language.empty() ? "en" : std::string(language).c_str(), dpi, opened.right,
                        opened.bottom);
            for (const bool metric : {true, false}) {
                Click(window, metric ? ControlId::radioKgCm : ControlId::radioFeetInches);
                for (const ClassWeight& weight : kClassWeights) {
                    SCOPED_TRACE(metric ? weight.kilograms : weight.pounds);
                    Type(window, ControlId::editWeight, metric ? weight.kilograms : weight.pounds);
                    ExpectCaptionsKeepTheirGap(*form, Scaled(kCaptionGap, dpi));
                }
            }
            testing::CloseWindow(form);
        }
    }
}

// The system's message font at a size, for one scope, as Windows' text size setting makes it.
class MessageFontScope {
public:
    explicit MessageFontScope(double points) {
        saved.cbSize = sizeof saved;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, saved.cbSize, &saved, 0);
        NONCLIENTMETRICSW larger = saved;
        larger.lfMessageFont.lfHeight = -static_cast<LONG>(points * ScreenDpi() / 72 + 0.5);
        set = SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, larger.cbSize, &larger, 0) != FALSE;
    }
    ~MessageFontScope() { SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, saved.cbSize, &saved, 0); }
    MessageFontScope(const MessageFontScope&) = delete;
    MessageFontScope& operator=(const MessageFontScope&) = delete;

    bool set = false;

private:
    NONCLIENTMETRICSW saved{};
};

// The whole run at the message font HALVANE_TEST_MESSAGE_POINTS gives, as a user's text size
// setting makes it, put back when the run ends: the window tests at a larger text.
class MessageFontOfTheEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const char* points = std::getenv("HALVANE_TEST_MESSAGE_POINTS");
        if (points != nullptr) scope = std::make_unique<MessageFontScope>(std::atof(points));
    }
    void TearDown() override { scope.reset(); }

private:
    std::unique_ptr<MessageFontScope> scope;
};

[[maybe_unused]] ::testing::Environment* const kMessageFontOfTheEnvironment =
    ::testing::AddGlobalTestEnvironment(new MessageFontOfTheEnvironment);

// A system text half as large again as at 100% lays the window out as a monitor of 144 dpi
// would, in every language: whole, every caption its gap; at 100% nothing moves.
TEST(LanguageTest, TheWindowFollowsTheSystemsTextSize) {
    ASSERT_EQ(ScreenDpi(), 96);
    struct Case {
        double points;
        int dpi;
    };
    for (const Case c : {Case{9, 96}, Case{13.5, 144}}) {
        SCOPED_TRACE(c.points);
        const MessageFontScope messageFont(c.points);
        ASSERT_TRUE(messageFont.set);
        ASSERT_NEAR(MessageFontPoints(), c.points, 0.5);
        std::vector<std::string_view> languages{""};
        for (const LanguageCase& language : kLanguages) languages.push_back(language.language);
        for (const std::string_view language : languages) {
            SCOPED_TRACE(language.empty() ? "en" : language);
            const LanguageScope scope(language);
            auto form = testing::OpenRanBeforeWindow();
            const HWND window = form->Window();
            const auto font = reinterpret_cast<HFONT>(
                SendMessageW(Item(window, ControlId::Label1), WM_GETFONT, 0, 0));
            LOGFONTW design{};
            GetObjectW(font, sizeof design, &design);
            EXPECT_EQ(design.lfHeight, -FontPixelSize(WindowFontDesign(), c.dpi));
            // Laid out at 144 dpi, Dutch "Ideaalgewicht:" pushes the entries' column, and the
            // web box with it, past the information box's edge.
            if (language != "nl" || c.dpi == 96) {
                RECT client;
                GetClientRect(window, &client);
                EXPECT_EQ(client.right, DesignClientSize(c.dpi).width);
            }
            ExpectEveryTextFits(window);
            ExpectControlsInsideTheirParentsAndApart(window);
            ExpectCaptionsKeepTheirGap(*form, Scaled(kCaptionGap, c.dpi));
            testing::CloseWindow(form);
        }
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
