#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "SafeFileWrite.h"
#include "ScratchFolder.h"

namespace halvane {
namespace {

using testing::ScratchFolder;
using testing::Utf8Path;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writers that fail as a disk does, after writing part of the bytes or none.
std::size_t StopsHalfWayFull(std::string_view bytes, std::FILE* file) {
    const std::size_t written = WriteWhole(bytes.substr(0, bytes.size() / 2), file);
    errno = ENOSPC;
    return written;
}
std::size_t FailsWithAnIoError(std::string_view, std::FILE*) {
    errno = EIO;
    return 0;
}
// Claims success without writing anything or setting errno: the short count alone must tell.
std::size_t ShortWithoutAReason(std::string_view bytes, std::FILE*) {
    errno = 0;
    return bytes.size() - 1;
}

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(Utf8Path(entry.path().filename()));
    }
    return names;
}

// Makes a file look as a save killed a while ago left it.
void Age(const fs::path& file, std::chrono::hours age) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

#ifdef _WIN32
DWORD AttributesOf(const fs::path& file) { return GetFileAttributesW(file.wstring().c_str()); }

// Wine makes no link from a Windows program: the links are made beside the test by
// tests/main/files/save-fault-folders.sh, which ctest runs first and names here.
fs::path PreparedFolder(const char* name) {
    const char* root = std::getenv("HALVANE_SAVE_FAULTS");
    if (root == nullptr) {
        ADD_FAILURE() << "HALVANE_SAVE_FAULTS names no folder: run the test through ctest";
        return {};
    }
    return fs::path(root) / name;
}
#endif

// The bytes of one save of two running at once: each save's are alike and long enough that a
// torn file shows.
std::string SaveBytes(char letter) { return std::string(64 * 1024, letter); }

// Two threads each save the same name 100 times while a third reads it as fast as it can. A
// reader must find the older file or a newer one, whole, every time.
WriteFailure TwoSavesAtOnce(const std::string& target) {
    WriteFile(fs::u8path(target), SaveBytes('o'));
    std::atomic<bool> saving{true};
    std::atomic<int> missing{0}, torn{0}, reads{0};
    std::thread reader([&] {
        // A reader that looks every millisecond, as a folder's view does when it refreshes
        // at a file's every change.
        for (; saving; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
#ifdef _WIN32
            // As Explorer looks: the name first, then the bytes, opened sharing everything; an
            // open refused for a moment while the name changes hands is no missing file.
            const std::wstring name = fs::u8path(target).wstring();
            if (GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES) {
                ++missing;
                continue;
            }
            const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                            nullptr, OPEN_EXISTING, 0, nullptr);
            if (file == INVALID_HANDLE_VALUE) {
                if (GetLastError() == ERROR_FILE_NOT_FOUND) ++missing;
                continue;
            }
            std::string bytes;
            char buffer[16384];
            DWORD got = 0;
            while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) {
                bytes.append(buffer, got);
            }
            CloseHandle(file);
#else
            std::ifstream in(fs::u8path(target), std::ios::binary);
            if (!in) {
                ++missing;
                continue;
            }
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
#endif
            ++reads;
            if (bytes != SaveBytes('o') && bytes != SaveBytes('a') && bytes != SaveBytes('b')) {
                ++torn;
            }
        }
    });
    std::atomic<int> failed{0};
    const auto save = [&](char letter) {
        for (int i = 0; i < 100; ++i) {
            const WriteFailure failure = SafeFileWrite(target, SaveBytes(letter));
            if (failure != WriteFailure::None) {
                ++failed;
                ADD_FAILURE() << "save " << i << " of '" << letter
                              << "' failed: " << static_cast<int>(failure);
            }
        }
    };
    std::thread first(save, 'a');
    std::thread second(save, 'b');
    first.join();
    second.join();
    saving = false;
    reader.join();
    EXPECT_EQ(missing, 0) << "a reader found no file";
    EXPECT_EQ(torn, 0) << "a reader found a part of a file";
    EXPECT_GT(reads, 0);
    EXPECT_EQ(failed, 0);
    const std::string last = ReadAll(fs::u8path(target));
    EXPECT_TRUE(last == SaveBytes('a') || last == SaveBytes('b'));
    return missing == 0 && torn == 0 && failed == 0 ? WriteFailure::None : WriteFailure::Other;
}

