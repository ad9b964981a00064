/*
 * Drives a FormBehaviour without a real window and checks what the user would see, copy, save or
 * hear. FakeView plays the window: its helpers turn typing and clicks into events, hand them to
 * the form's Handle, and apply the returned changes to its own maps, log and counters, which the
 * tests then read. Its Open must run, or its form pointer be set by hand, before anything is
 * applied, because applying reads the form's current state. Tests over shared tables mostly build
 * a new view and form for each row, while a registry kept across forms carries the first-run
 * option from one to the next. The later tests follow the chart menu down to files on disk and
 * count how often a caption is measured.
 */
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AccessibleCases.h"
#include "AdultCases.h"
#include "CdcBmiForAge.h"
#include "ChartDescription.h"
#include "ChartMenuCases.h"
#include "ChartScene.h"
#include "ChildCases.h"
#include "ChoiceCases.h"
#include "ColumnCases.h"
#include "CommaLocaleCases.h"
#include "DecimalSymbolCases.h"
#include "FirstRunMessage.h"
#include "FormBehaviour.h"
#include "FormDesign.h"
#include "LanguageCases.h"
#include "LongNumberCases.h"
#include "MemoryStore.h"
#include "OpeningCases.h"
#include "RadioGroupTabCases.h"
#include "SaveFolders.h"
#include "ScratchFolder.h"
#include "SpokenLanguage.h"
#include "StartCases.h"
#include "TabOrderCases.h"
#include "Translation.h"
#include "TypingCases.h"
#include "TypingLimit.h"
#include "UnitSwitchCases.h"
#include "UsersPathCases.h"
#include "WebLinks.h"
#include "WindowCases.h"

namespace halvane {
namespace {

// Texts as wide as a fixed pitch font makes them, so a scene can be laid out without a window.
class FixedMeasure final : public TextMeasure {
public:
    // The font role is ignored and size() counts bytes, so a letter that takes two bytes in UTF-8
    // measures 12 here. Expected positions that depend on this measure hold for plain ASCII texts
    // at 6 a letter.
    [[nodiscard]] double TextWidth(std::string_view text, FontRole) const override {
        return 6.0 * static_cast<double>(text.size());
    }
    [[nodiscard]] double TextHeight(FontRole) const override { return 13; }
};

// The bytes every PNG file starts with.
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

using testing::MemoryRegistry;
using testing::StoredValue;

// Captions as wide as a fixed pitch font makes them, 13 high.
CaptionSize FixedCaptionMeasure(const ControlDesign&, std::string_view caption) {
    // The control is ignored, so a caption never wraps under this measure. "You are: Normal" has
    // 15 bytes and measures 90 by 13. Tests that need wrapped labels put WrappingMeasure in its
    // place.
    return {6 * static_cast<int>(caption.size()), 13};
}

// A window in memory: it shows what the form's changes tell it, and records what each control
// was told, as a screen reader that follows the fields would hear it.
class FakeView final : public FormView {
public:
    // Opens `opened` at the design's size, with this view's facts, as a window does.
    void Open(FormBehaviour& opened) {
        // The pointer is set before any call into the form, since Apply reads the state through
        // it, and so does ShowFirstRunMessage, which the form can call while FormCreate is still
        // running.
        form = &opened;
        shown.clear();
        // Seeds both maps for each designed control before the form opens. Apply writes only the
        // parts reported as changed, so a control that opening leaves alone would otherwise be
        // missing, and NextTabStop and the tests that read with at() would throw.
        for (const ControlDesign& control : HalvaneControls()) {
            shown[control.id] = opened.State()[control.id].text;
            visible[control.id] = opened.State()[control.id].visible;
        }
        // The form is handed the address of chartMeasure, a member of this view, so the view has
        // to outlive the form's use of it. The tests declare the view before the form, which
        // destroys the form first.
        opened.Open({96, DecimalSymbolFrom(localeSymbol), measure, &chartMeasure, {}});
        // The size comes before FormCreate, as for a window that is laid out before it is first
        // filled. The changes of both calls are applied, so the texts, the log and chartRebuilds
        // already include the opening when Open returns; tests that want only later events clear
        // them or note their values first.
        Apply(opened.ClientResized(620, 495));
        Apply(opened.FormCreate());
    }

    // The regional settings give another symbol while the window is open.
    void ChangeLocaleSymbol(std::u16string symbol) {
        // The field is updated first and then read for the conversion, because the argument has
        // been moved from. Opening another form with this view afterwards uses the new symbol too.
        localeSymbol = std::move(symbol);
        form->DecimalSymbolChanged(DecimalSymbolFrom(localeSymbol));
    }

    // Applies the form's changes as a window does, each changed part once.
    void Apply(const FormChanges& changes) {
        // FormChanges says which parts changed, not what they became: the values are read from the
        // state as it is now. Changes must therefore be applied straight after the event that
        // returned them; applied later, they would show the texts of a later event under the
        // earlier one.
        const FormState& state = form->State();
        for (const ControlChange& change : changes.controls) {
            const ControlState& now = state[change.id];
            const std::string name(DesignOf(change.id).name);
            // A told text goes to three places: shown holds the latest, told the history for each
            // control, and log the order across controls. A text the user typed comes in through
            // Type instead, so told holds the program's own writes.
            if (change.Has(StatePart::Text)) {
                shown[change.id] = now.text;
                told[change.id].push_back(now.text);
                log.push_back("Text " + name + " " + now.text);
            }
            if (change.Has(StatePart::Visible)) {
                visible[change.id] = now.visible;
                log.push_back("Visible " + name + (now.visible ? " true" : " false"));
            }
            // Only the count is kept and the words are not asked for, so a test can tell that a
            // description was reported as changed apart from what it says.
            if (change.Has(StatePart::Description)) ++descriptionChanges[change.id];
        }
        // Goes up by at most one for each applied set of changes, however many recalculations the
        // form ran to produce it. A unit switch that rewrites several entries still counts as one.
        if (changes.chart) ++chartRebuilds;
    }

    // The BMI is taken from the form's state and not from shown: FormCreate has not returned yet,
    // so its changes have not reached this view. That lets a test check that the results were
    // ready before the message appeared.
    void ShowFirstRunMessage(const std::string& text, const std::string& caption) override {
        messages.push_back(text);
        bmiAtMessage = form->State()[ControlId::editBMI].text;
        log.push_back("Message " + caption);
    }
    void OpenUrl(const std::string& url) override { log.push_back("OpenUrl " + url); }

    // With the clipboard held, the earlier copiedText stays as it was and false tells the form
    // that the copy failed. An empty copiedText after a copy therefore means that nothing was
    // taken.
    bool CopyText(const std::string& text) override {
        if (!clipboardHeld) copiedText = text;
        return !clipboardHeld;
    }
    // Kept apart from copiedText, so a test can tell which of the two copies the form asked for.
    // The string is the text that goes with the picture.
    bool CopyChartPicture(const std::string& text) override {
        if (!clipboardHeld) copiedPicture = text;
        return !clipboardHeld;
    }
    [[nodiscard]] std::optional<SaveChoice> AskSaveFileName(
        const std::string& defaultName) override {
        // The name is recorded whatever the answer will be, so an empty offeredName means the form
        // did not ask at all. The answer is empty by default, which is a user who chooses no file.
        offeredName = defaultName;
        return saveAnswer;
    }
    [[nodiscard]] ChartAsShown ChartShown() const override {
        // Builds the scene afresh from the form's present chart, 390 wide and as high as
        // chartHeight. A test sets chartHeight to 0 to give the chart no area to draw in.
        return {BuildChartScene(form->Chart(), 390, chartHeight, FixedMeasure{}), "Arial", 11, 10};
    }
    // A stand-in for the window's painted picture: only its signature is a PNG's.
    [[nodiscard]] std::string ChartPng() const override {
        // An empty string is how this view reports that no picture could be made. Otherwise the
        // signature is followed by plain text, enough for a test that checks how a saved file
        // begins but not an image that could be decoded.
        return pngFails ? "" : std::string(kPngSignature) + "painted chart";
    }
    void ShowError(const std::string& text, const std::string& caption) override {
        // The text goes to errors and only the caption to the log, so a test can compare the whole
        // message on its own and still see from the log that an error was shown, and when.
        errors.push_back(text);
        log.push_back("Error " + caption);
    }

    // What the user does: type a whole new text into an entry.
    void Type(ControlId id, const std::string& text) {
        // The entry shows what was typed before the form hears of it, because the form does not
        // report the user's own text back as a change. Without this line shown would keep the old
        // text after typing.
        shown[id] = text;
        Apply(form->Handle({id, ControlEvent::TextChanged, text}));
    }

    // Deletes an entry's text key by key from the end, then types `text` key by key.
    void TypeKeyByKey(ControlId id, const std::string& text) {
        // Each deletion and each key is an event of its own, so the form also passes through the
        // empty entry. Typing "71" over "70" sends "7", "", "7" and "71". It works byte by byte,
        // which is one key at a time for ASCII text.
        std::string now = shown[id];
        while (!now.empty()) {
            now.pop_back();
            Type(id, now);
        }
        for (const char key : text) {
            now.push_back(key);
            Type(id, now);
        }
    }

    // A click on any control, as a window hands it to the form.
    void Click(ControlId id) { Apply(form->Handle({id, ControlEvent::Clicked, {}})); }

    // The radio buttons show the form's choices, as a window's do after a click.
    [[nodiscard]] bool Checked(ControlId id) const { return form->IsChosen(id); }

    // Where Tab (or Shift+Tab) goes from `from`: the next shown control in the design's focus
    // order that is a tab stop, round the window's end.
    [[nodiscard]] std::optional<ControlId> NextTabStop(ControlId from, bool backwards) const {
        // Finds the starting control by a linear search of the focus order, then walks round it
        // from there. A control that is not in the focus order has no next stop, so the result is
        // empty.
        const std::vector<const ControlDesign*> order = FocusOrder();
        const auto size = static_cast<std::ptrdiff_t>(order.size());
        std::ptrdiff_t at = 0;
        while (at < size && order[static_cast<std::size_t>(at)]->id != from) ++at;
        if (at == size) return std::nullopt;
        // Runs up to and including size, so the last step lands on the starting control again.
        // When it is the only tab stop, Tab stays on it instead of finding nothing.
        for (std::ptrdiff_t step = 1; step <= size; ++step) {
            // The remainder in C++ takes the sign of the dividend, so the size is added before a
            // second remainder. Going back one step from place 0 of 5: -1 % 5 is -1, plus 5 is 4,
            // and 4 % 5 stays 4, the last place.
            const std::ptrdiff_t next = ((backwards ? at - step : at + step) % size + size) % size;
            const ControlDesign& control = *order[static_cast<std::size_t>(next)];
            // Visibility comes from what this view was told, while the tab stop depends on the
            // form's current choice, since a radio button's place in the Tab order can follow
            // whether it is checked.
            if (visible.at(control.id) && IsTabStop(control, Checked(control.id))) {
                return control.id;
            }
        }
        return std::nullopt;
    }

