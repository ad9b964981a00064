/*
 * Keeps boolean options in the Windows registry as REG_DWORD values under one open key. SetRootKey
 * affects only later OpenKey calls, and OpenKey must have succeeded before ReadBool or WriteBool,
 * which otherwise throw StoreError. OpenKey itself reports failure by returning false.
 */
#include "WinRegistryStore.h"

#include <memory>

#include "Utf16.h"

namespace halvane {

// Takes ownership of `other`, which must not be the handle already held, since that one is closed
// first.
void UniqueHKey::Reset(HKEY other) {
    if (key != nullptr) RegCloseKey(key);
    key = other;
}

void WinRegistryStore::SetRootKey(RootKey rootKey) {
    switch (rootKey) {
        case RootKey::CurrentUser:
            root = HKEY_CURRENT_USER;
            break;
    }
}

bool WinRegistryStore::OpenKey(const std::string& key, bool canCreate) {
    // The previous key goes first, so after a failed open no key is open and a read or write
    // cannot land in the old one.
    current.Reset();
    HKEY opened = nullptr;
    const LSTATUS status =
        canCreate ? RegCreateKeyExW(root, Utf16(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    KEY_ALL_ACCESS, nullptr, &opened, nullptr)
                  : RegOpenKeyExW(root, Utf16(key).c_str(), 0, KEY_ALL_ACCESS, &opened);
    if (status != ERROR_SUCCESS) return false;
    current.Reset(opened);
    return true;
}

bool WinRegistryStore::ReadBool(const std::string& name) {
    if (!current) throw StoreError("no registry key is open");
    DWORD type = REG_NONE;
    DWORD data = 0;
    DWORD size = sizeof data;
    // A longer value fails here with ERROR_MORE_DATA rather than overrunning `data`.
    const LSTATUS status = RegQueryValueExW(current.Get(), Utf16(name).c_str(), nullptr, &type,
                                            reinterpret_cast<BYTE*>(&data), &size);
    if (status != ERROR_SUCCESS) throw StoreError("cannot read the registry value " + name);
    // On success `size` holds the bytes actually stored, so a value shorter than four bytes is
    // refused too.
    if (type != REG_DWORD || size != sizeof data) {
        throw StoreError("the registry value " + name + " is not a 4-byte REG_DWORD");
    }
    return data != 0;
}

void WinRegistryStore::WriteBool(const std::string& name, bool value) {
    if (!current) throw StoreError("no registry key is open");
    const DWORD data = value ? 1 : 0;
    const LSTATUS status = RegSetValueExW(current.Get(), Utf16(name).c_str(), 0, REG_DWORD,
                                          reinterpret_cast<const BYTE*>(&data), sizeof data);
    if (status != ERROR_SUCCESS) throw StoreError("cannot write the registry value " + name);
}

void WinRegistryStore::CloseKey() { current.Reset(); }

RegistryStoreFactory WinRegistryStoreFactory() {
    // Each call makes a separate store with no key open yet.
    return [] { return std::make_unique<WinRegistryStore>(); };
}

}  // namespace halvane