// A writer that looks at the folder while its bytes go out: the temporary file of ours, and
// nothing else new, is there, hidden from the folder's usual view.
std::size_t LooksWhileWriting(std::string_view bytes, std::FILE* file, const fs::path& folder) {
    int ours = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = Utf8Path(entry.path().filename());
        if (!IsTemporaryName(name)) continue;
        ++ours;
#ifdef _WIN32
        EXPECT_NE(AttributesOf(entry.path()) & FILE_ATTRIBUTE_HIDDEN, 0u) << name;
#else
        EXPECT_EQ(name.front(), '.');
#endif
    }
    EXPECT_EQ(ours, 1);
    return WriteWhole(bytes, file);
}

// A path of exactly `length` bytes (Linux) or UTF-16 units (Windows) under `folder`, its folders
// made: as deep as needed, the last folder's name then the file's.
fs::path PathOfLength(const fs::path& folder, std::size_t length) {
    fs::path deep = folder;
    const std::size_t nameLength = 100;
    while (deep.native().size() + 1 + 200 + 1 + nameLength < length) deep /= std::string(200, 'd');
    fs::create_directories(deep);
    const std::size_t rest = length - deep.native().size() - 1;
    return deep / (std::string(rest - 4, 'n') + ".png");
}

enum class Holds { Nothing, Older, New };

struct FaultRow {
    const char* name;
    // Makes the row's folder and returns the path to save as.
    std::function<fs::path(const fs::path& folder)> prepare;
    WriteFailure failure;
    Holds holds;
    // What else must hold afterwards; the names that must have gone from the folder.
    std::function<void(const fs::path& folder, const fs::path& target)> check = nullptr;
    std::vector<std::string> removed = {};
    // The save itself, where it is not one SafeFileWrite of "new bytes".
    std::function<WriteFailure(const std::string& target, const fs::path& folder)> save = nullptr;
};

fs::path Older(const fs::path& folder) {
    WriteFile(folder / "chart.png", "older bytes");
    return folder / "chart.png";
}

