#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <windows.h>

#include "AccessibleControl.h"
#include "BaseWindow.h"
#include "ChartControl.h"
#include "ChartSaveDialog.h"
#include "ControlLayout.h"
#include "FormBehaviour.h"
#include "FormDesign.h"
#include "FormView.h"
#include "GdiObjects.h"
#include "RegistryStore.h"
#include "TMyWinXP.h"
#include "WindowPlacement.h"

namespace halvane {

// The main window in plain Win32: creates every control of the design as a direct child (group
// boxes are drawn under the controls they hold, so their radio buttons report to this window),
// reports what the user did to each to FormBehaviour and applies the changes of the form's state
// it gets back, its own controls' notifications muted while it applies; it does for the form what
// the FormView asks (messages, the browser, the clipboard, the save dialog).
//
// Each control's id is ControlIdOf(its ControlId), so an outside client finds it with GetDlgItem.
class THalvaneForm : public BaseWindow<THalvaneForm>, public FormView {
public:
    static constexpr const wchar_t* kClassName = L"THalvaneForm";

    // `writeFile` writes the chart's files; tests make it fail part-way, as a full disk does.
    explicit THalvaneForm(RegistryStoreFactory makeStore, FileWriter writeFile = WriteWhole);
    ~THalvaneForm() override;
    THalvaneForm(const THalvaneForm&) = delete;
    THalvaneForm& operator=(const THalvaneForm&) = delete;

    //   ControlIdOf(ControlId::editWeight) -> 1007
    [[nodiscard]] static constexpr int ControlIdOf(ControlId id) {
        return 1000 + static_cast<int>(id);
    }

    // Creates the window, still hidden and centred on the work area (CentredIn), with every
    // control, then runs FormCreate (which may show the first-run message). Throws
    // std::runtime_error when the system refuses the window.
    void Create(HINSTANCE instance);
    // The same at `atDpi` rather than the screen's, as if it opened on a monitor of that dpi; a
    // system text made larger than 100% enlarges the layout from there (DesignDpi).
    void Create(HINSTANCE instance, int atDpi);
    // Shows the window (ShowWindow's `showCommand`) and puts the focus where the design opens it,
    // as a dialog does: on the first entry, its text selected.
    void Show(int showCommand);
    [[nodiscard]] HWND Control(ControlId id) const { return controls[SlotOf(id)]; }
    [[nodiscard]] FormBehaviour& Behaviour() { return behaviour; }
    [[nodiscard]] const ChartControl& Chart() const { return chart; }
    // Puts `dialog` where the system's save dialog (GetSaveFileNameW) is asked: tests answer it as
    // the user would, with the request the window built.
    void UseSaveDialog(SaveFileDialog dialog) { saveDialog = std::move(dialog); }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // A control's text as it shows it.
    [[nodiscard]] std::string Text(ControlId id) const;
    // Puts `text` into an entry with WM_SETTEXT, and the entry reports it as it reports typing: a
    // test brings a window to a state this way.
    void SetText(ControlId id, const std::string& text);
    // Shows `caption` on a label, the link or a radio button as the form shows its own
    // (FormBehaviour::ShowCaption): a test's caption, another language's.
    void ShowCaption(ControlId id, const std::string& caption);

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

private:
    bool OnCreate();
    void OnSize();
    // The window went to a monitor of `newDpi`, or that monitor's scale changed: everything sized
    // from the dpi is made again for it, and the window takes the outer place Windows suggests.
    void OnDpiChanged(int newDpi, const RECT& suggested);
    void OnGetMinMaxInfo(MINMAXINFO& info) const;
    void OnCommand(int controlId, int notification);
    // The regional settings changed: the decimal symbol may have.
    void OnSettingChange(const wchar_t* area);
    void Report(const ControlReport& report);
    // Shows what changed in the form's state, the controls' own notifications muted meanwhile.
    void Apply(const FormChanges& changes);
    void ApplyControl(const ControlChange& change, const ControlState& now, HDWP& positions);
    LRESULT OnCtlColorStatic(HDC dc, HWND control);
    // A control asks what a screen reader should hear of it (AccessibleControl).
    bool OnGetAccessibleFacts(HWND control, AccessibleFacts& facts) const;
    void OnNotify(NMHDR& header);
    bool OnSetCursor(HWND under);
    void OnClose();
    void OnDestroy();

