/*
 * Turns window events into calls on the view: a change of weight, sex or units leads to
 * btnCalculateClick, which reads the entries, writes the results and refills the chart. The units
 * and the sex are held here as bMetric and bMale, so a handler sets its flag before it
 * recalculates. SwitchUnits leans on FormView::SetText raising the entry's change event, which
 * comes back into this class while its loop is still running.
 */
#include "HalvaneForm.h"

#include <string>
#include <utility>

#include "UnitSwitch.h"
#include "WebLinks.h"

namespace halvane {

HalvaneForm::HalvaneForm(FormView& view, RegistryStoreFactory makeStore)
    : options(std::move(makeStore)), view(view) {}

// The results are filled in before the first-run message, which holds this call until it is
// dismissed; only then does the browser open.
void HalvaneForm::FormCreate() {
    options.Load();
    btnCalculateClick();
    if (options.IsRunFirst()) {
        view.ShowFirstRunMessage(FirstRunMessage(), std::string(kFirstRunCaption));
        view.OpenUrl(FirstRunPageUrl());
    }
}

void HalvaneForm::FormClose() { options.Save(); }

CalculatorInput HalvaneForm::Input() const {
    return {view.Text(ControlId::editWeight), view.Text(ControlId::editHeight),
            view.Text(ControlId::editInches), bMetric, bMale};
}

void HalvaneForm::btnCalculateClick() {
    // SwitchUnits compares this count before and after its rewrites to learn whether one of them
    // recalculated.
    ++recalculations;
    const CalculatorInput input = Input();
    const CalculatorResults results = Recalculate(input, calculator, view.DecimalSeparator());
    view.SetText(ControlId::editIdealWeight, results.idealWeight);
    view.SetText(ControlId::editBMI, results.bmi);
    view.SetCaption(ControlId::lblYouAre, results.youAre);
    const ChartArguments a = ChartArgumentsFor(input);
    FillChart(a.weightKg, a.heightCm, a.fromCm, a.toCm, a.underBmi, a.normalBmi, a.overBmi,
              a.medianBmi, a.metric);
}

void HalvaneForm::editWeightChange() { btnCalculateClick(); }

void HalvaneForm::radioMaleClick() {
    bMale = true;
    btnCalculateClick();
}

void HalvaneForm::radioFemaleClick() {
    bMale = false;
    btnCalculateClick();
}

void HalvaneForm::radioKgCmClick() { SwitchUnits(true); }

void HalvaneForm::radioFeetInchesClick() { SwitchUnits(false); }

void HalvaneForm::lblLinkClick() { view.OpenUrl(MainPageUrl()); }

bool HalvaneForm::FillChart(float weightKg, float heightCm, float fromCm, float toCm,
                            float underBmi, float normalBmi, float overBmi, float medianBmi,
                            bool metric) {
    // The qualifier picks the free function; unqualified, the name would find this member and its
    // different parameters.
    halvane::FillChart(chart, weightKg, heightCm, fromCm, toCm, underBmi, normalBmi, overBmi,
                       medianBmi, metric, view.DecimalSeparator());
    view.ChartChanged();
    return true;
}

void HalvaneForm::SwitchUnits(bool metric) {
    // Choosing the units already shown must not convert the entries a second time.
    if (bMetric != metric) {
        // Taken while bMetric still names the old units, since Input() copies the flag along with
        // the texts.
        const CalculatorInput before = Input();
        bMetric = metric;
        const UnitLabels labels = UnitLabelsFor(metric);
        view.SetVisible(ControlId::editInches, labels.inchesVisible);
        view.SetVisible(ControlId::lblInches, labels.inchesVisible);
        view.SetCaption(ControlId::lblWeight, std::string(labels.weight));
        view.SetCaption(ControlId::lblHeight, std::string(labels.height));
        view.SetCaption(ControlId::lblIdealWeight, std::string(labels.idealWeight));

        const auto rewrites = metric ? RewritesToMetric(before, view.DecimalSeparator())
                                     : RewritesToImperial(before, view.DecimalSeparator());
        const unsigned recalculationsBefore = recalculations;
        // Each rewrite that changes a text recalculates through the entry's change event.
        for (const EntryRewrite& rewrite : rewrites) {
            const ControlId id = rewrite.entry == Entry::Weight   ? ControlId::editWeight
                                 : rewrite.entry == Entry::Height ? ControlId::editHeight
                                                                  : ControlId::editInches;
            // bMetric already has its new value, so the recalculation reads the new units. With
            // several rewrites an early one can run over a mix of converted and old entries; the
            // last change puts the results right.
            view.SetText(id, rewrite.text);
        }
        // When no text changed, nothing recalculated: the results would still be in the old units
        // under the new labels.
        if (recalculations == recalculationsBefore) btnCalculateClick();
    }
    bMetric = metric;
}

}  // namespace halvane
