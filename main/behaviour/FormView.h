#pragma once

#include <optional>
#include <string>

#include "ChartMenu.h"
#include "ChartScene.h"
#include "FormDesign.h"

namespace halvane {

// The chart as the window shows it: the scene it paints, at its size in pixels, and the font it
// paints the texts with (ChartSvg's SvgFont, owning its family's name).
struct ChartAsShown {
    ChartScene scene;
    std::string fontFamily;
    double fontPixelSize = 11;
    double fontAscent = 10;  // from a text's top to its baseline, in the scene's pixels
};

// The save dialog's answer: the file named, as typed, and the filter chosen.
struct SaveChoice {
    std::string path;  // UTF-8
    ChartFileFormat filter = ChartFileFormat::Png;
};

// What the form has a window do beyond showing its state (FormState): the messages, the browser,
// the clipboard, the save dialog and the chart's picture. Each window implements it over its own
// toolkit.
class FormView {
public:
    virtual ~FormView() = default;

    // Shows the first-run message before the window is seen, in the middle of the work area, and
    // waits until it is dismissed.
    virtual void ShowFirstRunMessage(const std::string& text, const std::string& caption) = 0;
    // Opens a page in the user's browser; a failure is not reported.
    virtual void OpenUrl(const std::string& url) = 0;

    // The chart's context menu (ChartMenu.h) and what its actions need. A view that has no
    // clipboard or dialog keeps these defaults: nothing is copied and the dialog counts as
    // cancelled, so nothing is written and nothing is said.
    // Puts `text` on the clipboard as plain text, its "\n" turned into the platform's line break.
    // False when the clipboard took nothing because another program holds it.
    [[nodiscard]] virtual bool CopyText(const std::string& /*text*/) { return true; }
    // Puts the chart, painted at the window's size and device pixel ratio, on the clipboard as a
    // picture, with `text` beside it as plain text as CopyText puts it; false as CopyText.
    [[nodiscard]] virtual bool CopyChartPicture(const std::string& /*text*/) { return true; }
    // Opens the platform's save dialog over the window, offering FilterLabel(Png) then
    // FilterLabel(Svg), PNG chosen, with `defaultName` as the name, and waits for the user's
    // answer. The dialog may ask before replacing a file; the form decides the format and the
    // extension from the answer (ResolveChartFile). Nothing when the user cancels.
    [[nodiscard]] virtual std::optional<SaveChoice> AskSaveFileName(
        const std::string& /*defaultName*/) {
        return std::nullopt;
    }
    // The chart the window shows, for its SVG.
    [[nodiscard]] virtual ChartAsShown ChartShown() const { return {}; }
    // The chart painted at the window's size and device pixel ratio as a PNG file's bytes, "" when
    // the picture could not be made.
    [[nodiscard]] virtual std::string ChartPng() const { return {}; }
    // Shows an error message over the window with a warning icon and one OK button, and waits
    // until it is dismissed.
    virtual void ShowError(const std::string& /*text*/, const std::string& /*caption*/) {}
};

}  // namespace halvane
