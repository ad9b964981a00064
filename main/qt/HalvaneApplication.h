#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QRect>
#include <QStringList>

#include "CatchAndShow.h"
#include "FormDesign.h"
#include "RegistryStore.h"

namespace halvane {

class THalvaneForm;

inline constexpr const char* kOrganisation = "Brevalo";
inline constexpr const char* kVersion = HALVANE_VERSION;
inline constexpr const char* kCopyright = HALVANE_COPYRIGHT;
// The launcher's name without ".desktop": the Wayland app id, so a desktop matches the window to
// its launcher and icon.
inline constexpr const char* kDesktopFileName = "org.brevalo.Halvane";

// What the command line asks of the program. It is read before any application object exists, so
// that --help and --version answer on a machine without a display and never open the window.
struct CommandLine {
    enum class Action { Run, Print, Refuse };
    Action action = Action::Run;
    // Print: the text for standard output. Refuse: the message for standard error.
    QString text;
    // Run: none. Print: 0. Refuse: 2, as for any other misuse of a command.
    int exitCode = 0;
};

// The program's name for its messages: the last part of the path it was started by.
//   {"/usr/bin/halvane", "--help"} -> "halvane";   {} (a bare execve) -> "halvane"
[[nodiscard]] QString ProgramName(const QStringList& arguments);

// Reads the arguments, the program's path first. Qt's own options (-platform, -style) are not
// among them: the program takes none, so "-platform" is as unknown as any other word. A refusal
// is one line of the catalogue, in the current language, that names the word and points to
// --help.
//   {"halvane"}                   -> Run
//   {"halvane", "--version"}      -> Print "halvane 1.0.0\n..." (the project's version), 0
//   {"halvane", "-h"}             -> Print "Usage: halvane [options]\n...", 0
//   {"halvane", "--colour"}       -> Refuse "halvane: unknown option '--colour'; try ...\n", 2
//   {"halvane", "weights.txt"}    -> Refuse: the program opens no files, 2
[[nodiscard]] CommandLine ReadCommandLine(const QStringList& arguments);

// Writes what the command line asked for: the help or the version to standard output, a refusal
// to standard error. Returns the exit status: the command line's, or 1 where standard output did
// not take the whole text (a full disk, /dev/full), which a line on standard error then says.
//   --help > /dev/full -> "halvane: cannot write to standard output." on standard error, 1
[[nodiscard]] int AnswerCommandLine(const CommandLine& commandLine, const QString& program);

// The application object. An exception that escapes an event handler is shown in a message box
// and the event loop goes on.
class HalvaneApplication final : public QApplication {
public:
    HalvaneApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an exception's message in a box with the application's title; "" for one that is no
// std::exception. Waits until it is dismissed.
void ShowException(const std::string& message);

// Runs `handler`; an exception it throws is shown and goes no further.
template <typename Handler>
void Guarded(Handler&& handler) {
    CatchAndShow(std::forward<Handler>(handler), ShowException);
}

// Qt's own texts, an entry's context menu and a message box's buttons, in the current language
// (UseLanguage), from the catalogues installed with Qt; called again, it follows a new language.
// Returns whether Qt has a catalogue for the language: under English, or where Qt's catalogues
// are not installed, Qt's texts stay English and the program's own are translated all the same.
bool LoadQtTranslations();

// Title, organisation, version and icon of the application object.
void SetApplicationIdentity();

// The same in two steps, so that start-up can decode the icon on another core while it builds
// the window: the names, then the icon from its decoded sizes.
void SetApplicationNames();
// Every size the icon ships in, decoded. Safe on any thread: images need no GUI thread.
[[nodiscard]] std::vector<QImage> DecodeApplicationIcon();
void SetApplicationIcon(const std::vector<QImage>& sizes);

// The store the options live in on this desktop.
[[nodiscard]] RegistryStoreFactory QSettingsStoreFactory();

// Moves a top-level window to where the design opens it on `workArea` (CentredIn), by its outer
// size as far as Qt knows it before the window is shown.
void PlaceOnWorkArea(QWidget& window, const QRect& workArea);

// Start-up up to the message loop: constructs the window, places it on its screen's available
// area (PlaceOnWorkArea), runs its create event (the first-run message and page come here, before
// the window is seen) and shows it.
// `built`, if given, runs once the window is constructed, before anything is shown.
[[nodiscard]] std::unique_ptr<THalvaneForm> CreateMainWindow(
    RegistryStoreFactory makeStore, const std::function<void()>& built = {});

// The whole program once the application object exists: start-up and the message loop. An
// exception that escapes is shown; the result is 0 either way.
[[nodiscard]] int RunHalvane();

}  // namespace halvane
