/*
 * Subclasses a group box so that erasing its background fills the client area with the brush its
 * parent returns for statics, or the button face colour if it returns none.
 */
#include "GroupBoxBackground.h"

#include <commctrl.h>

namespace halvane {
namespace {

LRESULT CALLBACK GroupBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    if (message == WM_ERASEBKGND) {
        const auto dc = reinterpret_cast<HDC>(wParam);
        auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(GetParent(box), WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(box)));
        if (brush == nullptr) brush = GetSysColorBrush(COLOR_BTNFACE);
        RECT client;
        GetClientRect(box, &client);
        FillRect(dc, &client, brush);
        return 1;
    }
    // The subclass is removed with the window's last message, which still goes on to the box's own
    // procedure.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(box, GroupBoxProc, 0);
    return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace

void EraseGroupBoxInside(HWND box) { SetWindowSubclass(box, GroupBoxProc, 0, 0); }

}  // namespace halvane
