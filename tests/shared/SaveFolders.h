#pragma once

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "ChartMenuCases.h"
#include "SafeFileWrite.h"
#include "SaveFailureMessage.h"
#include "Translation.h"

#ifdef _WIN32
#include <windows.h>
#endif

// The folders of the chart menu's save rows, made and checked alike by the fake view and both
// windows, whatever their test framework.
namespace halvane::testing {

inline constexpr const char* kLeftoverName = ".halvane-old2days.tmp";

inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

inline constexpr std::string_view kOtherSaveBytes = "another save's bytes";

// Another save of the row's name, over and over on a thread of its own while it lives, as a second
// window of the program would: SavedAtOnce.
class SaverAtOnce {
public:
    explicit SaverAtOnce(const std::filesystem::path& file)
        : saver([this, path = Utf8Of(file)] {
              while (!stop) {
                  if (SafeFileWrite(path, kOtherSaveBytes) != WriteFailure::None) ++failures;
                  ++saves;
              }
          }) {}
    ~SaverAtOnce() { Stop(); }
    // Returns once the other save has put its file in place once.
    void WaitForTheFirst() const {
        while (saves == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    SaverAtOnce(const SaverAtOnce&) = delete;
    SaverAtOnce& operator=(const SaverAtOnce&) = delete;
    void Stop() {
        stop = true;
        if (saver.joinable()) saver.join();
    }

    std::atomic<int> saves{0};
    std::atomic<int> failures{0};

private:
    std::atomic<bool> stop{false};
    std::thread saver;
};

// A folder that only the system outside Wine can make (a link, a folder no one may write to),
// made by tests/main/files/save-fault-folders.sh before the tests; empty where none was made.
inline std::filesystem::path PreparedSaveFolder(const char* name) {
    const char* root = std::getenv("HALVANE_SAVE_FAULTS");
    return root == nullptr ? std::filesystem::path() : std::filesystem::path(root) / name;
}

// Makes what the row's folder holds before the save, in `folder`, and returns the folder the
// dialog's answer lies in: another where Wine cannot make the row's folder, the link's being
// `linkFolder` of those prepared (one for each walker). Empty where it cannot be made here,
// which fails the row.
inline std::filesystem::path PrepareSaveFolder(const ChartMenuCase& c,
                                               const std::filesystem::path& folder,
                                               const char* linkFolder = "menu-link") {
    namespace fs = std::filesystem;
    const fs::path saved = folder / fs::u8path(std::string(c.savedName));
    switch (c.folder) {
        case SaveFolder::HoldingTheFile:
        case SaveFolder::SavedAtOnce:
        case SaveFolder::ReadOnlyFile:
        case SaveFolder::PrivateFile:
            std::ofstream(saved, std::ios::binary) << "an older file";
            break;
        case SaveFolder::LinkToAFile:
#ifdef _WIN32
            return PreparedSaveFolder(linkFolder);
#else
            (void)linkFolder;
            std::ofstream(folder / "other.txt", std::ios::binary) << "precious";
            fs::create_symlink("other.txt", saved);
            break;
#endif
        case SaveFolder::Leftover:
            std::ofstream(folder / kLeftoverName, std::ios::binary) << "a part";
            fs::last_write_time(folder / kLeftoverName,
                                fs::file_time_type::clock::now() - std::chrono::hours(48));
            break;
#ifdef _WIN32
        // Windows keeps no one from writing into a folder marked read-only: this one refuses
        // files on the disk underneath.
        case SaveFolder::ReadOnly:
            return PreparedSaveFolder("read-only");
#endif
        default:
            break;
    }
#ifdef _WIN32
    if (c.folder == SaveFolder::ReadOnlyFile) {
        SetFileAttributesW(saved.wstring().c_str(), FILE_ATTRIBUTE_READONLY);
    }
#else
    if (c.folder == SaveFolder::ReadOnlyFile) fs::permissions(saved, fs::perms(0444));
    if (c.folder == SaveFolder::PrivateFile) fs::permissions(saved, fs::perms(0600));
#endif
    return folder;
}

// The names the folder must hold after the row.
inline std::set<std::string> ExpectedNames(const ChartMenuCase& c) {
    std::set<std::string> names;
    if (c.kind != SavedKind::None || c.folder == SaveFolder::SavedAtOnce) {
        names.insert(std::string(c.savedName));
    }
    if (c.folder == SaveFolder::LinkToAFile) names.insert("other.txt");
    return names;
}

inline std::set<std::string> NamesInFolder(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(Utf8Of(entry.path().filename()));
    }
    return names;
}

// What the row's folder must show besides the saved file's bytes, which each walker reads as
// its window makes them: "" where it shows it, else what it shows wrong.
[[nodiscard]] inline std::string SaveFolderFault(const ChartMenuCase& c,
                                                 const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path saved = folder / fs::u8path(std::string(c.savedName));
    std::string fault;
    const auto expect = [&fault](bool holds, const char* what) {
        if (!holds && fault.empty()) fault = what;
    };
    std::string names;
    for (const std::string& name : NamesInFolder(folder)) names += "'" + name + "' ";
    expect(NamesInFolder(folder) == ExpectedNames(c), "other names in the folder");
    if (!fault.empty()) return fault + ": " + names;
    if (c.kind == SavedKind::Older)
        expect(FileText(saved) == "an older file", "the older file changed");
    if (c.folder == SaveFolder::LinkToAFile) {
        expect(FileText(folder / "other.txt") == "precious", "the linked file changed");
    }
    if (c.folder == SaveFolder::SavedAtOnce) {
        const std::string bytes = FileText(saved);
        expect(bytes == kOtherSaveBytes || bytes.starts_with("\x89PNG\r\n\x1a\n"),
               "neither save whole");
    }
#ifdef _WIN32
    if (c.folder == SaveFolder::ReadOnlyFile) {
        SetFileAttributesW(saved.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
#else
    if (c.folder == SaveFolder::LinkToAFile) expect(!fs::is_symlink(saved), "still a link");
    if (c.folder == SaveFolder::ReadOnlyFile) {
        expect((fs::status(saved).permissions() & fs::perms::all) == fs::perms(0444),
               "the read-only mode lost");
    }
    if (c.folder == SaveFolder::PrivateFile) {
        expect((fs::status(saved).permissions() & fs::perms::all) == fs::perms(0600),
               "the private mode lost");
    }
#endif
    return fault;
}

// The message the row expects, with the folder's and the file's path (as the window names it:
// UTF-8, its own separators) as a message shows them.
inline std::string ExpectedSaveMessage(const ChartMenuCase& c, const std::string& folder,
                                       const std::string& file) {
    return FillIn(c.message, {ShownPath(folder), ShownPath(file)});
}

}  // namespace halvane::testing