    // Picks out one kind of line by its first word, in the order logged. Each line starts with
    // what happened, such as "Text", "Visible" or "OpenUrl", followed by the control's name or the
    // text.
    [[nodiscard]] std::vector<std::string> LogOf(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& line : log) {
            if (line.starts_with(prefix)) found.push_back(line);
        }
        return found;
    }

    // Not owned, and null until Open or a test sets it. Apply, Checked, Type and Click use it
    // without a check, so it must point to a living form before any of them runs.
    FormBehaviour* form = nullptr;
    // Built from the reported changes and not read from the form each time. If the form changed a
    // text without reporting it, the old text would stay here and the comparison would fail, just
    // as a real window would go on showing it.
    std::map<ControlId, std::string> shown;
    std::map<ControlId, bool> visible;
    // How often each control's description was told changed.
    std::map<ControlId, int> descriptionChanges;
    // Every text each control was told, in order.
    std::map<ControlId, std::vector<std::string>> told;
    // Stays empty when no first-run message was shown.
    std::string bmiAtMessage;
    // One list for texts, visibility, messages, errors and pages, so that a test can compare the
    // order of different kinds of event, such as the message before the page.
    std::vector<std::string> log;
    std::vector<std::string> messages;
    int chartRebuilds = 0;
    // Read by Open, so a test that wants another symbol from the start sets it before opening.
    // After that, ChangeLocaleSymbol is the way to let the form know.
    std::u16string localeSymbol = u".";
    // Handed over when the form opens, so replacing it later has no effect on an open form by
    // itself.
    CaptionTextMeasure measure = FixedCaptionMeasure;
    std::string copiedText;
    std::string copiedPicture;
    // Another program holds the clipboard open: a copy takes nothing.
    bool clipboardHeld = false;
    // Optional so that "not asked" differs from being asked with an empty name.
    std::optional<std::string> offeredName;
    std::optional<SaveChoice> saveAnswer;
    std::vector<std::string> errors;
    bool pngFails = false;
    double chartHeight = 233;
    // A member and not a temporary, because the form is given its address for as long as it is
    // open.
    FixedMeasure chartMeasure;
};

// Gives each test a registry, a view and room for one form. The form is declared last and so is
// destroyed first, while the registry and view it was built on still exist. Many tests leave the
// form empty and build their own for each row over the same registry, which then acts as the
// user's stored settings between starts.
class FormBehaviourTest : public ::testing::Test {
protected:
    // With nothing stored under "RunFirst" this is a first run: the message is shown and a page is
    // opened while the form is created. Tests that want a quiet opening store 0 before they call
    // it.
    void Create() {
        form = std::make_unique<FormBehaviour>(view, registry.Factory());
        view.Open(*form);
    }
    void ExpectResults(const char* bmi, const char* idealWeight, const char* youAre) {
        EXPECT_EQ(view.shown[ControlId::editBMI], bmi);
        EXPECT_EQ(view.shown[ControlId::editIdealWeight], idealWeight);
        EXPECT_EQ(view.shown[ControlId::lblYouAre], youAre);
    }
    // Static and given its view, because tests that walk a table use a view of their own for each
    // row and not the fixture's.
    static void ExpectEntries(FakeView& shownBy, const char* weight, const char* height,
                              const char* inches) {
        EXPECT_EQ(shownBy.shown[ControlId::editWeight], weight);
        EXPECT_EQ(shownBy.shown[ControlId::editHeight], height);
        EXPECT_EQ(shownBy.shown[ControlId::editInches], inches);
    }

    MemoryRegistry registry;
    FakeView view;
    std::unique_ptr<FormBehaviour> form;
};

// A std::string, so that it can be joined to literals with + in the expected messages and
// addresses.
const std::string kHost(kWebHost);

// A control's design name, for messages.
std::string_view NameOf(std::optional<ControlId> id) { return id ? DesignOf(*id).name : "none"; }

// What one control's event does to a form that has opened (kg/cm, male), after a first click
// where a row says. Where nothing is heard, nothing is shown either: no text, caption or page.
TEST_F(FormBehaviourTest, EachControlsEventReachesItsHandlerAndNoOther) {
    using enum ControlId;
    using enum ControlEvent;
    // A row gives one event and the whole state expected after it. The choices are checked even in
    // rows that should change nothing, so an event that reached the wrong handler shows up as a
    // changed sex, unit, page or recalculation.
    struct Case {
        const char* name;
        ControlId control;
        ControlEvent event;
        const char* text;  // an entry's text as reported
        std::optional<ControlId> clickedFirst;
        bool recalculates;
        bool male;
        bool metric;
        bool opensPage;
    };
    // clang-format off
    const Case cases[] = {
        {"typing a weight",                    editWeight,      TextChanged, "71",  {},          true,  true,  true,  false},
        {"typing a height",                    editHeight,      TextChanged, "176", {},          true,  true,  true,  false},
        {"typing inches",                      editInches,      TextChanged, "1",   {},          true,  true,  true,  false},
        {"Calculate",                          btnCalculate,    Clicked,     "",    {},          true,  true,  true,  false},
        {"the link",                           lblLink,         Clicked,     "",    {},          false, true,  true,  true},
        {"choosing female",                    radioFemale,     Clicked,     "",    {},          true,  false, true,  false},
        {"choosing lbs/feet/inches",           radioFeetInches, Clicked,     "",    {},          true,  true,  false, false},
        {"choosing male again after female",   radioMale,       Clicked,     "",    radioFemale, true,  true,  true,  false},
        // A click on the checked button is no choice: the system reports it all the same.
        {"the checked male clicked again",     radioMale,       Clicked,     "",    {},          false, true,  true,  false},
        {"the checked kg/cm clicked again",    radioKgCm,       Clicked,     "",    {},          false, true,  true,  false},
        {"female clicked again once chosen",   radioFemale,     Clicked,     "",    radioFemale, false, false, true,  false},
        // The system reports every WM_SETTEXT, the same text too: no change, nothing to hear.
        {"a weight reported unchanged",        editWeight,      TextChanged, "70",  {},          false, true,  true,  false},
        // The results are written by the program: hearing them would recalculate forever.
        {"the BMI's text set",                 editBMI,         TextChanged, "1.0", {},          false, true,  true,  false},
        {"the ideal weight's text set",        editIdealWeight, TextChanged, "1.0", {},          false, true,  true,  false},
        {"a label clicked",                    Label1,          Clicked,     "",    {},          false, true,  true,  false},
        {"the link's caption clicked",         Label6,          Clicked,     "",    {},          false, true,  true,  false},
        {"a group box clicked",                groupSex,        Clicked,     "",    {},          false, true,  true,  false},
        {"the chart clicked",                  chartBMI,        Clicked,     "",    {},          false, true,  true,  false},
        {"an entry clicked",                   editWeight,      Clicked,     "",    {},          false, true,  true,  false},
        {"a text change from a button",        btnCalculate,    TextChanged, "x",   {},          false, true,  true,  false},
    };
    // clang-format on
    registry.Put(kOptionsKey, "RunFirst", StoredValue::Dword(0));
    // The first run is already recorded at this point. Otherwise opening would log a page of its
    // own, and the count of opened pages below, which covers the whole life of the view, would be
    // one too high.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        if (c.clickedFirst) caseView.Click(*c.clickedFirst);
        // Both counts are taken after the opening and the optional first click, so the comparison
        // sees only what the row's own event did.
        const int rebuildsBefore = caseView.chartRebuilds;
        const std::size_t logBefore = caseView.log.size();
        caseView.Apply(caseForm.Handle({c.control, c.event, c.text}));
        EXPECT_EQ(caseView.chartRebuilds > rebuildsBefore, c.recalculates);
        EXPECT_EQ(caseForm.IsMale(), c.male);
        EXPECT_EQ(caseForm.IsMetric(), c.metric);
        EXPECT_EQ(caseView.LogOf("OpenUrl").size(), c.opensPage ? 1u : 0u);
        // The length of the log catches a change of any text or visibility, an error or a message,
        // not only the results. Rows that recalculate or open a page are left out, because those
        // may add lines.
        if (!c.recalculates && !c.opensPage) EXPECT_EQ(caseView.log.size(), logBefore);
    }
}

// A window hands on each event its kind of control reports: a route for any other would never run.
TEST(EventRoutes, EachRouteIsAnEventItsControlReports) {
    // Goes through the routes and not the controls: a control without a route is no fault here,
    // but a route that no window could trigger is.
    for (const EventRoute& route : HalvaneEventRoutes()) {
        const ControlDesign& control = DesignOf(route.control);
        SCOPED_TRACE(std::string(control.name));
        const ControlEvent reported =
            control.kind == ControlKind::Edit ? ControlEvent::TextChanged : ControlEvent::Clicked;
        EXPECT_EQ(route.event, reported);
        EXPECT_TRUE(TakesFocus(control.kind)) << "a control the user cannot reach";
        // Looks the pair up again and expects this row's own handler. If two rows bound the same
        // control and event to different handlers, the lookup could agree with only one of them,
        // and the other would fail.
        EXPECT_EQ(HandlerOf(route.control, route.event), route.handler) << "bound twice";
    }
}

// The form opens with 70 kg and 175 cm: 70 / (1.75 * 1.75) is 22.857, shown as 22.9. The single
// rebuild shows that sizing and creating the form together reach the window as one chart update.
TEST_F(FormBehaviourTest, CreateShowsResultsForTheDefaults) {
    registry.Put(kOptionsKey, "RunFirst", StoredValue::Dword(0));
    Create();
    EXPECT_TRUE(form->IsMetric());
    EXPECT_TRUE(form->IsMale());
    ExpectResults("22.9", "70.5", "You are: Normal");
    EXPECT_EQ(view.chartRebuilds, 1);
}

TEST_F(FormBehaviourTest, FirstRunShowsTheMessageThenOpensTheFirstRunPage) {
    Create();
    // The wording is written out in full and not taken from FirstRunMessage, so a change to the
    // text, or to where its lines break, is noticed here.
    const std::string message =
        "This is the first time you are running Free Halvane.\n"
        "You will be taken " +
        kHost +
        " where you can check if you have\n"
        "the latest version and you can download other free software.\n"
        "This will happen only once\n"
        "\n"
        "Please connect to Internet and click OK to continue.";
    // An assertion that stops the test, because the next line reads the first message and must not
    // do so on an empty list.
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], message);
    // The results are in the state before the message, and the page opens after it is dismissed.
    EXPECT_EQ(view.bmiAtMessage, "22.9");
    const std::string firstRunPage = "OpenUrl http://" + kHost + "/bmilinkfirst.html";
    // Compares places in the one log. The page's iterator must lie after the message's, and both
    // are first checked against end(), since an entry that was not found would make the comparison
    // meaningless.
    const auto shown = std::find(view.log.begin(), view.log.end(), "Message Halvane");
    const auto opened = std::find(view.log.begin(), view.log.end(), firstRunPage);
    ASSERT_NE(shown, view.log.end());
    ASSERT_NE(opened, view.log.end());
    EXPECT_LT(shown, opened);
    ExpectResults("22.9", "70.5", "You are: Normal");
}

