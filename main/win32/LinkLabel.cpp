#include "LinkLabel.h"

#include <commctrl.h>

namespace halvane {
namespace {

// VK_RETURN and VK_SPACE are also the characters '\r' and ' ' that TranslateMessage makes of them.
[[nodiscard]] bool IsLinkKey(WPARAM key) { return key == VK_RETURN || key == VK_SPACE; }

// Previous key state, set on the messages a held key repeats.
constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;

void Paint(HWND label, HDC dc) {
    // The static paints itself as ever, colours from the parent included; only the rectangle is
    // ours, drawn while the focus is here and the user has not chosen to hide focus cues.
    DefSubclassProc(label, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    if (GetFocus() != label) return;
    if (SendMessageW(label, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) return;
    RECT client;
    GetClientRect(label, &client);
    DrawFocusRect(dc, &client);
}

LRESULT CALLBACK KeyboardLinkProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR) {
    switch (message) {
        case WM_GETDLGCODE: {
            LRESULT code = DefSubclassProc(label, message, wParam, lParam);
            // Asked about a key: the link wants its two keys and their characters, and nothing
            // else, so Tab, the arrows and Escape still navigate.
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            if (key != nullptr && (key->message == WM_KEYDOWN || key->message == WM_CHAR) &&
                IsLinkKey(key->wParam)) {
                code |= DLGC_WANTMESSAGE;
            }
            return code;
        }
        case WM_KEYDOWN:
            if (!IsLinkKey(wParam)) break;
            if ((lParam & kKeyWasDown) == 0) {
                SendMessageW(GetParent(label), WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(label), STN_CLICKED),
                             reinterpret_cast<LPARAM>(label));
            }
            return 0;
        case WM_CHAR:
            // The press has done its work on the key itself.
            if (IsLinkKey(wParam)) return 0;
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_UPDATEUISTATE: {
            const LRESULT result = DefSubclassProc(label, message, wParam, lParam);
            InvalidateRect(label, nullptr, TRUE);
            return result;
        }
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(label, &paint);
            Paint(label, dc);
            EndPaint(label, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            Paint(label, reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(label, KeyboardLinkProc, 0);
            break;
        default:
            break;
    }
    return DefSubclassProc(label, message, wParam, lParam);
}

}  // namespace

void MakeKeyboardLink(HWND label) { SetWindowSubclass(label, KeyboardLinkProc, 0, 0); }

}  // namespace halvane