// The faults a save meets, each named as a user would meet it. After every row the folder holds
// what it held before and, where the save succeeded, the file: nothing of ours stays behind.
TEST(SafeFileWrite, SaveFaults) {
    const FaultRow rows[] = {
        {"a new file", [](const fs::path& f) { return f / "chart.png"; }, WriteFailure::None,
         Holds::New},
        {"an older file replaced", Older, WriteFailure::None, Holds::New},
        {"a full disk half-way", [](const fs::path& f) { return f / "chart.png"; },
         WriteFailure::DiskFull, Holds::Nothing, nullptr, {},
         [](const std::string& t, const fs::path&) {
             return SafeFileWrite(t, "new bytes", StopsHalfWayFull);
         }},
        {"a full disk over an older file", Older, WriteFailure::DiskFull, Holds::Older, nullptr, {},
         [](const std::string& t, const fs::path&) {
             return SafeFileWrite(t, "new bytes", StopsHalfWayFull);
         }},
        {"an I/O error", Older, WriteFailure::Other, Holds::Older, nullptr, {},
         [](const std::string& t, const fs::path&) {
             return SafeFileWrite(t, "new bytes", FailsWithAnIoError);
         }},
        {"a short write with no reason", Older, WriteFailure::Other, Holds::Older, nullptr, {},
         [](const std::string& t, const fs::path&) {
             return SafeFileWrite(t, "new bytes", ShortWithoutAReason);
         }},
        // A rename cannot put a file in a folder's place.
        {"a folder of that name",
         [](const fs::path& f) {
             fs::create_directory(f / "chart.png");
             return f / "chart.png";
         },
         WriteFailure::Other, Holds::Nothing,
         [](const fs::path&, const fs::path& t) { EXPECT_TRUE(fs::is_directory(t)); }},
        {"a missing folder", [](const fs::path& f) { return f / "gone" / "chart.png"; },
         WriteFailure::FolderNotWritable, Holds::Nothing},

        // Links: the link is replaced by the chart, and the file it pointed to is never touched.
        {"a link to a file beside it",
         [](const fs::path& f) {
#ifdef _WIN32
             (void)f;
             return PreparedFolder("link-beside") / "chart.png";
#else
             WriteFile(f / "other.txt", "precious");
             fs::create_symlink("other.txt", f / "chart.png");
             return f / "chart.png";
#endif
         },
         WriteFailure::None, Holds::New,
         [](const fs::path&, const fs::path& t) {
             EXPECT_EQ(ReadAll(t.parent_path() / "other.txt"), "precious");
#ifndef _WIN32
             EXPECT_FALSE(fs::is_symlink(t));
#endif
         }},
        {"a link into another folder",
         [](const fs::path& f) {
#ifdef _WIN32
             (void)f;
             return PreparedFolder("link-elsewhere") / "here" / "chart.png";
#else
             fs::create_directory(f / "elsewhere");
             WriteFile(f / "elsewhere" / "precious.txt", "precious");
             fs::create_directory(f / "here");
             fs::create_symlink("../elsewhere/precious.txt", f / "here" / "chart.png");
             return f / "here" / "chart.png";
#endif
         },
         WriteFailure::None, Holds::New,
         [](const fs::path&, const fs::path& t) {
             const fs::path elsewhere = t.parent_path().parent_path() / "elsewhere";
             EXPECT_EQ(NamesIn(elsewhere), std::set<std::string>{"precious.txt"});
             EXPECT_EQ(ReadAll(elsewhere / "precious.txt"), "precious");
         }},
#ifdef _WIN32
        // Windows keeps no one from writing into a folder marked read-only: this one refuses
        // files on the disk underneath.
        {"a folder that refuses files",
         [](const fs::path&) { return PreparedFolder("read-only") / "chart.png"; },
         WriteFailure::FolderNotWritable, Holds::Nothing},
#endif

        // Windows refuses to replace a read-only file, and so does the save, before it writes;
        // POSIX asks only the folder, and the file keeps its mode.
        {"a read-only file",
         [](const fs::path& f) {
             Older(f);
#ifdef _WIN32
             SetFileAttributesW((f / "chart.png").wstring().c_str(), FILE_ATTRIBUTE_READONLY);
#else
             fs::permissions(f / "chart.png", fs::perms(0444));
#endif
             return f / "chart.png";
         },
#ifdef _WIN32
         WriteFailure::TargetReadOnly, Holds::Older,
         [](const fs::path&, const fs::path& t) {
             EXPECT_NE(AttributesOf(t) & FILE_ATTRIBUTE_READONLY, 0u);
             SetFileAttributesW(t.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
         }},
#else
         WriteFailure::None, Holds::New,
         [](const fs::path&, const fs::path& t) {
             EXPECT_EQ(fs::status(t).permissions() & fs::perms::all, fs::perms(0444));
         }},
#endif
        // Every atomic save splits a hard link: the other name keeps the older bytes.
        {"a hard link split",
         [](const fs::path& f) {
             Older(f);
             fs::create_hard_link(f / "chart.png", f / "other name.png");
             return f / "chart.png";
         },
         WriteFailure::None, Holds::New,
         [](const fs::path& f, const fs::path&) {
             EXPECT_EQ(ReadAll(f / "other name.png"), "older bytes");
         }},

        // Temporary files of a killed save: never in the way, gone after a day.
        {"a thousand leftovers of killed saves",
         [](const fs::path& f) {
             for (int i = 0; i < 1000; ++i) {
                 std::string name = ".halvane-aaaa";
                 for (int k = i; name.size() < 17; k /= 32) {
                     name += "abcdefghijklmnopqrstuvwxyz234567"[k % 32];
                 }
                 WriteFile(f / (name + ".tmp"), "a part");
             }
             return f / "chart.png";
         },
         WriteFailure::None, Holds::New},
        {"leftovers older than a day removed, others kept",
         [](const fs::path& f) {
             for (const char* name : {".halvane-old2days.tmp", ".halvane-anhourag.tmp",
                                      ".halvane-OLD2DAYS.tmp", "notes.tmp"}) {
                 WriteFile(f / name, "a part");
                 Age(f / name, std::string_view(name).find("anhour") != std::string_view::npos
                                   ? std::chrono::hours(1)
                                   : std::chrono::hours(48));
             }
             return f / "chart.png";
         },
         WriteFailure::None, Holds::New, nullptr, {".halvane-old2days.tmp"}},
        {"hidden while written, shown once saved", Older, WriteFailure::None, Holds::New,
         [](const fs::path&, const fs::path& t) {
#ifdef _WIN32
             EXPECT_EQ(AttributesOf(t) & FILE_ATTRIBUTE_HIDDEN, 0u);
#else
             (void)t;
#endif
         },
         {},
         [](const std::string& t, const fs::path& f) {
             return SafeFileWrite(t, "new bytes", [&f](std::string_view bytes, std::FILE* file) {
                 return LooksWhileWriting(bytes, file, f);
             });
         }},
        {"two saves of one name at once", [](const fs::path& f) { return f / "chart.png"; },
         WriteFailure::None, Holds::Nothing, nullptr, {},
         [](const std::string& t, const fs::path&) { return TwoSavesAtOnce(t); }},

// Names and paths: whatever the system takes is saved; beyond, the limit is named.
#ifdef _WIN32
        {"the longest path under MAX_PATH",
         [](const fs::path& f) { return PathOfLength(f, MAX_PATH - 1); }, WriteFailure::None,
         Holds::New},
        {"a path of MAX_PATH", [](const fs::path& f) { return PathOfLength(f, MAX_PATH); },
         WriteFailure::PathTooLong, Holds::Nothing},
        {"a name of 256 letters",
         [](const fs::path& f) { return f / (std::string(252, 'n') + ".png"); },
         WriteFailure::NameTooLong, Holds::Nothing},
#else
        {"a name of 255 bytes",
         [](const fs::path& f) { return f / (std::string(251, 'n') + ".png"); },
         WriteFailure::None, Holds::New},
        {"a name of 255 bytes of two-byte letters",
         [](const fs::path& f) {
             std::string name;
             for (int i = 0; i < 125; ++i) name += "\u017c";
             return f / fs::u8path(name + "n.png");
         },
         WriteFailure::None, Holds::New},
        {"a name of 256 bytes",
         [](const fs::path& f) { return f / (std::string(252, 'n') + ".png"); },
         WriteFailure::NameTooLong, Holds::Nothing},
        {"a path of 4,094 bytes", [](const fs::path& f) { return PathOfLength(f, 4094); },
         WriteFailure::None, Holds::New},
        {"a path of 4,096 bytes", [](const fs::path& f) { return PathOfLength(f, 4096); },
         WriteFailure::PathTooLong, Holds::Nothing},
        {"a private file stays private",
         [](const fs::path& f) {
             Older(f);
             fs::permissions(f / "chart.png", fs::perms(0600));
             return f / "chart.png";
         },
         WriteFailure::None, Holds::New,
         [](const fs::path&, const fs::path& t) {
             EXPECT_EQ(fs::status(t).permissions() & fs::perms::all, fs::perms(0600));
         }},
        {"a new file gets the user's default",
         [](const fs::path& f) { return f / "chart.png"; }, WriteFailure::None, Holds::New,
         [](const fs::path&, const fs::path& t) {
             EXPECT_EQ(fs::status(t).permissions() & fs::perms::all, fs::perms(0640));
         },
         {},
         [](const std::string& t, const fs::path&) {
             const mode_t before = umask(027);
             const WriteFailure failure = SafeFileWrite(t, "new bytes");
             umask(before);
             return failure;
         }},
        // A save the system kills part-way leaves its temporary file, which the next save leaves
        // alone until it is a day old.
        {"a save killed part-way",
         [](const fs::path& f) {
             const pid_t child = fork();
             if (child == 0) {
                 (void)SafeFileWrite(Utf8Path(f / "chart.png"), "new bytes",
                                     [](std::string_view bytes, std::FILE* file) -> std::size_t {
                                         (void)WriteWhole(bytes.substr(0, 3), file);
                                         std::fflush(file);
                                         raise(SIGKILL);
                                         return 0;
                                     });
                 _exit(0);
             }
             int status = 0;
             waitpid(child, &status, 0);
             EXPECT_TRUE(WIFSIGNALED(status));
             return f / "chart.png";
         },
         WriteFailure::None, Holds::New,
         [](const fs::path& f, const fs::path& t) {
             std::vector<fs::path> leftovers;
             for (const auto& entry : fs::directory_iterator(f)) {
                 if (IsTemporaryName(Utf8Path(entry.path().filename()))) {
                     leftovers.push_back(entry.path());
                 }
             }
             ASSERT_EQ(leftovers.size(), 1u);
             EXPECT_EQ(ReadAll(leftovers.front()), "new");
             Age(leftovers.front(), std::chrono::hours(25));
             EXPECT_EQ(SafeFileWrite(Utf8Path(t), "newer bytes"), WriteFailure::None);
             EXPECT_EQ(NamesIn(f), std::set<std::string>{"chart.png"});
         }},
#endif
    };
int number = 0;
for (const FaultRow& row : rows) {
    SCOPED_TRACE(row.name);
    const ScratchFolder scratch("safe-fault-" + std::to_string(number++));
    const fs::path target = row.prepare(scratch.path);
    const fs::path folder = target.parent_path();
    const bool folderThere = fs::is_directory(folder);
    const std::set<std::string> before = folderThere ? NamesIn(folder) : std::set<std::string>{};
    const std::string path = Utf8Path(target);

    EXPECT_EQ(row.save ? row.save(path, folder) : SafeFileWrite(path, "new bytes"), row.failure);

    switch (row.holds) {
        case Holds::Nothing:
            if (row.failure != WriteFailure::None) {
                std::error_code unreadable;
                const fs::file_status status = fs::symlink_status(target, unreadable);
                EXPECT_TRUE(!fs::exists(status) || fs::is_directory(status));
            }
            break;
        case Holds::Older:
            EXPECT_EQ(ReadAll(target), "older bytes");
            break;
        case Holds::New:
            EXPECT_EQ(ReadAll(target), "new bytes");
            break;
    }
    if (folderThere) {
        std::set<std::string> expected = before;
        if (row.failure == WriteFailure::None) expected.insert(Utf8Path(target.filename()));
        for (const std::string& name : row.removed) expected.erase(name);
        EXPECT_EQ(NamesIn(folder), expected);
    }
    if (row.check) row.check(scratch.path, target);
}
}  // namespace

