#pragma once

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>
#include <tlhelp32.h>

namespace halvane::testing {

// The folder of the running test program, with its separator: "C:\build\tests\win32\".
[[nodiscard]] inline std::string ThisFolder() {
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

// A stand-in for the web browser while it lives: every http page the system is asked to open is
// appended, one line each, to a log beside the test program by browser_recorder.exe. Wine looks
// the handler up in the merged classes root only, so it goes there, and the old handler comes
// back afterwards. Tests that use it must not run at the same time as each other.
class RecordingBrowser {
public:
    explicit RecordingBrowser(const std::string& logName) : log(ThisFolder() + logName) {}
    RecordingBrowser(const RecordingBrowser&) = delete;
    RecordingBrowser& operator=(const RecordingBrowser&) = delete;

    ~RecordingBrowser() {
        if (httpCommand == nullptr) return;
        if (hadBrowser) {
            RegSetValueExA(httpCommand, nullptr, 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(savedBrowser.c_str()),
                           static_cast<DWORD>(savedBrowser.size() + 1));
        } else {
            RegDeleteValueA(httpCommand, nullptr);
        }
        RegCloseKey(httpCommand);
    }

    // Empties the log and takes over http pages. Call it inside ASSERT_NO_FATAL_FAILURE.
    void Start() {
        DeleteFileA(log.c_str());
        const std::string command =
            "\"" + ThisFolder() + "browser_recorder.exe\" \"" + log + "\" \"%1\"";
        ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", 0, nullptr, 0,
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
        ASSERT_EQ(RegSetValueExA(httpCommand, nullptr, 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(command.c_str()),
                                 static_cast<DWORD>(command.size() + 1)),
                  ERROR_SUCCESS);
    }

    // The pages opened so far, oldest first.
    [[nodiscard]] std::vector<std::string> Pages() const {
        std::vector<std::string> pages;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            pages.push_back(line);
        }
        return pages;
    }

    // The pages once at least `atLeast` have arrived and no recorder is still running, so that a
    // page asked for twice has had its second line written too. A recorder starts before the call
    // that opens the page returns.
    [[nodiscard]] std::vector<std::string> PagesOnceSettled(std::size_t atLeast) const {
        WaitFor([&] { return Pages().size() >= atLeast && !RecorderRunning(); });
        return Pages();
    }

private:
    [[nodiscard]] static bool RecorderRunning() {
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snapshot == INVALID_HANDLE_VALUE) return false;
        PROCESSENTRY32 entry{};
        entry.dwSize = sizeof entry;
        bool running = false;
        for (BOOL more = Process32First(snapshot, &entry); more && !running;
             more = Process32Next(snapshot, &entry)) {
            running = _stricmp(entry.szExeFile, "browser_recorder.exe") == 0;
        }
        CloseHandle(snapshot);
        return running;
    }

    std::string log;
    HKEY httpCommand = nullptr;
    std::string savedBrowser;
    bool hadBrowser = false;
};

}  // namespace halvane::testing
