#include "SafeFileWrite.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>

#ifdef _WIN32
#include <windows.h>
#include <io.h>

#include "win32/Utf16.h"
#else
#include <climits>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace halvane {

namespace {

constexpr std::string_view kTemporaryStart = ".halvane-";
constexpr std::string_view kTemporaryEnd = ".tmp";
// 32 signs a file system of any case rule keeps apart: eight of them are 40 bits.
constexpr std::string_view kTemporaryLetters = "abcdefghijklmnopqrstuvwxyz234567";
constexpr std::size_t kTemporaryRandom = 8;
// How many names a save tries before it gives up: a clash of 40 random bits is a sign that the
// folder is not what it seems, not bad luck.
constexpr int kTemporaryAttempts = 16;
// A temporary file older than this is a save's that was killed: no save takes a day.
constexpr auto kLeftoverAge = std::chrono::hours(24);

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

// A fresh temporary name, ".halvane-" and eight random letters and ".tmp". Each thread draws from
// its own generator, seeded by the system's randomness and the clock, so two saves at once, in
// one process or two, draw apart.
std::string TemporaryName() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        std::seed_seq seed{
            device(), device(), static_cast<unsigned>(now),
            static_cast<unsigned>(std::hash<std::thread::id>{}(std::this_thread::get_id()))};
        return std::mt19937_64(seed);
    }();
    std::uint64_t bits = generator();
    std::string name(kTemporaryStart);
    for (std::size_t i = 0; i < kTemporaryRandom; ++i, bits >>= 5) {
        name += kTemporaryLetters[bits & 31];
    }
    name += kTemporaryEnd;
    return name;
}

// Makes the writer's bytes reach the disk, so that a disk that fills only as the system writes
// its cache reports it here and not after the rename. A close can be the first to report a full
// disk, on a network folder among others. errno tells why when false.
bool WriteAndClose(std::FILE* file, std::string_view bytes, const FileWriter& writer) {
    errno = 0;
    bool written = writer(bytes, file) == bytes.size() && std::fflush(file) == 0;
#ifdef _WIN32
    written = written && _commit(_fileno(file)) == 0;
#else
    written = written && fsync(fileno(file)) == 0;
#endif
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    errno = error;
    return written;
}

WriteFailure FailureOfShortWrite() {
    return errno == 0 ? WriteFailure::Other : FailureOfErrno(errno);
}

#ifdef _WIN32

// The form of a full path that every W call takes beyond MAX_PATH: the temporary file's path may
// be longer than the target's, whose name can be shorter than the temporary one.
//   C:\Users\ana\chart.png -> \\?\C:\Users\ana\chart.png;  \\host\share\a -> \\?\UNC\host\share\a
std::wstring LongForm(const std::wstring& full) {
    if (full.rfind(L"\\\\?\\", 0) == 0) return full;
    if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// The kind of failure a Windows error is.
WriteFailure FailureOfWindowsError(DWORD error) {
    switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_FILE_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_NETWORK_ACCESS_DENIED:
        case ERROR_BAD_NETPATH:
        case ERROR_DIRECTORY:
            return WriteFailure::FolderNotWritable;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return WriteFailure::DiskFull;
        case ERROR_FILENAME_EXCED_RANGE:
            return WriteFailure::PathTooLong;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return WriteFailure::TargetInUse;
        default:
            break;
    }
    return WriteFailure::Other;
}

