#pragma once

#include <array>
#include <string>

#include <QWidget>

#include "FormDesign.h"
#include "FormView.h"
#include "FormBehaviour.h"
#include "RegistryStore.h"
#include "TMyWinXP.h"

namespace halvane {

class ChartWidget;
class EntryEdit;

// The one window. It builds every control of the design under the design's name, forwards each
// control's event to the toolkit-free FormBehaviour, and gives that form what it needs of a window.
//
// Sizes: Qt sizes a window by its client area, so the design's client size (405 x 495) is the
// initial size, and the minimum is the design's minimum outer size less the frame the design
// assumes (413 x 529 outer around 405 x 495 client): 392 x 483. All design pixels are at 96 dpi
// and scale with the screen's logical dpi.
class THalvaneForm final : public QWidget, public FormView {
public:
    explicit THalvaneForm(RegistryStoreFactory makeStore, QWidget* parent = nullptr);
    ~THalvaneForm() override;

    // The window's create event: reads the options, shows the first results and, on a first run,
    // the first-run message and page. Start-up calls it once, before the window is shown.
    void FormCreate();

    [[nodiscard]] FormBehaviour& Behaviour() { return form; }
    [[nodiscard]] QWidget* Control(ControlId id) const;
    [[nodiscard]] const ChartWidget& Chart() const;

    // The design's font where the system has it, else the desktop's UI font at the design's size.
    [[nodiscard]] static QFont DesignFont();
    // Design pixels at 96 dpi to this window's pixels.
    [[nodiscard]] int Scaled(int designPixels) const;

    // FormView
    [[nodiscard]] std::string Text(ControlId id) const override;
    void SetText(ControlId id, const std::string& text) override;
    void SetCaption(ControlId id, const std::string& caption) override;
    void SetVisible(ControlId id, bool visible) override;
    void ChartChanged() override;
    void ShowFirstRunMessage(const std::string& text, const std::string& caption) override;
    void OpenUrl(const std::string& url) override;
    [[nodiscard]] char DecimalSeparator() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr std::size_t kControlSlots = static_cast<std::size_t>(ControlId::btnCalculate) + 1;

    void BuildControls();
    void BindHandlers();
    void SetTabOrder();
    // Places every control from the design: anchored right or bottom, a control follows its
    // parent's growth past the design size.
    void LayoutControls();
    void PlaceControl(const ControlDesign& design);
    [[nodiscard]] EntryEdit* EntryEditOf(ControlId id) const;

    double scale = 1;
    std::array<QWidget*, kControlSlots> controls{};
    ChartWidget* chartBMI = nullptr;
    FormBehaviour form;
    TMyWinXP MyWinXP1;
};

}  // namespace halvane