// Windows has its row in the fault table, from a folder made beside the tests.
#ifndef _WIN32
TEST(SafeFileWrite, AFolderThatRefusesFilesIsSaidSoAndGetsNone) {
    const ScratchFolder folder("safe-write-read-only");
    std::filesystem::permissions(folder.path, std::filesystem::perms(0555));
    const bool ran = testing::RunWherePermissionsBind([&] {
        EXPECT_EQ(SafeFileWrite(Utf8Path(folder.path / "chart.svg"), "<svg/>"),
                  WriteFailure::FolderNotWritable);
        EXPECT_TRUE(folder.Names().empty());
    });
    if (!ran) GTEST_SKIP() << "permissions bind no one here";
}
#endif

// An empty picture is still a whole file of no bytes, not a failure.
TEST(SafeFileWrite, NoBytesMakeAnEmptyFile) {
    const ScratchFolder folder("safe-write-empty");
    EXPECT_EQ(SafeFileWrite(Utf8Path(folder.path / "chart.png"), ""), WriteFailure::None);
    EXPECT_EQ(std::filesystem::file_size(folder.path / "chart.png"), 0u);
}

// Names in any script: Windows opens them through UTF-16, not the ANSI code page.
TEST(SafeFileWrite, NamesAndFoldersInAnyScript) {
    const ScratchFolder folder("safe-write-any-script");
    const std::filesystem::path inside = folder.path / u8"\u017c\u00f3\u0142w";
    std::filesystem::create_directory(inside);
    const std::string target = Utf8Path(inside / u8"Wykres BMI \u017c\U0001F600.svg");
    ASSERT_EQ(SafeFileWrite(target, "new bytes"), WriteFailure::None);
    // Replaced, which on Windows moves the older file aside first.
    ASSERT_EQ(SafeFileWrite(target, "newer bytes"), WriteFailure::None);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(inside)) {
        names.push_back(Utf8Path(entry.path().filename()));
    }
    EXPECT_EQ(names, std::vector<std::string>{"Wykres BMI \u017c\U0001F600.svg"});
    EXPECT_EQ(ReadAll(inside / u8"Wykres BMI \u017c\U0001F600.svg"), "newer bytes");
}

