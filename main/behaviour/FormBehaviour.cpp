/*
 * Keeps the main window's state in memory and works out what the window must show after the user
 * or the system did something. Methods that return FormChanges copy the state, alter it and pass
 * the copy to Finish, which places the controls, compares the two states and then lays out the
 * chart. Changed entries and choices lead to btnCalculateClick, which rewrites the results,
 * refills the chart and raises a fill count that Finish and SwitchUnits read. Open has to come
 * before FormCreate, because recalculating and laying out read the facts it stores.
 */
#include "FormBehaviour.h"

#include <algorithm>
#include <string>
#include <utility>

#include "AdultResultText.h"
#include "ChartDescription.h"
#include "ChartSvg.h"
#include "ChildResultText.h"
#include "ControlCreation.h"
#include "FirstRunMessage.h"
#include "ResultText.h"
#include "SaveFailureMessage.h"
#include "TextWrap.h"
#include "Translation.h"
#include "UnitSwitch.h"
#include "WebLinks.h"

namespace halvane {

namespace {

constexpr std::string_view kClipboardHeld =
    // TRANSLATORS: "Copy result" or "Copy chart" put nothing on the clipboard because another
    // program kept it open (a clipboard manager or a remote desktop may, for a moment).
    Translatable("Nothing was copied: another program is using the clipboard. Try again in a "
                 "moment.");

}  // namespace

FormBehaviour::FormBehaviour(FormView& view, RegistryStoreFactory makeStore, FileWriter writeFile)
    : options(std::move(makeStore)), view(view), writeFile(std::move(writeFile)) {
    // DesignState leaves descriptions empty, and PutCaption updates one only when a caption
    // differs from the one shown. Without this first copy, a unit label that never changes would
    // leave its field undescribed.
    for (const ControlDesign& control : HalvaneControls()) {
        if (control.valueLabel) state[control.id].description = state[*control.valueLabel].text;
    }
    state[ControlId::lblLink].description = CreationOf(DesignOf(ControlId::lblLink)).tooltip;
}

// The order matters: old sizes are dropped before anything is measured, and the wrap room is known
// before UpdateCaptionSize reads it. Nothing is placed here; the next Finish does that once the
// client size is known.
void FormBehaviour::Open(WindowFacts given) {
    facts = std::move(given);
    chartLayout.MeasureWith(facts.chartMeasure);
    ForgetCaptionSizes();
    MeasureWrapRoom();
    for (const ControlDesign& control : HalvaneControls()) UpdateCaptionSize(control.id);
    placesStale = true;
}

// Without a measure, captions cannot be sized, so the design's own sizes at this dpi are given.
ClientSizes FormBehaviour::FittedSizes() const {
    if (!facts.measure) return {DesignClientSize(facts.dpi), MinimumClientSize(facts.dpi)};
    return FittedClientSizes(facts.dpi, facts.measure);
}

FormChanges FormBehaviour::ClientResized(int width, int height) {
    const FormState before = state;
    clientWidth = width;
    clientHeight = height;
    placesStale = true;
    return Finish(before);
}

// The measures handed over earlier are called again here, so the window must have made its fonts
// for the new dpi before it calls this.
FormChanges FormBehaviour::DpiChanged(int dpi) {
    const FormState before = state;
    facts.dpi = dpi;
    ForgetCaptionSizes();
    // The chart's measure answers in the fonts made for the new dpi.
    chartLayout.MeasureWith(facts.chartMeasure);
    MeasureWrapRoom();
    for (const ControlDesign& control : HalvaneControls()) UpdateCaptionSize(control.id);
    placesStale = true;
    return Finish(before);
}

// The new measure is stored before anything is measured, and the remembered sizes are dropped,
// since they were the old font's answers for the same texts.
FormChanges FormBehaviour::FontsChanged(CaptionTextMeasure measure,
                                        const TextMeasure* chartMeasure) {
    const FormState before = state;
    facts.measure = std::move(measure);
    facts.chartMeasure = chartMeasure;
    ForgetCaptionSizes();
    chartLayout.MeasureWith(chartMeasure);
    MeasureWrapRoom();
    for (const ControlDesign& control : HalvaneControls()) UpdateCaptionSize(control.id);
    placesStale = true;
    return Finish(before);
}

// Only the remembered answers go. captionSizes keeps the sizes in use, so UpdateCaptionSize can
// still tell whether a newly measured one differs.
void FormBehaviour::ForgetCaptionSizes() {
    for (auto& measured : captionsMeasured) measured.clear();
}

void FormBehaviour::DecimalSymbolChanged(DecimalSymbol symbol) { facts.symbol = std::move(symbol); }

// The options are loaded first, because IsRunFirst is asked of them afterwards. The results are
// computed before the message is shown but reach the window only when this returns, after both
// calls to the view.
FormChanges FormBehaviour::FormCreate() {
    const FormState before = state;
    options.Load();
    btnCalculateClick();
    if (options.IsRunFirst()) {
        view.ShowFirstRunMessage(FirstRunMessage(), Translate(kMessageBoxCaption));
        view.OpenUrl(FirstRunPageUrl());
    }
    return Finish(before);
}

void FormBehaviour::FormClose() { options.Save(); }

// The user's own change is stored before the state is copied, so Finish does not send it back.
// Typing "78" in editWeight stores the text, copies the state and recalculates: editBMI is listed
// as changed, editWeight is not.
FormChanges FormBehaviour::Handle(const ControlReport& report) {
    const ControlId control = report.control;
    const ControlKind kind = DesignOf(control).kind;
    // What the user did is on the screen already, so it belongs to the state before.
    if (report.event == ControlEvent::TextChanged) {
        // Equal text stops here, so when a window applies a text from FormChanges and its toolkit
        // reports that text back, no second recalculation follows.
        if (kind != ControlKind::Edit || state[control].text == report.text) return {};
        state[control].text = report.text;
    } else if (kind == ControlKind::RadioButton) {
        // IsChosen looks at the form's own fields, not at the checks in the state. For a new
        // choice the whole group's checks are set here, and ShowChoices later sets the same ones,
        // so a tab stop may be reported for these buttons but not the check.
        if (IsChosen(control)) return {};
        for (const ControlId radio : RadioGroupOf(control)) state[radio].checked = radio == control;
    }
    const FormState before = state;
    if (const FormHandler handler = HandlerOf(control, report.event)) (this->*handler)();
    return Finish(before);
}

FormChanges FormBehaviour::ShowCaption(ControlId control, std::string caption) {
    const FormState before = state;
    PutCaption(control, std::move(caption));
    return Finish(before);
}

// Each step needs the one before it. Places are brought up to date first, so the comparison
// includes them and the chart is laid out at its new size; the tooltip comes last, because its
// words are looked up in the scene just laid out.
FormChanges FormBehaviour::Finish(const FormState& before) {
    if (placesStale) LayOut();
    FormChanges changes = FormChangesBetween(before, state);
    const DesignRect& chartPlace = state[ControlId::chartBMI].place.inParent;
    changes.chartParts =
        chartLayout.LayOut(chart, changes.chart, chartPlace.width, chartPlace.height, facts.dpi);
    // The tooltip's words belong to the chart under the pointer: where that chart changed, so may
    // they.
    if (tooltipPointer && (changes.chart || !changes.chartParts.empty())) {
        std::string words = ChartTooltipWords(tooltipPointer);
        if (words != tooltipWords) {
            tooltipWords = words;
            changes.chartTooltip = std::move(words);
        }
    }
    return changes;
}

void FormBehaviour::LayOut() {
    // Until the window has given a size, placesStale stays set, so the first Finish after
    // ClientResized still does the layout.
    if (clientWidth <= 0 && clientHeight <= 0) return;
    placesStale = false;
    const auto places = LayOutControls(
        clientWidth, clientHeight, facts.dpi,
        [this](const ControlDesign& design) { return captionSizes[SlotOf(design.id)]; });
    for (const ControlDesign& design : HalvaneControls()) {
        state[design.id].place = places[SlotOf(design.id)];
    }
}

// Has to run again whenever the measure or the dpi changes, since UpdateCaptionSize takes its
// minimum heights from here. With no measure the earlier values stay, which are zero at the start.
void FormBehaviour::MeasureWrapRoom() {
    for (const ControlDesign& control : HalvaneControls()) {
        if (facts.measure && CaptionSizingOf(control).wraps) {
            wrapRoom[SlotOf(control.id)] = LargestCaption(control.id, facts.measure);
        }
    }
}

// Stores what the control's current caption needs and marks the places stale only if that differs
// from before. The layout itself waits for Finish, so several captions changed by one event cost
// one layout.
void FormBehaviour::UpdateCaptionSize(ControlId control) {
    const ControlDesign& design = DesignOf(control);
    const CaptionSizing sizing = CaptionSizingOf(design);
    if (!facts.measure || !(sizing.sized || sizing.wraps)) return;
    const std::string& text = state[control].text;
    // A line that shows nothing takes no room.
    CaptionSize needed = sizing.wraps && text.empty() ? CaptionSize{} : MeasuredCaption(design, text);
    // A line whose numbers change keeps its height while it shows any, so the rows below stay;
    // one above an entry or a choice keeps it while it shows nothing, so they stay too.
    if (sizing.wraps && (needed.height > 0 || KeepsRoomWhenEmpty(design))) {
        // Only the height is raised; the width stays that of the text shown. With a room of 30, a
        // caption needing 15 gets 30, while an empty one gets 0 unless its design keeps the room.
        needed.height = std::max(needed.height, wrapRoom[SlotOf(control)].height);
    }
    CaptionSize& size = captionSizes[SlotOf(control)];
    if (needed.width == size.width && needed.height == size.height) return;
    size = needed;
    placesStale = true;
}

// Needs facts.measure to be set, which UpdateCaptionSize checks first. The size is returned by
// value, so a later clear of the map cannot leave a caller with a dangling reference.
CaptionSize FormBehaviour::MeasuredCaption(const ControlDesign& design,
                                           const std::string& caption) {
    auto& measured = captionsMeasured[SlotOf(design.id)];
    if (const auto found = measured.find(caption); found != measured.end()) return found->second;
    // When 64 captions are held, the next new one empties the control's map and is then stored
    // alone, which bounds the memory used while numbers are typed.
    if (measured.size() >= kMaxCaptionsKept) measured.clear();
    return measured.emplace(caption, facts.measure(design, caption)).first->second;
}

// Units and sex each rest on one bool, so exactly one button of either pair is chosen at any time.
bool FormBehaviour::IsChosen(ControlId radio) const {
    switch (radio) {
        case ControlId::radioKgCm:
            return bMetric;
        case ControlId::radioFeetInches:
            return !bMetric;
        case ControlId::radioMale:
            return bMale;
        case ControlId::radioFemale:
            return !bMale;
        case ControlId::radioNotGiven:
            return background == FamilyBackground::NotGiven;
        case ControlId::radioLowerThresholds:
            return background == FamilyBackground::AsianMiddleEasternOrBlack;
        case ControlId::radioOtherBackground:
            return background == FamilyBackground::Other;
        default:
            break;
    }
    return false;
}

// Call this after changing bMetric, bMale or background, as the checks are derived from them. The
// check is set before the focus because the tab stop depends on it.
void FormBehaviour::ShowChoices() {
    for (const ControlDesign& design : HalvaneControls()) {
        if (design.kind != ControlKind::RadioButton) continue;
        ControlState& radio = state[design.id];
        radio.checked = IsChosen(design.id);
        radio.focus =
            IsTabStop(design, radio.checked) ? FocusTaking::TabAndClick : FocusTaking::ClickOnly;
    }
}

// The values are matched to CalculatorInput by position. bMetric and bMale are both bool, so
// swapping them would still compile and give wrong results.
CalculatorInput FormBehaviour::Input() const {
    return {state[ControlId::editWeight].text,
            state[ControlId::editHeight].text,
            state[ControlId::editInches].text,
            bMetric,
            bMale,
            background,
            state[ControlId::editWaist].text,
            state[ControlId::editAge].text};
}

// The text is stored before the handler runs, because the handler reads it back through Input.
// PutCaption, by contrast, raises no event.
void FormBehaviour::SetText(ControlId id, std::string text) {
    std::string& shown = state[id].text;
    if (shown == text) return;
    shown = std::move(text);
    if (const FormHandler handler = HandlerOf(id, ControlEvent::TextChanged)) (this->*handler)();
}

// The entries are read once at the top, so the results, the notes and the chart all come from the
// same input. What it changes stays in the state until the calling method's Finish reports it.
void FormBehaviour::btnCalculateClick() {
    const CalculatorInput input = Input();
    const DecimalSymbol& symbol = facts.symbol;
    const CalculatorResults results = Recalculate(input, calculator, symbol);
    SetText(ControlId::editIdealWeight, results.idealWeight);
    SetText(ControlId::editBMI, results.bmi);
    // The adult class goes through Translate here, while the text from ForAgeClassText is shown as
    // it comes.
    if (results.ageRule == AgeRule::Adult) {
        ShowTranslated(ControlId::lblYouAre, results.youAre);
    } else {
        PutCaption(ControlId::lblYouAre, ForAgeClassText(results));
    }
    PutCaption(ControlId::lblHealthyWeight,
               results.healthyFrom.empty() ? "" : HealthyWeightText(results, input.bMetric));
    PutCaption(ControlId::lblWaistToHeight, WaistToHeightText(results.waistToHeight));
    PutCaption(ControlId::lblWaistNote, WaistToHeightNote(results.waistToHeight));
    PutCaption(ControlId::lblForAge, ForAgePercentileText(results));
    PutCaption(ControlId::lblAgeNote, ForAgeBackgroundNote(results, input.background));
    const ChartArguments a = ChartArgumentsFor(input, symbol);
    FillChart(chart, a, symbol.written);
    // Counts every fill, even one that gives the same data. FormChangesBetween compares this count
    // instead of the chart's contents.
    ++state.chartFills;
    // Has to follow FillChart, since the words are taken from the filled chart. With no column
    // under the pointer, the tooltip shows them too.
    state[ControlId::chartBMI].description =
        DescribeChart(chart, a.metric, ResultClassWord(results), symbol.written);
}

// Keeps the pointer and the words given out, so that Finish can look up the same spot after a
// change and send words only if they differ.
std::string FormBehaviour::ChartTooltipAt(std::optional<PointF> pointer) {
    tooltipPointer = pointer;
    tooltipWords = ChartTooltipWords(pointer);
    return tooltipWords;
}

std::string FormBehaviour::ChartTooltipWords(std::optional<PointF> pointer) const {
    const std::string wholeChart = DescriptionOf(ControlId::chartBMI);
    // The pointer is in the pixels of the last laid-out scene, so the plot's geometry is taken
    // from that scene.
    std::string words = pointer ? ChartTooltip(chart, PlotGeometryOf(Scene()), *pointer, bMetric,
                                               facts.symbol.written, wholeChart)
                                : wholeChart;
    if (!facts.tooltipLineWidth) return words;
    return WrapText(words, TooltipWrapWidth(facts.dpi), facts.tooltipLineWidth);
}

void FormBehaviour::editWeightChange() { btnCalculateClick(); }

// The field is set first, because ShowChoices and btnCalculateClick both read it. The other choice
// handlers keep the same order.
void FormBehaviour::radioMaleClick() {
    bMale = true;
    ShowChoices();
    btnCalculateClick();
}

void FormBehaviour::radioFemaleClick() {
    bMale = false;
    ShowChoices();
    btnCalculateClick();
}

void FormBehaviour::radioNotGivenClick() { ChooseBackground(FamilyBackground::NotGiven); }

void FormBehaviour::radioLowerThresholdsClick() {
    ChooseBackground(FamilyBackground::AsianMiddleEasternOrBlack);
}

void FormBehaviour::radioOtherBackgroundClick() { ChooseBackground(FamilyBackground::Other); }

void FormBehaviour::ChooseBackground(FamilyBackground chosen) {
    background = chosen;
    ShowChoices();
    btnCalculateClick();
}

void FormBehaviour::radioKgCmClick() { SwitchUnits(true); }

void FormBehaviour::radioFeetInchesClick() { SwitchUnits(false); }

void FormBehaviour::lblLinkClick() { view.OpenUrl(MainPageUrl()); }

// Nothing here alters the form's state, so there are no FormChanges to return; whatever the user
// sees comes through the view.
void FormBehaviour::ChartActionChosen(ChartAction action) {
    switch (action) {
        case ChartAction::CopyResult:
            if (!view.CopyText(CurrentResultText())) ShowClipboardHeld();
            break;
        case ChartAction::CopyChart:
            if (!view.CopyChartPicture(CurrentResultText())) ShowClipboardHeld();
            break;
        case ChartAction::SaveChartAs:
            SaveChart();
            break;
    }
}

// The form does not keep its last CalculatorResults, so they are worked out again from the
// entries; the chart is used as last filled.
std::string FormBehaviour::CurrentResultText() const {
    const CalculatorInput input = Input();
    return ResultText(input, Recalculate(input, calculator, facts.symbol), chart,
                      facts.symbol.written);
}

void FormBehaviour::ShowClipboardHeld() {
    view.ShowError(Translate(kClipboardHeld), Translate(kMessageBoxCaption));
}

void FormBehaviour::SaveChart() {
    // A chart with no area would be a file of no picture, whichever the format: nothing is asked.
    if (const ChartScene shown = view.ChartShown().scene; shown.width < 1 || shown.height < 1) {
        view.ShowError(ChartTooSmallMessage(), Translate(kMessageBoxCaption));
        return;
    }
    const std::optional<SaveChoice> choice = view.AskSaveFileName(DefaultChartFileName());
    // No choice and an empty path both end the save silently.
    if (!choice || choice->path.empty()) return;
    const ChartFileTarget target = ResolveChartFile(choice->path, choice->filter);
    std::string bytes;
    if (target.format == ChartFileFormat::Svg) {
        // The view is asked again after the dialog rather than reusing the scene checked above, so
        // the file gets the chart as it is shown by then.
        const ChartAsShown shown = view.ChartShown();
        bytes = ChartSvg(shown.scene, {shown.fontFamily, shown.fontPixelSize, shown.fontAscent});
    } else {
        bytes = view.ChartPng();
    }
    // A picture the window could not make is not written as an empty file.
    const WriteFailure failure =
        bytes.empty() ? WriteFailure::Other : SafeFileWrite(target.path, bytes, writeFile);
    if (failure != WriteFailure::None) {
        // Names the resolved path, the one the write was tried with, which may differ from the
        // path typed.
        view.ShowError(SaveFailureMessage(failure, target.path), Translate(kMessageBoxCaption));
    }
}

void FormBehaviour::SwitchUnits(bool metric) {
    if (bMetric != metric) {
        // Taken while bMetric still has its old value, so the old texts travel with the units they
        // were written in.
        const CalculatorInput before = Input();
        // Set before any entry is rewritten, because each rewrite recalculates at once and Input
        // reads this field.
        bMetric = metric;
        ShowChoices();
        const UnitLabels labels = UnitLabelsFor(metric);
        state[ControlId::editInches].visible = labels.inchesVisible;
        state[ControlId::lblInches].visible = labels.inchesVisible;
        ShowTranslated(ControlId::lblWeight, labels.weight);
        ShowTranslated(ControlId::lblHeight, labels.height);
        ShowTranslated(ControlId::lblIdealWeight, labels.idealWeight);
        ShowTranslated(ControlId::lblWaist, labels.waist);

        // All the new texts are worked out from the old input before the first is stored, so no
        // conversion starts from a half-converted form.
        const auto rewrites = metric ? RewritesToMetric(before, facts.symbol)
                                     : RewritesToImperial(before, facts.symbol);
        // Three rewritten texts raise the count by three, yet Finish reports a single chart
        // change. If no rewrite alters a text, as when empty entries stay empty, the count stands
        // still and the recalculation below is run directly.
        const unsigned fillsBefore = state.chartFills;
        // Each rewrite that changes a text recalculates through the entry's change event, the
        // later entries still in the old units: only the state after the last one leaves the form.
        for (const EntryRewrite& rewrite : rewrites) SetText(EditOf(rewrite.field), rewrite.text);
        // When no text changed, nothing recalculated: the results would still be in the old units
        // under the new labels.
        if (state.chartFills == fillsBefore) btnCalculateClick();
    }
    bMetric = metric;
}

void FormBehaviour::ShowTranslated(ControlId label, std::string_view english) {
    PutCaption(label, Translate(english));
}

// Also updates the description of each field this label completes: a new lblYouAre caption becomes
// editBMI's description. The size is only noted here, and controls move when Finish lays them out.
void FormBehaviour::PutCaption(ControlId control, std::string caption) {
    if (state[control].text == caption) return;
    state[control].text = std::move(caption);
    UpdateCaptionSize(control);
    for (const ControlDesign& field : HalvaneControls()) {
        if (field.valueLabel == control) state[field.id].description = state[control].text;
    }
}

}  // namespace halvane
