#include <exception>

#include <windows.h>

#include "ShowException.h"
#include "THalvaneForm.h"
#include "WinRegistryStore.h"

// The arguments are not read: the program has no command line.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace halvane;
    try {
        THalvaneForm HalvaneForm(WinRegistryStoreFactory());
        HalvaneForm.Create(instance);
        ShowWindow(HalvaneForm.Window(), SW_SHOWNORMAL);
        UpdateWindow(HalvaneForm.Window());
        SetFocus(GetNextDlgTabItem(HalvaneForm.Window(), nullptr, FALSE));
        RunMessageLoop(HalvaneForm.Window());
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("");
    }
    return 0;
}
