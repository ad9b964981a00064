/*
 * Exercises the registry store against the real HKEY_CURRENT_USER, both directly and through
 * SOptions. Tests prepare the options key with plain Win32 calls, such as a raw value of some type
 * or a denying access list, and then check what the store or a newly loaded SOptions makes of it.
 * They all share one key, which the fixture wipes before and after each test, so two copies of
 * these tests must not run at the same time.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>
#include <aclapi.h>
#include <gtest/gtest.h>

#include "SOptions.h"
#include "StoredRunFirst.h"
#include "WinRegistryStore.h"

namespace halvane {
namespace {

constexpr const char* kProductKey = "Software\\Brevalo\\Halvane";
constexpr const char* kOptionsKeyNoSlash = "Software\\Brevalo\\Halvane\\Options";

// Each test starts on an account where the program has never run.
class WinRegistryStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }

    // Results are ignored because on a clean account there is nothing to open or delete.
    static void Forget() {
        // The owner may always rewrite the access list, even of a key that denies everything.
        HKEY key = nullptr;
        // Asks for WRITE_DAC alone: after KeyWithoutAccess, a request for any wider access would
        // be refused.
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kOptionsKeyNoSlash, 0, WRITE_DAC, &key) ==
            ERROR_SUCCESS) {
            // A null access list grants everyone full access, which the deletion below needs.
            SetSecurityInfo(key, SE_REGISTRY_KEY, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                            nullptr, nullptr);
            RegCloseKey(key);
        }
        RegDeleteTreeA(HKEY_CURRENT_USER, kProductKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kProductKey);
    }

    // Creates the key if needed and replaces any earlier value, so a table of cases can call this
    // repeatedly without wiping in between. A failed ASSERT leaves only this function, not the
    // calling test.
    static void Store(DWORD type, const std::vector<std::uint8_t>& bytes) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kOptionsKeyNoSlash, 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(key, kRunFirstName, 0, type, bytes.data(),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // Builds a new SOptions each time, so the answer reflects what the registry holds and not what
    // an earlier object remembers.
    [[nodiscard]] static bool LoadRunFirst() {
        SOptions options(WinRegistryStoreFactory());
        options.Load();
        return options.IsRunFirst();
    }
};

struct StoredValueCase {
    const char* name;
    DWORD type;
    std::vector<std::uint8_t> bytes;
    bool runFirst;
};

// Only a REG_DWORD of exactly four zero bytes reads as false; another type, another size or a
// non-zero byte reads as true. Bytes are in little-endian order, so {0, 0, 0, 1} is 0x01000000,
// which a check of the low byte alone would take for zero.
TEST_F(WinRegistryStoreTest, StoredValueReadsAsRunFirst) {
    const StoredValueCase cases[] = {
        {"REG_DWORD 0: the program ran before", REG_DWORD, {0, 0, 0, 0}, false},
        {"REG_DWORD 1", REG_DWORD, {1, 0, 0, 0}, true},
        {"REG_DWORD 5: any non-zero is true", REG_DWORD, {5, 0, 0, 0}, true},
        {"non-zero only in the high byte", REG_DWORD, {0, 0, 0, 1}, true},
        {"a string \"0\" is another type", REG_SZ, {'0', 0}, true},
        {"4 zero bytes of REG_BINARY", REG_BINARY, {0, 0, 0, 0}, true},
        {"REG_QWORD 0", REG_QWORD, {0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"REG_DWORD of 8 zero bytes is the wrong size", REG_DWORD, {0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"REG_DWORD of 2 zero bytes is the wrong size", REG_DWORD, {0, 0}, true},
        {"REG_DWORD of no bytes", REG_DWORD, {}, true},
    };
    for (const StoredValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.type, c.bytes);
        EXPECT_EQ(LoadRunFirst(), c.runFirst);
    }
}

TEST_F(WinRegistryStoreTest, FirstLoadCreatesTheEmptyKeyAndSaveStoresDwordZero) {
    EXPECT_TRUE(LoadRunFirst());

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kOptionsKeyNoSlash, 0, KEY_READ, &key),
              ERROR_SUCCESS);
    // Starts at 99 so that the zero expected below can only come from the query.
    DWORD values = 99;
    EXPECT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                               nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(values, 0u);
    RegCloseKey(key);

    SOptions options(WinRegistryStoreFactory());
    options.Load();
    options.Save();
    ASSERT_NO_FATAL_FAILURE(testing::ExpectRunFirstStoredAsDwordZero());
    EXPECT_FALSE(LoadRunFirst());
}

// Save runs without a Load before it and must replace the string, type included: had REG_SZ
// stayed, the last load would read true.
TEST_F(WinRegistryStoreTest, SaveStoresZeroEvenOverAnUnreadableValue) {
    Store(REG_SZ, {'y', 'e', 's', 0});
    SOptions options(WinRegistryStoreFactory());
    options.Save();
    EXPECT_FALSE(LoadRunFirst());
}

TEST_F(WinRegistryStoreTest, ReadingWithoutAnOpenKeyThrows) {
    WinRegistryStore store;
    EXPECT_THROW((void)store.ReadBool(kRunFirstName), StoreError);
    EXPECT_THROW(store.WriteBool(kRunFirstName, false), StoreError);

    // The same calls succeed while the key is open and throw again once it is closed.
    ASSERT_TRUE(store.OpenKey(kOptionsKey, true));
    store.WriteBool(kRunFirstName, true);
    EXPECT_TRUE(store.ReadBool(kRunFirstName));
    store.CloseKey();
    EXPECT_THROW((void)store.ReadBool(kRunFirstName), StoreError);
}

// A missing key is reported by a false return when creation is not requested, but a missing value
// in an open key throws.
TEST_F(WinRegistryStoreTest, MissingValueAndMissingKeyWithoutCreate) {
    WinRegistryStore store;
    EXPECT_FALSE(store.OpenKey(kOptionsKey, false));
    ASSERT_TRUE(store.OpenKey(kOptionsKey, true));
    EXPECT_THROW((void)store.ReadBool(kRunFirstName), StoreError);
}

// Denies everyone every access to the options key, as an administrator might.
void DenyAllAccess(const char* keyName) {
    HKEY key = nullptr;
    // The handle is opened before access is denied and keeps the rights it was granted, so the
    // list can still be set through it.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, keyName, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    ASSERT_TRUE(
        AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
    EXPLICIT_ACCESSA deny{};
    deny.grfAccessPermissions = KEY_ALL_ACCESS;
    deny.grfAccessMode = DENY_ACCESS;
    deny.grfInheritance = NO_INHERITANCE;
    deny.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    deny.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    deny.Trustee.ptstrName = static_cast<LPSTR>(everyone);
    PACL acl = nullptr;
    // With no old list to merge, the new one holds the deny entry alone.
    ASSERT_EQ(SetEntriesInAclA(1, &deny, nullptr, &acl), ERROR_SUCCESS);
    // The PROTECTED flag keeps the parent key's inheritable entries out of the list.
    EXPECT_EQ(SetSecurityInfo(key, SE_REGISTRY_KEY,
                              DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                              nullptr, nullptr, acl, nullptr),
              ERROR_SUCCESS);
    LocalFree(acl);
    FreeSid(everyone);
    RegCloseKey(key);
}

TEST_F(WinRegistryStoreTest, KeyWithoutAccess) {
    DenyAllAccess(kOptionsKeyNoSlash);
    WinRegistryStore store;
    ASSERT_FALSE(store.OpenKey(kOptionsKey, true)) << "the registry granted a denied key";
    EXPECT_TRUE(LoadRunFirst());
    SOptions options(WinRegistryStoreFactory());
    // Save must swallow the refusal, since an exception escaping here would fail the test.
    options.Save();
    EXPECT_TRUE(LoadRunFirst());
}

}  // namespace
}  // namespace halvane
