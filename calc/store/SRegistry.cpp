/*
 * Runs each boolean read or write on a store object made for that call alone, in the order root,
 * open, value, close, and turns a null store or an exception into a plain return value.
 */
#include "SRegistry.h"

#include <utility>

namespace halvane {

SRegistry::SRegistry(RegistryStoreFactory makeStore) : makeStore(std::move(makeStore)) {}

bool SRegistry::ReadBool(const std::string& key, const std::string& name, bool defaultValue) {
    try {
        const std::unique_ptr<RegistryStore> store = makeStore ? makeStore() : nullptr;
        if (!store) return defaultValue;
        store->SetRootKey(rootKey);
        // Reading creates the key too, so a first run leaves an empty key behind.
        if (!store->OpenKey(key, true)) return defaultValue;
        bool value = defaultValue;
        // Caught here and not by the outer handler, so CloseKey still runs when the value is
        // missing.
        try {
            value = store->ReadBool(name);
        } catch (...) {
            value = defaultValue;
        }
        // A throw from here drops the value just read and gives the default.
        store->CloseKey();
        return value;
    } catch (...) {
        return defaultValue;
    }
}

bool SRegistry::WriteBool(const std::string& key, const std::string& name, bool value) {
    try {
        const std::unique_ptr<RegistryStore> store = makeStore ? makeStore() : nullptr;
        if (!store) return false;
        store->SetRootKey(rootKey);
        if (!store->OpenKey(key, true)) return true;
        try {
            store->WriteBool(name, value);
        } catch (...) {
            store->CloseKey();
            return false;
        }
        // If closing throws, the caller gets false although WriteBool itself returned normally.
        store->CloseKey();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace halvane
