#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include <QWidget>

#include "ControlLayout.h"
#include "FormBehaviour.h"
#include "FormDesign.h"
#include "FormView.h"
#include "RegistryStore.h"
#include "SafeFileWrite.h"
#include "TMyWinXP.h"

class QHelpEvent;

namespace halvane {

class ChartWidget;
class EntryEdit;

// The one window. It builds every control of the design under the design's name, reports what the
// user did to each to the toolkit-free FormBehaviour, and applies the changes of the form's state
// it gets back, its own controls' reports muted while it applies; it does for the form what the
// FormView asks (messages, the browser, the clipboard, the save dialog).
//
// Qt sizes a window by its client area: the design's client size is the initial size and
// MinimumWindowSize's client size the minimum, both widened where the current language's captions
// need it. All design pixels scale with the screen's logical dpi.
class THalvaneForm final : public QWidget, public FormView {
public:
    // `writeFile` is what the chart's files are written through (FormBehaviour's).
    explicit THalvaneForm(RegistryStoreFactory makeStore, QWidget* parent = nullptr,
                          FileWriter writeFile = WriteWhole);
    ~THalvaneForm() override;

    // The window's create event: reads the options, shows the first results and, on a first run,
    // the first-run message and page. Start-up calls it once, before the window is shown.
    void FormCreate();

    [[nodiscard]] FormBehaviour& Behaviour() { return behaviour; }
    [[nodiscard]] QWidget* Control(ControlId id) const;
    [[nodiscard]] const ChartWidget& Chart() const;

    // The design's font where the system has it, else the desktop's UI font, at the design's size
    // for the screen's logical dpi.
    [[nodiscard]] static QFont ControlsFont(int dpi);
    // Design pixels at 96 dpi to this window's pixels.
    [[nodiscard]] int Scaled(int designPixels) const { return halvane::Scaled(designPixels, dpi); }

    // What a captioned control needs to show `caption` whole, as its size hint would say if it
    // showed it: the window's sizes are found from every caption a label can come to show.
    [[nodiscard]] CaptionSize CaptionSizeOf(const ControlDesign& design,
                                            const QString& caption) const;

    // What a screen reader says of a control after its name (FormBehaviour::DescriptionOf): the
    // chart's accessible object asks for its words only when it is asked for them.
    [[nodiscard]] QString DescriptionOf(const QWidget& control) const;

    // An entry's text as it shows it.
    [[nodiscard]] std::string Text(ControlId id) const;
    // Puts `text` into an entry whatever its typing limit, and the entry reports it as it reports
    // typing: a test brings a window to a state this way.
    void SetText(ControlId id, const std::string& text);

    // FormView
    void ShowFirstRunMessage(const std::string& text, const std::string& caption) override;
    void OpenUrl(const std::string& url) override;
    [[nodiscard]] bool CopyText(const std::string& text) override;
    [[nodiscard]] bool CopyChartPicture(const std::string& text) override;
    [[nodiscard]] std::optional<SaveChoice> AskSaveFileName(
        const std::string& defaultName) override;
    [[nodiscard]] ChartAsShown ChartShown() const override;
    [[nodiscard]] std::string ChartPng() const override;
    void ShowError(const std::string& text, const std::string& caption) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The regional settings' decimal symbol, as the system tells a change of them, and a new font
    // for the window, whose measures the form is handed again.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The chart's tooltip, and its context menu by mouse and by keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ctrl+Q and Ctrl+W close the window as its close button does.
    void BindCloseKeys();
    void BuildControls();
    // Reports every control's event to FormBehaviour::Handle and applies what it returns.
    void ForwardEvents();
    void Report(const ControlReport& report);
    void SetTabOrder();
    // The window opens ready for typing over the example weight.
    void FocusOpeningEntry();
    // Shows what changed in the form's state, the controls' own reports muted meanwhile.
    void Apply(const FormChanges& changes);
    void ApplyControl(const ControlChange& change, const ControlState& now);
    void ShowText(ControlId id, const QString& text);
    void ShowDescription(ControlId id, const QString& description);
    [[nodiscard]] EntryEdit* EntryEditOf(ControlId id) const;
    // ChartTooltip with the mouse where the help event says.
    void ShowChartTooltip(const QHelpEvent& help);
    // The chart changed under the pointer: the chart's tooltip, where it shows, says `words`.
    void ShowNewChartTooltip(const QString& words);
    // Each caption measured as its control's size hint measures it (CaptionSizeOf).
    [[nodiscard]] CaptionTextMeasure CaptionMeasure() const;
    // Whether the chart's event opens its menu, as OpensChartMenu rules for the input it is;
    // a context-menu event of the keyboard never does, since its key reached the chart too.
    [[nodiscard]] bool OpensMenu(const QEvent& event) const;
    // Shows the chart's menu with its top-left corner at `place` (global), keeping it on the
    // screen, and hands the item chosen to the form.
    void ShowChartMenu(const QPoint& place);
    // Where a menu opened by keys stands: the focus ring's top-left corner, inside it.
    [[nodiscard]] QPoint ChartMenuPlaceForKeys() const;

    // The window's font as the form's measures last measured in it.
    QFont fontHanded;
    // Where the chart's tooltip was shown last, on the screen, and its words.
    QPoint chartTooltipPlace;
    QString shownChartTooltip;
    // The folder the save dialog opened a file in last, while the window lives.
    QString lastSaveFolder;

    int dpi = 96;
    // While the window applies the form's changes: what its controls report then is the form's.
    bool applying = false;
    std::array<QWidget*, kControlSlots> controls{};
    ChartWidget* chartBMI = nullptr;
    FormBehaviour behaviour;
    TMyWinXP MyWinXP1;
};

}  // namespace halvane
