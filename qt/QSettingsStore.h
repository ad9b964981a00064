#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <QSettings>
#include <QString>

#include "RegistryStore.h"

namespace halvane {

// The options store over QSettings. A registry key "Software\<organisation>\<application>\<group>\"
// of the current user maps to the INI file <config>/<organisation>/<application>.conf and the
// group in it, where <config> is $XDG_CONFIG_HOME, or ~/.config without it: the file QSettings
// itself uses for that organisation and application.
//   "Software\Brevalo\Halvane\Options\", "RunFirst" -> ~/.config/Brevalo/Halvane.conf
//                                                       [Options] RunFirst=0
// The folder is looked up on every OpenKey, not once per process as QSettings(organisation,
// application) does, so a change of XDG_CONFIG_HOME takes effect at the next open.
//
// The file may hold anything a user put there, and QSettings reads any bytes as settings and
// writes back only what it understood. So the store reads at most kMaxFileSize bytes itself first
// and opens only a file whose every line QSettings keeps:
//   "[Options]\nRunFirst=0\n", an empty file, no file              -> opens
//   "; mine\n[Options]\nRunFirst=0\n"                              -> opens, never rewritten
//                                                                     (QSettings drops comments)
//   "My shopping list\nmilk\neggs = 12\n", "[Options\nRunFirst=0\n" -> does not open
//   a NUL byte, bytes that are not UTF-8, more than kMaxFileSize   -> does not open
//   a FIFO, a device, a folder, or a symlink to one                 -> does not open
// A symlink to a file that opens is written through: the link stays, its target gets the value.
class QSettingsStore final : public RegistryStore {
public:
    // A lock that can be had is waited for at most `lockWait`.
    explicit QSettingsStore(std::chrono::milliseconds lockWait = kLockWait);

    void SetRootKey(RootKey root) override;
    // False for a key of another shape, when the folder cannot be made (a file in its way), or when
    // the file is there but does not read as settings (see above): what cannot be read is never
    // rewritten.
    [[nodiscard]] bool OpenKey(const std::string& key, bool canCreate) override;
    // Any integer in 32 bits other than 0 reads as true (DWORD values, and -1 written by hand).
    //   "0" -> false   "5" -> true   "-1" -> true   "abc", "99999999999", missing -> StoreError
    [[nodiscard]] bool ReadBool(const std::string& name) override;
    // Writes 0 or 1 and syncs, unless the file already holds that text: then nothing is locked or
    // written, so closing the program leaves an unchanged file alone.
    //   RunFirst=1 or missing, write false -> RunFirst=0, the file replaced
    //   RunFirst=0 or "RunFirst = 0", write false -> the file untouched, same inode and time
    // StoreError, without waiting, when the file has comments, the folder is not writable, or the
    // lock is no regular file (a FIFO, a symlink, a folder) or one this user cannot remove;
    // StoreError after at most the lock wait when another save holds the lock.
    void WriteBool(const std::string& name, bool value) override;
    void CloseKey() override;

    // The file a key maps to, or empty for a key of another shape.
    [[nodiscard]] static QString FileForKey(const std::string& key);

    // Our file is a few dozen bytes: a larger one is not ours, and is not read.
    static constexpr qint64 kMaxFileSize = 64 * 1024;
    // A save holds the lock for milliseconds: one older than kStaleLockAge was left behind.
    static constexpr int kStaleLockAge = 1000;
    static constexpr std::chrono::milliseconds kLockWait{2000};

private:
    [[nodiscard]] QSettings& Open(const char* operation);
    void TakeLockBriefly(const QString& file) const;

    std::chrono::milliseconds lockWait;
    std::unique_ptr<QSettings> settings;
    bool rewritable = false;
};

// The store the options live in on this desktop.
[[nodiscard]] RegistryStoreFactory QSettingsStoreFactory();

}  // namespace halvane
