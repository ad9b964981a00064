#include "SafeFileWrite.h"

#include <cerrno>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace halvane {

namespace {

std::FILE* OpenForWriting(const std::filesystem::path& path) {
#ifdef _WIN32
    // The narrow fopen reads the name in the ANSI code page, which cannot name every folder.
    return _wfopen(path.c_str(), L"wb");
#else
    return std::fopen(path.c_str(), "wb");
#endif
}

// Asks the system to put the file's data on the disk, so a disk that fills only as the system
// writes its cache reports it here and not after the rename.
bool FlushToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

// A name in the target's folder that no file has yet: ".BMI chart.png.1.tmp", ".2.tmp", ...
// Hidden where a leading dot hides, and recognisable as the target's should one ever stay behind.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    for (unsigned n = 1;; ++n) {
        std::filesystem::path name = u8".";
        name += target.filename();
        name += "." + std::to_string(n) + ".tmp";
        std::filesystem::path candidate = folder / name;
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error)) ||
            n == 1000) {
            return candidate;
        }
    }
}

}  // namespace

std::size_t WriteWhole(std::string_view bytes, std::FILE* file) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file);
}

WriteFailure FailureOfErrno(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
        case ENOENT:
        case ENOTDIR:
            return WriteFailure::FolderNotWritable;
        case ENOSPC:
#ifdef EDQUOT
        case EDQUOT:
#endif
        case EFBIG:
            return WriteFailure::DiskFull;
        default:
            break;
    }
    return WriteFailure::Other;
}

WriteFailure SafeFileWrite(const std::filesystem::path& target, std::string_view bytes,
                           const FileWriter& writer) {
    const std::filesystem::path temporary = TemporaryNameFor(target);
    errno = 0;
    std::FILE* file = OpenForWriting(temporary);
    if (file == nullptr) return FailureOfErrno(errno);

    errno = 0;
    bool written = writer(bytes, file) == bytes.size() && FlushToDisk(file);
    int error = errno;
    // A close can be the first to report a full disk, on a network folder among others.
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written) {
        std::error_code renameError;
        std::filesystem::rename(temporary, target, renameError);
        if (!renameError) return WriteFailure::None;
        // The folder took the temporary file, so a refused rename is a target that cannot be
        // replaced: a folder of that name, or a file another program holds open.
        std::filesystem::remove(temporary, renameError);
        return WriteFailure::Other;
    }
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return error == 0 ? WriteFailure::Other : FailureOfErrno(error);
}

}  // namespace halvane
