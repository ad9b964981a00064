/*
 * Stands in for the registry with maps in memory and makes chosen operations fail. The stores made
 * by Factory share one MemoryRegistry by reference: they read and write its keys, log their calls
 * in it and keep its counts, so it must outlive them. A store must open a key before it reads or
 * writes. Each failing operation is logged before it throws or returns false.
 */
#include "MemoryStore.h"

#include <utility>

namespace halvane::testing {

std::string NormalKey(const std::string& key) {
    std::string normal = key;
    while (!normal.empty() && normal.back() == '\\') normal.pop_back();
    return normal;
}

RegistryStoreFactory MemoryRegistry::Factory() {
    // The lambda holds the registry's address and looks at the fault on each call, so a test may
    // set or clear it after handing the factory over.
    return [this]() -> std::unique_ptr<RegistryStore> {
        if (fault == StoreFault::FactoryThrows) throw StoreError("cannot make a store object");
        if (fault == StoreFault::FactoryReturnsNull) return nullptr;
        return std::make_unique<MemoryStore>(*this);
    };
}

bool MemoryRegistry::HasKey(const std::string& key) const { return keys.contains(NormalKey(key)); }

const StoredValue* MemoryRegistry::Find(const std::string& key, const std::string& name) const {
    const auto k = keys.find(NormalKey(key));
    if (k == keys.end()) return nullptr;
    const auto v = k->second.find(name);
    return v == k->second.end() ? nullptr : &v->second;
}

void MemoryRegistry::Put(const std::string& key, const std::string& name, StoredValue value) {
    // Replaces a value of the same name. It creates the key if needed but not its parents, which
    // only OpenKey does.
    keys[NormalKey(key)][name] = std::move(value);
}

MemoryStore::MemoryStore(MemoryRegistry& registry) : registry(registry) {
    ++registry.liveStores;
    ++registry.storesMade;
}

MemoryStore::~MemoryStore() {
    // A store freed with its key open closes it, as TRegistry does.
    if (isOpen) --registry.openKeys;
    --registry.liveStores;
}

void MemoryStore::SetRootKey(RootKey root) {
    registry.calls.push_back(root == RootKey::CurrentUser ? "SetRootKey CurrentUser"
                                                          : "SetRootKey other");
}

bool MemoryStore::OpenKey(const std::string& key, bool canCreate) {
    registry.calls.push_back("OpenKey " + key + (canCreate ? " create" : ""));
    if (registry.fault == StoreFault::OpenKeyThrows) throw StoreError("OpenKey failed");
    if (registry.fault == StoreFault::OpenKeyFails) return false;
    const std::string normal = NormalKey(key);
    if (!registry.keys.contains(normal)) {
        if (!canCreate || !registry.canCreateKeys) return false;
        // For A\B\C this makes A and then A\B; the key itself follows after the loop.
        for (std::size_t at = normal.find('\\'); at != std::string::npos;
             at = normal.find('\\', at + 1)) {
            registry.keys[normal.substr(0, at)];
        }
        registry.keys[normal];
    }
    // A store has one key open at a time, so opening another gives up the first and the count
    // stays right.
    if (isOpen) --registry.openKeys;
    openKey = normal;
    isOpen = true;
    ++registry.openKeys;
    return true;
}

bool MemoryStore::ReadBool(const std::string& name) {
    registry.calls.push_back("ReadBool " + name);
    if (registry.fault == StoreFault::ReadThrows) throw StoreError("ReadBool failed");
    if (!isOpen) throw StoreError("no key open");
    const StoredValue* value = registry.Find(openKey, name);
    if (value == nullptr) throw StoreError("no value " + name);
    // The type and size are checked before the number, so an 8-byte 0 throws instead of reading as
    // false.
    if (value->type != StoredValue::Type::Number || value->size != 4) {
        throw StoreError("value " + name + " is not a DWORD");
    }
    return value->number != 0;
}

void MemoryStore::WriteBool(const std::string& name, bool value) {
    registry.calls.push_back("WriteBool " + name + (value ? " 1" : " 0"));
    if (registry.fault == StoreFault::WriteThrows) throw StoreError("WriteBool failed");
    if (!isOpen) throw StoreError("no key open");
    registry.Put(openKey, name, StoredValue::Dword(value ? 1 : 0));
}

void MemoryStore::CloseKey() {
    registry.calls.push_back("CloseKey");
    if (isOpen) {
        isOpen = false;
        --registry.openKeys;
    }
    // Thrown after the key is counted as closed, so a failing close leaves no key open.
    if (registry.fault == StoreFault::CloseKeyThrows) throw StoreError("CloseKey failed");
}

}  // namespace halvane::testing
