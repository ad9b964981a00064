#pragma once

#include <string_view>

#include <windows.h>

namespace halvane {

// A message box with UTF-8 `text` and `caption`, through the Unicode box, which shows every
// language's letters whatever the system's ANSI code page; `owner` may be null. Returns what
// MessageBox returns.
int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type);

}  // namespace halvane
