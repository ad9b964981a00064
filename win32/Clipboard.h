#pragma once

#include <string>
#include <string_view>

#include <windows.h>

#include "ChartBitmap.h"

namespace halvane {

// UTF-16 with Windows' line break where the text has "\n":
//   "a\nb" -> L"a\r\nb";   "a\r\nb" -> L"a\r\nb";   "\n\n" -> L"\r\n\r\n"
[[nodiscard]] std::wstring WithWindowsLineBreaks(std::string_view utf8);

// Replaces what the clipboard holds with `text` as CF_UNICODETEXT (WithWindowsLineBreaks) and,
// when given, `picture` as CF_DIB, both at once; Windows makes the ANSI text and the bitmap from
// them for programs that ask for those. Whether the clipboard took them: another program may hold
// it open, longer than the fifth of a second this waits for it.
bool PutOnClipboard(HWND owner, std::string_view text, const ChartBitmap* picture);

}  // namespace halvane
