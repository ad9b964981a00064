#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "ChartMenu.h"
#include "ChartMenuCases.h"
#include "ChartMenuOpeningCases.h"
#include "ChartSaveDialog.h"
#include "DesignFonts.h"
#include "ResultText.h"
#include "SafeFileWrite.h"
#include "SaveFolders.h"
#include "ScratchFolder.h"
#include "Translation.h"
#include "Utf16.h"
#include "WindowDriver.h"

// The chart's context menu on the real window: opened by a right click and by the keys, an item
// chosen by its access key inside the menu's own loop, the clipboard, the files and the messages
// read back as another program would.
namespace halvane {
namespace {

using testing::Deliver;
using testing::Item;

// How a row opens the menu.
enum class Opening { RightClick, MenuKey, ShiftF10 };

// What happened inside the modal loops (the menu's, a message box's, the save dialog's) while a
// test's input was handled: a thread timer runs there and answers as the user would.
struct Watch {
    // The item to choose from the chart's menu; nothing closes it unchosen.
    std::optional<ChartAction> choose;
    int chartMenus = 0;                 // how many times the chart's menu was seen open
    int otherMenus = 0;                 // any other menu the thread entered (the system menu's F10)
    RECT menuPlace{};                   // where the chart's menu was last seen
    std::vector<std::string> messages;  // message boxes' texts, each closed with OK
    // The save dialog, cancelled once read: its filters and the name in its name box.
    std::vector<std::string> dialogFilters;
    std::optional<std::string> dialogName;
    HWND owner = nullptr;
    HWND handledMenu = nullptr;
};

Watch* watching = nullptr;

std::vector<std::string> ChartMenuLabels() {
    std::vector<std::string> labels;
    for (const ChartMenuItem& item : ChartMenuItems())
        labels.push_back(ChartMenuLabel(item.action));
    return labels;
}

std::vector<std::string> LabelsOf(HMENU menu) {
    std::vector<std::string> labels;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t label[256] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), label, 256, MF_BYPOSITION);
        labels.push_back(Utf8(label));
    }
    return labels;
}