// Closing writes 0 under "RunFirst", and a second form over the same registry then opens without
// message or page. The second close has to leave the value at 0 as well and not turn it back into
// a first run.
TEST_F(FormBehaviourTest, CloseRecordsTheFirstRunAndTheNextStartIsQuiet) {
    Create();
    form->FormClose();
    const StoredValue* stored = registry.Find(kOptionsKey, "RunFirst");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->number, 0u);

    FakeView secondView;
    FormBehaviour second(secondView, registry.Factory());
    secondView.Open(second);
    EXPECT_TRUE(secondView.messages.empty());
    EXPECT_TRUE(secondView.LogOf("OpenUrl").empty());

    second.FormClose();
    EXPECT_EQ(registry.Find(kOptionsKey, "RunFirst")->number, 0u) << "saved on every close";
}

// The message alone records nothing: only FormClose does. A program that ended without closing the
// form therefore greets the user again at the next start.
TEST_F(FormBehaviourTest, WithoutACloseTheFirstRunComesAgain) {
    Create();
    FakeView secondView;
    FormBehaviour second(secondView, registry.Factory());
    secondView.Open(second);
    EXPECT_EQ(secondView.messages.size(), 1u);
}

// The stored 1 makes this a first run that has not been closed yet. Both the value and the number
// of registry calls are compared after the clicks, so even a write of the same value would be
// noticed.
TEST_F(FormBehaviourTest, LinkOpensTheMainPageAndChangesNoOption) {
    registry.Put(kOptionsKey, "RunFirst", StoredValue::Dword(1));
    Create();
    // Drops the message and the page that creating the form has just logged, so the whole log can
    // be compared with the two clicks.
    view.log.clear();
    const auto callsBefore = registry.calls.size();
    view.Click(ControlId::lblLink);
    view.Click(ControlId::lblLink);
    const std::string open = "OpenUrl http://" + kHost + "/bmilinkmain.html";
    EXPECT_EQ(view.log, (std::vector<std::string>{open, open}));
    EXPECT_EQ(registry.calls.size(), callsBefore) << "the store is not touched";
    EXPECT_EQ(registry.Find(kOptionsKey, "RunFirst")->number, 1u);
}

// The unit is chosen before anything is typed, because a switch rewrites the entries: typed first,
// the row's numbers would be converted. Inches are typed only in imperial rows, where their entry
// is shown.
TEST_F(FormBehaviourTest, WindowCases) {
    for (const testing::WindowCase& c : testing::kWindowCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        if (!c.metric) caseView.Click(ControlId::radioFeetInches);
        caseView.Type(ControlId::editWeight, c.weight);
        caseView.Type(ControlId::editHeight, c.height);
        if (!c.metric) caseView.Type(ControlId::editInches, c.inches);
        if (!c.male) caseView.Click(ControlId::radioFemale);
        EXPECT_EQ(caseView.shown[ControlId::editBMI], c.bmi);
        EXPECT_EQ(caseView.shown[ControlId::editIdealWeight], c.idealWeight);
        EXPECT_EQ(caseView.shown[ControlId::lblYouAre], c.youAre);
    }
}

// Plays the first keys after the window opens, which land wherever InitialFocus says. Whether they
// replace the default weight or follow it depends on whether the text starts out selected.
TEST_F(FormBehaviourTest, OpeningTypingCases) {
    registry.Put(kOptionsKey, "RunFirst", StoredValue::Dword(0));
    for (const testing::OpeningTypingCase& c : testing::kOpeningTypingCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        const OpeningFocus focus = InitialFocus();
        ASSERT_EQ(focus.control, ControlId::editWeight);
        // The entry as the window opens it: its text selected, or else the caret after it.
        std::string text = caseView.shown[focus.control];
        // From start to end is the selected part of the text. With "70" selected and "81" typed,
        // the first key replaces both digits and leaves "8", and the second is added behind it:
        // "81". With only a caret at the end the same keys would give "7081".
        std::size_t start = focus.textSelected ? 0 : text.size();
        std::size_t end = text.size();
        for (const char key : std::string(c.typed)) {
            text.replace(start, end - start, 1, key);
            // The selection shrinks to a caret just behind the new key, so the keys that follow
            // insert and replace nothing.
            end = ++start;
            caseView.Type(focus.control, text);
        }
        EXPECT_EQ(caseView.shown[ControlId::editWeight], c.weight);
        EXPECT_EQ(caseView.shown[ControlId::editBMI], c.bmi);
        EXPECT_EQ(caseView.shown[ControlId::lblYouAre], c.youAre);
    }
}

// Types a weight, switches to imperial and back, and reads the numbers at each stage in the row's
// decimal symbol. The BMI after the way back has an expected value of its own, because both
// switches write rounded numbers into the entries and the result is worked out from those.
TEST_F(FormBehaviourTest, DecimalSymbolCases) {
    for (const testing::DecimalSymbolCase& c : testing::kDecimalSymbolCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        caseView.localeSymbol = c.localeSymbol;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        caseView.Type(ControlId::editWeight, c.weight);
        EXPECT_EQ(caseView.shown[ControlId::editBMI], c.bmi);
        caseView.Click(ControlId::radioFeetInches);
        EXPECT_EQ(caseView.shown[ControlId::editWeight], c.pounds);
        // The same for each row: the defaults' 175 cm are 68.9 inches, or 5 feet and 8.9 inches.
        // The feet are a whole number, so no decimal symbol appears in them.
        EXPECT_EQ(caseView.shown[ControlId::editHeight], "5");
        EXPECT_EQ(caseView.shown[ControlId::editInches], c.inches);
        EXPECT_EQ(caseView.shown[ControlId::editBMI], c.imperialBmi);
        caseView.Click(ControlId::radioKgCm);
        EXPECT_EQ(caseView.shown[ControlId::editWeight], c.kilograms);
        EXPECT_EQ(caseView.shown[ControlId::editHeight], c.centimetres);
        EXPECT_EQ(caseView.shown[ControlId::editBMI], c.bmiBack);
    }
}

// The comma is either in force from the start or arrives while the form is open, and the row's
// texts must come out as given on either path. A null typed text leaves the default weight, which
// shows what happens to a number the user has not touched.
TEST_F(FormBehaviourTest, CommaLocaleCases) {
    for (const testing::CommaLocaleCase& c : testing::kCommaLocaleCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        if (!c.setWhileOpen) caseView.localeSymbol = u",";
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        if (c.setWhileOpen) caseView.ChangeLocaleSymbol(u",");
        if (c.typed != nullptr) caseView.Type(ControlId::editWeight, c.typed);
        if (c.switches >= 1) caseView.Click(ControlId::radioFeetInches);
        if (c.switches >= 2) caseView.Click(ControlId::radioKgCm);
        ExpectEntries(caseView, c.weight, c.height, c.inches);
        EXPECT_EQ(caseView.shown[ControlId::editBMI], c.bmi);
        EXPECT_EQ(caseView.shown[ControlId::editIdealWeight], c.idealWeight);
        EXPECT_EQ(caseView.shown[ControlId::lblYouAre], c.youAre);
    }
}

// Each row clicks to imperial, and those with two switches click back as well, so metric is
// expected exactly when the count is 2. Besides the numbers, the unit labels and the visibility of
// the inches entry with its label must follow.
TEST_F(FormBehaviourTest, UnitSwitchCases) {
    for (const testing::UnitSwitchCase& c : testing::kUnitSwitchCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        caseView.Click(ControlId::radioFeetInches);
        if (c.switches >= 2) caseView.Click(ControlId::radioKgCm);
        EXPECT_EQ(caseView.Checked(ControlId::radioKgCm), c.switches == 2);
        ExpectEntries(caseView, c.weight, c.height, c.inches);
        EXPECT_EQ(caseView.shown[ControlId::lblWeight], c.weightUnit);
        EXPECT_EQ(caseView.shown[ControlId::lblHeight], c.heightUnit);
        EXPECT_EQ(caseView.shown[ControlId::lblIdealWeight], c.idealWeightUnit);
        EXPECT_EQ(caseView.visible[ControlId::editInches], c.inchesShown);
        EXPECT_EQ(caseView.visible[ControlId::lblInches], c.inchesShown);
        EXPECT_EQ(caseView.shown[ControlId::editBMI], c.bmi);
        EXPECT_EQ(caseView.shown[ControlId::editIdealWeight], c.idealWeight);
    }
}

// The whole number reaches the entry as the program's write; the windows show it from its start.
TEST_F(FormBehaviourTest, LongNumberCases) {
    // A row may start in either unit, so the two clicks are named by direction: the first goes to
    // the other system, the second returns to the one the row began with.
    for (const testing::LongNumberCase& c : testing::kLongNumberCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        if (!c.metric) caseView.Click(ControlId::radioFeetInches);
        // Cleared after the switch that sets up an imperial row, so the writes of that preparation
        // cannot be taken for the one the row is about.
        caseView.told.clear();
        caseView.Type(c.typedInto, c.typed);
        const ControlId there = c.metric ? ControlId::radioFeetInches : ControlId::radioKgCm;
        const ControlId back = c.metric ? ControlId::radioKgCm : ControlId::radioFeetInches;
        if (c.switches >= 1) caseView.Click(there);
        if (c.switches >= 2) caseView.Click(back);
        // Looking up a control that was told nothing creates an empty list, so the assertion must
        // come before back(), which is undefined on an empty vector.
        const std::vector<std::string>& told = caseView.told[c.watched];
        ASSERT_FALSE(told.empty()) << "the program never wrote it";
        EXPECT_EQ(told.back(), c.shown);
    }
}

// The core keeps every character typed and writes nothing over it; the windows show it whole.
TEST_F(FormBehaviourTest, TypedNumberCases) {
    // Typed key by key, so a form that tidied up a half-finished number would be caught in the
    // middle and not only at the end. The last check ties the table to the design: the entry's
    // typing limit must leave room for the whole text, or a real window would cut it before the
    // form saw it.
    for (const testing::TypedNumberCase& c : testing::kTypedNumberCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        caseView.told.clear();
        caseView.TypeKeyByKey(c.entry, c.typed);
        EXPECT_EQ(caseForm.State()[c.entry].text, c.typed);
        EXPECT_TRUE(caseView.told[c.entry].empty()) << "the program wrote over the typed text";
        EXPECT_GE(DesignOf(c.entry).maxTypedLength, static_cast<int>(std::string_view(c.typed).size()));
    }
}

