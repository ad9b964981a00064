#include "SaveFailureMessage.h"

#include <cstddef>
#include <vector>

#include "Translation.h"

namespace halvane {

namespace {

constexpr std::string_view kFolderNotWritable =
    // TRANSLATORS: the chart's picture could not be saved because the folder the user chose
    // refuses new files (no permission, a read-only disk). %1 is the folder's path.
    Translatable("The chart could not be saved: the folder %1 cannot be written to.");
constexpr std::string_view kDiskFull =
    // TRANSLATORS: the chart's picture could not be saved because the disk it was saved to has no
    // space left.
    Translatable("The chart could not be saved: the disk is full.");
constexpr std::string_view kNameTooLong = Translatable(
    // TRANSLATORS: the chart's picture could not be saved because the file name the user typed
    // has more letters than the disk's file system allows (255 on most). %1 is the name, perhaps
    // shortened in the middle with "…".
    "The chart could not be saved: the name %1 is too long for this folder. "
    "Choose a shorter name.");
constexpr std::string_view kPathTooLong = Translatable(
    // TRANSLATORS: the chart's picture could not be saved because the folders and the file name
    // together are longer than the system allows (260 letters on Windows). %1 is the whole path,
    // perhaps shortened in the middle with "…".
    "The chart could not be saved: the path %1 is too long. Choose a "
    "shorter name or a folder nearer the top.");
constexpr std::string_view kTargetReadOnly = Translatable(
    // TRANSLATORS: the user chose to replace a file that is marked read-only, which Windows
    // refuses; the file stays as it was. %1 is the file's path, perhaps shortened with "…".
    "The chart could not be saved: the file %1 is read-only. Choose another "
    "name, or clear the file's read-only mark first.");
constexpr std::string_view kTargetInUse = Translatable(
    // TRANSLATORS: the user chose to replace a file that another program keeps open, so it cannot
    // be replaced now; the file stays as it was. %1 is the file's path, perhaps shortened with "…".
    "The chart could not be saved: another program is using the file %1. "
    "Close it there and try again.");
constexpr std::string_view kNotSaved =
    // TRANSLATORS: the chart's picture could not be saved, for a reason other than a folder that
    // cannot be written to or a full disk. %1 is the file's path.
    Translatable("The chart could not be saved as %1.");
constexpr std::string_view kChartTooSmall = Translatable(
    // TRANSLATORS: "Save chart as…" saved nothing because the window is so small that the chart
    // has no height or no width to draw.
    "The chart could not be saved: the window is too small to show it. Make "
    "the window larger and try again.");

// Where each character of UTF-8 text starts; a stray continuation byte counts as one.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80 || starts.empty() || i - starts.back() >= 4) starts.push_back(i);
    }
    return starts;
}

}  // namespace

std::string ShownPath(std::string_view path) {
    constexpr std::size_t kWhole = 64;
    constexpr std::size_t kHead = 28;
    constexpr std::size_t kTail = 32;
    const std::vector<std::size_t> starts = CharacterStarts(path);
    if (starts.size() <= kWhole) return std::string(path);
    return std::string(path.substr(0, starts[kHead])) + "\u2026" +
           std::string(path.substr(starts[starts.size() - kTail]));
}

std::string SaveFailureMessage(WriteFailure failure, const std::string& file) {
    switch (failure) {
        case WriteFailure::None:
            return {};
        case WriteFailure::FolderNotWritable:
            return FillIn(Translate(kFolderNotWritable), {ShownPath(FolderOf(file))});
        case WriteFailure::DiskFull:
            return Translate(kDiskFull);
        case WriteFailure::NameTooLong:
            return FillIn(Translate(kNameTooLong), {ShownPath(FileNameOf(file))});
        case WriteFailure::PathTooLong:
            return FillIn(Translate(kPathTooLong), {ShownPath(file)});
        case WriteFailure::TargetReadOnly:
            return FillIn(Translate(kTargetReadOnly), {ShownPath(file)});
        case WriteFailure::TargetInUse:
            return FillIn(Translate(kTargetInUse), {ShownPath(file)});
        case WriteFailure::Other:
            break;
    }
    return FillIn(Translate(kNotSaved), {ShownPath(file)});
}

std::string ChartTooSmallMessage() { return Translate(kChartTooSmall); }

}  // namespace halvane
