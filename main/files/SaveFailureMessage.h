#pragma once

#include <string>
#include <string_view>

#include "SafeFileWrite.h"

namespace halvane {

// What the user is told when the chart could not be saved as `file` (UTF-8), in one whole
// sentence in the current language that names the folder, the name or the path as ShownPath
// shows it; None gives "".
//   FolderNotWritable, "/home/ana/ro/chart.png"
//     -> "The chart could not be saved: the folder /home/ana/ro cannot be written to."
//   NameTooLong -> the name alone;   PathTooLong, TargetReadOnly, TargetInUse, Other -> the path
[[nodiscard]] std::string SaveFailureMessage(WriteFailure failure, const std::string& file);

// Why a chart with no area (a window made so small that the chart has no height or no width) is
// not saved, as PNG or SVG alike.
[[nodiscard]] std::string ChartTooSmallMessage();

// A path as a message shows it, so that no box cuts it off at its edge: whole up to 64
// characters, else its first 28 and its last 32 with "…" between, so the start of the folder and
// the end of the name with its extension stay. Characters, not bytes: a letter is never split.
//   "/home/ana/chart.png" -> "/home/ana/chart.png"
//   "/home/ana/" + 250 × "a" + ".png" ->
//   "/home/ana/aaaaaaaaaaaaaaaaaa…aaaaaaaaaaaaaaaaaaaaaaaaaaaa.png"
[[nodiscard]] std::string ShownPath(std::string_view path);

}  // namespace halvane
