#pragma once

#include <iterator>
#include <string>
#include <vector>

#include <windows.h>
#include <gtest/gtest.h>

#include "FormDesign.h"
#include "Utf16.h"
#include "WindowDriver.h"

// Whether every text of the window shows whole: measured by the system, and for labels by the ink
// their own painting puts on a canvas.
namespace halvane::testing {

// A control's text exactly as Windows holds it.
[[nodiscard]] inline std::wstring Utf16TextOf(HWND control) {
    wchar_t buffer[512] = {};
    GetWindowTextW(control, buffer, 512);
    return buffer;
}

// The columns a painting puts ink in, on a background of `background`.
struct InkColumns {
    int first = -1;
    int last = -1;
};

class Canvas {
public:
    Canvas(HDC like, int width, int height) : width(width), height(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(like);
        bitmap = CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        previous = SelectObject(dc, bitmap);
    }
    ~Canvas() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] InkColumns Ink(COLORREF background) {
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        const DWORD paper =
            (GetRValue(background) << 16) | (GetGValue(background) << 8) | GetBValue(background);
        InkColumns ink;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                if ((pixels[y * width + x] & 0xFFFFFF) != paper) {
                    if (ink.first < 0) ink.first = x;
                    ink.last = x;
                }
            }
        }
        return ink;
    }

    [[nodiscard]] std::vector<DWORD> Pixels() const {
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        return {pixels, pixels + static_cast<std::ptrdiff_t>(width) * height};
    }

    HDC dc = nullptr;

private:
    int width;
    int height;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    void* bits = nullptr;
};

