#include "OneLinePaste.h"

#include <optional>
#include <string>

#include <commctrl.h>

#include "PastedLine.h"

namespace halvane {
namespace {

// The clipboard's text, which Windows makes from the ANSI text where a program put only that;
// none where the clipboard holds no text or another program keeps it open.
std::optional<std::u16string> ClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return std::nullopt;
    std::optional<std::u16string> text;
    if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const char16_t*>(GlobalLock(memory))) {
            // A text without its terminating zero ends where its memory does.
            const std::size_t most = GlobalSize(memory) / sizeof(char16_t);
            std::size_t length = 0;
            while (length < most && units[length] != 0) ++length;
            text.emplace(units, length);
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

LRESULT CALLBACK OneLinePasteProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR) {
    switch (message) {
        case WM_PASTE: {
            if ((GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY) != 0) return 0;
            const std::optional<std::u16string> text = ClipboardText(edit);
            if (!text) return 0;
            const std::u16string_view line = FirstLineOf(*text);
            const std::wstring replacement(line.begin(), line.end());
            // EM_REPLACESEL keeps to the control's limit as typing does, and can be undone.
            SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(replacement.c_str()));
            return 0;
        }
        case WM_NCDESTROY:
            RemoveWindowSubclass(edit, OneLinePasteProc, 0);
            break;
        default:
            break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void PasteFirstLineOnly(HWND edit) { SetWindowSubclass(edit, OneLinePasteProc, 0, 0); }

}  // namespace halvane
