// The options read at start and saved at close, as the program does them, in a process of its own:
// a test can kill it when the store hangs, and start it as another user.
//   OptionsChild <lock wait in ms>  prints "RunFirst=<0|1>" as read, then saves.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QCoreApplication>

#include "QSettingsStore.h"
#include "SOptions.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) return 2;
    const std::chrono::milliseconds lockWait(std::atoll(argv[1]));
    const halvane::RegistryStoreFactory makeStore = [lockWait] {
        return std::make_unique<halvane::QSettingsStore>(lockWait);
    };
    halvane::SOptions options(makeStore);
    options.Load();
    std::printf("RunFirst=%d\n", options.IsRunFirst() ? 1 : 0);
    std::fflush(stdout);
    options.Save();
    return 0;
}
