#pragma once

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
class QSettingsStore final : public RegistryStore {
public:
    void SetRootKey(RootKey root) override;
    // False for a key of another shape, when the folder cannot be made (a file in its way), or when
    // the file is there but is no regular file (a FIFO, a device, a folder).
    [[nodiscard]] bool OpenKey(const std::string& key, bool canCreate) override;
    // Any integer in 32 bits other than 0 reads as true (DWORD values, and -1 written by hand).
    //   "0" -> false   "5" -> true   "-1" -> true   "abc", "99999999999", missing -> StoreError
    [[nodiscard]] bool ReadBool(const std::string& name) override;
    // Writes 0 or 1 and syncs; StoreError when the file cannot be written or its lock cannot be
    // had within kLockWait.
    void WriteBool(const std::string& name, bool value) override;
    void CloseKey() override;

    // The file a key maps to, or empty for a key of another shape.
    [[nodiscard]] static QString FileForKey(const std::string& key);

    // A save holds the lock for milliseconds: one older than kStaleLockAge was left behind.
    static constexpr int kStaleLockAge = 1000;
    static constexpr int kLockWait = 2000;

private:
    [[nodiscard]] QSettings& Open(const char* operation);

    std::unique_ptr<QSettings> settings;
};

}  // namespace halvane
