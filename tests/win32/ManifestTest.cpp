#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "RecordingBrowser.h"

// The manifest built into Halvane.exe (resource type 24, id 1), read back by the system's own
// activation-context calls: they take a setting only in the namespace Windows looks in, so a
// misspelt namespace fails here as it would be ignored on Windows. What those calls do not
// report, the description, is read from the manifest's text.
namespace halvane {
namespace {

using testing::ThisFolder;

std::string HalvaneExe() { return ThisFolder() + HALVANE_EXE_FROM_TESTS; }

// The manifest's text as the executable carries it; "" when there is none.
std::string ManifestText() {
    const HMODULE exe = LoadLibraryExA(HalvaneExe().c_str(), nullptr,
                                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (exe == nullptr) return {};
    std::string text;
    if (const HRSRC found = FindResourceA(exe, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
        const HGLOBAL loaded = LoadResource(exe, found);
        const auto* bytes = static_cast<const char*>(LockResource(loaded));
        if (bytes != nullptr) text.assign(bytes, SizeofResource(exe, found));
    }
    FreeLibrary(exe);
    return text;
}

// The text of the first <name> element, without surrounding blanks; "" when there is none.
//   "<a><description> x </description></a>", "description" -> "x"
std::string ElementText(const std::string& xml, const std::string& name) {
    const std::string open = "<" + name + ">";
    const auto start = xml.find(open);
    if (start == std::string::npos) return {};
    const auto end = xml.find("</" + name + ">", start);
    if (end == std::string::npos) return {};
    std::string text = xml.substr(start + open.size(), end - start - open.size());
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The activation context Windows makes from the executable's manifest when it starts it.
class ActivationContext {
public:
    ActivationContext() {
        const std::string exe = HalvaneExe();
        ACTCTXA request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
        request.lpSource = exe.c_str();
        request.lpResourceName = MAKEINTRESOURCEA(1);
        handle = CreateActCtxA(&request);
    }
    ~ActivationContext() {
        if (handle != INVALID_HANDLE_VALUE) ReleaseActCtx(handle);
    }
    ActivationContext(const ActivationContext&) = delete;
    ActivationContext& operator=(const ActivationContext&) = delete;

    [[nodiscard]] bool Valid() const { return handle != INVALID_HANDLE_VALUE; }

    // A windowsSettings value as Windows reads it, or "(absent)".
    [[nodiscard]] std::wstring Setting(const wchar_t* nameSpace, const wchar_t* name) const {
        wchar_t value[256] = {};
        SIZE_T written = 0;
        if (!QueryActCtxSettingsW(0, handle, nameSpace, name, value, 256, &written)) {
            return L"(absent)";
        }
        return value;
    }

    // The encoded identity of the assembly at `index` (1: the program, 2 on: what it depends on),
    // as `Brevalo.Halvane,processorArchitecture="amd64",type="win32",version="1.0.0.0"`.
    [[nodiscard]] std::wstring Identity(DWORD index) const {
        SIZE_T needed = 0;
        QueryActCtxW(0, handle, &index, AssemblyDetailedInformationInActivationContext, nullptr, 0,
                     &needed);
        if (needed == 0) return {};
        std::vector<unsigned char> buffer(needed);
        if (!QueryActCtxW(0, handle, &index, AssemblyDetailedInformationInActivationContext,
                          buffer.data(), needed, &needed)) {
            return {};
        }
        const auto* info =
            reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(buffer.data());
        if (info->lpAssemblyEncodedAssemblyIdentity == nullptr) return {};
        return std::wstring(info->lpAssemblyEncodedAssemblyIdentity,
                            info->ulEncodedAssemblyIdentityLength / sizeof(wchar_t));
    }

    // The systems the manifest names as supported, in its order.
    [[nodiscard]] std::vector<GUID> SupportedSystems() const {
        SIZE_T needed = 0;
        QueryActCtxW(0, handle, nullptr, CompatibilityInformationInActivationContext, nullptr, 0,
                     &needed);
        if (needed < sizeof(DWORD)) return {};
        std::vector<unsigned char> buffer(needed);
        if (!QueryActCtxW(0, handle, nullptr, CompatibilityInformationInActivationContext,
                          buffer.data(), needed, &needed)) {
            return {};
        }
        DWORD count = 0;
        std::memcpy(&count, buffer.data(), sizeof count);
        if (count == 0) return {};
        // Windows 10's elements carry a MaxVersionTested after the id and type (32 bytes, the array
        // 8-aligned); earlier systems' are 20 bytes after a 4-byte count. The size tells which.
        const SIZE_T stride = (needed - 8) % count == 0 && (needed - 8) / count == 32 ? 32 : 20;
        const SIZE_T first = stride == 32 ? 8 : 4;
        std::vector<GUID> systems;
        for (DWORD i = 0; i < count && first + (i + 1) * stride <= needed; ++i) {
            GUID id;
            std::memcpy(&id, buffer.data() + first + i * stride, sizeof id);
            ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
            std::memcpy(&type, buffer.data() + first + i * stride + sizeof id, sizeof type);
            if (type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) systems.push_back(id);
        }
        return systems;
    }

private:
    HANDLE handle = INVALID_HANDLE_VALUE;
};

// The quoted value of `attribute` in an encoded identity: `version="1.0.0.0"` -> "1.0.0.0".
std::wstring IdentityValue(const std::wstring& identity, const std::wstring& attribute) {
    const std::wstring key = attribute + L"=\"";
    const auto start = identity.find(key);
    if (start == std::wstring::npos) return {};
    const auto end = identity.find(L'"', start + key.size());
    return identity.substr(start + key.size(), end - start - key.size());
}

std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

TEST(ManifestTest, DeclaresPerMonitorDpiAwarenessWhereWindowsLooksForIt) {
    const ActivationContext context;
    ASSERT_TRUE(context.Valid()) << "Windows makes no activation context of the manifest";
    struct Row {
        const wchar_t* nameSpace;
        const wchar_t* name;
        const wchar_t* value;
    };
    const std::array<Row, 2> rows{{
        // Windows 8.1 to 10 1511: per monitor. Vista to 8 read "true" from it: the system's dpi.
        {L"http://schemas.microsoft.com/SMI/2005/WindowsSettings", L"dpiAware", L"true/pm"},
        // Windows 10 1607 on, which then ignore dpiAware; V2 from 1703, else the first version.
        {L"http://schemas.microsoft.com/SMI/2016/WindowsSettings", L"dpiAwareness",
         L"PerMonitorV2, PerMonitor"},
    }};
    for (const Row& row : rows) {
        EXPECT_EQ(context.Setting(row.nameSpace, row.name), row.value) << "setting " << row.name;
    }
}

TEST(ManifestTest, NamesEverySystemFromVistaToWindows11AsSupported) {
    const ActivationContext context;
    ASSERT_TRUE(context.Valid());
    struct System {
        const char* name;
        GUID id;
    };
    const std::array<System, 5> expected{{
        {"Vista", {0xe2011457, 0x1546, 0x43c5, {0xa5, 0xfe, 0x00, 0x8d, 0xee, 0xe3, 0xd3, 0xf0}}},
        {"7", {0x35138b9a, 0x5d96, 0x4fbd, {0x8e, 0x2d, 0xa2, 0x44, 0x02, 0x25, 0xf9, 0x3a}}},
        {"8", {0x4a2f28e3, 0x53b9, 0x4441, {0xba, 0x9c, 0xd6, 0x9d, 0x4a, 0x4a, 0x6e, 0x38}}},
        {"8.1", {0x1f676c76, 0x80e1, 0x4239, {0x95, 0xbb, 0x83, 0xd0, 0xf6, 0xd0, 0xda, 0x78}}},
        // Windows 11 has no id of its own: it reads Windows 10's.
        {"10 and 11", {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}}},
    }};
    const std::vector<GUID> named = context.SupportedSystems();
    EXPECT_EQ(named.size(), expected.size());
    for (const System& system : expected) {
        const bool found = std::any_of(named.begin(), named.end(), [&](const GUID& id) {
            return IsEqualGUID(id, system.id);
        });
        EXPECT_TRUE(found) << "Windows " << system.name << " is not named as supported";
    }
}

TEST(ManifestTest, IdentityCarriesTheProjectsVersionAndKeepsCommonControls6) {
    const ActivationContext context;
    ASSERT_TRUE(context.Valid());
    const std::wstring program = context.Identity(1);
    EXPECT_EQ(program.substr(0, program.find(L',')), L"Brevalo.Halvane") << program;
    // The project's three numbers and a fourth 0, as in the version record.
    EXPECT_EQ(IdentityValue(program, L"version"), Wide(HALVANE_VERSION) + L".0") << program;

    // The controls' version 6: themed on XP and later, and what the window's layout is made for.
    const std::wstring controls = context.Identity(2);
    EXPECT_EQ(controls.substr(0, controls.find(L',')), L"Microsoft.Windows.Common-Controls")
        << controls;
    EXPECT_EQ(IdentityValue(controls, L"version").substr(0, 2), L"6.") << controls;
}

TEST(ManifestTest, DescribesTheProgramItself) {
    const std::string text = ManifestText();
    ASSERT_FALSE(text.empty()) << "no manifest resource 1 in " << HalvaneExe();
    EXPECT_EQ(ElementText(text, "description"), HALVANE_DESCRIPTION);
}

}  // namespace
}  // namespace halvane
