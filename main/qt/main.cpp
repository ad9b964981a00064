#include <system_error>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "HalvaneApplication.h"

int main(int, char** argv) {
    // Loading fontconfig's configuration and font cache is the largest single step of start-up,
    // and Qt needs it only when the window asks for its font. A second core loads it while Qt
    // connects to the display; where no thread can be started, Qt loads it itself later.
    std::thread fonts;
    try {
        fonts = std::thread([] { (void)FcInit(); });
    } catch (const std::system_error&) {
    }

    // The program reads no command line: Qt gets the program's name and nothing else.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    halvane::HalvaneApplication application(qtArgc, qtArgv);
    if (fonts.joinable()) fonts.join();
    return halvane::RunHalvane();
}
