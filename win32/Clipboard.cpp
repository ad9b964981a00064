#include "Clipboard.h"

#include <cstring>

#include "Utf16.h"

namespace halvane {
namespace {

// Moveable global memory holding `size` bytes copied from `data`, as SetClipboardData takes it.
HGLOBAL GlobalCopy(const void* first, std::size_t firstSize, const void* second = nullptr,
                   std::size_t secondSize = 0) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, firstSize + secondSize);
    if (memory == nullptr) return nullptr;
    auto* bytes = static_cast<unsigned char*>(GlobalLock(memory));
    if (bytes == nullptr) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(bytes, first, firstSize);
    if (secondSize > 0) std::memcpy(bytes + firstSize, second, secondSize);
    GlobalUnlock(memory);
    return memory;
}

void Hand(UINT format, HGLOBAL memory) {
    if (memory == nullptr) return;
    // The clipboard owns the memory once it takes it; not taken, it is ours to free.
    if (SetClipboardData(format, memory) == nullptr) GlobalFree(memory);
}

}  // namespace

std::wstring WithWindowsLineBreaks(std::string_view utf8) {
    const std::wstring text = Utf16(utf8);
    std::wstring result;
    result.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) result.push_back(L'\r');
        result.push_back(text[i]);
    }
    return result;
}

bool PutOnClipboard(HWND owner, std::string_view text, const ChartBitmap* picture) {
    // Clipboard managers and remote desktops open the clipboard for a moment after every change
    // to read it: a copy made then waits a little for them rather than failing at once.
    constexpr int kAttempts = 10;
    constexpr DWORD kPauseMs = 20;
    bool opened = OpenClipboard(owner) != FALSE;
    for (int attempt = 1; !opened && attempt < kAttempts; ++attempt) {
        Sleep(kPauseMs);
        opened = OpenClipboard(owner) != FALSE;
    }
    if (!opened) return false;
    EmptyClipboard();
    const std::wstring wide = WithWindowsLineBreaks(text);
    Hand(CF_UNICODETEXT, GlobalCopy(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t)));
    if (picture != nullptr) {
        Hand(CF_DIB, GlobalCopy(&picture->header, sizeof picture->header, picture->bits.data(),
                                picture->bits.size()));
    }
    CloseClipboard();
    return true;
}

}  // namespace halvane