// The background is chosen first and must still be checked after the unit switches, which rewrite
// the height and waist but have to leave the choice and the thresholds it brings alone.
TEST_F(FormBehaviourTest, AdultCases) {
    for (const testing::AdultCase& c : testing::kAdultCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        caseView.Click(c.background);
        caseView.Type(ControlId::editWeight, c.weight);
        caseView.Type(ControlId::editHeight, c.height);
        // What the entry's typing limit lets through, as a window's entry does.
        const std::string typedWaist(c.waist);
        // Widens each char to one UTF-16 unit, and the way back below narrows it again. Both are
        // right for ASCII text, which keeps one unit for each char.
        const std::u16string keys(typedWaist.begin(), typedWaist.end());
        const std::optional<EditedText> waist =
            LimitTyping(u"", keys, keys.size(),
                        static_cast<std::size_t>(DesignOf(ControlId::editWaist).maxTypedLength));
        // Typing that the limit refuses outright gives no text. The row expects an entry that was
        // accepted, even if shortened, so the test stops here and does not dereference an empty
        // result.
        ASSERT_TRUE(waist.has_value());
        caseView.Type(ControlId::editWaist, std::string(waist->text.begin(), waist->text.end()));
        if (c.switches >= 1) caseView.Click(ControlId::radioFeetInches);
        if (c.switches >= 2) caseView.Click(ControlId::radioKgCm);
        EXPECT_TRUE(caseView.Checked(c.background));
        EXPECT_EQ(caseView.shown[ControlId::lblYouAre], c.youAre);
        EXPECT_EQ(caseView.shown[ControlId::lblHealthyWeight], c.healthyWeight);
        EXPECT_EQ(caseView.shown[ControlId::lblWaistToHeight], c.waistToHeight);
        EXPECT_EQ(caseView.shown[ControlId::lblWaistNote], c.note);
        EXPECT_EQ(caseView.shown[ControlId::editHeight], c.heightShown);
        EXPECT_EQ(caseView.shown[ControlId::editWaist], c.waistShown);
        EXPECT_EQ(caseView.shown[ControlId::lblWaist], c.waistUnit);
    }
}

// The CDC table's own answer for a child, read from its rows here rather than through the core:
// the row at the whole month's middle, the class from its P5, P85 and P95 columns and 120% of P95,
// and the whole percentile from its L, M and S.
struct TableAnswer {
    // In the words the form puts after "BMI-for-age: ", since ChildCases joins the two and
    // compares the result with the caption.
    std::string weightClass;
    long percentile = 0;
};

// An independent second calculation for ChildCases: if the form and this function disagree, one of
// them has misread the table. The result is empty when the table has no row for the sex and month.
std::optional<TableAnswer> FromTheTable(bool male, double years, double bmi) {
    const double months = years * 12;
    // The rows stand at half months, apart from the one at exactly 24. Age 8 is 96 months and uses
    // 96.5; 8.1 years is 97.2 months and uses 97.5; exactly 2 years uses 24 and not 24.5.
    const double rowMonths = months == 24 ? 24 : std::floor(months) + 0.5;
    for (const BmiForAgeRow& row : CdcBmiForAgeRows()) {
        // Comparing the doubles for equality works here because whole and half months are exact in
        // binary and floor gives a whole number.
        if (row.male != male || row.ageMonths != rowMonths) continue;
        TableAnswer answer;
        // The classes are tested from the highest down, so each later branch can rely on the
        // limits above it having failed. A BMI exactly on a limit belongs to the higher class.
        // With a P95 of 20.07, severe obesity starts at 1.2 * 20.07, about 24.08, well before the
        // other limit of 35.
        if (bmi >= row.p95 && (bmi >= 1.2 * row.p95 || bmi >= 35)) {
            answer.weightClass = "Severe obesity";
        } else if (bmi >= row.p95) {
            answer.weightClass = "Obesity";
        } else if (bmi >= row.p85) {
            answer.weightClass = "Overweight";
        } else if (bmi >= row.p5) {
            answer.weightClass = "Healthy weight";
        } else {
            answer.weightClass = "Underweight";
        }
        // The LMS method: the BMI becomes a z-score through the row's power, median and spread. A
        // BMI equal to the median gives 1 - 1 = 0. The formula divides by l, so it holds only for
        // rows where l is not zero.
        const double z = (std::pow(bmi / row.m, row.l) - 1) / (row.l * row.s);
        // Turns the z-score into a percentile, since half of erfc(-z / sqrt(2)) is the normal
        // distribution's share below z. A z of 0 gives 50, and a z of 1 gives 84.13, rounded to
        // 84.
        answer.percentile = std::lround(50 * std::erfc(-z / std::sqrt(2.0)));
        return answer;
    }
    return std::nullopt;
}

// Checks the form against the table's expected captions first, and then checks those expectations
// against the CDC rows themselves. Sex and unit come before the typing, so the switch cannot
// convert the row's numbers.
TEST_F(FormBehaviourTest, ChildCases) {
    for (const testing::ChildCase& c : testing::kChildCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        caseView.Click(c.background);
        if (!c.male) caseView.Click(ControlId::radioFemale);
        if (!c.metric) caseView.Click(ControlId::radioFeetInches);
        caseView.Type(ControlId::editWeight, c.weight);
        caseView.Type(ControlId::editHeight, c.height);
        if (!c.metric) caseView.Type(ControlId::editInches, c.inches);
        caseView.Type(ControlId::editAge, c.age);
        caseView.Type(ControlId::editWaist, c.waist);
        if (c.switches >= 1) caseView.Click(ControlId::radioFeetInches);
        if (c.switches >= 2) caseView.Click(ControlId::radioKgCm);
        EXPECT_EQ(caseView.shown[ControlId::lblYouAre], c.youAre);
        EXPECT_EQ(caseView.shown[ControlId::lblForAge], c.forAge);
        EXPECT_EQ(caseView.shown[ControlId::lblHealthyWeight], c.healthyWeight);
        EXPECT_EQ(caseView.shown[ControlId::lblWaistToHeight], c.waistToHeight);
        EXPECT_EQ(caseView.shown[ControlId::lblAgeNote], c.ageNote);
        EXPECT_EQ(caseView.shown[ControlId::editAge], c.age);

        const std::string tableClass = c.tableClass;
        // Rows that name no class have nothing to look up, so only the captions above are checked
        // for them.
        if (tableClass.empty()) continue;
        // Converts with the exact factors, 0.45359237 kg to the pound and 0.0254 m to the inch,
        // and without the form's rounding. A height of 5 feet 8.9 inches becomes 68.9 inches, or
        // about 1.750 m.
        const double weightKg = c.metric ? std::stod(c.weight) : std::stod(c.weight) * 0.45359237;
        const double heightM = c.metric ? std::stod(c.height) / 100
                                        : (std::stod(c.height) * 12 + std::stod(c.inches)) * 0.0254;
        std::string age = c.age;
        // std::stod stops at a comma in the C locale, so "8,5" would be read as 8 and could pick
        // the wrong row. The form itself was given the age as typed.
        std::replace(age.begin(), age.end(), ',', '.');
        const auto answer = FromTheTable(c.male, std::stod(age), weightKg / (heightM * heightM));
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->weightClass, tableClass);
        EXPECT_EQ(answer->percentile, c.tablePercentile);
        // Links the two halves of the test: the caption the form was held to must name the very
        // class the table's rows gave.
        EXPECT_EQ(std::string(c.youAre), "BMI-for-age: " + tableClass);
    }
}

// A child's chart in words, which the tooltip and a screen reader give, names the reference and
// says the CDC's classes at the weights of the row's P5, P85 and P95; the copied result says the
// same. The boy of 8's row (96.5 months) has them at BMI 13.80, 17.96 and 20.07: 23.3, 30.3 and
// 33.9 kg at 130 cm.
TEST_F(FormBehaviourTest, AChildsChartInWordsNamesTheReference) {
    Create();
    // 28.2 / (1.30 * 1.30) is 16.69, the 16.7 of the copied text below. It lies between the row's
    // P5 of 13.80 and P85 of 17.96, hence the healthy weight.
    view.Type(ControlId::editWeight, "28.2");
    view.Type(ControlId::editHeight, "130");
    view.Type(ControlId::editAge, "8");
    EXPECT_EQ(form->DescriptionOf(ControlId::chartBMI),
              "At 130.0 cm, for age (CDC 2000 growth charts): underweight below 23.3 kg, healthy "
              "weight 23.3 to 30.3 kg, overweight 30.3 to 33.9 kg, obesity from 33.9 kg; you: "
              "28.2 kg, healthy weight for age.");
    // Column 20 is the one at the child's own height, so the limits are the same as in the whole
    // description. A single column says nothing about the user, which is why the part after "you:"
    // is missing.
    EXPECT_EQ(DescribeColumn(form->Chart(), 20, true, '.'),
              "At 130.0 cm, for age (CDC 2000 growth charts): underweight below 23.3 kg, healthy "
              "weight 23.3 to 30.3 kg, overweight 30.3 to 33.9 kg, obesity from 33.9 kg.");
    EXPECT_EQ(form->DescriptionOf(ControlId::editBMI), "BMI-for-age: Healthy weight");
    form->ChartActionChosen(ChartAction::CopyResult);
    EXPECT_EQ(view.copiedText,
              "BMI 16.7 (healthy weight for age); ideal weight 26.7 kg; 28.2 kg, 130 cm, male\n"
              "Age in years: 8\n"
              "BMI-for-age: Healthy weight\n"
              "69th percentile for age (CDC 2000 growth charts)\n"
              "Healthy weight: 23.3 to 30.3 kg\n"
              "At 130.0 cm, for age (CDC 2000 growth charts): underweight below 23.3 kg, healthy "
              "weight 23.3 to 30.3 kg, overweight 30.3 to 33.9 kg, obesity from 33.9 kg; you: "
              "28.2 kg, healthy weight for age.");

    // Under 2 the chart has no bands to describe, and says why.
    view.Type(ControlId::editWeight, "10");
    // 10 / (0.75 * 0.75) is 17.78, the 17.8 of the copied text. The BMI is still given under 2
    // years; only what depends on a class or an ideal weight is left out.
    view.Type(ControlId::editHeight, "75");
    view.Type(ControlId::editAge, "1");
    EXPECT_EQ(form->DescriptionOf(ControlId::chartBMI),
              "At 75.0 cm: no weight classes, since BMI-for-age starts at 2 years; you: 10.0 kg.");
    // Nor an ideal weight, which the copied line then leaves out.
    EXPECT_EQ(view.shown[ControlId::editIdealWeight], "");
    form->ChartActionChosen(ChartAction::CopyResult);
    EXPECT_EQ(view.copiedText,
              "BMI 17.8 (no class under 2 years); 10 kg, 75 cm, male\n"
              "Age in years: 1\n"
              "BMI-for-age starts at 2 years.\n"
              "At 75.0 cm: no weight classes, since BMI-for-age starts at 2 years; you: 10.0 kg.");
    // And with the age taken away, the adult's words again.
    view.Type(ControlId::editAge, "");
    // Finding the words from the end but no later than place 0 is a test of how the text begins.
    // The child's sentence has "for age" after the height, so this start tells the two apart.
    EXPECT_EQ(form->DescriptionOf(ControlId::chartBMI).rfind("At 75.0 cm: underweight below", 0),
              0u);
}

