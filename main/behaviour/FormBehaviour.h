#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "BmiChart.h"
#include "ChartLayout.h"
#include "ChartMenu.h"
#include "ControlEvents.h"
#include "ControlLayout.h"
#include "DecimalSymbol.h"
#include "FormState.h"
#include "FormView.h"
#include "Recalculation.h"
#include "RegistryStore.h"
#include "SBmi.h"
#include "SOptions.h"
#include "SafeFileWrite.h"

namespace halvane {

// What a window reports the user did to one control: a click, or an entry's new text, as its
// toolkit reports it (`text` is read for TextChanged only).
struct ControlReport {
    ControlId control;
    ControlEvent event;
    std::string text;
};

// What a window knows of itself and the form does not ask it again: given as the window opens,
// and again when one of them changes (the dpi as Win32 moves to another monitor, the decimal
// symbol as the regional settings change).
struct WindowFacts {
    int dpi = 96;
    DecimalSymbol symbol;
    // The window's own text measure: what a caption needs on a control, with the control's font
    // (the width of its ink, and a radio button's indicator). The form calls it when it lays a
    // caption out, once per caption it has not measured since the last measure was handed.
    CaptionTextMeasure measure;
    // The window's measure of the chart's texts, in the chart's font at the window's dpi: the
    // form lays the chart out with it (ChartLayout). The window keeps it alive as long as the
    // form, or until it hands another; nullptr lays no chart out.
    const TextMeasure* chartMeasure = nullptr;
    // How wide a line of the window's tooltip font is, for a tooltip that does not wrap itself;
    // empty for one that does.
    TooltipLineWidth tooltipLineWidth;
};

// The main window's behaviour, toolkit-free. The form keeps the whole window's state (FormState):
// every control's text, caption, visibility, check, focus, description and place, and the chart's
// data. The design's handlers run on that state with its own change events: a handler that
// rewrites an entry's text runs the entry's change handler there and then, as the design binds it.
// A window reports what the user did (Handle) and applies the changes it gets back; nothing else
// goes between them, and nothing of the window is asked while a handler runs.
class FormBehaviour {
public:
    // `writeFile` is what the chart's files are written through; tests make it fail part-way.
    FormBehaviour(FormView& view, RegistryStoreFactory makeStore,
                  FileWriter writeFile = WriteWhole);

    // The window's facts, as it opens, before FormCreate: every caption the design sizes is
    // measured once with `facts.measure`, and the chart is laid out with `facts.chartMeasure` as
    // soon as it has a size.
    void Open(WindowFacts facts);
    // The window's sizes for the current language's captions (FittedClientSizes), from the facts.
    [[nodiscard]] ClientSizes FittedSizes() const;
    // The window's client area is now `width` x `height`: every control's place, and the whole
    // chart at its new size.
    [[nodiscard]] FormChanges ClientResized(int width, int height);
    // The window is now at `dpi`, its fonts made for it: every caption measured again with them,
    // every place, and the whole chart.
    [[nodiscard]] FormChanges DpiChanged(int dpi);
    // The window's fonts changed at the same dpi (the desktop's font): it hands its measures
    // again, every caption is measured again with them and the whole chart laid out again.
    [[nodiscard]] FormChanges FontsChanged(CaptionTextMeasure measure,
                                           const TextMeasure* chartMeasure);
    // The regional settings give another symbol: numbers are written with it from the next
    // recalculation on, and what is shown stays as it was written.
    void DecimalSymbolChanged(DecimalSymbol symbol);

    // What the user did to a control, which the window already shows: an entry holds the text
    // reported, a radio button is checked. Runs the handler the design binds to the event
    // (HandlerOf), if any, and returns what else changed. An entry's text reported unchanged (the
    // system reports every WM_SETTEXT) and a click on the radio button of the choice already made
    // change nothing.
    //   {editWeight, TextChanged, "78"} -> editBMI "25.5", lblYouAre "You are: Overweight" and its
    //                                      place, editBMI's description, the chart and the parts
    //                                      of it to repaint
    //   {radioKgCm, Clicked} while metric -> Empty()
    [[nodiscard]] FormChanges Handle(const ControlReport& report);

    // The window's own events. FormCreate reads the options, shows the first results and, on a
    // first run, the first-run message and page (through the FormView); it returns the results.
    [[nodiscard]] FormChanges FormCreate();
    void FormClose();

    // Shows `caption` on a label, the link or a radio button as the handlers show theirs: measured,
    // laid out, and described on the field it completes. A caption from another language, or one a
    // test makes, needs nothing more of the window than applying it.
    [[nodiscard]] FormChanges ShowCaption(ControlId control, std::string caption);

    // The design's handlers, over the state. Each runs the others as the design says.
    // Reads the entries, shows the results and rebuilds the chart.
    void btnCalculateClick();
    // Shared by editWeight, editHeight, editInches, editWaist and editAge.
    void editWeightChange();
    void radioMaleClick();
    void radioFemaleClick();
    // The family background, which picks the class limits; not stored.
    void radioNotGivenClick();
    void radioLowerThresholdsClick();
    void radioOtherBackgroundClick();
    void radioKgCmClick();
    void radioFeetInchesClick();
    void lblLinkClick();

