#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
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

// Writes `bytes` as the file `target`, whole or not at all: they go to a temporary file in the
// same folder, which is flushed to the disk, closed and renamed over `target` only when every
// step succeeded. On any failure the temporary file is removed and `target`, if it was there,
// stays as it was; no half-written file is left under either name.
//   a folder with mode 0555 -> FolderNotWritable, nothing new in it
//   a writer that stops half-way with ENOSPC -> DiskFull, `target` unchanged, no temporary file
[[nodiscard]] WriteFailure SafeFileWrite(const std::filesystem::path& target,
                                         std::string_view bytes,
                                         const FileWriter& writer = WriteWhole);

// The kind of failure an errno value is.
//   EACCES, EPERM, EROFS, ENOENT -> FolderNotWritable;   ENOSPC -> DiskFull;   EIO -> Other
[[nodiscard]] WriteFailure FailureOfErrno(int error);

}  // namespace halvane
