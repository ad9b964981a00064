#pragma once

#include <array>
#include <optional>
#include <string>

#include "BmiChart.h"
#include "ChartMenu.h"
#include "ControlEvents.h"
#include "FormView.h"
#include "Recalculation.h"
#include "RegistryStore.h"
#include "SBmi.h"
#include "SOptions.h"
#include "SafeFileWrite.h"

namespace halvane {

// The main window's behaviour, toolkit-free: the handlers the design binds, over a FormView.
// A window forwards every control's events to Handle and does nothing else.
class FormBehaviour {
public:
    // `writeFile` is what the chart's files are written through; tests make it fail part-way.
    FormBehaviour(FormView& view, RegistryStoreFactory makeStore,
                  FileWriter writeFile = WriteWhole);

    // Runs the handler the design binds to `event` from `control` (HandlerOf), if any. A click on
    // the radio button of the choice already made changes nothing, as the system's own radio
    // buttons report such a click anyway.
    void Handle(ControlId control, ControlEvent event);

    // The window's own events.
    void FormCreate();
    void FormClose();

    // Reads the entries, shows the results and rebuilds the chart.
    void btnCalculateClick();
    // Shared by editWeight, editHeight and editInches.
    void editWeightChange();
    void radioMaleClick();
    void radioFemaleClick();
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

    [[nodiscard]] const BmiChart& Chart() const { return chart; }

    // What a screen reader says of a control after its name, built when a window asks for it:
    // after a change the form only tells the view which description changed (DescriptionChanged).
    //   editWeight, editHeight, editInches, editIdealWeight -> the unit beside it: "kg", "feet"
    //   editBMI  -> the class under it: "You are: Normal"
    //   chartBMI -> the chart in words of the last recalculation (DescribeChart); the chart's
    //               tooltip shows it wherever the mouse is not over a column
    //   lblLink  -> its hint;   any other control -> ""
    [[nodiscard]] std::string DescriptionOf(ControlId id) const;
    [[nodiscard]] CalculatorInput Input() const;
    // The chart's tooltip with the pointer at `pointer`, in the pixels of the chart as laid out
    // in `shown`, nothing before the mouse has moved over it: the column under it in words
    // (ChartTooltip), in the units and separator the chart in words has, the whole chart where
    // no column is under it; in lines as `lines` asks.
    [[nodiscard]] std::string ChartTooltipAt(const ChartScene& shown, std::optional<PointF> pointer,
                                             const TooltipLines& lines) const;

    // The state the design names, read-only outside: only the handlers change it.
    [[nodiscard]] bool IsMetric() const { return bMetric; }
    [[nodiscard]] bool IsMale() const { return bMale; }
    // Whether a radio button shows the current choice, as the window's checked button does:
    //   radioMale -> IsMale();   radioFeetInches -> !IsMetric();   any other control -> false
    [[nodiscard]] bool IsChosen(ControlId radio) const;
    [[nodiscard]] const SBmi& Calculator() const { return calculator; }
    [[nodiscard]] const SOptions& Options() const { return options; }

private:
    void SwitchUnits(bool metric);
    [[nodiscard]] std::string CurrentResultText() const;
    void SaveChart();
    void ShowClipboardHeld();
    // Shows a label's English caption in the current language; when that changes the caption, the
    // description of the field it completes changes with it.
    void ShowCaption(ControlId label, std::string_view english);

    bool bMetric = true;
    bool bMale = true;
    SBmi calculator;
    SOptions options;
    FormView& view;
    BmiChart chart;
    unsigned recalculations = 0;
    FileWriter writeFile;
    // The captions ShowCaption has put on labels, by slot; none where the design's caption stands.
    std::array<std::optional<std::string>, kControlSlots> shownCaptions;
    // What the chart in words says besides the chart, as of the last recalculation.
    struct ChartWordsFacts {
        bool metric = true;
        WeightClass you = WeightClass::Normal;
        char separator = '.';
    } chartWordsFacts;
    // The chart in words once asked for, until the next recalculation: a screen reader asks for
    // several facts of one control at a time, and Win32's tooltip asks on every mouse move.
    mutable std::optional<std::string> chartWords;
};

}  // namespace halvane