// The chart in words, which the tooltip and a screen reader give, says the chosen thresholds'
// limits, and the design's again once the choice is taken back.
TEST_F(FormBehaviourTest, TheChartInWordsSaysTheChosenLimits) {
    // The limits are BMI values times the height squared, here 1.75 * 1.75 = 3.0625. The design's
    // 25 and 30 give 76.6 and 91.9 kg; 23 and 27.5 give the 70.4 and 84.2 kg after the click. The
    // underweight limit, 18.5 * 3.0625 = 56.7 kg, is the same in both.
    Create();
    const std::string design = form->DescriptionOf(ControlId::chartBMI);
    EXPECT_EQ(design,
              "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, overweight 76.6 to "
              "91.9 kg, obese from 91.9 kg; you: 70.0 kg, normal.");
    view.Click(ControlId::radioLowerThresholds);
    EXPECT_EQ(form->DescriptionOf(ControlId::chartBMI),
              "At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 70.4 kg, overweight 70.4 to "
              "84.2 kg, obese from 84.2 kg; you: 70.0 kg, normal.");
    // With a height of 175 cm the first column stands at 155 cm, so the chosen limits are checked
    // away from the user's own column too: 23 * 1.55 * 1.55 is 55.3 kg.
    EXPECT_EQ(DescribeColumn(form->Chart(), 0, true, '.'),
              "At 155.0 cm: underweight below 44.4 kg, normal 44.4 to 55.3 kg, overweight 55.3 to "
              "66.1 kg, obese from 66.1 kg.");
    view.Click(ControlId::radioNotGiven);
    EXPECT_EQ(form->DescriptionOf(ControlId::chartBMI), design);
}

// Follows Tab from the weight entry and compares each stop in turn. Unit and sex come first
// because they decide which radio buttons are checked and whether the inches entry is shown, and
// so which controls are stops.
TEST_F(FormBehaviourTest, TabOrderCases) {
    for (const testing::TabOrderCase& c : testing::kTabOrderCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        if (!c.metric) caseView.Click(ControlId::radioFeetInches);
        if (!c.male) caseView.Click(ControlId::radioFemale);
        std::optional<ControlId> at = ControlId::editWeight;
        // The stops fill a list that may be longer than the row needs, and the first empty one
        // ends it. The walk also ends when no next stop was found, since the body dereferences the
        // current one.
        for (std::size_t i = 0; i < c.stops.size() && c.stops[i].has_value() && at; ++i) {
            at = caseView.NextTabStop(*at, false);
            EXPECT_EQ(NameOf(at), NameOf(c.stops[i])) << "step " << i + 1;
        }
    }
}

// Captions 6 pixels a letter, and a wrapping label's in lines of as many letters as its width
// holds, 13 pixels each.
CaptionSize WrappingMeasure(const ControlDesign& control, std::string_view caption) {
    // The width is that of the caption on a single line, which is the answer for labels that do
    // not wrap.
    const int width = 6 * static_cast<int>(caption.size());
    if (!control.wordWrap) return {width, 13};
    // At least one letter to a line, so that a label narrower than 6 pixels does not lead to a
    // division by zero below.
    const int perLine = std::max(1, WrapWidth(control, 96) / 6);
    // Rounds the number of lines up. With 20 letters to a line, 45 letters give (45 + 19) / 20 = 3
    // lines and a height of 39. An empty caption gives 19 / 20 = 0 lines and no height. The width
    // reported is the whole wrapping width, not that of the longest line.
    return {WrapWidth(control, 96), 13 * ((static_cast<int>(caption.size()) + perLine - 1) / perLine)};
}

// The lines under the results come, go and change height with what is typed. The test checks three
// things for each row: the height of each line, that entries and radio buttons stay where they
// were, and that nothing in the two boxes overlaps.
TEST_F(FormBehaviourTest, ColumnCases) {
    for (const testing::ColumnCase& c : testing::kColumnCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        // Set before Open, which hands the measure to the form; the opening layout, recorded below
        // for comparison, then already counts wrapped lines.
        caseView.measure = WrappingMeasure;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        const FormState& state = caseForm.State();
        // The places before anything is typed, for the controls the user aims at: one that moved
        // while its neighbour was being filled in could be missed by a click.
        std::map<ControlId, DesignRect> untyped;
        for (const ControlDesign& control : HalvaneControls()) {
            if (control.kind == ControlKind::Edit || control.kind == ControlKind::RadioButton) {
                untyped[control.id] = state[control.id].place.inClient;
            }
        }
        if (c.lowerThresholds) caseView.Click(ControlId::radioLowerThresholds);
        caseView.Type(ControlId::editWeight, c.weight);
        caseView.Type(ControlId::editWaist, c.waist);
        caseView.Type(ControlId::editAge, c.age);
        for (std::size_t i = 0; i < testing::kColumnLines.size(); ++i) {
            const ControlId line = testing::kColumnLines[i];
            SCOPED_TRACE(DesignOf(line).name);
            const std::string& text = state[line].text;
            EXPECT_EQ(!text.empty(), c.shown[i]);
            const int height = state[line].place.inParent.height;
            const int longest = LargestCaption(line, WrappingMeasure).height;
            if (text.empty()) {
                // An empty line either keeps the height of its longest caption, where the design
                // reserves the room, or collapses to nothing. A height in between would leave a
                // gap that fits neither.
                EXPECT_EQ(height, KeepsRoomWhenEmpty(DesignOf(line)) ? longest : 0);
                continue;
            }
            // As tall as the text needs, and no taller than the longest it can show.
            EXPECT_GE(height, WrappingMeasure(DesignOf(line), text).height);
            EXPECT_LE(height, longest);
        }
        for (const auto& [id, place] : untyped) {
            EXPECT_EQ(state[id].place.inClient, place) << DesignOf(id).name << " moved";
        }
        // No line or box overlaps anything, and every row ends within its box.
        for (const ControlDesign& a : HalvaneControls()) {
            // Limited to the children of the two boxes. Their places are relative to the same
            // parent, so they can be compared with each other and with the parent's height
            // directly.
            if (a.parent != ControlId::groupMore && a.parent != ControlId::groupBackground) continue;
            const DesignRect placeA = state[a.id].place.inParent;
            EXPECT_LE(placeA.top + placeA.height, state[a.parent].place.inParent.height) << a.name;
            for (const ControlDesign& b : HalvaneControls()) {
                const DesignRect placeB = state[b.id].place.inParent;
                // The design's radio buttons share a pixel row, as every pair of its buttons
                // does: the lines and the box are what moves.
                const bool moves = a.wordWrap || b.wordWrap || a.kind == ControlKind::GroupBox ||
                                   b.kind == ControlKind::GroupBox;
                // Comparing the addresses takes each pair once and leaves out a control paired
                // with itself. Lines of no height take no room, so their places cannot clash with
                // anything.
                if (b.parent != a.parent || &b <= &a || placeA.height == 0 ||
                    placeB.height == 0 || !moves) {
                    continue;
                }
                // Two rectangles are apart when one ends at or before the start of the other,
                // sideways or downwards. A line ending at 100 and the next starting at 100 touch
                // without overlapping.
                const bool apart = placeA.left + placeA.width <= placeB.left ||
                                   placeB.left + placeB.width <= placeA.left ||
                                   placeA.top + placeA.height <= placeB.top ||
                                   placeB.top + placeB.height <= placeA.top;
                EXPECT_TRUE(apart) << a.name << " and " << b.name;
            }
        }
    }
}

// Clicks the row's choice first, because the checked button of a group is what can change where
// Tab stops, then takes one step forwards or backwards from the row's control.
TEST_F(FormBehaviourTest, RadioGroupTabCases) {
    for (const testing::RadioGroupTabCase& c : testing::kRadioGroupTabCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        caseView.Click(c.choice);
        EXPECT_EQ(NameOf(caseView.NextTabStop(c.from, c.backwards)), NameOf(c.expected));
    }
}

// The texts at the end of each path; the fake has no screen to compare with a fresh window's.
TEST_F(FormBehaviourTest, UsersPathCases) {
    // The weights are typed one after another, key by key, before the clicks. The form thus passes
    // through each half-typed number and the empty entry on the way, and nothing of them may be
    // left in the final texts.
    for (const testing::UsersPathCase& c : testing::kUsersPathCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        for (const char* weight : c.typedWeights)
            caseView.TypeKeyByKey(ControlId::editWeight, weight);
        for (const ControlId choice : c.clicks) caseView.Click(choice);
        EXPECT_EQ(caseView.Checked(ControlId::radioKgCm), c.metric);
        EXPECT_EQ(caseView.Checked(ControlId::radioMale), c.male);
        EXPECT_EQ(caseView.shown[ControlId::editWeight], c.weight);
        EXPECT_EQ(caseView.shown[ControlId::editHeight], c.height);
        EXPECT_EQ(caseView.shown[ControlId::lblYouAre], c.youAre);
    }
}

// Height stays at 175 cm, so 7 kg gives 2.3 and 78 kg gives 25.5. The sex changes the ideal weight
// alone, from 70.5 to 64.1 kg, while BMI and class stay. The five rebuilds are the opening and one
// for each of the two typings and two clicks.
TEST_F(FormBehaviourTest, EveryKeystrokeAndSexClickRecalculates) {
    Create();
    view.Type(ControlId::editWeight, "7");
    ExpectResults("2.3", "70.5", "You are: Underweight");
    view.Type(ControlId::editWeight, "78");
    ExpectResults("25.5", "70.5", "You are: Overweight");
    view.Click(ControlId::radioFemale);
    EXPECT_FALSE(form->IsMale());
    ExpectResults("25.5", "64.1", "You are: Overweight");
    view.Click(ControlId::radioMale);
    EXPECT_TRUE(form->IsMale());
    ExpectResults("25.5", "70.5", "You are: Overweight");
    EXPECT_EQ(view.chartRebuilds, 5);
}

