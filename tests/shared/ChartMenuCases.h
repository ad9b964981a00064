#pragma once

#include <array>
#include <string_view>

#include "ChartMenu.h"

// What each item of the chart's context menu produces, after the window opened with the defaults
// (70 kg, 175 cm, male) in the row's units and decimal symbol. The fake view, the Qt window and
// the Win32 window each walk this one table.
namespace halvane::testing {

// The folder the save dialog's answer lies in, or for a copy the clipboard.
enum class SaveFolder {
    Writable,
    HoldingTheFile,  // writable, with an older file of the expected name in it
    ReadOnly,        // mode 0555; it binds no one running as root, where the row is skipped
    FullDisk,        // the file's writer stops half-way with ENOSPC
    ClipboardHeld,   // another program holds the clipboard open throughout (Qt's rows run on
                     // a real X server, in ClipboardHolderTest, where a copy takes it over)
    LinkToAFile,     // the expected name is a link to "other.txt" beside it, which holds "precious"
    ReadOnlyFile,    // an older file of the expected name, marked read-only (mode 0444 on POSIX)
    PrivateFile,     // an older file of the expected name with mode 0600 (POSIX only)
    Leftover,        // ".halvane-old2days.tmp", a killed save's temporary file two days old
    NoChartArea,     // the chart is laid out with no height, as in a window made that small
    SavedAtOnce,     // another save writes the expected name over and over meanwhile (SaverAtOnce)
};

// What a saved file must be; Older: the older file of that name stays as it was.
enum class SavedKind { None, Png, Svg, Older };

struct ChartMenuCase {
    const char* name;
    ChartAction action;
    bool metric;
    std::u16string_view localeSymbol;
    // Save chart as: the name the user types into the dialog, nullptr for a cancel, and the
    // filter chosen.
    const char* typedName;
    ChartFileFormat filter;
    SaveFolder folder;
    // Copy result and Copy chart: the text's lines up to the chart in words, which follows on the
    // last; "" for nothing copied.
    std::string_view clipboard;
    // Save chart as: the file that must be there afterwards and what it holds.
    std::string_view savedName;
    SavedKind kind;
    // The English message shown, %1 the folder's path and %2 the file's, each as ShownPath
    // shows it; "" for none.
    std::string_view message;
};

inline constexpr std::string_view kMetricLine =
    "BMI 22.9 (normal); ideal weight 70.5 kg; 70 kg, 175 cm, male\n"
    "Healthy weight: 56.7 to 76.6 kg";
inline constexpr std::string_view kClipboardHeldMessage =
    "Nothing was copied: another program is using the clipboard. Try again in a moment.";
inline constexpr std::string_view kFolderMessage =
    "The chart could not be saved: the folder %1 cannot be written to.";

inline constexpr std::string_view kReadOnlyFileMessage =
    "The chart could not be saved: the file %2 is read-only. Choose another name, or clear the "
    "file's read-only mark first.";
inline constexpr std::string_view kPathTooLongMessage =
    "The chart could not be saved: the path %2 is too long. Choose a shorter name or a folder "
    "nearer the top.";
inline constexpr std::string_view kNoChartAreaMessage =
    "The chart could not be saved: the window is too small to show it. Make the window larger and "
    "try again.";
// The longest name Linux takes; beside a Windows folder it makes a path past MAX_PATH.
inline constexpr std::string_view kLongestName =
    "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
    "n"
    "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
    "n"
    "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.png";
static_assert(kLongestName.size() == 255);

inline constexpr std::array kChartMenuCases{
    ChartMenuCase{"copy result, metric", ChartAction::CopyResult, true, u".", nullptr,
                  ChartFileFormat::Png, SaveFolder::Writable, kMetricLine, "", SavedKind::None, ""},
    ChartMenuCase{"copy result, metric, comma", ChartAction::CopyResult, true, u",", nullptr,
                  ChartFileFormat::Png, SaveFolder::Writable,
                  "BMI 22,9 (normal); ideal weight 70,5 kg; 70 kg, 175 cm, male\n"
                  "Healthy weight: 56,7 to 76,6 kg",
                  "", SavedKind::None, ""},
    // The entries as the unit switch rewrote them.
    ChartMenuCase{"copy result, imperial", ChartAction::CopyResult, false, u".", nullptr,
                  ChartFileFormat::Png, SaveFolder::Writable,
                  "BMI 22.9 (normal); ideal weight 155.4 lbs; 154.32 lbs, 5 ft 8.9 in, male\n"
                  "Healthy weight: 124.9 to 168.8 lbs",
                  "", SavedKind::None, ""},
    ChartMenuCase{"copy chart, imperial, comma", ChartAction::CopyChart, false, u",", nullptr,
                  ChartFileFormat::Png, SaveFolder::Writable,
                  "BMI 22,9 (normal); ideal weight 155,4 lbs; 154,32 lbs, 5 ft 8,9 in, male\n"
                  "Healthy weight: 124,9 to 168,8 lbs",
                  "", SavedKind::None, ""},
    ChartMenuCase{"copy result while another program holds the clipboard", ChartAction::CopyResult,
                  true, u".", nullptr, ChartFileFormat::Png, SaveFolder::ClipboardHeld, "", "",
                  SavedKind::None, kClipboardHeldMessage},
    ChartMenuCase{"copy chart while another program holds the clipboard", ChartAction::CopyChart,
                  true, u",", nullptr, ChartFileFormat::Png, SaveFolder::ClipboardHeld, "", "",
                  SavedKind::None, kClipboardHeldMessage},
    // The offered name has no extension: the kind picked in the dialog decides the file.
    ChartMenuCase{"save the offered name", ChartAction::SaveChartAs, true, u".", "BMI chart",
                  ChartFileFormat::Png, SaveFolder::Writable, "", "BMI chart.png", SavedKind::Png,
                  ""},
    ChartMenuCase{"save the offered name as SVG", ChartAction::SaveChartAs, true, u".", "BMI chart",
                  ChartFileFormat::Svg, SaveFolder::Writable, "", "BMI chart.svg", SavedKind::Svg,
                  ""},
    ChartMenuCase{"save as SVG, the extension added", ChartAction::SaveChartAs, true, u",", "chart",
                  ChartFileFormat::Svg, SaveFolder::Writable, "", "chart.svg", SavedKind::Svg, ""},
    // The name the user typed wins over the filter left at PNG.
    ChartMenuCase{"save as .svg under the PNG filter", ChartAction::SaveChartAs, false, u".",
                  "chart.svg", ChartFileFormat::Png, SaveFolder::Writable, "", "chart.svg",
                  SavedKind::Svg, ""},
    ChartMenuCase{"save over an older file", ChartAction::SaveChartAs, true, u".", "chart.png",
                  ChartFileFormat::Png, SaveFolder::HoldingTheFile, "", "chart.png", SavedKind::Png,
                  ""},
    ChartMenuCase{"cancel the dialog", ChartAction::SaveChartAs, true, u".", nullptr,
                  ChartFileFormat::Png, SaveFolder::Writable, "", "", SavedKind::None, ""},
    ChartMenuCase{"save into a read-only folder", ChartAction::SaveChartAs, true, u".", "chart.png",
                  ChartFileFormat::Png, SaveFolder::ReadOnly, "", "", SavedKind::None,
                  kFolderMessage},
    ChartMenuCase{"save SVG into a read-only folder", ChartAction::SaveChartAs, true, u".", "chart",
                  ChartFileFormat::Svg, SaveFolder::ReadOnly, "", "", SavedKind::None,
                  kFolderMessage},
    ChartMenuCase{"save onto a full disk", ChartAction::SaveChartAs, true, u".", "chart.png",
                  ChartFileFormat::Png, SaveFolder::FullDisk, "", "", SavedKind::None,
                  "The chart could not be saved: the disk is full."},
    // The link is replaced by the chart; the file it pointed to is not touched.
    ChartMenuCase{"save over a link to another file", ChartAction::SaveChartAs, true, u".",
                  "chart.png", ChartFileFormat::Png, SaveFolder::LinkToAFile, "", "chart.png",
                  SavedKind::Png, ""},
#ifdef _WIN32
    // Windows refuses to replace a read-only file, and says so; POSIX asks only the folder.
    ChartMenuCase{"save over a read-only file", ChartAction::SaveChartAs, true, u".", "chart.png",
                  ChartFileFormat::Png, SaveFolder::ReadOnlyFile, "", "chart.png", SavedKind::Older,
                  kReadOnlyFileMessage},
    ChartMenuCase{"save as the longest name", ChartAction::SaveChartAs, true, u".",
                  kLongestName.data(), ChartFileFormat::Png, SaveFolder::Writable, "", "",
                  SavedKind::None, kPathTooLongMessage},
#else
    ChartMenuCase{"save over a read-only file", ChartAction::SaveChartAs, true, u".", "chart.png",
                  ChartFileFormat::Png, SaveFolder::ReadOnlyFile, "", "chart.png", SavedKind::Png,
                  ""},
    ChartMenuCase{"save over a private file", ChartAction::SaveChartAs, true, u".", "chart.svg",
                  ChartFileFormat::Svg, SaveFolder::PrivateFile, "", "chart.svg", SavedKind::Svg,
                  ""},
    ChartMenuCase{"save as the longest name", ChartAction::SaveChartAs, true, u".",
                  kLongestName.data(), ChartFileFormat::Png, SaveFolder::Writable, "", kLongestName,
                  SavedKind::Png, ""},
#endif
    // Only our own temporary files older than a day go.
    ChartMenuCase{"save beside a killed save's leftover", ChartAction::SaveChartAs, true, u".",
                  "chart.png", ChartFileFormat::Png, SaveFolder::Leftover, "", "chart.png",
                  SavedKind::Png, ""},
    // Both saves succeed whole; the name holds whichever was put in its place last.
    ChartMenuCase{"save while another save writes the same name", ChartAction::SaveChartAs, true,
                  u".", "chart.png", ChartFileFormat::Png, SaveFolder::SavedAtOnce, "", "chart.png",
                  SavedKind::None, ""},
    // Nothing is asked: a chart of no area has no picture, as PNG or SVG.
    ChartMenuCase{"save a chart of no area", ChartAction::SaveChartAs, true, u".", "chart.png",
                  ChartFileFormat::Png, SaveFolder::NoChartArea, "", "", SavedKind::None,
                  kNoChartAreaMessage},
    ChartMenuCase{"save a chart of no area as SVG", ChartAction::SaveChartAs, true, u".",
                  "chart.svg", ChartFileFormat::Svg, SaveFolder::NoChartArea, "", "",
                  SavedKind::None, kNoChartAreaMessage},
};

}  // namespace halvane::testing
