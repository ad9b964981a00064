#include "QSettingsStore.h"

#include <cstdint>
#include <limits>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>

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

}  // namespace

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
    // Reading a FIFO or a device would block the window for good: only a regular file, or none
    // yet, is a store.
    const QFileInfo existing(file);
    if (existing.exists() && !existing.isFile()) return false;
    settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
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

void QSettingsStore::WriteBool(const std::string& name, bool value) {
    QSettings& open = Open("WriteBool");
    // QSettings waits for its lock file without a bound, and takes a lock left behind by a killed
    // save as stale only after 30 s, all on the GUI thread. Taken here first with short limits, a
    // lock older than kStaleLockAge goes at once and a younger one costs at most that long;
    // QSettings then finds the lock free.
    {
        QLockFile lock(open.fileName() + QStringLiteral(".lock"));
        lock.setStaleLockTime(kStaleLockAge);
        if (!lock.tryLock(kLockWait)) {
            throw StoreError(ToStdString(open.fileName()) + " is locked");
        }
    }
    open.setValue(ToQString(name), value ? 1 : 0);
    // QSettings writes through a temporary file and renames it: the old file stays whole if the
    // write fails.
    open.sync();
    if (open.status() != QSettings::NoError) {
        throw StoreError(
            ToStdString(open.fileName() + QLatin1Char(' ') + StatusText(open.status())));
    }
}

void QSettingsStore::CloseKey() { settings.reset(); }

}  // namespace halvane
