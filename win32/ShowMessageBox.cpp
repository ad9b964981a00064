/*
 * Passes UTF-8 text to MessageBoxW.
 */
#include "ShowMessageBox.h"

#include "Utf16.h"

namespace halvane {

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
    // The UTF-16 temporaries live until the box closes.
    return MessageBoxW(owner, Utf16(text).c_str(), Utf16(caption).c_str(), type);
}

}  // namespace halvane