// The whole list of writes to one field is compared, so a value written twice, or one from halfway
// through a switch, fails as well as a wrong final text. A field that was told nothing gives an
// empty list, which a row can expect.
TEST_F(FormBehaviourTest, FieldTellingCases) {
    registry.Put(kOptionsKey, "RunFirst", StoredValue::Dword(0));
    for (const testing::FieldTellingCase& c : testing::kFieldTellingCases) {
        SCOPED_TRACE(c.name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        caseView.told.clear();
        for (const ControlId click : c.clicks) caseView.Click(click);
        EXPECT_EQ(caseView.told[c.field], std::vector<std::string>(c.told.begin(), c.told.end()));
    }
}

// A switch recalculates three times inside the form; the window gets the last state only: the
// chart repainted once, the inches entry and its label shown once, nothing else but the fields.
TEST_F(FormBehaviourTest, ASwitchLeavesTheFormAsOneState) {
    // The log and the count start from zero here, so the lists below are everything the switch
    // told the window.
    Create();
    view.log.clear();
    view.chartRebuilds = 0;
    view.Click(ControlId::radioFeetInches);
    EXPECT_FALSE(form->IsMetric());
    EXPECT_EQ(view.chartRebuilds, 1);
    EXPECT_EQ(view.LogOf("Visible"),
              (std::vector<std::string>{"Visible editInches true", "Visible lblInches true"}));
    // 70 kg is 154.32 lbs, and 175 cm is 5 feet 8.9 inches. The BMI and its class are missing
    // because they read the same after the switch, and a text that ends as it began is not
    // reported.
    EXPECT_EQ(
        view.LogOf("Text"),
        (std::vector<std::string>{"Text editWeight 154.32", "Text lblWeight lbs",
                                  "Text editHeight 5", "Text lblHeight feet", "Text editInches 8.9",
                                  "Text editIdealWeight 155.4", "Text lblIdealWeight lbs",
                                  "Text lblHealthyWeight Healthy weight: 124.9 to 168.8 lbs",
                                  "Text lblWaist inches"}));
}

// Windows report a click on a radio button that is already checked, so both units are tried.
// Converting again would treat 154.32 lbs as kilograms.
TEST_F(FormBehaviourTest, ClickingTheCheckedUnitDoesNothing) {
    Create();
    view.log.clear();
    view.Click(ControlId::radioKgCm);
    EXPECT_TRUE(form->IsMetric());
    EXPECT_TRUE(view.log.empty());
    view.Click(ControlId::radioFeetInches);
    view.log.clear();
    view.Click(ControlId::radioFeetInches);
    EXPECT_FALSE(form->IsMetric());
    EXPECT_TRUE(view.log.empty());
    // The handler itself guards too, as the design's does: "154.32" would become "70.00".
    const FormState before = form->State();
    // Calls the handler without going through Handle, so a guard at the event's entrance alone
    // would not be enough. The state is compared with a copy taken beforehand, since this way no
    // changes are handed to the view.
    form->radioFeetInchesClick();
    EXPECT_TRUE(FormChangesBetween(before, form->State()).Empty());
}

// Covers a switch whose conversion leaves the entries' texts as they are. If the results were
// refreshed only as a consequence of an entry's text changing, they would stay in the old unit;
// the ideal weight shows it, as -88.0 kg has to become -194.0 lbs.
TEST_F(FormBehaviourTest, SwitchEndsWithResultsInTheNewUnitsWhenNoTextChanges) {
    struct Case {
        const char* name;
        bool toMetric;
        const char* weight;
        const char* height;
        const char* inches;
        const char* idealBefore;
        const char* idealAfter;
        int rebuilds;  // recalculations the switch runs
    };
    // Zeros convert to themselves when they are already written the way the switch writes them.
    // clang-format off
    const Case cases[] = {
        {"to imperial, nothing changes", false, "0.00", "0",   "0.0", "-88.0",  "-194.0", 1},
        {"to metric, nothing changes",   true,  "0.00", "0.0", "0.0", "-194.0", "-88.0",  1},
        {"to imperial, only the weight changes", false, "70", "0", "0.0", "-88.0", "-194.0", 1},
    };
    // clang-format on
    for (const auto& [name, toMetric, weight, height, inches, idealBefore, idealAfter, rebuilds] :
         cases) {
        SCOPED_TRACE(name);
        FakeView caseView;
        FormBehaviour caseForm(caseView, registry.Factory());
        caseView.Open(caseForm);
        // Rows that go to metric first bring the form to imperial, before the typing, so the zeros
        // are in the entries exactly as the row writes them when the switch under test comes.
        if (toMetric) caseView.Click(ControlId::radioFeetInches);
        caseView.Type(ControlId::editWeight, weight);
        caseView.Type(ControlId::editHeight, height);
        caseView.Type(ControlId::editInches, inches);
        // Checks the starting point and stops if it is wrong: without the old unit's value here,
        // the new one afterwards would not show that the switch refreshed it.
        ASSERT_EQ(caseView.shown[ControlId::editIdealWeight], idealBefore);

        const int rebuildsBefore = caseView.chartRebuilds;
        if (toMetric) {
            caseView.Click(ControlId::radioKgCm);
        } else {
            caseView.Click(ControlId::radioFeetInches);
        }
        EXPECT_EQ(caseView.shown[ControlId::editIdealWeight], idealAfter);
        // A height of zero would mean dividing by zero, and the BMI shown for it is 0.0.
        EXPECT_EQ(caseView.shown[ControlId::editBMI], "0.0");
        // Counts chart updates that reached the window. Apply adds one for a whole event, so this
        // shows that the switch reported a new chart, not how many times the form recalculated on
        // the way.
        EXPECT_EQ(caseView.chartRebuilds - rebuildsBefore, rebuilds);
    }
}

}  // namespace
}  // namespace halvane

namespace halvane {
namespace {

// Every field's description is the caption of the label that completes it, whatever the path.
void ExpectFieldsDescribedByTheirLabels(const FormBehaviour& form, const FakeView& view,
                                        const char* step) {
    // Compares the form's description with the caption the view was told, so it fails both when
    // the description is wrong and when a new caption was not reported to the window. Controls
    // without a value label are passed over. The step is only there to say in a failure how far
    // the test had come.
    for (const ControlDesign& control : HalvaneControls()) {
        if (!control.valueLabel) continue;
        EXPECT_EQ(form.DescriptionOf(control.id), view.shown.at(*control.valueLabel))
            << step << ": " << control.name;
    }
}

// Walks one form through a unit switch, a new class, an unreadable weight and the switch back,
// comparing the fields with their labels after each step. The link and the button show the two
// other cases: a description that is not a label's caption, and none at all.
TEST_F(FormBehaviourTest, FieldsAreDescribedByTheirUnitAndTheBmiByItsClass) {
    registry.Put(kOptionsKey, "RunFirst", StoredValue::Dword(0));
    Create();
    ExpectFieldsDescribedByTheirLabels(*form, view, "start");
    EXPECT_EQ(form->DescriptionOf(ControlId::editWeight), "kg");
    EXPECT_EQ(form->DescriptionOf(ControlId::editHeight), "cm");
    EXPECT_EQ(form->DescriptionOf(ControlId::editBMI), "You are: Normal");
    EXPECT_EQ(form->DescriptionOf(ControlId::lblLink), LinkTooltip());
    EXPECT_EQ(form->DescriptionOf(ControlId::btnCalculate), "");

    view.Click(ControlId::radioFeetInches);
    ExpectFieldsDescribedByTheirLabels(*form, view, "imperial");
    EXPECT_EQ(form->DescriptionOf(ControlId::editHeight), "feet");
    EXPECT_EQ(form->DescriptionOf(ControlId::editInches), "inches");
    EXPECT_EQ(form->DescriptionOf(ControlId::editIdealWeight), "lbs");

    view.Type(ControlId::editWeight, "300");
    ExpectFieldsDescribedByTheirLabels(*form, view, "typed 300 lbs");
    EXPECT_EQ(form->DescriptionOf(ControlId::editBMI), "You are: Obese");

    // No class for a weight the form cannot read: the field says nothing, as its label.
    view.Type(ControlId::editWeight, "x");
    ExpectFieldsDescribedByTheirLabels(*form, view, "typed x");

    view.Click(ControlId::radioKgCm);
    ExpectFieldsDescribedByTheirLabels(*form, view, "back to metric");
    EXPECT_EQ(form->DescriptionOf(ControlId::editWeight), "kg");
}

// The form tells the view which descriptions a change touched and builds none of them: a window
// that no screen reader listens to pays nothing for the words.
TEST_F(FormBehaviourTest, EachChangeTellsWhichDescriptionsChanged) {
    // The map is the complete expectation: a control that is not in it must not be told. The
    // action is a plain function pointer, so the lambdas may capture nothing and are given the
    // form and view instead.
    struct Step {
        const char* name;
        void (*act)(FormBehaviour&, FakeView&);
        std::map<ControlId, int> told;
    };
    const Step steps[] = {
        {"a keystroke within the class",
         [](FormBehaviour&, FakeView& v) { v.Type(ControlId::editWeight, "71"); },
         {{ControlId::chartBMI, 1}}},
        {"a keystroke into another class",
         [](FormBehaviour&, FakeView& v) { v.Type(ControlId::editWeight, "150"); },
         {{ControlId::chartBMI, 1}, {ControlId::editBMI, 1}}},
        // The chart in words names no sex: nothing to tell.
        {"a sex click", [](FormBehaviour&, FakeView& v) { v.Click(ControlId::radioFemale); }, {}},
        // Three rewrites, each a recalculation inside the form: the window is told the end, each
        // unit once and the chart once. The class is the same at the end (330.69 lbs at a height
        // of 175 feet, before the height is rewritten, is underweight on the way).
        {"a switch to imperial",
         [](FormBehaviour&, FakeView& v) { v.Click(ControlId::radioFeetInches); },
         {{ControlId::chartBMI, 1},
          {ControlId::editWeight, 1},
          {ControlId::editHeight, 1},
          {ControlId::editIdealWeight, 1},
          {ControlId::editWaist, 1}}},
    };
    registry.Put(kOptionsKey, "RunFirst", StoredValue::Dword(0));
    Create();
    // The steps share one form, and each starts where the one before ended, so their order
    // matters. The weight of 150 kg from the second step is what the last one turns into 330.69
    // lbs.
    for (const Step& step : steps) {
        view.descriptionChanges.clear();
        step.act(*form, view);
        // Comparing whole maps catches a control told twice, or told without need, as well as one
        // left out.
        EXPECT_EQ(view.descriptionChanges, step.told) << step.name;
    }
}

TEST_F(FormBehaviourTest, TheChartIsDescribedAfterEveryRebuild) {
    registry.Put(kOptionsKey, "RunFirst", StoredValue::Dword(0));
    // Set before Create, because the symbol is handed over when the form opens and the first
    // description is checked straight afterwards.
    view.localeSymbol = u",";
    Create();
    EXPECT_EQ(form->DescriptionOf(ControlId::chartBMI),
              "At 175,0 cm: underweight below 56,7 kg, normal 56,7 to 76,6 kg, overweight 76,6 "
              "to 91,9 kg, obese from 91,9 kg; you: 70,0 kg, normal.");

    view.Type(ControlId::editWeight, "150");
    // The keystroke changes only the user's part of the sentence, so its end is what is compared;
    // the limits depend on the height and stay.
    EXPECT_TRUE(form->DescriptionOf(ControlId::chartBMI).ends_with("; you: 150,0 kg, obese."))
        << form->DescriptionOf(ControlId::chartBMI);

    view.Click(ControlId::radioFemale);
    view.Type(ControlId::editHeight, "160");
    EXPECT_TRUE(form->DescriptionOf(ControlId::chartBMI)
                    .starts_with("At 160,0 cm: underweight below "
                                 "47,4 kg"))
        << form->DescriptionOf(ControlId::chartBMI);

    // A switch describes the chart in the new units even where the rewrite changes no text.
    view.Click(ControlId::radioFeetInches);
    // 160 cm is 62.99 inches, written as 63,0 with the comma still in use after the switch.
    EXPECT_TRUE(form->DescriptionOf(ControlId::chartBMI).starts_with("At 63,0 inches: "))
        << form->DescriptionOf(ControlId::chartBMI);
    EXPECT_TRUE(form->DescriptionOf(ControlId::chartBMI).ends_with(" lbs, obese."))
        << form->DescriptionOf(ControlId::chartBMI);
}

}  // namespace
}  // namespace halvane

