/*
 * Runs the form over an abstract view: control events arrive at Handle, which looks up the bound
 * handler, and most handlers end in btnCalculateClick. That method reads the entries, writes the
 * results and refills the chart, and it marks the chart's wording as out of date so that
 * DescriptionOf builds it again on demand. The flags bMetric and bMale hold the user's choices,
 * and a handler must set them before it recalculates. FormCreate has to run first, because it
 * loads the options and fills the first results.
 */
#include "FormBehaviour.h"

#include <string>
#include <utility>

#include "ChartDescription.h"
#include "ChartSvg.h"
#include "ControlCreation.h"
#include "FirstRunMessage.h"
#include "ResultText.h"
#include "SaveFailureMessage.h"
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

// The view is kept by reference, so it must outlive this object. It is not called here; its first
// use is in FormCreate.
FormBehaviour::FormBehaviour(FormView& view, RegistryStoreFactory makeStore, FileWriter writeFile)
    : options(std::move(makeStore)), view(view), writeFile(std::move(writeFile)) {}

void FormBehaviour::FormCreate() {
    options.Load();
    // The fields' units as the design shows them; each later change comes with its caption.
    for (const ControlDesign& control : HalvaneControls()) {
        if (control.valueLabel) view.DescriptionChanged(control.id);
    }
    btnCalculateClick();
    // The results are already filled in by now, since ShowFirstRunMessage waits for the user. The
    // browser page opens after the message is dismissed.
    if (options.IsRunFirst()) {
        view.ShowFirstRunMessage(FirstRunMessage(), Translate(kFirstRunCaption));
        view.OpenUrl(FirstRunPageUrl());
    }
}

void FormBehaviour::FormClose() { options.Save(); }

void FormBehaviour::Handle(ControlId control, ControlEvent event) {
    const FormHandler handler = HandlerOf(control, event);
    if (handler == nullptr) return;
    // With bMale true, a click on radioFemale passes, sets the flag to false and recalculates; a
    // second click on it stops here. IsChosen answers false for controls that are not radio
    // buttons, so their clicks always go through.
    if (event == ControlEvent::Clicked && IsChosen(control)) return;
    (this->*handler)();
}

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
        default:
            break;
    }
    return false;
}

CalculatorInput FormBehaviour::Input() const {
    return {view.Text(ControlId::editWeight), view.Text(ControlId::editHeight),
            view.Text(ControlId::editInches), bMetric, bMale};
}

void FormBehaviour::btnCalculateClick() {
    // SwitchUnits compares this count before and after its rewrites to learn whether a change
    // event has already recalculated.
    ++recalculations;
    const CalculatorInput input = Input();
    const DecimalSymbol symbol = view.DecimalSeparator();
    const CalculatorResults results = Recalculate(input, calculator, symbol);
    view.SetText(ControlId::editIdealWeight, results.idealWeight);
    view.SetText(ControlId::editBMI, results.bmi);
    ShowCaption(ControlId::lblYouAre, results.youAre);
    const ChartArguments a = ChartArgumentsFor(input, symbol);
    FillChart(chart, a, symbol.written);
    view.ChartChanged();
    // The facts are stored and the old words dropped before the view is told, because it may ask
    // DescriptionOf for the new words during that call.
    chartWordsFacts = {a.metric, results.weightClass, symbol.written};
    chartWords.reset();
    view.DescriptionChanged(ControlId::chartBMI);
}

std::string FormBehaviour::DescriptionOf(ControlId id) const {
    const ControlDesign& design = DesignOf(id);
    if (design.kind == ControlKind::Chart) {
        // Uses the facts of the last recalculation and not bMetric, which SwitchUnits changes
        // before the chart is refilled. The words therefore match the chart's data at that moment
        // too.
        if (!chartWords) {
            chartWords = DescribeChart(chart, chartWordsFacts.metric, chartWordsFacts.you,
                                       chartWordsFacts.separator);
        }
        return *chartWords;
    }
    if (design.valueLabel) {
        const std::optional<std::string>& shown = shownCaptions[SlotOf(*design.valueLabel)];
        // Until ShowCaption has run for the label, the design's caption is what stands on it.
        return shown ? *shown : CaptionOf(DesignOf(*design.valueLabel));
    }
    return CreationOf(design).hint;
}

void FormBehaviour::editWeightChange() { btnCalculateClick(); }

void FormBehaviour::radioMaleClick() {
    bMale = true;
    btnCalculateClick();
}

void FormBehaviour::radioFemaleClick() {
    bMale = false;
    btnCalculateClick();
}

