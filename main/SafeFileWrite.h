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

// Writes `bytes` as the file `target`, whole or not at all: they go to a temporary file in the
// same folder, which is flushed to the disk, closed and renamed over `target` only when every
// step succeeded. On any failure the temporary file is removed and `target`, if it was there,
// stays as it was; no half-written file is left under either name.
//   a folder with mode 0555 -> FolderNotWritable, nothing new in it
//   a writer that stops half-way with ENOSPC -> DiskFull, `target` unchanged, no temporary file
[[nodiscard]] WriteFailure SafeFileWrite(const std::string& target, std::string_view bytes,
                                         const FileWriter& writer = WriteWhole);

// The kind of failure an errno value is.
//   EACCES, EPERM, EROFS, ENOENT -> FolderNotWritable;   ENOSPC -> DiskFull;   EIO -> Other
[[nodiscard]] WriteFailure FailureOfErrno(int error);

}  // namespace halvane
