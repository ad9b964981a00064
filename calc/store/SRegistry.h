#pragma once

#include <string>

#include "RegistryStore.h"

namespace halvane {

// Reads or writes one boolean value per call and hides every failure of the store: a read that
// fails gives the caller's default, a write that fails gives false. Nothing escapes as an
// exception.
class SRegistry {
public:
    explicit SRegistry(RegistryStoreFactory makeStore);
    virtual ~SRegistry() = default;

    [[nodiscard]] bool ReadBool(const std::string& key, const std::string& name, bool defaultValue);
    // True unless the write failed; also true when the key cannot be opened and nothing is written.
    bool WriteBool(const std::string& key, const std::string& name, bool value);

private:
    RegistryStoreFactory makeStore;
    RootKey rootKey = RootKey::CurrentUser;
};

}  // namespace halvane
