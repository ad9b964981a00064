#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RegistryStore.h"

namespace halvane::testing {

// The one operation a MemoryRegistry makes go wrong.
enum class StoreFault {
    None,
    FactoryReturnsNull,
    FactoryThrows,
    OpenKeyFails,
    OpenKeyThrows,
    ReadThrows,
    WriteThrows,
    CloseKeyThrows,
};

// A stored value with the registry's types: a DWORD of 4 bytes is what ReadBool accepts; a string
// or a number of another size makes it throw.
struct StoredValue {
    enum class Type { Number, String };
    Type type = Type::Number;
    int size = 4;  // bytes, for a number
    std::uint64_t number = 0;
    std::string text;

    [[nodiscard]] static StoredValue Dword(std::uint32_t value) {
        return {Type::Number, 4, value, {}};
    }
    [[nodiscard]] static StoredValue Number(std::uint64_t value, int size) {
        return {Type::Number, size, value, {}};
    }
    [[nodiscard]] static StoredValue String(std::string text) {
        return {Type::String, 0, 0, std::move(text)};
    }
};

// The per-user data, which outlives the store objects made for one read or write, as the registry
// outlives a TRegistry. Keys are kept without trailing backslashes; creating a key creates its
// parents.
class MemoryRegistry {
public:
    std::map<std::string, std::map<std::string, StoredValue>> keys;
    StoreFault fault = StoreFault::None;
    // False: a key that does not exist yet cannot be created (no access); existing keys still open.
    bool canCreateKeys = true;

    int liveStores = 0;  // store objects made and not yet destroyed
    int storesMade = 0;
    int openKeys = 0;  // keys opened and not yet closed, over all store objects
    // Every store operation in order, e.g. "OpenKey Software\Brevalo\ create", "ReadBool RunFirst".
    std::vector<std::string> calls;

    [[nodiscard]] RegistryStoreFactory Factory();
    [[nodiscard]] bool HasKey(const std::string& key) const;
    [[nodiscard]] const StoredValue* Find(const std::string& key, const std::string& name) const;
    void Put(const std::string& key, const std::string& name, StoredValue value);
};

class MemoryStore final : public RegistryStore {
public:
    explicit MemoryStore(MemoryRegistry& registry);
    ~MemoryStore() override;
    MemoryStore(const MemoryStore&) = delete;
    MemoryStore& operator=(const MemoryStore&) = delete;

    void SetRootKey(RootKey root) override;
    [[nodiscard]] bool OpenKey(const std::string& key, bool canCreate) override;
    [[nodiscard]] bool ReadBool(const std::string& name) override;
    void WriteBool(const std::string& name, bool value) override;
    void CloseKey() override;

private:
    MemoryRegistry& registry;
    std::string openKey;
    bool isOpen = false;
};

// "Software\Brevalo\Halvane\Options\" -> "Software\Brevalo\Halvane\Options"
[[nodiscard]] std::string NormalKey(const std::string& key);

}  // namespace halvane::testing
