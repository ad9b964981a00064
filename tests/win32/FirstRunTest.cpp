/*
 * Drives the program as a separate process, seen through its top-level windows, its registry key
 * and the log of pages given to the browser. The fixture removes the key before each test and
 * holds one process record, which Start fills and Close empties; TearDown kills whatever is still
 * held. Windows are searched for across the whole desktop, so one copy must have ended before the
 * next starts. The page log runs on through both starts of a test, which makes its counts
 * cumulative.
 */
#include <string>

#include <windows.h>
#include <gtest/gtest.h>

#include "FirstRunMessage.h"
#include "RecordingBrowser.h"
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
using testing::ThisFolder;
using testing::WaitFor;

constexpr const char* kProductKey = "Software\\Brevalo\\Halvane";

class FirstRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The results are not checked: a key that does not exist is as good as one removed.
        RegDeleteTreeA(HKEY_CURRENT_USER, kProductKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kProductKey);
        ASSERT_NO_FATAL_FAILURE(browser.Start());
    }

    void TearDown() override {
        if (process.hProcess != nullptr) {
            TerminateProcess(process.hProcess, 1);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
        // The option is left as the program left it, for scripts/test-windows.sh to read.
    }

    void Start() {
        // The quotes keep a path with spaces in one piece, as the program's name is taken from the
        // command line. CreateProcess takes that line as a writable buffer, hence a string that is
        // not const.
        std::string command = "\"" + ThisFolder() + HALVANE_EXE_FROM_TESTS + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &process))
            << command;
    }

    // Closes the window as the user does and waits for the program to end.
    void Close(HWND window) {
        // Posted, not sent, so a program that hangs costs at most the 20 seconds below; a timeout
        // returns with the handles still held, and TearDown then ends the process.
        PostMessageA(window, WM_CLOSE, 0, 0);
        ASSERT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0);
        // A value other than 0, so that a failed query cannot pass as a normal end.
        DWORD exitCode = 99;
        GetExitCodeProcess(process.hProcess, &exitCode);
        EXPECT_EQ(exitCode, 0u);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
        process = {};
    }

    static HWND MessageBoxWindow() { return FindWindowA("#32770", "Halvane"); }
    static HWND MainWindow() { return FindWindowA("THalvaneForm", nullptr); }

    testing::RecordingBrowser browser{"browser.log"};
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
    EXPECT_TRUE(browser.Pages().empty()) << "the page opens only after OK";

    SendMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return browser.Pages().size() == 1; })) << "no page opened";
    EXPECT_EQ(browser.Pages().front(), FirstRunPageUrl());
    ASSERT_TRUE(WaitFor([] { return MainWindow() != nullptr && IsWindowVisible(MainWindow()); }));
    const HWND window = MainWindow();
    EXPECT_EQ(TextOf(window, ControlId::editBMI), "22.9");
    EXPECT_EQ(TextOf(window, ControlId::editIdealWeight), "70.5");
    EXPECT_EQ(TextOf(window, ControlId::lblYouAre), "You are: Normal");

    // The link opens the main page, any number of times.
    for (int click = 0; click < 2; ++click) {
        // A click is told to the parent as a static control tells it: id and STN_CLICKED in
        // wParam, the control's handle in lParam. Two of them after the first-run page make 1 + 2
        // = 3 pages.
        SendMessageA(window, WM_COMMAND,
                     MAKEWPARAM(THalvaneForm::ControlIdOf(ControlId::lblLink), STN_CLICKED),
                     reinterpret_cast<LPARAM>(Item(window, ControlId::lblLink)));
    }
    ASSERT_TRUE(WaitFor([&] { return browser.Pages().size() == 3; }));
    EXPECT_EQ(browser.Pages()[1], MainPageUrl());
    EXPECT_EQ(browser.Pages()[2], MainPageUrl());

    Close(window);
    ASSERT_NO_FATAL_FAILURE(testing::ExpectRunFirstStoredAsDwordZero());

    Start();
    ASSERT_TRUE(WaitFor([] { return MainWindow() != nullptr && IsWindowVisible(MainWindow()); }))
        << "the second start shows its window at once";
    // On a first run the box comes before the window, so a visible window with no box means the
    // question was skipped.
    EXPECT_EQ(MessageBoxWindow(), nullptr);
    Close(MainWindow());
    EXPECT_EQ(browser.Pages().size(), 3u) << "no page on the second start";
}

TEST_F(FirstRunTest, KilledFirstRunAsksAgain) {
    Start();
    ASSERT_TRUE(WaitFor([] { return MessageBoxWindow() != nullptr; }));
    TerminateProcess(process.hProcess, 1);
    // Termination is asynchronous; without this wait the dying box could be found after the next
    // Start and pass for a new one.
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