    // The design's fonts at `dpi`.
    void MakeFonts();
    // The window's sizes at `dpi` for the current language's captions, on `workArea`;
    // `minimumOuter` follows them.
    WindowSizes FitSizes(ScreenRect workArea);
    void CreateControl(const ControlDesign& control);
    // One tooltip control for every control the design gives a tooltip, which is also what a screen
    // reader says after its name.
    void CreateTooltips();
    // The chart's tooltip on the link's tooltip control: ChartTooltip at the mouse's place.
    void CreateChartTooltip();
    // The form's words at the mouse's last place over the chart, in one line.
    [[nodiscard]] std::string ChartTooltipText();
    // A shown tooltip keeps its words until told: it asks again when the mouse moves onto
    // another column.
    void OnChartPointerMoved();
    // Has a shown chart tooltip ask for its words again (TTN_GETDISPINFO).
    void RefreshChartTooltip();
    // Shows the chart's context menu at `screen` and does what the chosen item says.
    void ShowChartMenu(POINT screen);
    // Aligns a label as the ink of its caption needs: centred where it hangs left of its pen.
    void AlignCaption(const ControlDesign& control);
    // What `caption` would need on the control, with its own font ({0, 0} for a control whose
    // caption does not size it), and whether the control shows it centred.
    struct CaptionNeed {
        CaptionSize size;
        bool centred = false;
    };
    [[nodiscard]] CaptionNeed CaptionNeedOf(const ControlDesign& control,
                                            std::string_view caption) const;
    // A wrapping label's caption: its width and the height of its lines at that width.
    [[nodiscard]] CaptionSize WrappedCaptionSize(const ControlDesign& control,
                                                 std::string_view caption) const;
    // The font a control shows: the underlined one for a look that underlines (the link's).
    [[nodiscard]] HGDIOBJ FontOf(ControlId id) const;
    // The control a dialog id names; nothing for the window's own id or any other.
    [[nodiscard]] static std::optional<ControlId> ControlOf(int dialogId);
    // The design's kind of one of our controls; nothing for any other window.
    [[nodiscard]] std::optional<ControlKind> KindOf(HWND control) const;

    FormBehaviour behaviour;
    TMyWinXP MyWinXP1;
    ChartControl chart;
    // The design's chart, whose description its tooltip shows away from the columns.
    ControlId chartId = ControlId::Window;
    std::array<HWND, kControlSlots> controls{};
    // Each control's look from its creation record, read before the window is sized.
    std::array<ControlLook, kControlSlots> looks{};
    // While the window applies the form's changes: what its controls report then is the form's.
    bool applying = false;
    UniqueGdiObject font;
    UniqueGdiObject underlinedFont;
    // The link's tooltip and the chart's words, one tooltip control for both.
    HWND tooltips = nullptr;
    // The chart's words as the tooltip last asked for them, in its own encoding.
    std::wstring shownChartTooltip;
    int dpi = 96;
    // What the system's own metrics are given for: the screen's dpi when the program started.
    int systemDpi = 96;
    // The least outer size, widened where the language's captions need it.
    DesignRect minimumOuter;
    bool handlersBound = false;
    SaveFileDialog saveDialog = [](OPENFILENAMEW& request) { return GetSaveFileNameW(&request); };
    // The folder the last chart went to, for as long as the window is open (FirstSaveFolder).
    std::string lastSaveFolder;
};

}  // namespace halvane
