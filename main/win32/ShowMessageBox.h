#pragma once

#include <string_view>

#include <windows.h>

namespace halvane {

// Which of the system's message boxes shows a text: the ANSI one (MessageBoxA, as the design
// names) while text and caption are plain ASCII, so the English texts reach the box exactly as
// ever; the Unicode one for any other letter, which the ANSI code page may not hold.
enum class MessageBoxPath { Ansi, Wide };

//   "Welcome.", "Halvane"        -> Ansi
//   "", ""                       -> Ansi
//   "Witaj!", "Kalkulator BMI ż" -> Wide (the caption alone decides it)
//   "Gr\xC3\xBC\xC3\x9F" ("Grüß"), "Halvane" -> Wide
[[nodiscard]] MessageBoxPath MessageBoxPathFor(std::string_view text, std::string_view caption);

// A message box with UTF-8 `text` and `caption`, by the path above; `owner` may be null. Returns
// what MessageBox returns.
int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type);

}  // namespace halvane
