#include "QSettingsStore.h"

#include <cerrno>
#include <cstdint>
#include <limits>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "QtText.h"

namespace halvane {
namespace {

struct KeyPlace {
    QString organisation;
    QString application;
    QString group;
};

// "Software\Brevalo\Halvane\Options\" -> {"Brevalo", "Halvane", "Options"}; a key that does not
// start with Software, an organisation and an application gives an empty organisation.
KeyPlace PlaceOfKey(const std::string& key) {
    QStringList parts = ToQString(key).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (parts.size() < 3 || parts[0].compare(QLatin1String("Software"), Qt::CaseInsensitive) != 0) {
        return {};
    }
    for (const QString& part : parts) {
        // A part that would climb out of the config folder or split a group is no key of ours.
        if (part == QLatin1String(".") || part == QLatin1String("..") || part.contains('/')) {
            return {};
        }
    }
    KeyPlace place{parts[1], parts[2], {}};
    place.group = parts.mid(3).join(QLatin1Char('/'));
    return place;
}

QString ConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString StatusText(QSettings::Status status) {
    switch (status) {
        case QSettings::NoError:
            return QStringLiteral("no error");
        case QSettings::AccessError:
            return QStringLiteral("cannot be read or written");
        case QSettings::FormatError:
            return QStringLiteral("is not a settings file");
    }
    return QStringLiteral("fails");
}

enum class FileShape {
    Missing,
    Settings,
    SettingsWithComments,  // readable, but a rewrite by QSettings would drop the comments
    NotSettings,
};

// Every line is one QSettings reads and writes back: blank, "[group]" or "key=value"; ";" starts a
// comment. Bytes outside UTF-8 would come back as U+FFFD, a NUL ends QSettings' reading early, and
// any other control character is no text a person or QSettings wrote.
//   "[Options]\nRunFirst=0\n" -> Settings      "eggs = 12\n" -> Settings (in [General])
//   "; x\n[Options]\n"       -> SettingsWithComments
//   "milk\n", "[Options\n", "a=\xff\n", "a=1\0\n" -> NotSettings
FileShape ShapeOfText(const QByteArray& bytes) {
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 && code != '\t' && code != '\n' && code != '\r')
            return FileShape::NotSettings;
        if (code == 0x7f) return FileShape::NotSettings;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(bytes));
    if (utf8.hasError()) return FileShape::NotSettings;
    FileShape shape = FileShape::Settings;
    for (const QByteArray& untrimmed : bytes.split('\n')) {
        const QByteArray line = untrimmed.trimmed();
        if (line.isEmpty() || line.contains('=')) continue;
        if (line.startsWith('[') && line.endsWith(']')) continue;
        if (line.startsWith(';')) {
            shape = FileShape::SettingsWithComments;
            continue;
        }
        return FileShape::NotSettings;
    }
    return shape;
}

// Reads at most kMaxFileSize + 1 bytes of `file`. The open cannot block: O_NONBLOCK lets a FIFO
// open at once, and what is no regular file is refused before anything is read from it.
FileShape ShapeOfFile(const QString& file) {
    const int fd =
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // An unreadable file is not rewritten either: its content would be lost.
        return errno == ENOENT ? FileShape::Missing : FileShape::NotSettings;
    }
    struct stat status {};
    QByteArray bytes;
    bool whole = false;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        status.st_size <= QSettingsStore::kMaxFileSize) {
        bytes.resize(QSettingsStore::kMaxFileSize + 1);
        qsizetype have = 0;
        for (;;) {
            const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                whole = got == 0;
                break;
            }
            have += got;
            if (have == bytes.size()) break;  // grew past the limit since fstat
        }
        bytes.truncate(have);
        whole = whole && have <= QSettingsStore::kMaxFileSize;
    }
    ::close(fd);
    return whole ? ShapeOfText(bytes) : FileShape::NotSettings;
}

bool CanAccess(const QByteArray& path, int mode) {
    return ::faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0;
}

// Why QLockFile could not take `lock` at once or after removing it as stale, or empty. QLockFile
// opens an existing lock to read its owner, and opens it for writing before it removes it, so a
// FIFO blocks it for good, a link to /dev/zero is read forever, and a lock it cannot remove is
// retried until the wait runs out. Its helper lock "<lock>.rmlock" is opened the same way.
std::string WhyLockCannotBeHad(const QString& lock) {
    const QByteArray folder = QFile::encodeName(QFileInfo(lock).absolutePath());
    if (!CanAccess(folder, W_OK | X_OK)) return "its folder is not writable";
    struct stat folderStatus {};
    if (::stat(folder.constData(), &folderStatus) != 0) return "its folder is gone";
    for (const QString& name : {lock, lock + QStringLiteral(".rmlock")}) {
        const QByteArray path = QFile::encodeName(name);
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0) {
            if (errno == ENOENT) continue;
            return "cannot be looked at";
        }
        // Even a link to a regular file is refused: what it points at can change after this look.
        if (!S_ISREG(status.st_mode)) return "is no regular file";
        if (!CanAccess(path, W_OK)) return "cannot be removed";
        // In a folder with the sticky bit only the owners of the file or folder may remove it.
        const uid_t user = ::geteuid();
        if ((folderStatus.st_mode & S_ISVTX) != 0 && user != 0 && status.st_uid != user &&
            folderStatus.st_uid != user) {
            return "cannot be removed";
        }
    }
    return {};
}

}  // namespace