namespace halvane {
namespace {

// Binary mode keeps line ends as they are in the file, which matters for the PNG signature, as it
// contains both \r\n and \n. A file that cannot be opened gives an empty string, so the checks on
// its beginning fail instead of throwing.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes half the bytes, then fails as a disk that has filled up.
std::size_t FullDiskWriter(std::string_view bytes, std::FILE* file) {
    // Really writes the first half, so that there are partial bytes the form has to deal with: of
    // 7 bytes, 3 are written. The error number is set afterwards, because the write itself may
    // change it, and the short count is what tells the caller that something failed.
    const std::size_t written = WriteWhole(bytes.substr(0, bytes.size() / 2), file);
    errno = ENOSPC;
    return written;
}

// One row of the shared table, in `folder`, as the user running the test.
void ChooseFromTheChartMenu(const testing::ChartMenuCase& c, const std::filesystem::path& folder) {
    using testing::SavedKind;
    // Each row has its own registry, view and form, so a held clipboard, a failed disk or a
    // changed unit does not reach the next one.
    MemoryRegistry registry;
    FakeView view;
    view.localeSymbol = c.localeSymbol;
    // The writer is chosen when the form is built, which lets a row replace the disk without
    // touching the rest of the save.
    FormBehaviour form(view, registry.Factory(),
                       c.folder == testing::SaveFolder::FullDisk ? FileWriter(FullDiskWriter)
                                                                 : FileWriter(WriteWhole));
    view.Open(form);
    if (!c.metric) view.Click(ControlId::radioFeetInches);
    // Without a typed name the answer stays empty, as when the user leaves the dialog without
    // choosing a file.
    if (c.typedName != nullptr)
        view.saveAnswer = SaveChoice{testing::Utf8Path(folder / c.typedName), c.filter};
    view.clipboardHeld = c.folder == testing::SaveFolder::ClipboardHeld;
    if (c.folder == testing::SaveFolder::NoChartArea) view.chartHeight = 0;
    // Declared outside the branch so that it lives through the form's own save. It is given the
    // same file and waited for before the choice is made, so the two saves meet on it.
    std::optional<testing::SaverAtOnce> other;
    if (c.folder == testing::SaveFolder::SavedAtOnce) {
        other.emplace(folder / c.savedName);
        other->WaitForTheFirst();
    }

    form.ChartActionChosen(c.action);
    if (other) {
        // Stopped before its failures are read and before the folder is examined, so the checks
        // below look at a file nobody is still replacing.
        other->Stop();
        EXPECT_EQ(other->failures, 0);
    }

    // What is copied is the row's text, a line break and the chart in words as the form describes
    // it at that moment. A row without clipboard text expects nothing to be copied, not a lone
    // line break.
    const std::string copied =
        c.clipboard.empty() ? ""
                            : std::string(c.clipboard) + "\n" +
                                  form.DescriptionOf(ControlId::chartBMI);
    // Both targets are checked whatever the action, and the one that was not asked for must stay
    // empty: copying the result may not set the picture, and saving may set neither.
    EXPECT_EQ(view.copiedText, c.action == ChartAction::CopyResult ? copied : "");
    EXPECT_EQ(view.copiedPicture, c.action == ChartAction::CopyChart ? copied : "");
    // With no chart area there is nothing to save, so the user must not be asked for a name at
    // all.
    const bool asked =
        c.action == ChartAction::SaveChartAs && c.folder != testing::SaveFolder::NoChartArea;
    EXPECT_EQ(view.offeredName, asked ? std::optional<std::string>("BMI chart") : std::nullopt);
    // The helper returns a description of what is wrong in the folder, so comparing it with the
    // empty string prints the fault itself when the test fails.
    EXPECT_EQ(testing::SaveFolderFault(c, folder), "");
    if (c.kind == SavedKind::Png || c.kind == SavedKind::Svg) {
        // The saved name is read as UTF-8, so a name with letters outside ASCII finds its file on
        // Windows too, where a plain char path would go through the code page.
        const std::string bytes = ReadAll(folder / std::filesystem::u8path(c.savedName));
        if (c.kind == SavedKind::Png) {
            EXPECT_TRUE(bytes.starts_with(kPngSignature)) << bytes.substr(0, 20);
        } else {
            EXPECT_TRUE(bytes.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg"))
                << bytes.substr(0, 80);
        }
    }
    if (c.message.empty()) {
        // The first error is read only if the expectation fails, since GoogleTest evaluates what
        // is streamed only then. On success the list is empty and front() is not called.
        EXPECT_TRUE(view.errors.empty()) << view.errors.front();
    } else {
        // A row may have no typed name, and building a std::string from a null pointer is
        // undefined, so null becomes an empty name.
        const std::string typed = c.typedName == nullptr ? "" : c.typedName;
        EXPECT_EQ(view.errors,
                  std::vector<std::string>{testing::ExpectedSaveMessage(
                      c, testing::Utf8Path(folder), testing::Utf8Path(folder / typed))});
        EXPECT_EQ(view.LogOf("Error"), std::vector<std::string>{"Error Halvane"});
    }
}

// Runs each row of the shared menu table in a scratch folder of its own. The row number goes into
// the folder's name, so files left by one row cannot make the next pass or fail.
TEST(ChartMenuBehaviour, ChartMenuCases) {
    using testing::SaveFolder;
    int row = 0;
    for (const testing::ChartMenuCase& c : testing::kChartMenuCases) {
        SCOPED_TRACE(c.name);
        const testing::ScratchFolder scratch("chart-menu-" + std::to_string(row++));
        const std::filesystem::path folder = testing::PrepareSaveFolder(c, scratch.path);
        ASSERT_FALSE(folder.empty()) << "HALVANE_SAVE_FAULTS names no folder: run through ctest";
#ifdef _WIN32
        ChooseFromTheChartMenu(c, folder);
#else
        // Off Windows only the read-only rows need special care; the others run directly and go on
        // to the next row.
        if (c.folder != SaveFolder::ReadOnly) {
            ChooseFromTheChartMenu(c, folder);
            continue;
        }
        // Reading and entering stay allowed and writing is taken away from everyone. These bits do
        // not hold back root, so the row is run through a helper that reports when they could not
        // take effect. Such a row is printed as skipped, since its save would succeed and say
        // nothing about the form.
        std::filesystem::permissions(folder, std::filesystem::perms(0555));
        if (!testing::RunWherePermissionsBind([&] { ChooseFromTheChartMenu(c, folder); })) {
            std::cout << "skipped where permissions do not bind: " << c.name << "\n";
        }
#endif
    }
}

// A window that could not paint the picture (no memory for the image) has nothing to write: the
// user is told, and no empty file is left where a picture was expected.
TEST(ChartMenuBehaviour, APictureTheWindowCannotMakeIsSaidAndNotWritten) {
    const testing::ScratchFolder folder("chart-menu-no-picture");
    MemoryRegistry registry;
    FakeView view;
    FormBehaviour form(view, registry.Factory());
    view.Open(form);
    view.pngFails = true;
    // The name is given without an extension, and the error below names "chart.png": the form adds
    // the extension of the chosen format before it finds out that there is no picture.
    view.saveAnswer = SaveChoice{testing::Utf8Path(folder.path / "chart"), ChartFileFormat::Png};

    form.ChartActionChosen(ChartAction::SaveChartAs);

    // The folder must be quite empty, which rules out a temporary file left behind as well as an
    // empty picture.
    EXPECT_TRUE(folder.Names().empty());
    // In C++20 u8string gives char8_t, which does not convert to std::string, so the bytes are
    // copied one by one into the expected message.
    const std::u8string file = (folder.path / "chart.png").u8string();
    EXPECT_EQ(view.errors, std::vector<std::string>{"The chart could not be saved as " +
                                                    std::string(file.begin(), file.end()) + "."});
}

}  // namespace
}  // namespace halvane

// The shared tables of what both windows show, walked by the form in memory.
namespace halvane {
namespace {

// A form opened after a first run, over its own view, which the fixture's registry keeps.
struct OpenedForm {
    // The form is built on the view, so the view has to be declared first. The option is stored in
    // the body before the view opens the form, because creating the form is what looks for a first
    // run. Once open, the view points at the form beside it, so an OpenedForm must stay where it
    // was built and not be copied or moved.
    explicit OpenedForm(MemoryRegistry& registry, std::u16string localeSymbol = u".")
        : form(view, registry.Factory()) {
        registry.Put(kOptionsKey, "RunFirst", StoredValue::Dword(0));
        view.localeSymbol = std::move(localeSymbol);
        view.Open(form);
    }
    FakeView view;
    FormBehaviour form;
};

// The shared tables leave a place for the web host in their texts, and it is filled in here before
// comparing.
std::string WithHost(const char* text) { return FillIn(text, {kWebHost}); }

TEST_F(FormBehaviourTest, SharedStartCases) {
    // One form serves all rows, since the loop only reads from it. Whether a button is checked is
    // compared for radio buttons alone, as it means nothing for other controls.
    OpenedForm opened(registry);
    for (const testing::StartCase& c : testing::kStartCases) {
        SCOPED_TRACE(std::string(DesignOf(c.control).name));
        EXPECT_EQ(opened.view.shown.at(c.control), WithHost(c.text));
        EXPECT_EQ(opened.view.visible.at(c.control), c.shown);
        if (DesignOf(c.control).kind == ControlKind::RadioButton) {
            EXPECT_EQ(opened.form.IsChosen(c.control), c.checked);
        }
    }
}

// The rows are one run of keys on the same form, so each expected text builds on the row before.
// The weight starts as the form's default, and a backspace must not come when it is already empty,
// as pop_back is undefined then.
TEST_F(FormBehaviourTest, SharedTypingSteps) {
    OpenedForm opened(registry);
    std::string weight = opened.view.shown.at(ControlId::editWeight);
    for (const testing::TypingStep& step : testing::kTypingSteps) {
        SCOPED_TRACE(step.weight);
        if (step.key == '\b') {
            weight.pop_back();
        } else {
            weight.push_back(step.key);
        }
        opened.view.Type(ControlId::editWeight, weight);
        EXPECT_EQ(opened.view.shown.at(ControlId::editWeight), step.weight);
        EXPECT_EQ(opened.view.shown.at(ControlId::editBMI), step.bmi);
        EXPECT_EQ(opened.view.shown.at(ControlId::editIdealWeight), step.idealWeight);
        EXPECT_EQ(opened.view.shown.at(ControlId::lblYouAre), step.youAre);
    }
}

// A new form for each row, because the clicks leave choices behind. All four buttons are read, so
// a group with both or neither of its buttons chosen fails too.
TEST_F(FormBehaviourTest, SharedChoiceCases) {
    for (const testing::ChoiceCase& c : testing::kChoiceCases) {
        SCOPED_TRACE(c.name);
        OpenedForm opened(registry);
        for (const ControlId click : c.clicks) opened.view.Click(click);
        EXPECT_EQ(opened.form.IsChosen(ControlId::radioKgCm), c.kgCm);
        EXPECT_EQ(opened.form.IsChosen(ControlId::radioFeetInches), c.feetInches);
        EXPECT_EQ(opened.form.IsChosen(ControlId::radioMale), c.male);
        EXPECT_EQ(opened.form.IsChosen(ControlId::radioFemale), c.female);
        EXPECT_EQ(opened.view.shown.at(ControlId::editBMI), c.bmi);
        EXPECT_EQ(opened.view.shown.at(ControlId::editIdealWeight), c.idealWeight);
        EXPECT_EQ(opened.view.shown.at(ControlId::lblYouAre), c.youAre);
    }
}

TEST_F(FormBehaviourTest, SharedAccessibleDescriptions) {
    OpenedForm opened(registry);
    for (const testing::AccessibleCase& c : testing::kAccessibleCases) {
        // The table also describes the window itself, which is passed over, as the form is asked
        // here only about its controls.
        if (c.control == ControlId::Window) continue;
        SCOPED_TRACE(std::string(DesignOf(c.control).name));
        EXPECT_EQ(opened.form.DescriptionOf(c.control), WithHost(c.description));
    }
}

TEST_F(FormBehaviourTest, SharedDescriptionCases) {
    // A null text in a row means that the entry keeps what it holds, which is different from
    // typing an empty text. The order is unit, then typing, then the way back, so the typed
    // numbers are in the row's unit and the last switch converts them.
    for (const testing::DescriptionCase& c : testing::kDescriptionCases) {
        SCOPED_TRACE(c.name);
        OpenedForm opened(registry, c.comma ? u"," : u".");
        if (!c.metric) opened.view.Click(ControlId::radioFeetInches);
        if (c.weight != nullptr) opened.view.Type(ControlId::editWeight, c.weight);
        if (c.height != nullptr) opened.view.Type(ControlId::editHeight, c.height);
        if (c.inches != nullptr) opened.view.Type(ControlId::editInches, c.inches);
        if (c.backToMetric) opened.view.Click(ControlId::radioKgCm);
        const FormBehaviour& form = opened.form;
        EXPECT_EQ(form.DescriptionOf(ControlId::editWeight), c.weightUnit);
        EXPECT_EQ(form.DescriptionOf(ControlId::editHeight), c.heightUnit);
        // A row without a unit for the inches expects the entry to be hidden, and its description
        // is then not looked at.
        EXPECT_EQ(opened.view.visible.at(ControlId::editInches), c.inchesUnit != nullptr);
        if (c.inchesUnit != nullptr) {
            EXPECT_EQ(form.DescriptionOf(ControlId::editInches), c.inchesUnit);
        }
        EXPECT_EQ(form.DescriptionOf(ControlId::editIdealWeight), c.idealWeightUnit);
        EXPECT_EQ(form.DescriptionOf(ControlId::editBMI), c.weightClass);
        EXPECT_EQ(form.DescriptionOf(ControlId::chartBMI), c.chart);
    }
}

TEST_F(FormBehaviourTest, SharedSeparatorLanguageCases) {
    // The language and the decimal separator vary independently, so a translation that brought its
    // own separator would be caught. The language is set before the form opens, since the first
    // captions are written while it opens.
    for (const testing::SeparatorLanguageCase& c : testing::kSeparatorLanguageCases) {
        SCOPED_TRACE(c.name);
        const testing::SpokenLanguage speaking(c.language);
        OpenedForm opened(registry, c.comma ? u"," : u".");
        EXPECT_EQ(opened.view.shown.at(ControlId::editBMI), c.bmi);
        EXPECT_EQ(opened.view.shown.at(ControlId::editIdealWeight), c.idealWeight);
        EXPECT_EQ(opened.view.shown.at(ControlId::lblYouAre), c.normal);
        opened.view.Type(ControlId::editWeight, "100");
        EXPECT_EQ(opened.view.shown.at(ControlId::editBMI), c.obeseBmi);
        EXPECT_EQ(opened.view.shown.at(ControlId::lblYouAre), c.obese);
        // Types a number with the other separator than the row's own and expects the BMI the table
        // gives for it.
        opened.view.Type(ControlId::editWeight, c.otherSignTyped);
        EXPECT_EQ(opened.view.shown.at(ControlId::editBMI), c.otherSignBmi);
    }
}

TEST_F(FormBehaviourTest, SharedLanguageCasesFirstRunMessage) {
    for (const testing::LanguageCase& c : testing::kLanguageCases) {
        SCOPED_TRACE(c.language);
        // In force until the end of the loop's body, so each row starts from its own language. No
        // form is needed, as the message is built by a free function.
        const testing::SpokenLanguage speaking(c.language);
        EXPECT_TRUE(FirstRunMessage().starts_with(c.firstRunStart)) << FirstRunMessage();
    }
}

TEST_F(FormBehaviourTest, SharedSpokenInPolish) {
    // Declared before the form, so that the captions are written in Polish from the start and the
    // language is still in force when the form is destroyed.
    const testing::SpokenLanguage polish("pl");
    OpenedForm opened(registry);
    for (const testing::SpokenCase& c : testing::kSpokenInPolish) {
        SCOPED_TRACE(std::string(DesignOf(c.control).name));
        const std::string name = AccessibleNameOf(DesignOf(c.control));
        // A control without an accessible name of its own is known by its caption, so the caption
        // is compared in its place.
        EXPECT_EQ(name.empty() ? CaptionOf(DesignOf(c.control)) : name, c.name);
        EXPECT_EQ(opened.form.DescriptionOf(c.control), c.description);
    }
    EXPECT_EQ(Translate(kLinkActionName), testing::kPolishLinkAction);
}

}  // namespace
}  // namespace halvane

namespace halvane {
namespace {

// The form lays a caption out with the window's measure, and measures it again once the fonts
// change with the dpi: a size kept from the old fonts would cut the caption or leave a gap after
// it. Here a caption is 6 pixels a character at 96 dpi, scaled with the dpi.
TEST(FormLayout, ACaptionIsLaidOutAsTheWindowMeasuresItAtEachDpi) {
    MemoryRegistry registry;
    FakeView view;
    FormBehaviour form(view, registry.Factory());
    int dpi = 96;
    // Captures the dpi by reference: as soon as the variable changes, the same measure answers for
    // the new fonts, just as a window's would. A caption of 15 letters is 90 wide at 96 dpi and
    // 135 at 144.
    const CaptionTextMeasure measure = [&dpi](const ControlDesign&, std::string_view caption) {
        return CaptionSize{Scaled(6 * static_cast<int>(caption.size()), dpi), Scaled(13, dpi)};
    };
    // Set by hand, since the view's Open would hand the form its own measure and not the one under
    // test.
    view.form = &form;
    form.Open({dpi, DecimalSymbolFrom(u"."), measure});
    view.Apply(form.ClientResized(405, 495));
    view.Apply(form.FormCreate());
    const auto width = [&form] { return form.State()[ControlId::lblYouAre].place.inParent.width; };
    EXPECT_EQ(width(), 6 * 15) << "You are: Normal";
    view.Type(ControlId::editWeight, "150");
    EXPECT_EQ(width(), 6 * 14) << "You are: Obese";
    view.Type(ControlId::editWeight, "70");
    EXPECT_EQ(width(), 6 * 15) << "You are: Normal again";

    dpi = 144;
    // The variable is changed before the form hears of it, so a measurement made during the call
    // already gets the new size. The client size that follows is the old 405 by 495 times 1.5,
    // rounded to whole pixels.
    view.Apply(form.DpiChanged(dpi));
    view.Apply(form.ClientResized(608, 743));
    EXPECT_EQ(width(), Scaled(6 * 15, 144)) << "measured again with the new fonts";
}

// A caption shown again is not measured again while the measure's answers hold; once they may
// not (a new dpi, new fonts handed, the window opened again) it is measured afresh, with the
// measure the window handed last, and laid out at that width.
TEST(FormLayout, ACaptionShownAgainIsMeasuredAgainOnlyAfterTheFontsChange) {
    // A row changes one thing between two showings of the same caption and says whether the second
    // showing has to ask the measure again. The change receives a wider measure, which only the
    // row with new fonts hands on, so 8 pixels a letter can come only from there.
    struct Row {
        const char* name;
        std::function<FormChanges(FormBehaviour&, const CaptionTextMeasure& wider)> change;
        int perCharacter;  // of the caption laid out after the change
        bool measuredAgain;
    };
    const Row rows[] = {
        {"nothing changed", [](FormBehaviour&, const CaptionTextMeasure&) { return FormChanges{}; },
         6, false},
        {"a new dpi", [](FormBehaviour& f, const CaptionTextMeasure&) { return f.DpiChanged(120); },
         6, true},
        {"new fonts",
         [](FormBehaviour& f, const CaptionTextMeasure& wider) {
             return f.FontsChanged(wider, nullptr);
         },
         8, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryRegistry registry;
        FakeView view;
        FormBehaviour form(view, registry.Factory());
        // Counts the questions by caption, so measuring other captions in between does not disturb
        // the number for the one being watched.
        std::map<std::string, int> asked;
        const auto measureAt = [&asked](int perCharacter) -> CaptionTextMeasure {
            return [&asked, perCharacter](const ControlDesign&, std::string_view caption) {
                ++asked[std::string(caption)];
                return CaptionSize{perCharacter * static_cast<int>(caption.size()), 13};
            };
        };
        view.form = &form;
        form.Open({96, DecimalSymbolFrom(u"."), measureAt(6)});
        view.Apply(form.ClientResized(405, 495));
        view.Apply(form.FormCreate());
        // Moves the label on to "You are: Obese", so that typing 70 later brings back a caption
        // that was measured before. Without this step the text would not change and the form would
        // have no reason to lay it out again.
        view.Type(ControlId::editWeight, "150");
        // The starting point of the comparison: one question during opening and none since. If it
        // were not 1, the counts below would not say anything about the change.
        ASSERT_EQ(asked["You are: Normal"], 1);
        view.Apply(row.change(form, measureAt(8)));
        view.Type(ControlId::editWeight, "70");
        EXPECT_EQ(asked["You are: Normal"], row.measuredAgain ? 2 : 1);
        // Checks the width as well as the count, since a form could ask again and still use the
        // old answer. The 15 letters give 90 at 6 pixels each and 120 with the wider fonts.
        EXPECT_EQ(form.State()[ControlId::lblYouAre].place.inParent.width, row.perCharacter * 15);
    }
}

}  // namespace
}  // namespace halvane
