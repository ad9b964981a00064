#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

enum class Folder { Empty, HoldingTheFile, ReadOnly, TargetIsAFolder };

TEST(SafeFileWrite, WritesWholeOrLeavesTheFolderAsItWas) {
    struct Case {
        const char* name;
        Folder folder;
        FileWriter writer;
        WriteFailure failure;
        // What "chart.png" holds afterwards: the new bytes, the older file's, or nothing.
        const char* holds;
    };
    const Case cases[] = {
        {"a new file", Folder::Empty, WriteWhole, WriteFailure::None, "new bytes"},
        {"an older file replaced", Folder::HoldingTheFile, WriteWhole, WriteFailure::None,
         "new bytes"},
        {"a full disk half-way", Folder::Empty, StopsHalfWayFull, WriteFailure::DiskFull, nullptr},
        // The older file survives a failed replacement whole.
        {"a full disk over an older file", Folder::HoldingTheFile, StopsHalfWayFull,
         WriteFailure::DiskFull, "older bytes"},
        {"an I/O error", Folder::Empty, FailsWithAnIoError, WriteFailure::Other, nullptr},
        {"a short write with no reason", Folder::HoldingTheFile, ShortWithoutAReason,
         WriteFailure::Other, "older bytes"},
        // The rename cannot put a file in a folder's place.
        {"a folder of that name", Folder::TargetIsAFolder, WriteWhole, WriteFailure::Other,
         nullptr},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder("safe-write-" + std::to_string(row++));
        const std::filesystem::path target = folder.path / "chart.png";
        if (c.folder == Folder::HoldingTheFile) std::ofstream(target) << "older bytes";
        if (c.folder == Folder::TargetIsAFolder) std::filesystem::create_directory(target);

        EXPECT_EQ(SafeFileWrite(Utf8Path(target), "new bytes", c.writer), c.failure);

        // Nothing but the target, if anything: no temporary file stays behind.
        const std::vector<std::string> names = folder.Names();
        const bool targetThere = c.holds != nullptr || c.folder == Folder::TargetIsAFolder;
        EXPECT_EQ(names,
                  targetThere ? std::vector<std::string>{"chart.png"} : std::vector<std::string>{});
        if (c.holds != nullptr) EXPECT_EQ(ReadAll(target), c.holds);
    }
}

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

TEST(SafeFileWrite, AMissingFolderIsAFolderThatCannotBeWritten) {
    const ScratchFolder folder("safe-write-missing");
    EXPECT_EQ(SafeFileWrite(Utf8Path(folder.path / "gone" / "chart.png"), "x"),
              WriteFailure::FolderNotWritable);
    EXPECT_TRUE(folder.Names().empty());
}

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

TEST(SafeFileWrite, ErrnoKinds) {
    EXPECT_EQ(FailureOfErrno(EACCES), WriteFailure::FolderNotWritable);
    EXPECT_EQ(FailureOfErrno(EROFS), WriteFailure::FolderNotWritable);
    EXPECT_EQ(FailureOfErrno(ENOSPC), WriteFailure::DiskFull);
    EXPECT_EQ(FailureOfErrno(EIO), WriteFailure::Other);
    EXPECT_EQ(FailureOfErrno(0), WriteFailure::Other);
}

}  // namespace
}  // namespace halvane
