#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include "SOptions.h"

namespace halvane::testing {

// Reads RunFirst back with the registry's own calls, past the store under test, and expects what
// a normal close leaves: REG_DWORD 0. Call it inside ASSERT_NO_FATAL_FAILURE.
inline void ExpectRunFirstStoredAsDwordZero() {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kOptionsKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = REG_NONE;
    DWORD data = 99;
    DWORD size = sizeof data;
    EXPECT_EQ(
        RegQueryValueExA(key, kRunFirstName, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size),
        ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(data, 0u);
}

}  // namespace halvane::testing
