#pragma once

#include <QString>
#include <QStringList>

namespace halvane {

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

}  // namespace halvane