std::vector<HWND> ThreadWindowsOfClass(const char* className) {
    struct Search {
        const char* name;
        std::vector<HWND> found;
    } search{className, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM parameter) CALLBACK -> BOOL {
            auto& s = *reinterpret_cast<Search*>(parameter);
            char name[64] = {};
            GetClassNameA(candidate, name, sizeof name);
            if (lstrcmpA(name, s.name) == 0 && IsWindowVisible(candidate)) {
                s.found.push_back(candidate);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A control anywhere inside a dialog, its nested panes included.
HWND Descendant(HWND dialog, int id) {
    struct Search {
        int id;
        HWND found;
    } search{id, nullptr};
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM parameter) CALLBACK -> BOOL {
            auto& s = *reinterpret_cast<Search*>(parameter);
            if (GetDlgCtrlID(child) != s.id) return TRUE;
            s.found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string WideText(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return Utf8(text);
}

// The save dialog's file type box and its name box: cmb1 and edt1, or cmb13 where the name box is
// a combo box (Windows' Explorer dialog).
constexpr int kFileTypeBox = 0x470;
constexpr int kNameEdit = 0x480;
constexpr int kNameCombo = 0x47C;

void ReadAndCancelSaveDialog(Watch& w, HWND dialog) {
    const HWND types = Descendant(dialog, kFileTypeBox);
    const int count = static_cast<int>(SendMessageW(types, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t label[256] = {};
        if (SendMessageW(types, CB_GETLBTEXTLEN, i, 0) < 256) {
            SendMessageW(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(label));
        }
        w.dialogFilters.push_back(Utf8(label));
    }
    HWND name = Descendant(dialog, kNameEdit);
    if (name == nullptr) name = Descendant(dialog, kNameCombo);
    w.dialogName = name != nullptr ? WideText(name) : "(no name box)";
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

void CALLBACK WatchTick(HWND, UINT, UINT_PTR, DWORD) {
    if (watching == nullptr) return;
    Watch& w = *watching;
    for (const HWND menuWindow : ThreadWindowsOfClass("#32768")) {
        const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
        if (menuWindow == w.handledMenu) return;  // closing
        w.handledMenu = menuWindow;
        if (menu == nullptr || LabelsOf(menu) != ChartMenuLabels()) {
            ++w.otherMenus;
            EndMenu();
            return;
        }
        ++w.chartMenus;
        GetWindowRect(menuWindow, &w.menuPlace);
        if (!w.choose) {
            EndMenu();
            return;
        }
        // The item's access key, as the user types it into the open menu.
        const std::wstring key = Utf16(MnemonicOf(ChartMenuLabel(*w.choose)));
        PostMessageW(menuWindow, WM_CHAR, key.empty() ? 0 : key[0], 1);
        return;
    }
    for (const HWND dialog : ThreadWindowsOfClass("#32770")) {
        if (GetWindow(dialog, GW_OWNER) != w.owner) continue;
        if (const HWND text = GetDlgItem(dialog, 0xFFFF)) {
            w.messages.push_back(WideText(text));
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            return;
        }
        if (Descendant(dialog, kFileTypeBox) != nullptr) {
            ReadAndCancelSaveDialog(w, dialog);
            return;
        }
    }
    // F10 alone may put the thread into the system menu's loop with no popup shown.
    EndMenu();
}

// Runs `input` with the watch answering inside every modal loop it starts.
template <class Input>
void Watched(Watch& watch, HWND owner, Input input) {
    watch.owner = owner;
    watching = &watch;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, WatchTick);
    input();
    MSG posted;
    while (PeekMessageW(&posted, nullptr, 0, 0, PM_REMOVE)) Deliver(owner, posted);
    KillTimer(nullptr, timer);
    watching = nullptr;
}

struct HeldKeys {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

// Holds the modifiers in the thread's keyboard state, which GetKeyState reads, for one scope.
class HoldKeys {
public:
    explicit HoldKeys(HeldKeys held) {
        GetKeyboardState(saved);
        BYTE state[256];
        std::memcpy(state, saved, sizeof state);
        const auto hold = [&state](int key, bool down) { state[key] = down ? 0x80 : 0; };
        hold(VK_SHIFT, held.shift);
        hold(VK_LSHIFT, held.shift);
        hold(VK_CONTROL, held.control);
        hold(VK_LCONTROL, held.control);
        hold(VK_MENU, held.alt);
        hold(VK_LMENU, held.alt);
        SetKeyboardState(state);
    }
    ~HoldKeys() { SetKeyboardState(saved); }
    HoldKeys(const HoldKeys&) = delete;
    HoldKeys& operator=(const HoldKeys&) = delete;

private:
    BYTE saved[256] = {};
};

// Presses and releases `key` on the focused chart as the system reports it: F10, and any key with
// Alt, as a system key.
void PressOnChart(HWND window, UINT key, HeldKeys held) {
    const HoldKeys holding(held);
    const bool system = key == VK_F10 || held.alt;
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM altFlag = held.alt ? LPARAM{1} << 29 : 0;
    const UINT down = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const UINT up = system ? WM_SYSKEYUP : WM_KEYUP;
    Deliver(
        window,
        MSG{GetFocus(), down, static_cast<WPARAM>(key), scan | altFlag | 1, GetTickCount(), {}});
    Deliver(window, MSG{GetFocus(),
                        up,
                        static_cast<WPARAM>(key),
                        scan | altFlag | 1 | (LPARAM{3} << 30),
                        GetTickCount(),
                        {}});
}

// A right click in the middle of the chart, as the mouse reports it; where it was on the screen.
POINT RightClickChart(HWND window, HeldKeys held = {}) {
    const HWND chart = Item(window, ControlId::chartBMI);
    RECT client;
    GetClientRect(chart, &client);
    const POINT inChart{client.right / 2, client.bottom / 2};
    const LPARAM place = MAKELPARAM(inChart.x, inChart.y);
    const HoldKeys holding(held);
    const WPARAM keys = held.control ? MK_CONTROL : 0;
    Deliver(window, MSG{chart, WM_RBUTTONDOWN, keys | MK_RBUTTON, place, GetTickCount(), {}});
    Deliver(window, MSG{chart, WM_RBUTTONUP, keys, place, GetTickCount(), {}});
    POINT screen = inChart;
    ClientToScreen(chart, &screen);
    return screen;
}

void OpenChartMenu(HWND window, Opening opening) {
    SetFocus(Item(window, ControlId::chartBMI));
    switch (opening) {
        case Opening::RightClick:
            (void)RightClickChart(window);
            break;
        case Opening::MenuKey:
            PressOnChart(window, VK_APPS, {});
            break;
        case Opening::ShiftF10:
            PressOnChart(window, VK_F10, {.shift = true});
            break;
    }
}

[[nodiscard]] std::unique_ptr<THalvaneForm> OpenWindowWriting(FileWriter writer) {
    auto form = std::make_unique<THalvaneForm>(
        [] { return std::make_unique<testing::RanBeforeStore>(); }, std::move(writer));
    form->Create(GetModuleHandleA(nullptr));
    form->Show(SW_SHOWNORMAL);
    return form;
}

std::size_t FullDiskWriter(std::string_view bytes, std::FILE* file) {
    const std::size_t written = WriteWhole(bytes.substr(0, bytes.size() / 2), file);
    errno = ENOSPC;
    return written;
}

std::optional<std::wstring> ClipboardText() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::wstring> text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The size CF_DIB's header gives, or nothing without one.
std::optional<SIZE> ClipboardDibSize() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<SIZE> size;
    if (const HANDLE data = GetClipboardData(CF_DIB)) {
        if (const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(data))) {
            size = SIZE{header->biWidth, header->biHeight};
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return size;
}

// Another program's hold on the clipboard, from another thread: Windows refuses the clipboard to
// every thread but the one that opened it, until it closes it.
class ClipboardHolder {
public:
    ClipboardHolder() {
        std::promise<bool> opened;
        std::future<bool> openedNow = opened.get_future();
        holder = std::thread([this, &opened] {
            opened.set_value(OpenClipboard(nullptr) != FALSE);
            release.get_future().wait();
            CloseClipboard();
        });
        EXPECT_TRUE(openedNow.get()) << "the clipboard could not be held";
    }
    ~ClipboardHolder() {
        release.set_value();
        holder.join();
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

private:
    std::promise<void> release;
    std::thread holder;
};

void EmptyTheClipboard() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Whether `xml` is well-formed as far as the nesting of its elements, its quoted attributes, its
// one root and its entities go: enough to catch an element left open or a bare '&' or '<'.
bool WellFormed(std::string_view xml) {
    std::vector<std::string_view> open;
    int roots = 0;
    std::size_t at = 0;
    while (at < xml.size()) {
        const char c = xml[at];
        if (c == '&') {
            const std::size_t end = xml.find(';', at);
            if (end == std::string_view::npos) return false;
            const std::string_view entity = xml.substr(at + 1, end - at - 1);
            const bool named = entity == "amp" || entity == "lt" || entity == "gt" ||
                               entity == "quot" || entity == "apos";
            if (!named && !entity.starts_with('#')) return false;
            at = end + 1;
            continue;
        }
        if (c != '<') {
            if (open.empty() && c != ' ' && c != '\n' && c != '\r' && c != '\t') return false;
            ++at;
            continue;
        }
        const auto skipTo = [&](std::string_view end) {
            const std::size_t found = xml.find(end, at);
            if (found == std::string_view::npos) return false;
            at = found + end.size();
            return true;
        };
        if (xml.substr(at).starts_with("<?")) {
            if (!skipTo("?>")) return false;
        } else if (xml.substr(at).starts_with("<!--")) {
            if (!skipTo("-->")) return false;
        } else if (xml.substr(at).starts_with("</")) {
            const std::size_t end = xml.find('>', at);
            if (end == std::string_view::npos || open.empty()) return false;
            if (xml.substr(at + 2, end - at - 2) != open.back()) return false;
            open.pop_back();
            at = end + 1;
        } else {
            std::size_t end = at + 1;
            while (end < xml.size() && xml[end] != ' ' && xml[end] != '>' && xml[end] != '/' &&
                   xml[end] != '\n') {
                ++end;
            }
            const std::string_view name = xml.substr(at + 1, end - at - 1);
            if (name.empty()) return false;
            char quote = 0;
            while (end < xml.size() && (quote != 0 || xml[end] != '>')) {
                if (quote == 0 && (xml[end] == '"' || xml[end] == '\'')) {
                    quote = xml[end];
                } else if (quote != 0 && xml[end] == quote) {
                    quote = 0;
                } else if (xml[end] == '<') {
                    return false;
                }
                ++end;
            }
            if (end >= xml.size()) return false;
            if (open.empty()) ++roots;
            if (xml[end - 1] != '/') open.push_back(name);
            at = end + 1;
        }
    }
    return open.empty() && roots == 1;
}

TEST(ChartMenuWellFormed, TheCheckCatchesBrokenDocuments) {
    EXPECT_TRUE(
        WellFormed("<?xml version=\"1.0\"?>\n<svg a=\"1>\"><g><t>A &amp; B</t></g>"
                   "<r x='2'/></svg>\n"));
    EXPECT_FALSE(WellFormed("<svg><g></svg>"));
    EXPECT_FALSE(WellFormed("<svg><t>A & B</t></svg>"));
    EXPECT_FALSE(WellFormed("<svg></svg><svg></svg>"));
    EXPECT_FALSE(WellFormed("<svg><g>"));
}

SIZE ChartSize(HWND window) {
    RECT client;
    GetClientRect(Item(window, ControlId::chartBMI), &client);
    return {client.right, client.bottom};
}

// One row of the shared table on the window; `folder` holds what the dialog's answer names.
void ChooseFromTheChartMenu(const testing::ChartMenuCase& c, const std::filesystem::path& folder,
                            Opening opening) {
    using testing::SavedKind;
    const testing::DecimalSeparatorScope symbol(
        Utf8(std::wstring(c.localeSymbol.begin(), c.localeSymbol.end())).c_str());
    auto form =
        OpenWindowWriting(c.folder == testing::SaveFolder::FullDisk ? FileWriter(FullDiskWriter)
                                                                    : FileWriter(WriteWhole));
    const HWND window = form->Window();
    if (!c.metric) testing::Click(window, ControlId::radioFeetInches);
    if (c.folder == testing::SaveFolder::NoChartArea) {
        // A window smaller than its least size by its chart's height leaves the chart no area;
        // the system holds a window to its least size only while it asks for one.
        static WNDPROC formProcedure = nullptr;
        formProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            window, GWLP_WNDPROC,
            reinterpret_cast<LONG_PTR>(+[](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
                                            CALLBACK -> LRESULT {
                if (message == WM_GETMINMAXINFO)
                    return DefWindowProcW(hwnd, message, wParam, lParam);
                return CallWindowProcW(formProcedure, hwnd, message, wParam, lParam);
            })));
        RECT chart;
        GetClientRect(Item(window, ControlId::chartBMI), &chart);
        RECT outer;
        GetWindowRect(window, &outer);
        SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left,
                     outer.bottom - outer.top - chart.bottom, SWP_NOMOVE | SWP_NOZORDER);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(formProcedure));
        ASSERT_EQ(form->Chart().Scene().height, 0);
    }
    std::optional<std::string> offeredName;
    form->UseSaveDialog([&](OPENFILENAMEW& request) {
        offeredName = Utf8(request.lpstrFile);
        EXPECT_EQ(request.hwndOwner, window);
        EXPECT_EQ(request.nFilterIndex, 1u);
        if (c.typedName == nullptr) return FALSE;
        const std::wstring answer = (folder / c.typedName).wstring();
        if (answer.size() >= request.nMaxFile) return FALSE;
        std::wmemcpy(request.lpstrFile, answer.c_str(), answer.size() + 1);
        request.nFilterIndex = c.filter == ChartFileFormat::Svg ? 2 : 1;
        return TRUE;
    });
    EmptyTheClipboard();

    Watch watch;
    watch.choose = c.action;
    {
        std::optional<ClipboardHolder> holder;
        if (c.folder == testing::SaveFolder::ClipboardHeld) holder.emplace();
        std::optional<testing::SaverAtOnce> other;
        if (c.folder == testing::SaveFolder::SavedAtOnce) {
            other.emplace(folder / c.savedName);
            other->WaitForTheFirst();
        }
        Watched(watch, window, [&] { OpenChartMenu(window, opening); });
        if (other) {
            other->Stop();
            EXPECT_EQ(other->failures, 0);
        }
    }

    EXPECT_EQ(watch.chartMenus, 1);
    // Every line ends in CRLF on the clipboard.
    std::string copied =
        std::string(c.clipboard) + "\r\n" + form->Behaviour().DescriptionOf(ControlId::chartBMI);
    for (std::size_t at = copied.find('\n'); at != std::string::npos;
         at = copied.find('\n', at + 2)) {
        if (at == 0 || copied[at - 1] != '\r') copied.insert(at, 1, '\r');
    }
    const bool asked =
        c.action == ChartAction::SaveChartAs && c.folder != testing::SaveFolder::NoChartArea;
    EXPECT_EQ(offeredName, asked ? std::optional(DefaultChartFileName()) : std::nullopt);
    if (c.clipboard.empty()) {
        EXPECT_EQ(ClipboardText(), std::nullopt);
    } else {
        const std::optional<std::wstring> text = ClipboardText();
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(Utf8(*text), copied);
        const std::optional<SIZE> picture = ClipboardDibSize();
        if (c.action == ChartAction::CopyChart) {
            ASSERT_TRUE(picture.has_value());
            EXPECT_EQ(picture->cx, ChartSize(window).cx);
            EXPECT_EQ(picture->cy, ChartSize(window).cy);
        } else {
            EXPECT_EQ(picture.has_value(), false);
        }
    }

    EXPECT_EQ(testing::SaveFolderFault(c, folder), "");
    if (c.kind == SavedKind::Png || c.kind == SavedKind::Svg) {
        const std::string bytes = ReadAll(folder / c.savedName);
        const SIZE size = ChartSize(window);
        if (c.kind == SavedKind::Png) {
            ASSERT_GE(bytes.size(), 24u);
            EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
            EXPECT_EQ(bytes.substr(12, 4), "IHDR");
            EXPECT_EQ(BigEndianAt(bytes, 16), static_cast<std::uint32_t>(size.cx));
            EXPECT_EQ(BigEndianAt(bytes, 20), static_cast<std::uint32_t>(size.cy));
        } else {
            EXPECT_TRUE(WellFormed(bytes)) << bytes.substr(0, 200);
            const std::string sized = "width=\"" + std::to_string(size.cx) + "\" height=\"" +
                                      std::to_string(size.cy) + "\"";
            EXPECT_NE(bytes.find(sized), std::string::npos) << bytes.substr(0, 200);
        }
    }
    if (c.message.empty()) {
        EXPECT_TRUE(watch.messages.empty()) << watch.messages.front();
    } else {
        const std::string typed = c.typedName == nullptr ? "" : c.typedName;
        EXPECT_EQ(watch.messages,
                  std::vector<std::string>{testing::ExpectedSaveMessage(
                      c, Utf8(folder.wstring()), Utf8((folder / typed).wstring()))});
    }
    testing::CloseWindow(form);
}

TEST(ChartMenuTest, ChartMenuCases) {
    using testing::SaveFolder;
    int row = 0;
    for (const testing::ChartMenuCase& c : testing::kChartMenuCases) {
        SCOPED_TRACE(c.name);
        // Each way of opening the menu takes every third row.
        const auto opening = static_cast<Opening>(row % 3);
        const testing::ScratchFolder scratch("win32-chart-menu-" + std::to_string(row++));
        const std::filesystem::path folder =
            testing::PrepareSaveFolder(c, scratch.path, "window-menu-link");
        ASSERT_FALSE(folder.empty()) << "HALVANE_SAVE_FAULTS names no folder: run through ctest";
        ChooseFromTheChartMenu(c, folder, opening);
    }
}

UINT VirtualKeyOf(ChartInput input) {
    switch (input) {
        case ChartInput::MenuKey:
            return VK_APPS;
        case ChartInput::F10:
            return VK_F10;
        case ChartInput::RightClick:
        case ChartInput::Other:
            break;
    }
    return VK_F9;
}

// Which inputs open the menu, and that each opens it once: the system's own handling of the Menu
// key and Shift+F10 would open it a second time. A click opens it at the pointer, a key just
// inside the focus ring's corner of a chart wholly on the screen.
TEST(ChartMenuTest, OpensByTheRuleAndOnce) {
    auto form = testing::OpenRanBeforeWindow();
    const HWND window = form->Window();
    const HWND chart = Item(window, ControlId::chartBMI);
    ASSERT_EQ(ScreenDpi(), 96);
    for (const testing::ChartMenuOpeningCase& row : testing::kChartMenuOpeningCases) {
        SCOPED_TRACE(row.name);
        const HeldKeys held{row.held.shift, row.held.control, row.held.alt};
        SetFocus(chart);
        Watch watch;
        POINT expected{testing::kInsideTheRingAt96, testing::kInsideTheRingAt96};
        Watched(watch, window, [&] {
            if (row.input == ChartInput::RightClick) {
                expected = RightClickChart(window, held);
            } else {
                ClientToScreen(chart, &expected);
                PressOnChart(window, VirtualKeyOf(row.input), held);
            }
        });
        EXPECT_EQ(watch.chartMenus, row.opens ? 1 : 0);
        if (watch.chartMenus == 0) continue;
        EXPECT_EQ(watch.menuPlace.left, expected.x);
        EXPECT_EQ(watch.menuPlace.top, expected.y);
    }
    testing::CloseWindow(form);
}

// The window moved so that its chart stands where the row says on the monitor's work area, the
// Menu key opens the menu where the rule of the shared table puts it.
TEST(ChartMenuTest, AKeyOpensTheMenuWhereTheChartIsSeen) {
    auto form = testing::OpenRanBeforeWindow();
    const HWND window = form->Window();
    const HWND chart = Item(window, ControlId::chartBMI);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const RECT& work = monitor.rcWork;
    const ScreenRect workArea{work.left, work.top, work.right - work.left, work.bottom - work.top};
    for (const testing::KeyMenuPlaceCase& row : testing::kKeyMenuPlaceCases) {
        SCOPED_TRACE(row.name);
        // Wine shows no popup menu for a window wholly off its screen; Windows does.
        RECT size;
        GetClientRect(chart, &size);
        const bool wholly = row.chartX + size.right <= 0 || row.chartY + size.bottom <= 0;
        if (wholly && GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version")) {
            std::cout << "skipped under Wine: " << row.name << "\n";
            continue;
        }
        RECT outer;
        GetWindowRect(window, &outer);
        POINT at{0, 0};
        ClientToScreen(chart, &at);
        const POINT wanted{work.left + row.chartX, work.top + row.chartY};
        SetWindowPos(window, nullptr, outer.left + wanted.x - at.x, outer.top + wanted.y - at.y, 0,
                     0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        at = {0, 0};
        ClientToScreen(chart, &at);
        ASSERT_EQ(at.x, wanted.x);
        ASSERT_EQ(at.y, wanted.y);
        SetFocus(chart);
        ASSERT_EQ(GetFocus(), chart);
        Watch watch;
        Watched(watch, window, [&] { PressOnChart(window, VK_APPS, {}); });
        ASSERT_EQ(watch.chartMenus, 1) << watch.otherMenus;
        const ScreenPoint expected =
            testing::ExpectedKeyMenuCorner(row, {wanted.x, wanted.y}, workArea);
        EXPECT_EQ(watch.menuPlace.left, expected.x);
        EXPECT_EQ(watch.menuPlace.top, expected.y);
    }
    testing::CloseWindow(form);
}

// The dialog users get: the system's own, over the window, offering both filters with PNG first
// and the translated default name; cancelled, it writes nothing and says nothing.
TEST(ChartMenuTest, TheSystemSaveDialogOffersBothFiltersAndTheName) {
    auto form = testing::OpenRanBeforeWindow();
    const HWND window = form->Window();
    Watch watch;
    watch.choose = ChartAction::SaveChartAs;
    Watched(watch, window, [&] { OpenChartMenu(window, Opening::MenuKey); });

    EXPECT_EQ(watch.chartMenus, 1);
    EXPECT_EQ(watch.dialogFilters, (std::vector<std::string>{FilterLabel(ChartFileFormat::Png),
                                                             FilterLabel(ChartFileFormat::Svg)}));
    EXPECT_EQ(watch.dialogName, DefaultChartFileName());
    EXPECT_TRUE(watch.messages.empty()) << watch.messages.front();
    testing::CloseWindow(form);
}

// The pixels CF_DIB holds, top row first, each 0xRRGGBB; nothing for no 24-bit picture.
std::optional<std::vector<std::uint32_t>> ClipboardDibPixels() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::vector<std::uint32_t>> pixels;
    if (const HANDLE data = GetClipboardData(CF_DIB)) {
        const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(data));
        if (header != nullptr && header->biBitCount == 24 && header->biHeight > 0) {
            const auto* bits = reinterpret_cast<const std::uint8_t*>(header) + header->biSize;
            const int width = header->biWidth;
            const int height = header->biHeight;
            const int rowBytes = (width * 3 + 3) & ~3;
            pixels.emplace();
            for (int y = height - 1; y >= 0; --y) {
                const std::uint8_t* pixel = bits + y * rowBytes;
                for (int x = 0; x < width; ++x, pixel += 3) {
                    pixels->push_back((std::uint32_t{pixel[2]} << 16) |
                                      (std::uint32_t{pixel[1]} << 8) | pixel[0]);
                }
            }
        }
        if (header != nullptr) GlobalUnlock(data);
    }
    CloseClipboard();
    return pixels;
}

// Copy chart is the chart as the window shows it, pixel for pixel (without the focus ring, which
// is the window's and not the chart's), in the person's imperial units too.
TEST(ChartMenuTest, TheCopiedChartIsTheChartOnScreen) {
    auto form = testing::OpenRanBeforeWindow();
    const HWND window = form->Window();
    testing::Click(window, ControlId::radioFeetInches);
    testing::Type(window, ControlId::editWeight, "190");
    EmptyTheClipboard();
    Watch watch;
    watch.choose = ChartAction::CopyChart;
    Watched(watch, window, [&] { OpenChartMenu(window, Opening::RightClick); });
    SetFocus(Item(window, ControlId::editWeight));

    const std::optional<std::vector<std::uint32_t>> copied = ClipboardDibPixels();
    ASSERT_TRUE(copied.has_value());
    const std::vector<std::uint32_t> shown =
        testing::PixelsOnScreen(Item(window, ControlId::chartBMI));
    ASSERT_EQ(copied->size(), shown.size());
    ASSERT_FALSE(shown.empty());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) differing += (*copied)[i] != shown[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u);
    testing::CloseWindow(form);
}

// The dialog answers in UTF-16: a name the ANSI code page cannot hold is the file's own name.
TEST(ChartMenuTest, ANameBeyondTheCodePageIsTheFilesName) {
    const testing::ScratchFolder folder("win32-chart-menu-wide-name");
    const std::wstring typed = L"Wykres \u017C\u00F3\u0142w \u4E2D.png";
    auto form = testing::OpenRanBeforeWindow();
    const HWND window = form->Window();
    form->UseSaveDialog([&](OPENFILENAMEW& request) {
        const std::wstring answer = (folder.path / typed).wstring();
        std::wmemcpy(request.lpstrFile, answer.c_str(), answer.size() + 1);
        return TRUE;
    });
    Watch watch;
    watch.choose = ChartAction::SaveChartAs;
    Watched(watch, window, [&] { OpenChartMenu(window, Opening::ShiftF10); });

    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        names.push_back(entry.path().filename().wstring());
    }
    EXPECT_EQ(names, std::vector<std::wstring>{typed});
    EXPECT_TRUE(watch.messages.empty()) << watch.messages.front();
    testing::CloseWindow(form);
}

}  // namespace
}  // namespace halvane
