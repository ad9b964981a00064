#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace halvane {

// The folders the user's system names for them, as a window asks its platform (Qt's
// QStandardPaths, Windows' SHGetFolderPathW); "" for one it names none. UTF-8.
struct UserFolders {
    std::string pictures;
    std::string documents;
    std::string home;
};

// The folder the chart's save dialog opens in. A chart is a picture, so the user's pictures come
// first, where a user of either system looks for one; the program's own folder (on Windows, after
// an install, Program Files) never. While the window is open, the folder the last chart went to,
// for a user saving several; it is never stored, so a new window starts over. A folder that is not
// there (`exists` says) is passed over.
//   last "",        Pictures there            -> Pictures
//   last "",        no Pictures, Documents    -> Documents
//   last "",        neither                   -> home
//   last "D:\\out", there                     -> "D:\\out"
//   last "D:\\out", removed since             -> Pictures (or Documents, or home)
[[nodiscard]] std::string FirstSaveFolder(std::string_view lastUsed, const UserFolders& folders,
                                          const std::function<bool(const std::string&)>& exists);

// The folder of a file's path as the dialog answers it, for either system's separators:
//   "C:\\Users\\a\\chart.png" -> "C:\\Users\\a";   "/home/a/chart.png" -> "/home/a"
//   "C:\\chart.png" -> "C:\\";   "/chart.png" -> "/";   "chart.png" -> ""
[[nodiscard]] std::string FolderOfFile(std::string_view path);

}  // namespace halvane
