#include "KeyboardLink.h"

#include <commctrl.h>

#include "LinkKeys.h"

namespace halvane {
namespace {

// Set on the keypad's Enter, which shares VK_RETURN with the main Return key.
constexpr LPARAM kExtendedKey = LPARAM{1} << 24;
// Previous key state, set on the messages a held key repeats.
constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;

// The key of a WM_KEYDOWN, or of the WM_CHAR that TranslateMessage makes of it ('\r' and ' ' are
// VK_RETURN and VK_SPACE).
[[nodiscard]] LinkKey LinkKeyOf(WPARAM key, LPARAM flags) {
    if (key == VK_RETURN) return (flags & kExtendedKey) != 0 ? LinkKey::Enter : LinkKey::Return;
    if (key == VK_SPACE) return LinkKey::Space;
    return LinkKey::Other;
}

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
            // Asked about a key: the link wants its keys and their characters, and nothing
            // else, so Tab, the arrows and Escape still navigate.
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            if (key != nullptr && (key->message == WM_KEYDOWN || key->message == WM_CHAR) &&
                IsLinkKey(LinkKeyOf(key->wParam, key->lParam))) {
                code |= DLGC_WANTMESSAGE;
            }
            return code;
        }
        case WM_KEYDOWN: {
            const LinkKey key = LinkKeyOf(wParam, lParam);
            if (!IsLinkKey(key)) break;
            if (OpensLink(key, (lParam & kKeyWasDown) != 0)) {
                SendMessageW(GetParent(label), WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(label), STN_CLICKED),
                             reinterpret_cast<LPARAM>(label));
            }
            return 0;
        }
        case WM_CHAR:
            // The press has done its work on the key itself; its character, repeated or not,
            // opens nothing more.
            if (IsLinkKey(LinkKeyOf(wParam, lParam))) return 0;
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
