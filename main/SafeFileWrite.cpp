#include "SafeFileWrite.h"

#include <cerrno>
#include <string>

#include <fcntl.h>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace halvane {

namespace {

bool IsSeparator(char c) {
#ifdef _WIN32
    return c == '/' || c == '\\';
#else
    return c == '/';
#endif
}

// Where the name begins: after the last separator, or 0.
std::size_t NameStart(std::string_view path) {
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsSeparator(path[i - 1])) return i;
    }
    return 0;
}

#ifdef _WIN32
// The CRT's wide calls take UTF-16; the narrow ones read the ANSI code page, which cannot name
// every folder. A malformed sequence becomes U+FFFD, as Windows's own conversion makes it.
std::wstring WidePath(std::string_view utf8) {
    std::wstring wide;
    wide.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        bool whole = length != 0 && i + length <= utf8.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates' own codes are not characters either.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!whole || code < kSmallest[length] || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            wide += L'\xFFFD';
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            wide += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(code);
        }
        i += length;
    }
    return wide;
}
#endif

// Makes `path` as a new, empty file for writing, failing with EEXIST where any file has that name
// already, so the temporary name never takes over a file someone else made meanwhile.
std::FILE* CreateNewFile(const std::string& path) {
#ifdef _WIN32
    const int fd = _wopen(WidePath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                          _S_IREAD | _S_IWRITE);
    if (fd < 0) return nullptr;
    std::FILE* file = _fdopen(fd, "wb");
    if (file == nullptr) _close(fd);
#else
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "wb");
    if (file == nullptr) close(fd);
#endif
    return file;
}

bool RemoveFile(const std::string& path) {
#ifdef _WIN32
    return _wunlink(WidePath(path).c_str()) == 0;
#else
    return unlink(path.c_str()) == 0;
#endif
}

#ifdef _WIN32
// Only a file is replaced: a folder of the target's name stays where it is.
bool IsFile(const std::string& path) {
    struct _stat64 info {};
    return _wstat64(WidePath(path).c_str(), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
}
#endif

// A name beside `target` that no file has yet, made as an empty file: ".BMI chart.png.1.tmp",
// ".2.tmp", ... Hidden where a leading dot hides, and recognisable as the target's should one ever
// stay behind. Null with errno set when the folder takes no new file.
std::FILE* CreateBeside(const std::string& target, std::string_view suffix, std::string& made) {
    const std::size_t start = NameStart(target);
    for (unsigned n = 1; n <= 1000; ++n) {
        made = target.substr(0, start) + "." + target.substr(start) + "." + std::to_string(n) +
               std::string(suffix);
        errno = 0;
        if (std::FILE* file = CreateNewFile(made)) return file;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

// Puts `from` in the place of `to`, replacing a file of that name. POSIX renames over it in one
// step. The Windows C library's rename refuses an existing target, so the older file is first
// moved aside under a hidden name and removed only once the new one is in its place: a failure
// at any step puts it back, and a crash between the steps leaves it beside the new one, not lost.
bool RenameOver(const std::string& from, const std::string& to) {
#ifdef _WIN32
    const std::wstring wideFrom = WidePath(from);
    const std::wstring wideTo = WidePath(to);
    if (_wrename(wideFrom.c_str(), wideTo.c_str()) == 0) return true;
    if (!IsFile(to)) return false;
    std::string aside;
    std::FILE* placeholder = CreateBeside(to, ".old", aside);
    if (placeholder == nullptr) return false;
    std::fclose(placeholder);
    const std::wstring wideAside = WidePath(aside);
    // The placeholder only reserved the name: the older file takes it.
    if (_wunlink(wideAside.c_str()) != 0 || _wrename(wideTo.c_str(), wideAside.c_str()) != 0) {
        _wunlink(wideAside.c_str());
        return false;
    }
    if (_wrename(wideFrom.c_str(), wideTo.c_str()) != 0) {
        _wrename(wideAside.c_str(), wideTo.c_str());
        return false;
    }
    _wunlink(wideAside.c_str());
    return true;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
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

std::string FolderOf(std::string_view path) {
    std::size_t end = NameStart(path);
    // Keep the separator of a root, "/" or "C:\\", where taking it away would name another place.
#ifdef _WIN32
    const bool root = end == 1 || (end == 3 && path[1] == ':');
#else
    const bool root = end == 1;
#endif
    if (end > 0 && !root) --end;
    return std::string(path.substr(0, end));
}

std::string_view FileNameOf(std::string_view path) { return path.substr(NameStart(path)); }

WriteFailure SafeFileWrite(const std::string& target, std::string_view bytes,
                           const FileWriter& writer) {
    std::string temporary;
    std::FILE* file = CreateBeside(target, ".tmp", temporary);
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
        if (RenameOver(temporary, target)) return WriteFailure::None;
        // The folder took the temporary file, so a refused rename is a target that cannot be
        // replaced: a folder of that name, or a file another program holds open.
        RemoveFile(temporary);
        return WriteFailure::Other;
    }
    RemoveFile(temporary);
    return error == 0 ? WriteFailure::Other : FailureOfErrno(error);
}

}  // namespace halvane
