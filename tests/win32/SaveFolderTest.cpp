#include <filesystem>
#include <optional>
#include <string>

#include <windows.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include "ChartMenu.h"
#include "SaveFolderCases.h"
#include "ScratchFolder.h"
#include "THalvaneForm.h"
#include "Utf16.h"
#include "WindowDriver.h"

namespace halvane {
namespace {

using testing::DialogOpensIn;
using testing::SavedBefore;

constexpr const wchar_t* kShellFolders =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Points one of the user's shell folders (the value name Windows keeps it under: "My Pictures",
// "Personal") elsewhere while it lives, as a user who moved the folder has it.
class MovedShellFolder {
public:
    // Reads the old entry before overwriting it, so the destructor can restore both its text and
    // its type. Only the pointer `value` is kept, so the name must outlive the object, as a
    // literal does.
    MovedShellFolder(const wchar_t* value, const std::wstring& folder) : value(value) {
        wchar_t data[MAX_PATH] = {};
        DWORD size = sizeof data;
        DWORD type = 0;
        // RRF_NOEXPAND hands back an entry such as %USERPROFILE%\Pictures as written, so restoring
        // it keeps the variable instead of a fixed path.
        if (RegGetValueW(HKEY_CURRENT_USER, kShellFolders, value,
                         RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, &type, data,
                         &size) == ERROR_SUCCESS) {
            previous.emplace(data);
            previousType = type;
        }
        Set(REG_EXPAND_SZ, folder);
    }
    ~MovedShellFolder() {
        if (previous) {
            Set(previousType, *previous);
        } else {
            // With no earlier entry read, the value is removed, not left behind empty.
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kShellFolders, value);
        }
    }
    // A copy would restore the entry a second time when destroyed.
    MovedShellFolder(const MovedShellFolder&) = delete;
    MovedShellFolder& operator=(const MovedShellFolder&) = delete;

private:
    void Set(DWORD type, const std::wstring& data) {
        // The registry counts bytes, terminating null included: the 7 characters of C:\Pics give
        // (7 + 1) * 2 = 16.
        RegSetKeyValueW(HKEY_CURRENT_USER, kShellFolders, value, type, data.c_str(),
                        static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    }

    const wchar_t* value;
    std::optional<std::wstring> previous;
    DWORD previousType = REG_EXPAND_SZ;
};

std::wstring Profile() {
    wchar_t path[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

// Saves the chart through the menu's dialog as `folder`\chart.png.
void SaveInto(THalvaneForm& form, const std::filesystem::path& folder) {
    form.UseSaveDialog([&folder](OPENFILENAMEW& request) {
        const std::wstring answer = (folder / L"chart.png").wstring();
        std::wmemcpy(request.lpstrFile, answer.c_str(), answer.size() + 1);
        // TRUE is what GetSaveFileNameW returns once the user has accepted a file.
        return TRUE;
    });
    form.Behaviour().ChartActionChosen(ChartAction::SaveChartAs);
    ASSERT_TRUE(std::filesystem::exists(folder / L"chart.png"));
}

// The folder the dialog opens in, the dialog cancelled.
std::wstring DialogFolder(THalvaneForm& form) {
    // Neither placeholder can pass for a real folder, so a failure tells a dialog that never ran
    // from one given no initial folder.
    std::wstring opensIn = L"(no dialog)";
    form.UseSaveDialog([&opensIn](OPENFILENAMEW& request) {
        opensIn = request.lpstrInitialDir != nullptr ? request.lpstrInitialDir : L"(none)";
        return FALSE;
    });
    form.Behaviour().ChartActionChosen(ChartAction::SaveChartAs);
    return opensIn;
}

TEST(SaveFolderTest, SharedCases) {
    for (const testing::SaveFolderCase& c : testing::kSaveFolderCases) {
        SCOPED_TRACE(c.name);
        const testing::ScratchFolder scratch("win32-save-folder");
        const std::filesystem::path pictures = scratch.path / L"Bilder";
        const std::filesystem::path documents = scratch.path / L"Dokumente \u017C";
        const std::filesystem::path elsewhere = scratch.path / L"elsewhere";
        if (c.picturesExist) std::filesystem::create_directories(pictures);
        if (c.documentsExist) std::filesystem::create_directories(documents);
        std::filesystem::create_directories(elsewhere);
        // Declared after `scratch`, so destroyed before it: the registry stops naming the scratch
        // folders before they go.
        const MovedShellFolder movedPictures(L"My Pictures", pictures.wstring());
        const MovedShellFolder movedDocuments(L"Personal", documents.wstring());

        if (c.saved == SavedBefore::InAWindowClosedSince) {
            auto before = testing::OpenRanBeforeWindow();
            SaveInto(*before, elsewhere);
            testing::CloseWindow(before);
        }
        auto form = testing::OpenRanBeforeWindow();
        if (c.saved == SavedBefore::InThisWindow || c.saved == SavedBefore::InThisWindowRemoved) {
            SaveInto(*form, elsewhere);
        }
        // Removed only after the save, so the window has saved into a folder that no longer exists
        // when the dialog is next asked for.
        if (c.saved == SavedBefore::InThisWindowRemoved) std::filesystem::remove_all(elsewhere);

        const std::wstring expected = c.expected == DialogOpensIn::Pictures    ? pictures.wstring()
                                      : c.expected == DialogOpensIn::Documents ? documents.wstring()
                                      : c.expected == DialogOpensIn::Home      ? Profile()
                                                                          : elsewhere.wstring();
        EXPECT_EQ(Utf8(DialogFolder(*form)), Utf8(expected));
        testing::CloseWindow(form);
    }
}

}  // namespace
}  // namespace halvane