// Removes the temporary files of ours in `folder` (a long form ending in a backslash) that a
// killed save left more than a day ago. Names are ASCII, so a wide name is ours only if each
// letter is.
void RemoveLeftovers(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L".halvane-*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& time) {
        return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    };
    // FILETIME counts tenths of a microsecond.
    const std::uint64_t age =
        std::chrono::duration_cast<std::chrono::microseconds>(kLeftoverAge).count() * 10;
    do {
        std::string name;
        for (const wchar_t* letter = found.cFileName; *letter != L'\0'; ++letter) {
            name += *letter < 0x80 ? static_cast<char>(*letter) : '\x80';
        }
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsTemporaryName(name) &&
            ticks(found.ftLastWriteTime) + age < ticks(now)) {
            DeleteFileW((folder + found.cFileName).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

bool IsReadOnlyFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Puts `from` in the place of `to` in one step. A reader that holds the older file open without
// sharing its deletion, or a second save renaming at the same moment, refuses the move for a
// moment: it is tried again for half a second before the file is said to be in use.
WriteFailure MoveOver(const std::wstring& from, const std::wstring& to) {
    constexpr int kAttempts = 25;
    constexpr DWORD kPauseMs = 20;
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0) Sleep(kPauseMs);
        if (MoveFileExW(from.c_str(), to.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return WriteFailure::None;
        }
        error = GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION &&
            error != ERROR_LOCK_VIOLATION) {
            break;
        }
        if (IsReadOnlyFile(to)) return WriteFailure::TargetReadOnly;
        // A folder of the target's name refuses the move for good.
        const DWORD attributes = GetFileAttributesW(to.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return WriteFailure::Other;
        }
    }
    // The folder took the temporary file, so a refusal here is the target's, not the folder's.
    if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
        error == ERROR_LOCK_VIOLATION) {
        return WriteFailure::TargetInUse;
    }
    const WriteFailure failure = FailureOfWindowsError(error);
    return failure == WriteFailure::FolderNotWritable ? WriteFailure::Other : failure;
}

WriteFailure WriteAndReplace(const std::string& target, std::string_view bytes,
                             const FileWriter& writer) {
    const std::wstring wide = Utf16(target);
    if (wide.empty()) return WriteFailure::Other;
    // The full path, as the system resolves a relative one and a '/'.
    std::wstring full(MAX_PATH, L'\0');
    DWORD length =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length + 1);
        length =
            GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    if (length == 0 || length >= full.size()) return WriteFailure::PathTooLong;
    full.resize(length);
    const std::size_t nameStart = full.find_last_of(L'\\') + 1;
    if (nameStart == 0 || nameStart == full.size()) return WriteFailure::Other;
    // Every file system Windows writes to names a file in at most 255 UTF-16 units; a path of
    // MAX_PATH or more opens in no program but through the long form.
    if (full.size() - nameStart > 255) return WriteFailure::NameTooLong;
    if (full.size() >= MAX_PATH) return WriteFailure::PathTooLong;

    const std::wstring folder = LongForm(full.substr(0, nameStart));
    const std::wstring to = LongForm(full);
    RemoveLeftovers(folder);
    if (IsReadOnlyFile(to)) return WriteFailure::TargetReadOnly;

    std::wstring from;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        from = folder + Utf16(TemporaryName());
        // Hidden until it is whole, so that Explorer shows no half-written file.
        handle = CreateFileW(from.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (handle != INVALID_HANDLE_VALUE) break;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            return FailureOfWindowsError(error);
        }
    }
    if (handle == INVALID_HANDLE_VALUE) return WriteFailure::Other;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        DeleteFileW(from.c_str());
        return WriteFailure::Other;
    }
    std::FILE* file = _fdopen(descriptor, "wb");
    if (file == nullptr) {
        _close(descriptor);
        DeleteFileW(from.c_str());
        return WriteFailure::Other;
    }
    if (!WriteAndClose(file, bytes, writer)) {
        const WriteFailure failure = FailureOfShortWrite();
        DeleteFileW(from.c_str());
        return failure;
    }
    // A move keeps the attributes, and the chart is not to be hidden.
    SetFileAttributesW(from.c_str(), FILE_ATTRIBUTE_NORMAL);
    const WriteFailure failure = MoveOver(from, to);
    if (failure != WriteFailure::None) DeleteFileW(from.c_str());
    return failure;
}

#else

