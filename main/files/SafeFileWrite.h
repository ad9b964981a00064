#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace halvane {

// Why a file could not be written, in the kinds a user can act on.
enum class WriteFailure {
    None,
    FolderNotWritable,  // no permission, a read-only medium, or no such folder
    DiskFull,           // no space left, or the user's quota is spent
    NameTooLong,        // the file's name is longer than the folder's file system takes
    PathTooLong,        // the whole path is longer than the system takes (MAX_PATH on Windows)
    TargetReadOnly,     // Windows: the file to replace is marked read-only, which Windows refuses
    TargetInUse,        // Windows: another program holds the file to replace open
    Other,
};

// Writes `bytes` to `file`, as fwrite does: how many were written, with errno set when short.
// Tests put a writer here that fails part-way, as a full disk does.
using FileWriter = std::function<std::size_t(std::string_view bytes, std::FILE* file)>;

// fwrite, the writer SafeFileWrite uses unless told otherwise.
[[nodiscard]] std::size_t WriteWhole(std::string_view bytes, std::FILE* file);

// Paths are UTF-8 text, as the windows' dialogs give them; std::filesystem would bring the C++
// library's locale machinery into the Windows program and double its size for three calls.

// The folder part of a path, without its last separator unless that is the root: "a/b/chart.png"
// -> "a/b";  "/chart.png" -> "/";  "chart.png" -> "".  On Windows a backslash separates too:
// C:\Users\ana\chart.png -> C:\Users\ana;  C:\chart.png -> C:\ (the drive's root).
[[nodiscard]] std::string FolderOf(std::string_view path);

// The name after the folder: "a/b/chart.png" -> "chart.png";  "chart.png" -> "chart.png".
[[nodiscard]] std::string_view FileNameOf(std::string_view path);

// Writes `bytes` as the file `target`, whole or not at all, and never anything but `target`:
// - The bytes go to a temporary file of a short random name in the same folder (IsTemporaryName),
//   made exclusively, hidden, flushed to the disk and closed, then put in the target's place in
//   one step: rename on POSIX, MoveFileExW(MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) on
//   Windows. A reader finds the older file or the new one, never none and never a part; of two
//   saves at once, the later rename wins whole.
// - Nothing is moved aside. A link at `target` is replaced by the file, as a rename replaces a
//   link; the file it pointed to is not touched. A hard link is split: the other name keeps the
//   older bytes.
// - A replaced file keeps its permission bits on POSIX (a private 0600 file stays private); a new
//   one gets the user's default. Windows refuses to replace a read-only file: TargetReadOnly.
// - Any name the folder takes can be saved, since the temporary name is no longer than 21
//   characters, and any path the system takes (4,095 bytes on Linux, MAX_PATH on Windows).
// - Temporary files of ours older than a day, which only a save killed part-way leaves, are
//   removed from the folder first.
// On any failure the temporary file is removed and `target`, if it was there, stays as it was.
//   a folder with mode 0555 -> FolderNotWritable, nothing new in it
//   a writer that stops half-way with ENOSPC -> DiskFull, `target` unchanged, no temporary file
//   a name of 256 bytes on Linux -> NameTooLong
[[nodiscard]] WriteFailure SafeFileWrite(const std::string& target, std::string_view bytes,
                                         const FileWriter& writer = WriteWhole);

// Whether `name` is one SafeFileWrite gives its temporary files: ".halvane-", eight of
// "abcdefghijklmnopqrstuvwxyz234567", ".tmp".
//   ".halvane-ab2cd7ef.tmp" -> true;   ".halvane-ab2cd7e.tmp" -> false (seven);
//   ".halvane-AB2CD7EF.tmp" -> false;  ".chart.png.1.tmp" -> false
[[nodiscard]] bool IsTemporaryName(std::string_view name);

// The kind of failure an errno value is.
//   EACCES, EPERM, EROFS, ENOENT -> FolderNotWritable;   ENOSPC -> DiskFull;
//   ENAMETOOLONG -> PathTooLong;   EIO -> Other
[[nodiscard]] WriteFailure FailureOfErrno(int error);

}  // namespace halvane
