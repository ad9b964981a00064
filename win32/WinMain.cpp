/*
 * Starts the program: sets the language, then creates and shows the window and runs its message
 * loop inside CatchAndShow.
 */
#include <windows.h>

#include "CatchAndShow.h"
#include "MessageLoop.h"
#include "ShowException.h"
#include "THalvaneForm.h"
#include "UserLanguage.h"
#include "WinRegistryStore.h"

// The arguments are not read: the program has no command line.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace halvane;
    // Must come before Create, which sizes the window for the current language's captions.
    UseUsersLanguage();
    CatchAndShow(
        [instance] {
            THalvaneForm window(WinRegistryStoreFactory());
            window.Create(instance);
            window.Show(SW_SHOWNORMAL);
            RunMessageLoop(window.Window());
        },
        ShowException);
    return 0;
}
