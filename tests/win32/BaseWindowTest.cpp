#include <stdexcept>

#include <windows.h>
#include <gtest/gtest.h>

#include "BaseWindow.h"

namespace halvane {
namespace {

// A window of its own class, so that registering it here meets no class of the program's.
class PlainWindow : public BaseWindow<PlainWindow> {
public:
    static constexpr const wchar_t* kClassName = L"HalvaneBaseWindowTest";

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_CREATE) ++creates;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    int creates = 0;
};

TEST(BaseWindowTest, RegisteringAClassAgainIsNoFailure) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW look{};
    look.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    EXPECT_NO_THROW(PlainWindow::RegisterWindowClass(instance, look));
    // A second window of the kind registers it again and finds it there.
    EXPECT_NO_THROW(PlainWindow::RegisterWindowClass(instance, look));

    // The class registered is ours: its windows reach HandleMessage.
    PlainWindow window;
    const HWND made = CreateWindowExW(0, PlainWindow::kClassName, L"", WS_POPUP, 0, 0, 10, 10,
                                      nullptr, nullptr, instance, &window);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(window.Window(), made);
    EXPECT_EQ(window.creates, 1);
    DestroyWindow(made);
    EXPECT_EQ(window.Window(), nullptr) << "the pointer is cleared as the window goes";
}

// Any other refusal is reported, not taken for a class that is there.
TEST(BaseWindowTest, ARefusedClassThrows) {
    WNDCLASSEXW look{};
    look.cbWndExtra = -1;  // the system refuses a negative extra size
    EXPECT_THROW(PlainWindow::RegisterWindowClass(GetModuleHandleW(nullptr), look),
                 std::runtime_error);
}

}  // namespace
}  // namespace halvane