    // An item of the chart's context menu was chosen:
    //   CopyResult  -> the view's CopyText(ResultText) for the results shown
    //   CopyChart   -> the view's CopyChartPicture(the same text)
    //                  either said in a whole sentence (ShowError) when the clipboard took nothing
    //   SaveChartAs -> asks for a file (AskSaveFileName(DefaultChartFileName())) and writes it
    //                  whole or not at all (SafeFileWrite): an SVG from the shown scene, a PNG
    //                  from the view; a failure is said in a whole sentence (ShowError), a
    //                  cancelled dialog does nothing and says nothing.
    void ChartActionChosen(ChartAction action);

    [[nodiscard]] const FormState& State() const { return state; }
    [[nodiscard]] const BmiChart& Chart() const { return chart; }
    // The chart's scene as last laid out, at the chart's place's size and the window's dpi: what
    // the window paints, copies and saves. Its address holds as long as the form.
    [[nodiscard]] const ChartScene& Scene() const { return chartLayout.Scene(); }
    [[nodiscard]] const DecimalSymbol& Symbol() const { return facts.symbol; }

    // What a screen reader says of a control after its name, as the state holds it:
    //   editWeight, editHeight, editInches, editWaist, editIdealWeight -> the unit beside it: "kg",
    //   "feet"
    //   editBMI  -> the class under it: "You are: Normal"
    //   radioLowerThresholds -> the backgrounds listed under it
    //   chartBMI -> the chart in words of the last recalculation (DescribeChart); the chart's
    //               tooltip shows it wherever the mouse is not over a column
    //   lblLink  -> its tooltip;   any other control -> ""
    [[nodiscard]] const std::string& DescriptionOf(ControlId id) const {
        return state[id].description;
    }
    [[nodiscard]] CalculatorInput Input() const;
    // The chart's tooltip with the pointer resting at `pointer`, in the chart's pixels (Scene()),
    // nothing before the mouse has moved over it: the column under it in words (ChartTooltip) in
    // the form's units and decimal symbol, the whole chart in words where no column is under it;
    // broken into lines at TooltipWrapWidth for the window's dpi where the window handed a
    // tooltip line width. The form keeps the pointer and the words: when the chart changes under
    // the pointer and the words there change, FormChanges::chartTooltip carries the new ones.
    [[nodiscard]] std::string ChartTooltipAt(std::optional<PointF> pointer);

    // The state the design names, read-only outside: only the handlers change it.
    [[nodiscard]] bool IsMetric() const { return bMetric; }
    [[nodiscard]] bool IsMale() const { return bMale; }
    [[nodiscard]] FamilyBackground Background() const { return background; }
    // Whether a radio button shows the current choice, as the window's checked button does:
    //   radioMale -> IsMale();   radioFeetInches -> !IsMetric();
    //   radioLowerThresholds -> Background() == AsianMiddleEasternOrBlack;   any other -> false
    [[nodiscard]] bool IsChosen(ControlId radio) const;
    [[nodiscard]] const SBmi& Calculator() const { return calculator; }
    [[nodiscard]] const SOptions& Options() const { return options; }

private:
    // Sets an entry's text in the state; a text that differs raises the entry's change event, as
    // the design says a rewrite does, and a text that does not raises nothing.
    void SetText(ControlId id, std::string text);
    void SwitchUnits(bool metric);
    void ChooseBackground(FamilyBackground chosen);
    // Shows a label's English caption in the current language.
    void ShowTranslated(ControlId label, std::string_view english);
    // Puts a caption on a control: measured where the caption sizes it, and the description of the
    // field it completes follows it.
    void PutCaption(ControlId control, std::string caption);
    // The radio buttons' checks and tab stops as bMetric and bMale say.
    void ShowChoices();
    void MeasureWrapRoom();
    void UpdateCaptionSize(ControlId control);
    // What `caption` needs on `design`'s control, measured by the window the first time.
    [[nodiscard]] CaptionSize MeasuredCaption(const ControlDesign& design,
                                              const std::string& caption);
    // The measure's answers may change (a new measure, a new dpi): every caption measured again.
    void ForgetCaptionSizes();
    [[nodiscard]] std::string ChartTooltipWords(std::optional<PointF> pointer) const;
    // Every control's place for the window's size, dpi and captions.
    void LayOut();
    // The changes since `before`, the places laid out anew first where a caption's size changed.
    [[nodiscard]] FormChanges Finish(const FormState& before);
    [[nodiscard]] std::string CurrentResultText() const;
    void SaveChart();
    void ShowClipboardHeld();

    bool bMetric = true;
    bool bMale = true;
    FamilyBackground background = FamilyBackground::NotGiven;
    SBmi calculator;
    SOptions options;
    FormView& view;
    BmiChart chart;
    FileWriter writeFile;
    FormState state = DesignState();
    WindowFacts facts;
    int clientWidth = 0;
    int clientHeight = 0;
    // What each control's current caption needs, as the window's measure said.
    std::array<CaptionSize, kControlSlots> captionSizes{};
    // What each caption a control has shown needs, as the window's measure said: a class's name
    // that comes back as a weight is typed is not measured again. Past kMaxCaptionsKept texts of
    // one control (the healthy range follows every height typed) that control's are forgotten.
    static constexpr std::size_t kMaxCaptionsKept = 64;
    std::array<std::unordered_map<std::string, CaptionSize>, kControlSlots> captionsMeasured;
    // What each wrapping label keeps room for while it shows anything: its largest caption in the
    // language, measured as the window opens.
    std::array<CaptionSize, kControlSlots> wrapRoom{};
    bool placesStale = false;
    ChartLayout chartLayout;
    // Where the pointer last rested on the chart and the tooltip's words there.
    std::optional<PointF> tooltipPointer;
    std::string tooltipWords;
};

}  // namespace halvane