// Checks that a label's own painting shows every column of ink its text has when drawn unclipped
// at the same place. An extent check alone passes a label sized to its extent whose glyphs run
// past it, which is how "Your weight:" lost its colon under Wine.
inline void ExpectLabelShowsWholeText(HWND label, const std::wstring& text, bool centred) {
    RECT client;
    GetClientRect(label, &client);
    const COLORREF paper = GetSysColor(COLOR_BTNFACE);
    const HBRUSH paperBrush = CreateSolidBrush(paper);
    const HDC screen = GetDC(label);
    const int margin = 2 * client.bottom;

    Canvas painted(screen, client.right, client.bottom);
    FillRect(painted.dc, &client, paperBrush);
    SendMessageA(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(painted.dc), PRF_CLIENT);
    const InkColumns shown = painted.Ink(paper);

    Canvas whole(screen, client.right + 2 * margin, client.bottom);
    const RECT wide{0, 0, client.right + 2 * margin, client.bottom};
    FillRect(whole.dc, &wide, paperBrush);
    const HGDIOBJ oldFont =
        SelectObject(whole.dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
    SetBkMode(whole.dc, TRANSPARENT);
    RECT place{margin, 0, margin + client.right, client.bottom};
    DrawTextW(whole.dc, text.c_str(), -1, &place,
              DT_NOCLIP | DT_SINGLELINE | DT_NOPREFIX | (centred ? DT_CENTER : DT_LEFT));
    InkColumns drawn = whole.Ink(paper);
    SelectObject(whole.dc, oldFont);
    ReleaseDC(label, screen);
    DeleteObject(paperBrush);

    ASSERT_GE(drawn.first, 0) << "the text draws no ink";
    drawn.first -= margin;
    drawn.last -= margin;
    EXPECT_GE(drawn.first, 0) << "ink left of the label";
    EXPECT_LT(drawn.last, client.right) << "ink right of the label (width " << client.right << ")";
    EXPECT_EQ(shown.first, drawn.first) << "the label's painting starts elsewhere";
    EXPECT_EQ(shown.last, drawn.last) << "the label's painting ends elsewhere";
}

[[nodiscard]] inline SIZE ExtentIn(HWND control, const std::wstring& text, TEXTMETRICW& metrics) {
    const HDC dc = GetDC(control);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

// Checks that the ink of a radio button's caption ends inside the button: where a twin of it, of
// the same style, font and text but far wider, paints its last column of ink.
inline void ExpectButtonShowsWholeText(HWND button, const std::wstring& text) {
    RECT client;
    GetClientRect(button, &client);
    const int wide = 3 * client.right + 2 * client.bottom;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(button, GWL_STYLE));
    const HWND twin =
        CreateWindowExW(0, L"BUTTON", text.c_str(), WS_POPUP | (style & 0xFFFF), 0, 0, wide,
                        client.bottom, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(twin, nullptr);
    SendMessageW(twin, WM_SETFONT, static_cast<WPARAM>(SendMessageW(button, WM_GETFONT, 0, 0)),
                 FALSE);
    const COLORREF paper = GetSysColor(COLOR_BTNFACE);
    const HDC screen = GetDC(button);
    Canvas painted(screen, wide, client.bottom);
    const RECT all{0, 0, wide, client.bottom};
    const HBRUSH paperBrush = CreateSolidBrush(paper);
    FillRect(painted.dc, &all, paperBrush);
    SendMessageW(twin, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(painted.dc), PRF_CLIENT);
    const InkColumns ink = painted.Ink(paper);
    DeleteObject(paperBrush);
    ReleaseDC(button, screen);
    DestroyWindow(twin);

    ASSERT_GE(ink.last, 0) << "the twin paints nothing";
    EXPECT_LT(ink.last, client.right) << "ink right of the button (width " << client.right << ")";
}

// Checks that a label that breaks its caption into lines holds all of them: the lines DrawText
// breaks at the label's width, as the static breaks them, within its height and width.
inline void ExpectWrappedTextFits(HWND label, const std::wstring& text) {
    RECT client;
    GetClientRect(label, &client);
    const HDC dc = GetDC(label);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, client.right, 0};
    DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    EXPECT_LE(needed.right, client.right) << "a word wider than the label";
    EXPECT_LE(needed.bottom, client.bottom) << "more lines than the label holds";
}

// Every control of the design that shows text, in the window's current state.
inline void ExpectEveryTextFits(HWND window) {
    for (const ControlDesign& control : HalvaneControls()) {
        const HWND item = Item(window, control.id);
        const std::wstring text = Utf16TextOf(item);
        if (control.kind == ControlKind::Chart || text.empty()) continue;
        SCOPED_TRACE(std::string(control.name) + " \"" + Utf8(text) + "\"");
        if (control.wordWrap) {
            ExpectWrappedTextFits(item, text);
            continue;
        }
        RECT client;
        GetClientRect(item, &client);
        TEXTMETRICW metrics{};
        const SIZE extent = ExtentIn(item, text, metrics);
        EXPECT_LE(extent.cy, client.bottom) << "too low for one line";
        // The room each kind leaves its text, less what the system draws beside it.
        int room = client.right;
        switch (control.kind) {
            case ControlKind::Label:
            case ControlKind::Link:
                // Drawn as the label's own alignment says.
                ExpectLabelShowsWholeText(
                    item, text, (GetWindowLongPtrW(item, GWL_STYLE) & SS_TYPEMASK) == SS_CENTER);
                break;
            case ControlKind::RadioButton:
                // Where the button puts its text after the check circle is the system's to say.
                ExpectButtonShowsWholeText(item, text);
                break;
            case ControlKind::GroupBox:
            case ControlKind::Button:
                room -= 2 * metrics.tmAveCharWidth;
                break;
            case ControlKind::Edit: {
                const auto margins = static_cast<DWORD>(SendMessageA(item, EM_GETMARGINS, 0, 0));
                room -= LOWORD(margins) + HIWORD(margins);
                break;
            }
            case ControlKind::Chart:
                break;
        }
        EXPECT_LE(extent.cx, room) << "width " << client.right;
        // Nothing reaches past the box it sits in: the box's frame would run through it.
        if (control.parent != ControlId::Window && control.kind != ControlKind::GroupBox) {
            const RECT place = PlaceInClient(window, control.id);
            const RECT box = PlaceInClient(window, control.parent);
            EXPECT_GE(place.left, box.left) << "left of its box";
            EXPECT_LE(place.right, box.right) << "right of its box";
        }
    }
}

// Every shown control lies inside its parent, the window's own children inside the client area,
// and controls the design puts side by side in a row stay apart.
inline void ExpectControlsInsideTheirParentsAndApart(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const auto shown = [window](ControlId id) {
        return IsWindowVisible(Item(window, id)) != FALSE;
    };
    const auto controls = HalvaneControls();
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        if (!shown(control->id)) continue;
        SCOPED_TRACE(std::string(control->name));
        const RECT place = PlaceInClient(window, control->id);
        const RECT parent =
            control->parent == ControlId::Window ? client : PlaceInClient(window, control->parent);
        EXPECT_TRUE(place.left >= parent.left && place.top >= parent.top &&
                    place.right <= parent.right && place.bottom <= parent.bottom)
            << "{" << place.left << ", " << place.top << ", " << place.right << ", " << place.bottom
            << "} outside its parent's {" << parent.left << ", " << parent.top << ", "
            << parent.right << ", " << parent.bottom << "}";
        for (auto other = std::next(control); other != controls.end(); ++other) {
            if (other->parent != control->parent || !shown(other->id)) continue;
            // The two radio buttons of a pair, one under the other, share a row of pixels.
            const bool sameRow = control->top < other->top + other->height &&
                                 other->top < control->top + control->height;
            const bool sideBySide = control->left + control->width <= other->left ||
                                    other->left + other->width <= control->left;
            if (!sameRow || !sideBySide) continue;
            const RECT otherPlace = PlaceInClient(window, other->id);
            EXPECT_TRUE(place.right <= otherPlace.left || otherPlace.right <= place.left)
                << "runs into " << other->name << ": " << place.left << " to " << place.right
                << " and " << otherPlace.left << " to " << otherPlace.right;
        }
    }
}

}  // namespace halvane::testing
