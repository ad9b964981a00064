#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include <QStringList>
#include <fontconfig/fontconfig.h>

#include "CommandLine.h"
#include "HalvaneApplication.h"
#include "LanguageChoice.h"
#include "NoDisplayExit.h"
#include "QtTranslations.h"
#include "Translation.h"

int main(int argc, char** argv) {
    // The language comes first: --help and a mistyped option already answer in it.
    (void)halvane::UseLanguage(halvane::ChooseLanguage(
        halvane::UnixLanguagePreferences([](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            if (value == nullptr) return std::nullopt;
            return std::string(value);
        }),
        halvane::CatalogueLanguages()));

    // --help, --version and a mistyped option answer here, before Qt opens a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const halvane::CommandLine commandLine = halvane::ReadCommandLine(arguments);
    if (commandLine.action != halvane::CommandLine::Action::Run) {
        return halvane::AnswerCommandLine(commandLine, halvane::ProgramName(arguments));
    }

    // Loading fontconfig's configuration and font cache is the largest single step of start-up,
    // and Qt needs it only when the window asks for its font. A second core loads it while Qt
    // connects to the display; where no thread can be started, Qt loads it itself later.
    std::thread fonts;
    try {
        fonts = std::thread([] { (void)FcInit(); });
    } catch (const std::system_error&) {
    }

    // Qt gets the program's name and nothing else: the command line has been read above, and
    // Qt's own options are not the program's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    auto noDisplay = std::make_unique<halvane::NoDisplayExit>(halvane::ProgramName(arguments));
    halvane::HalvaneApplication application(qtArgc, qtArgv);
    noDisplay.reset();
    (void)halvane::LoadQtTranslations();
    if (fonts.joinable()) fonts.join();
    return halvane::RunHalvane();
}