TEST(SafeFileWrite, FolderAndNameOfAPath) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {"a/b/chart.png", "a/b", "chart.png"},
        {"/chart.png", "/", "chart.png"},
        {"chart.png", "", "chart.png"},
        {"/home/ana/\u017c/", "/home/ana/\u017c", ""},
#ifdef _WIN32
        {"C:\\Users\\ana\\chart.png", "C:\\Users\\ana", "chart.png"},
        {"C:\\chart.png", "C:\\", "chart.png"},
        {"C:/Users/ana\\chart.png", "C:/Users/ana", "chart.png"},
#else
        // A backslash is a letter of a name here.
        {"a/b\\chart.png", "a", "b\\chart.png"},
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
    }
}

TEST(SafeFileWrite, TemporaryNames) {
    struct Case {
        const char* name;
        bool ours;
    };
    const Case cases[] = {
        {".halvane-ab2cd7ef.tmp", true},
        {".halvane-ab2cd7e.tmp", false},  // seven letters
        {".halvane-ab2cd7efg.tmp", false},
        {".halvane-AB2CD7EF.tmp", false},  // not a letter ours are made of
        {".halvane-ab2cd1ef.tmp", false},  // nor is 1
        {"halvane-ab2cd7ef.tmp", false},
        {".halvane-ab2cd7ef.png", false},
        {".chart.png.1.tmp", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsTemporaryName(c.name), c.ours) << c.name;
}

TEST(SafeFileWrite, ErrnoKinds) {
    EXPECT_EQ(FailureOfErrno(EACCES), WriteFailure::FolderNotWritable);
    EXPECT_EQ(FailureOfErrno(EROFS), WriteFailure::FolderNotWritable);
    EXPECT_EQ(FailureOfErrno(ENOSPC), WriteFailure::DiskFull);
    EXPECT_EQ(FailureOfErrno(ENAMETOOLONG), WriteFailure::PathTooLong);
    EXPECT_EQ(FailureOfErrno(EIO), WriteFailure::Other);
    EXPECT_EQ(FailureOfErrno(0), WriteFailure::Other);
}

}  // namespace halvane
}  // namespace halvane
