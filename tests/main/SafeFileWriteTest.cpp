#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "SafeFileWrite.h"
#include "ScratchFolder.h"

namespace halvane {
namespace {

using testing::ScratchFolder;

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

        EXPECT_EQ(SafeFileWrite(target, "new bytes", c.writer), c.failure);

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
        EXPECT_EQ(SafeFileWrite(folder.path / "chart.svg", "<svg/>"),
                  WriteFailure::FolderNotWritable);
        EXPECT_TRUE(folder.Names().empty());
    });
    if (!ran) GTEST_SKIP() << "permissions bind no one here";
}

TEST(SafeFileWrite, AMissingFolderIsAFolderThatCannotBeWritten) {
    const ScratchFolder folder("safe-write-missing");
    EXPECT_EQ(SafeFileWrite(folder.path / "gone" / "chart.png", "x"),
              WriteFailure::FolderNotWritable);
    EXPECT_TRUE(folder.Names().empty());
}

// An empty picture is still a whole file of no bytes, not a failure.
TEST(SafeFileWrite, NoBytesMakeAnEmptyFile) {
    const ScratchFolder folder("safe-write-empty");
    EXPECT_EQ(SafeFileWrite(folder.path / "chart.png", ""), WriteFailure::None);
    EXPECT_EQ(std::filesystem::file_size(folder.path / "chart.png"), 0u);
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
