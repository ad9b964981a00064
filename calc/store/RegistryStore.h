#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace halvane {

// The per-user store the options live in: the Windows registry on Windows, QSettings elsewhere,
// memory in tests. Its operations have the registry's shape, one key open at a time.
enum class RootKey { CurrentUser };

// Thrown by a store when a value is missing, has another type or size, or cannot be written.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RegistryStore {
public:
    virtual ~RegistryStore() = default;

    virtual void SetRootKey(RootKey root) = 0;
    // Opens `key` below the root; with canCreate, creates it and any missing parents first.
    [[nodiscard]] virtual bool OpenKey(const std::string& key, bool canCreate) = 0;
    // A 4-byte DWORD, non-zero as true. Throws StoreError when missing or of another type or size.
    [[nodiscard]] virtual bool ReadBool(const std::string& name) = 0;
    // Stores 0 or 1 as a DWORD. Throws StoreError when the write fails.
    virtual void WriteBool(const std::string& name, bool value) = 0;
    virtual void CloseKey() = 0;
};

// Makes a fresh store object for one read or write; may throw, and may return null.
using RegistryStoreFactory = std::function<std::unique_ptr<RegistryStore>()>;

}  // namespace halvane
