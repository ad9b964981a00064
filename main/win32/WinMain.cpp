/*
 * Creates and shows the form, then pumps messages until quit, with ShowException as the outlet for
 * exceptions.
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
    UseUsersLanguage();
    CatchAndShow(
        [instance] {
            // A local of this lambda, so the form outlives the message loop that serves its
            // window.
            THalvaneForm HalvaneForm(WinRegistryStoreFactory());
            HalvaneForm.Create(instance);
            HalvaneForm.Show(SW_SHOWNORMAL);
            RunMessageLoop(HalvaneForm.Window());
        },
        ShowException);
    return 0;
}
