#include "HalvaneApplication.h"

int main(int, char** argv) {
    // The program reads no command line: Qt gets the program's name and nothing else.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    halvane::HalvaneApplication application(qtArgc, qtArgv);
    return halvane::RunHalvane();
}
