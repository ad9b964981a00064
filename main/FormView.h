#pragma once

#include <string>

#include "DecimalSymbol.h"
#include "FormDesign.h"

namespace halvane {

// What the form's behaviour needs of a window. Each window implements it over its own controls.
class FormView {
public:
    virtual ~FormView() = default;

    [[nodiscard]] virtual std::string Text(ControlId id) const = 0;
    // Sets an entry's text. When the text differs from the current one the entry's change event
    // runs, exactly as typing does; setting the same text raises nothing.
    virtual void SetText(ControlId id, const std::string& text) = 0;
    virtual void SetCaption(ControlId id, const std::string& caption) = 0;
    virtual void SetVisible(ControlId id, bool visible) = 0;
    // The chart's data changed: repaint it.
    virtual void ChartChanged() = 0;
    // The description of `id` (FormBehaviour::DescriptionOf: what a screen reader says of a control
    // after its name) may have changed. The words are built only when asked for: a window that no
    // assistive technology has asked about does nothing, one that has asks for them and tells it.
    virtual void DescriptionChanged(ControlId id) = 0;
    // Shows the first-run message before the window is seen, in the middle of the work area, and
    // waits until it is dismissed.
    virtual void ShowFirstRunMessage(const std::string& text, const std::string& caption) = 0;
    // Opens a page in the user's browser; a failure is not reported.
    virtual void OpenUrl(const std::string& url) = 0;
    // The user's decimal symbol, from the regional settings through DecimalSymbolFrom: what the
    // window writes numbers with, and what its entries read as a point.
    [[nodiscard]] virtual DecimalSymbol DecimalSeparator() const = 0;
};

}  // namespace halvane
