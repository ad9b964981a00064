#pragma once

#include <string>

#include <windows.h>

#include "RegistryStore.h"

namespace halvane {

// Owns one open registry key and closes it on every path out, exceptions included.
class UniqueHKey {
public:
    UniqueHKey() = default;
    explicit UniqueHKey(HKEY key) : key(key) {}
    UniqueHKey(const UniqueHKey&) = delete;
    UniqueHKey& operator=(const UniqueHKey&) = delete;
    ~UniqueHKey() { Reset(); }

    [[nodiscard]] HKEY Get() const { return key; }
    [[nodiscard]] explicit operator bool() const { return key != nullptr; }
    void Reset(HKEY other = nullptr);

private:
    HKEY key = nullptr;
};

// The options' store in the real registry, one key open at a time:
//   OpenKey("Software\\Brevalo\\Halvane\\Options\\", true) creates the key and its parents
//   ReadBool("RunFirst"): REG_DWORD 0 -> false, 5 -> true, a string or 8 bytes -> StoreError
//   WriteBool("RunFirst", false) stores REG_DWORD 0
class WinRegistryStore : public RegistryStore {
public:
    void SetRootKey(RootKey root) override;
    [[nodiscard]] bool OpenKey(const std::string& key, bool canCreate) override;
    [[nodiscard]] bool ReadBool(const std::string& name) override;
    void WriteBool(const std::string& name, bool value) override;
    void CloseKey() override;

private:
    HKEY root = HKEY_CURRENT_USER;
    UniqueHKey current;
};

// The factory the window hands to its options.
[[nodiscard]] RegistryStoreFactory WinRegistryStoreFactory();

}  // namespace halvane
