#include "ChartSaveDialog.h"

#include <vector>

#include <shlobj.h>

#include "ChartMenu.h"
#include "Utf16.h"

namespace halvane {
namespace {

// Room for any path the dialog gives on Windows XP and later, the long ones included.
constexpr std::size_t kNameRoom = 4096;

std::string ShellFolder(int csidl) {
    wchar_t path[MAX_PATH] = {};
    // S_FALSE: the system names the folder but it is not there; FirstSaveFolder asks again.
    if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return Utf8(path);
}

bool FolderExists(const std::string& folder) {
    const DWORD attributes = GetFileAttributesW(Utf16(folder).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

UserFolders WindowsUserFolders() {
    return {ShellFolder(CSIDL_MYPICTURES), ShellFolder(CSIDL_PERSONAL), ShellFolder(CSIDL_PROFILE)};
}

std::wstring SaveDialogFilters() {
    std::wstring filters;
    for (const ChartFileFormat format : {ChartFileFormat::Png, ChartFileFormat::Svg}) {
        filters += Utf16(FilterLabel(format));
        filters.push_back(L'\0');
        filters += L"*" + Utf16(ExtensionOf(format));
        filters.push_back(L'\0');
    }
    filters.push_back(L'\0');
    return filters;
}

std::optional<SaveChoice> AskChartFileName(HWND owner, const std::string& defaultName,
                                           const SaveFileDialog& dialog, std::string& lastFolder) {
    const std::wstring filters = SaveDialogFilters();
    const std::wstring firstFolder =
        Utf16(FirstSaveFolder(lastFolder, WindowsUserFolders(), FolderExists));
    std::vector<wchar_t> name(kNameRoom, L'\0');
    const std::wstring offered = Utf16(defaultName);
    if (offered.size() < kNameRoom) offered.copy(name.data(), offered.size());

    OPENFILENAMEW request{};
    // The whole structure as Windows 2000 and XP know it, which gives the dialog its places bar.
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filters.c_str();
    request.nFilterIndex = 1;
    request.lpstrFile = name.data();
    request.nMaxFile = static_cast<DWORD>(name.size());
    // Without it the dialog opens in the working folder: after an install, Program Files.
    request.lpstrInitialDir = firstFolder.empty() ? nullptr : firstFolder.c_str();
    // The chosen filter's extension is added to a bare name, so the dialog asks about replacing
    // the file that will be written.
    request.lpstrDefExt = L"png";
    request.Flags =
        OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER | OFN_HIDEREADONLY;
    if (!dialog(request)) return std::nullopt;

    name.back() = L'\0';
    const std::wstring chosen(name.data());
    if (chosen.empty()) return std::nullopt;
    SaveChoice choice;
    choice.path = Utf8(chosen);
    lastFolder = FolderOfFile(choice.path);
    choice.filter = request.nFilterIndex == 2 ? ChartFileFormat::Svg : ChartFileFormat::Png;
    return choice;
}

}  // namespace halvane
