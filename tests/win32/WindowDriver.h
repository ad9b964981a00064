#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include "FormDesign.h"
#include "RegistryStore.h"
#include "THalvaneForm.h"
#include "Utf16.h"

// Drives a window of ours only through window messages, as another program would.
namespace halvane::testing {

// A store whose "RunFirst" always reads the same and which keeps nothing written to it.
template <bool kRunFirst>
class FixedRunFirstStore : public RegistryStore {
public:
    void SetRootKey(RootKey) override {}
    bool OpenKey(const std::string&, bool) override { return true; }
    bool ReadBool(const std::string&) override { return kRunFirst; }
    void WriteBool(const std::string&, bool) override {}
    void CloseKey() override {}
};

// Says the program has run before, so that no first-run box blocks the window.
using RanBeforeStore = FixedRunFirstStore<false>;
// Says the program runs for the first time.
using FirstRunStore = FixedRunFirstStore<true>;

// The main window as the program opens it after its first run: created, shown and painted.
[[nodiscard]] inline std::unique_ptr<THalvaneForm> OpenRanBeforeWindow() {
    auto form = std::make_unique<THalvaneForm>([] { return std::make_unique<RanBeforeStore>(); });
    form->Create(GetModuleHandleA(nullptr));
    form->Show(SW_SHOWNORMAL);
    return form;
}

// The same as it opens on a monitor of `dpi`, whatever the screen's.
[[nodiscard]] inline std::unique_ptr<THalvaneForm> OpenRanBeforeWindowAt(int dpi) {
    auto form = std::make_unique<THalvaneForm>([] { return std::make_unique<RanBeforeStore>(); });
    form->Create(GetModuleHandleA(nullptr), dpi);
    form->Show(SW_SHOWNORMAL);
    return form;
}

// The user's decimal separator (sDecimal in the regional settings), UTF-8, set for one test and
// put back afterwards.
class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(const char* separator) {
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved, std::size(saved));
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Utf16(separator).c_str());
        TellWindows();
    }
    ~DecimalSeparatorScope() {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved);
        TellWindows();
    }
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

private:
    // As the regional settings tell every window of a change.
    static void TellWindows() {
        SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                            SMTO_ABORTIFHUNG, 1000, nullptr);
    }

    wchar_t saved[8] = {};
};