void FormBehaviour::radioKgCmClick() { SwitchUnits(true); }

void FormBehaviour::radioFeetInchesClick() { SwitchUnits(false); }

void FormBehaviour::lblLinkClick() { view.OpenUrl(MainPageUrl()); }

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

// Calculates again from the entries, because the view holds only the formatted result fields while
// ResultText needs the full results. The chart passed on is the one from the last recalculation.
std::string FormBehaviour::CurrentResultText() const {
    const CalculatorInput input = Input();
    const DecimalSymbol symbol = view.DecimalSeparator();
    return ResultText(input, Recalculate(input, calculator, symbol), chart, symbol.written);
}

void FormBehaviour::ShowClipboardHeld() {
    view.ShowError(Translate(kClipboardHeld), Translate(kFirstRunCaption));
}

void FormBehaviour::SaveChart() {
    // A chart with no area would be a file of no picture, whichever the format: nothing is asked.
    if (const ChartScene shown = view.ChartShown().scene; shown.width < 1 || shown.height < 1) {
        view.ShowError(ChartTooSmallMessage(), Translate(kFirstRunCaption));
        return;
    }
    const std::optional<SaveChoice> choice = view.AskSaveFileName(DefaultChartFileName());
    if (!choice || choice->path.empty()) return;
    // The chosen path and filter together settle the format. From here on target.path is used,
    // both for writing and in the failure message, as it may differ from the path the dialog
    // returned.
    const ChartFileTarget target = ResolveChartFile(choice->path, choice->filter);
    std::string bytes;
    if (target.format == ChartFileFormat::Svg) {
        // The picture is fetched again after the dialog, so the file shows the chart as it is now
        // and not as it was at the size check.
        const ChartPicture shown = view.ChartShown();
        bytes = ChartSvg(shown.scene, {shown.fontFamily, shown.fontPixelSize, shown.fontAscent});
    } else {
        bytes = view.ChartPng();
    }
    // A picture the window could not make is not written as an empty file.
    const WriteFailure failure =
        bytes.empty() ? WriteFailure::Other : SafeFileWrite(target.path, bytes, writeFile);
    if (failure != WriteFailure::None) {
        view.ShowError(SaveFailureMessage(failure, target.path), Translate(kFirstRunCaption));
    }
}

void FormBehaviour::SwitchUnits(bool metric) {
    if (bMetric != metric) {
        // Read before anything is rewritten, so that every field is converted from the old entries
        // and not from a half-converted set.
        const CalculatorInput before = Input();
        // Must be set before the rewrites: each SetText that changes an entry runs
        // btnCalculateClick at once, and that reads bMetric. Between two rewrites the results may
        // mix a converted weight with an old height; the last change puts them right.
        bMetric = metric;
        const UnitLabels labels = UnitLabelsFor(metric);
        view.SetVisible(ControlId::editInches, labels.inchesVisible);
        view.SetVisible(ControlId::lblInches, labels.inchesVisible);
        ShowCaption(ControlId::lblWeight, labels.weight);
        ShowCaption(ControlId::lblHeight, labels.height);
        ShowCaption(ControlId::lblIdealWeight, labels.idealWeight);

        const DecimalSymbol symbol = view.DecimalSeparator();
        const auto rewrites =
            metric ? RewritesToMetric(before, symbol) : RewritesToImperial(before, symbol);
        const unsigned recalculationsBefore = recalculations;
        // Each rewrite that changes a text recalculates through the entry's change event.
        for (const EntryRewrite& rewrite : rewrites) {
            view.SetText(EditOf(rewrite.field), rewrite.text);
        }
        // When no text changed, nothing recalculated: the results would still be in the old units
        // under the new labels.
        if (recalculations == recalculationsBefore) btnCalculateClick();
    }
    bMetric = metric;
}

void FormBehaviour::ShowCaption(ControlId label, std::string_view english) {
    std::string caption = Translate(english);
    view.SetCaption(label, caption);
    std::optional<std::string>& shown = shownCaptions[SlotOf(label)];
    // The caption is sent to the view every time, but the description is announced only when the
    // words differ. The first call for a label always announces, since an empty optional equals no
    // string. The new caption is stored before the announcement so that DescriptionOf already
    // returns it.
    if (shown == caption) return;
    shown = std::move(caption);
    for (const ControlDesign& control : HalvaneControls()) {
        if (control.valueLabel == label) view.DescriptionChanged(control.id);
    }
}

}  // namespace halvane
