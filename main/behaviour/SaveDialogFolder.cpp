#include "SaveDialogFolder.h"

namespace halvane {

std::string FirstSaveFolder(std::string_view lastUsed, const UserFolders& folders,
                            const std::function<bool(const std::string&)>& exists) {
    for (const std::string& folder : {std::string(lastUsed), folders.pictures, folders.documents}) {
        if (!folder.empty() && exists(folder)) return folder;
    }
    return folders.home;
}

std::string FolderOfFile(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == std::string_view::npos) return {};
    // A root keeps its separator: "C:\" and "/" are folders, "C:" and "" are not.
    const bool root = separator == 0 || (separator == 2 && path[1] == ':');
    return std::string(path.substr(0, root ? separator + 1 : separator));
}

}  // namespace halvane