// Closes a window opened for a test. The window ends the program's message loop when it goes;
// the quit it posts is taken off the queue, so the test program goes on.
inline void CloseWindow(std::unique_ptr<THalvaneForm>& form) {
    form.reset();
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

[[nodiscard]] inline HWND Item(HWND window, ControlId id) {
    return GetDlgItem(window, THalvaneForm::ControlIdOf(id));
}

[[nodiscard]] inline std::string TextOf(HWND control) {
    char buffer[512] = {};
    SendMessageA(control, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

[[nodiscard]] inline std::string TextOf(HWND window, ControlId id) {
    return TextOf(Item(window, id));
}

inline void SetTextOf(HWND window, ControlId id, const std::string& text) {
    SendMessageA(Item(window, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Selects everything in the entry and types the UTF-8 text over it, one WM_CHAR per UTF-16 unit.
inline void Type(HWND window, ControlId id, const std::string& text) {
    const HWND entry = Item(window, id);
    SendMessageW(entry, EM_SETSEL, 0, -1);
    if (text.empty()) SendMessageW(entry, WM_CHAR, VK_BACK, 0);
    for (const wchar_t c : Utf16(text)) SendMessageW(entry, WM_CHAR, c, 0);
}

inline void Click(HWND window, ControlId id) { SendMessageA(Item(window, id), BM_CLICK, 0, 0); }

// Switches units as a shared row counts them, from the units it started in: 1 to the other
// units, 2 there and back.
inline void SwitchUnits(HWND window, int switches, bool fromMetric = true) {
    const ControlId there = fromMetric ? ControlId::radioFeetInches : ControlId::radioKgCm;
    const ControlId back = fromMetric ? ControlId::radioKgCm : ControlId::radioFeetInches;
    if (switches >= 1) Click(window, there);
    if (switches >= 2) Click(window, back);
}

// An entry's selection, its start and its end; the caret with nothing selected where they meet.
[[nodiscard]] inline std::pair<DWORD, DWORD> SelectionOf(HWND entry) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(entry, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

// Lets every pending message and paint through, as the program's loop does between two keys, so
// that the screen shows each state a user would see.
inline void Settle(HWND window) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

// Replaces an entry's text key by key from its end, the screen updated after each key as a user
// sees it: every character deleted, then `text` typed.
inline void RetypeKeyByKey(HWND window, ControlId id, std::string_view text) {
    const HWND entry = Item(window, id);
    SendMessageA(entry, EM_SETSEL, 5, 5);
    while (!TextOf(entry).empty()) {
        SendMessageA(entry, WM_CHAR, VK_BACK, 0);
        Settle(window);
    }
    for (const char key : text) {
        SendMessageA(entry, WM_CHAR, static_cast<unsigned char>(key), 0);
        Settle(window);
    }
}

// Hands one message to the window as the program's message loop does: dialog navigation first.
inline void Deliver(HWND window, MSG message) {
    if (IsDialogMessageA(window, &message)) return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

// Presses `key` on the focused control and lets it go, each message delivered as the program's
// loop delivers it, with whatever the press posts (its character). `repeats` more key-down
// messages, marked as repeats, stand for a key held down.
inline void PressKey(HWND window, UINT key, int repeats = 0) {
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16;
    constexpr LPARAM kWasDown = LPARAM{1} << 30;
    constexpr LPARAM kReleased = LPARAM{1} << 31;
    const auto deliverPosted = [window] {
        MSG posted;
        while (PeekMessageA(&posted, nullptr, 0, 0, PM_REMOVE)) Deliver(window, posted);
    };
    for (int press = 0; press <= repeats; ++press) {
        const LPARAM down = scan | 1 | (press > 0 ? kWasDown : 0);
        Deliver(window, MSG{GetFocus(), WM_KEYDOWN, key, down, GetTickCount(), {}});
        deliverPosted();
    }
    const LPARAM up = scan | 1 | kWasDown | kReleased;
    Deliver(window, MSG{GetFocus(), WM_KEYUP, key, up, GetTickCount(), {}});
    deliverPosted();
}

[[nodiscard]] inline bool IsChecked(HWND window, ControlId id) {
    return SendMessageA(Item(window, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

[[nodiscard]] inline RECT PlaceInClient(HWND window, ControlId id) {
    RECT rect;
    GetWindowRect(Item(window, id), &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The tooltip window that holds a tool for `control`, or null.
[[nodiscard]] inline HWND TooltipOf(HWND window, HWND control) {
    struct Search {
        HWND window, control, found;
    } search{window, control, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM parameter) CALLBACK -> BOOL {
            auto& s = *reinterpret_cast<Search*>(parameter);
            char name[64] = {};
            GetClassNameA(candidate, name, sizeof name);
            if (lstrcmpiA(name, TOOLTIPS_CLASSA) != 0) return TRUE;
            TOOLINFOA tool{};
            tool.cbSize = TTTOOLINFOA_V1_SIZE;
            tool.hwnd = s.window;
            tool.uId = reinterpret_cast<UINT_PTR>(s.control);
            if (SendMessageA(candidate, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool))) {
                s.found = candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The text `tooltip` gets from `window` as it shows over `control`: what it asks its owner for.
[[nodiscard]] inline std::string ShownTooltipText(HWND window, HWND control, HWND tooltip) {
    NMTTDISPINFOW info{};
    info.hdr.hwndFrom = tooltip;
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(control);
    info.hdr.code = TTN_GETDISPINFOW;
    info.uFlags = TTF_IDISHWND;
    SendMessageW(window, WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    return info.lpszText != nullptr ? Utf8(info.lpszText) : std::string("(none)");
}

// A control's client as it paints itself (WM_PRINTCLIENT) over white, top row first, each a
// COLORREF.
inline std::vector<COLORREF> PrintedPixels(HWND control) {
    RECT client;
    GetClientRect(control, &client);
    const HDC screen = GetDC(control);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SendMessageA(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(control, screen);
    return pixels;
}

// A control's pixels as they are on screen, top row first, each 0xRRGGBB.
inline std::vector<std::uint32_t> PixelsOnScreen(HWND chart) {
    UpdateWindow(chart);
    RECT client;
    GetClientRect(chart, &client);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    const HDC screen = GetDC(chart);
    const HDC copy = CreateCompatibleDC(screen);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> shown(pixels, pixels + client.right * client.bottom);
    for (std::uint32_t& pixel : shown) pixel &= 0xFFFFFF;
    SelectObject(copy, previous);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(chart, screen);
    return shown;
}

}  // namespace halvane::testing
