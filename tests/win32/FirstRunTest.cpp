#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

#include "SOptions.h"
#include "StoredRunFirst.h"
#include "WebLinks.h"
#include "WindowDriver.h"

// Starts the real Halvane.exe as the user would and answers it from outside: the first-run box,
// the page handed to the browser, the option left in the registry, and the second start.
namespace halvane {
namespace {

using testing::Item;
using testing::TextOf;

constexpr const char* kProductKey = "Software\\Brevalo\\Halvane";
constexpr const char* kHttpCommandKey = "http\\shell\\open\\command";

std::string ThisFolder() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

// Polls until `ready` holds; a hang becomes a failed test, not a stuck run.
template <class Ready>
bool WaitFor(Ready ready, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ready();
}

std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegDeleteTreeA(HKEY_CURRENT_USER, kProductKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kProductKey);
        browserLog = ThisFolder() + "browser.log";
        DeleteFileA(browserLog.c_str());
        // The recording stand-in opens every http page; Wine looks the handler up in the merged
        // classes root only, so it goes there, and the old handler comes back afterwards.
        const std::string command = "\"" + ThisFolder() + "browser_recorder.exe\" \"" +
                                    browserLog + "\" \"%1\"";
        ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, kHttpCommandKey, 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &httpCommand, nullptr),
                  ERROR_SUCCESS);
        char saved[1024] = {};
        DWORD size = sizeof saved - 1;
        DWORD type = REG_NONE;
        if (RegQueryValueExA(httpCommand, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(saved),
                             &size) == ERROR_SUCCESS &&
            type == REG_SZ) {
            savedBrowser = saved;
            hadBrowser = true;
        }
        RegSetValueExA(httpCommand, nullptr, 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>(command.size() + 1));
    }

    void TearDown() override {
        if (process.hProcess != nullptr) {
            TerminateProcess(process.hProcess, 1);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
        if (httpCommand != nullptr) {
            if (hadBrowser) {
                RegSetValueExA(httpCommand, nullptr, 0, REG_SZ,
                               reinterpret_cast<const BYTE*>(savedBrowser.c_str()),
                               static_cast<DWORD>(savedBrowser.size() + 1));
            } else {
                RegDeleteValueA(httpCommand, nullptr);
            }
            RegCloseKey(httpCommand);
        }
        // The option is left as the program left it, for scripts/test-windows.sh to read.
    }

    void Start() {
        std::string command = "\"" + ThisFolder() + HALVANE_EXE_FROM_TESTS + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process))
            << command;
    }

    // Closes the window as the user does and waits for the program to end.
    void Close(HWND window) {
        PostMessageA(window, WM_CLOSE, 0, 0);
        ASSERT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0);
        DWORD exitCode = 99;
        GetExitCodeProcess(process.hProcess, &exitCode);
        EXPECT_EQ(exitCode, 0u);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
        process = {};
    }

    static HWND MessageBoxWindow() { return FindWindowA("#32770", "Halvane"); }
    static HWND MainWindow() { return FindWindowA("THalvaneForm", nullptr); }

    std::string browserLog;
    HKEY httpCommand = nullptr;
    std::string savedBrowser;
    bool hadBrowser = false;
    PROCESS_INFORMATION process{};
};

TEST_F(FirstRunTest, FirstStartAsksThenOpensThePageAndTheSecondStartDoesNot) {
    Start();
    ASSERT_TRUE(WaitFor([] { return MessageBoxWindow() != nullptr; })) << "no first-run box";
    const HWND box = MessageBoxWindow();
    char text[1024] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    EXPECT_EQ(std::string(text), FirstRunMessage());
    const HWND hidden = MainWindow();
    EXPECT_TRUE(hidden == nullptr || !IsWindowVisible(hidden)) << "the box comes before the window";
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr) << "the box has no owner";
    EXPECT_TRUE(Lines(browserLog).empty()) << "the page opens only after OK";

    SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return Lines(browserLog).size() == 1; })) << "no page opened";
    EXPECT_EQ(Lines(browserLog).front(), FirstRunPageUrl());
    ASSERT_TRUE(WaitFor([] { return MainWindow() != nullptr && IsWindowVisible(MainWindow()); }));
    const HWND window = MainWindow();
    EXPECT_EQ(TextOf(window, ControlId::editBMI), "22.9");
    EXPECT_EQ(TextOf(window, ControlId::editIdealWeight), "70.5");
    EXPECT_EQ(TextOf(window, ControlId::lblYouAre), "You are: Normal");

    // The link opens the main page, any number of times.
    for (int click = 0; click < 2; ++click) {
        SendMessageA(window, WM_COMMAND,
                     MAKEWPARAM(THalvaneForm::ControlIdOf(ControlId::lblLink), STN_CLICKED),
                     reinterpret_cast<LPARAM>(Item(window, ControlId::lblLink)));
    }
    ASSERT_TRUE(WaitFor([&] { return Lines(browserLog).size() == 3; }));
    EXPECT_EQ(Lines(browserLog)[1], MainPageUrl());
    EXPECT_EQ(Lines(browserLog)[2], MainPageUrl());

    Close(window);
    ASSERT_NO_FATAL_FAILURE(testing::ExpectRunFirstStoredAsDwordZero());

    Start();
    ASSERT_TRUE(WaitFor([] { return MainWindow() != nullptr && IsWindowVisible(MainWindow()); }))
        << "the second start shows its window at once";
    EXPECT_EQ(MessageBoxWindow(), nullptr);
    Close(MainWindow());
    EXPECT_EQ(Lines(browserLog).size(), 3u) << "no page on the second start";
}

TEST_F(FirstRunTest, KilledFirstRunAsksAgain) {
    Start();
    ASSERT_TRUE(WaitFor([] { return MessageBoxWindow() != nullptr; }));
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 20000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    process = {};

    Start();
    ASSERT_TRUE(WaitFor([] { return MessageBoxWindow() != nullptr; })) << "the option stayed unset";
    SendMessageA(GetDlgItem(MessageBoxWindow(), IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([] { return MainWindow() != nullptr && IsWindowVisible(MainWindow()); }));
    Close(MainWindow());
}

}  // namespace
}  // namespace halvane