// Removes the temporary files of ours in the folder `folder` that a killed save left more than a
// day ago.
void RemoveLeftovers(int folder) {
    const int listed = dup(folder);
    if (listed < 0) return;
    DIR* entries = fdopendir(listed);
    if (entries == nullptr) {
        close(listed);
        return;
    }
    const auto oldest = std::chrono::system_clock::now() - kLeftoverAge;
    const time_t before = std::chrono::system_clock::to_time_t(oldest);
    while (const dirent* entry = readdir(entries)) {
        if (!IsTemporaryName(entry->d_name)) continue;
        struct stat info {};
        if (fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_mtime < before) {
            unlinkat(folder, entry->d_name, 0);
        }
    }
    closedir(entries);
}

// The file's work inside the opened folder: the folder's path is read once, so a path as long as
// the system takes can be saved although the temporary file's may be longer.
WriteFailure WriteAndReplaceIn(int folder, const std::string& name, std::string_view bytes,
                               const FileWriter& writer) {
    const long nameMax = fpathconf(folder, _PC_NAME_MAX);
    if (nameMax > 0 && name.size() > static_cast<std::size_t>(nameMax)) {
        return WriteFailure::NameTooLong;
    }
    RemoveLeftovers(folder);

    // A file replaced keeps its permission bits, read through a link as the user sees them.
    // The temporary file is private until it has them, and holds no byte before.
    struct stat older {};
    const bool replacing = fstatat(folder, name.c_str(), &older, 0) == 0 && S_ISREG(older.st_mode);
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0; attempt < kTemporaryAttempts && descriptor < 0; ++attempt) {
        temporary = TemporaryName();
        descriptor = openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            replacing ? 0600 : 0666);
        if (descriptor < 0 && errno != EEXIST) return FailureOfErrno(errno);
    }
    if (descriptor < 0) return WriteFailure::Other;
    const auto removeTemporary = [&] { unlinkat(folder, temporary.c_str(), 0); };
    if (replacing && fchmod(descriptor, older.st_mode & 0777) != 0) {
        close(descriptor);
        removeTemporary();
        return WriteFailure::Other;
    }
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        close(descriptor);
        removeTemporary();
        return WriteFailure::Other;
    }
    if (!WriteAndClose(file, bytes, writer)) {
        const WriteFailure failure = FailureOfShortWrite();
        removeTemporary();
        return failure;
    }
    if (renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
        const int error = errno;
        removeTemporary();
        // The folder took the temporary file, so a refused rename is a target that cannot be
        // replaced: a folder of that name, say.
        if (error == ENAMETOOLONG) return WriteFailure::NameTooLong;
        if (error == ENOSPC || error == EDQUOT) return WriteFailure::DiskFull;
        return WriteFailure::Other;
    }
    // The rename itself reaches the disk with the folder.
    fsync(folder);
    return WriteFailure::None;
}

WriteFailure WriteAndReplace(const std::string& target, std::string_view bytes,
                             const FileWriter& writer) {
    // PATH_MAX counts the terminating zero.
    if (target.size() >= PATH_MAX) return WriteFailure::PathTooLong;
    const std::string name(FileNameOf(target));
    if (name.empty() || name == "." || name == "..") return WriteFailure::Other;
    const std::string folderPath = FolderOf(target);
    const int folder =
        open(folderPath.empty() ? "." : folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return FailureOfErrno(errno);
    const WriteFailure failure = WriteAndReplaceIn(folder, name, bytes, writer);
    close(folder);
    return failure;
}

#endif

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
        case ENAMETOOLONG:
            return WriteFailure::PathTooLong;
        default:
            break;
    }
    return WriteFailure::Other;
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryStart.size() + kTemporaryRandom + kTemporaryEnd.size() ||
        !name.starts_with(kTemporaryStart) || !name.ends_with(kTemporaryEnd)) {
        return false;
    }
    const std::string_view random = name.substr(kTemporaryStart.size(), kTemporaryRandom);
    return random.find_first_not_of(kTemporaryLetters) == std::string_view::npos;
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
    return WriteAndReplace(target, bytes, writer);
}

}  // namespace halvane