QSettingsStore::QSettingsStore(std::chrono::milliseconds lockWait) : lockWait(lockWait) {}

void QSettingsStore::SetRootKey(RootKey) {
    // The current user's config folder is the only root there is.
}

QString QSettingsStore::FileForKey(const std::string& key) {
    const KeyPlace place = PlaceOfKey(key);
    if (place.organisation.isEmpty()) return {};
    return ConfigFolder() + QLatin1Char('/') + place.organisation + QLatin1Char('/') +
           place.application + QStringLiteral(".conf");
}

bool QSettingsStore::OpenKey(const std::string& key, bool canCreate) {
    CloseKey();
    const KeyPlace place = PlaceOfKey(key);
    if (place.organisation.isEmpty()) return false;
    const QString file = FileForKey(key);
    const QString folder = QFileInfo(file).absolutePath();
    if (canCreate) QDir().mkpath(folder);
    if (!QFileInfo(folder).isDir()) return false;
    const FileShape shape = ShapeOfFile(file);
    if (shape == FileShape::NotSettings) return false;
    rewritable = shape != FileShape::SettingsWithComments;
    settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    // QSettings finds fault only with what it cannot parse at all, such as "[Options" unclosed.
    if (settings->status() != QSettings::NoError) {
        settings.reset();
        return false;
    }
    if (!place.group.isEmpty()) settings->beginGroup(place.group);
    return true;
}

QSettings& QSettingsStore::Open(const char* operation) {
    if (!settings) throw StoreError(std::string(operation) + ": no key is open");
    return *settings;
}

bool QSettingsStore::ReadBool(const std::string& name) {
    QSettings& open = Open("ReadBool");
    const QString key = ToQString(name);
    if (open.status() != QSettings::NoError) {
        throw StoreError(
            ToStdString(open.fileName() + QLatin1Char(' ') + StatusText(open.status())));
    }
    if (!open.contains(key)) throw StoreError(name + " is missing");
    // toInt() would wrap text out of range silently (99999999999 reads as 1215752191): parse the
    // text and check the range here.
    const QString text = open.value(key).toString();
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber, 10);
    if (!isNumber || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::uint32_t>::max()) {
        throw StoreError(name + " is not a 32-bit integer: " + ToStdString(text));
    }
    return number != 0;
}

void QSettingsStore::TakeLockBriefly(const QString& file) const {
    const QString lockName = file + QStringLiteral(".lock");
    const std::string why = WhyLockCannotBeHad(lockName);
    if (!why.empty()) throw StoreError(ToStdString(lockName) + ' ' + why);
    // QSettings waits for its lock file without a bound, and takes a lock left behind by a killed
    // save as stale only after 30 s, all on the GUI thread. Taken here first with short limits, a
    // lock older than kStaleLockAge goes at once and a younger one costs at most that long;
    // QSettings then finds the lock free.
    QLockFile lock(lockName);
    lock.setStaleLockTime(kStaleLockAge);
    if (!lock.tryLock(lockWait)) throw StoreError(ToStdString(file) + " is locked");
}

void QSettingsStore::WriteBool(const std::string& name, bool value) {
    QSettings& open = Open("WriteBool");
    const QString key = ToQString(name);
    const QString text = value ? QStringLiteral("1") : QStringLiteral("0");
    if (open.contains(key) && open.value(key).toString() == text) return;
    if (!rewritable) {
        throw StoreError(ToStdString(open.fileName()) + " has comments a rewrite would drop");
    }
    TakeLockBriefly(open.fileName());
    open.setValue(key, value ? 1 : 0);
    // QSettings writes through a temporary file and renames it: the old file stays whole if the
    // write fails.
    open.sync();
    if (open.status() != QSettings::NoError) {
        throw StoreError(
            ToStdString(open.fileName() + QLatin1Char(' ') + StatusText(open.status())));
    }
}

void QSettingsStore::CloseKey() {
    settings.reset();
    rewritable = false;
}

RegistryStoreFactory QSettingsStoreFactory() {
    return [] { return std::make_unique<QSettingsStore>(); };
}

}  // namespace halvane
