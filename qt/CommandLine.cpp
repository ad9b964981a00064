#include "CommandLine.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <QCommandLineParser>
#include <QFileInfo>

#include "ApplicationIdentity.h"
#include "QtText.h"
#include "Translation.h"

namespace halvane {

QString ProgramName(const QStringList& arguments) {
    if (arguments.isEmpty() || arguments.first().isEmpty()) return QStringLiteral("halvane");
    return QFileInfo(arguments.first()).fileName();
}

namespace {

// A refusal of the command line: one line of the catalogue, filled in with the program's name and
// the word refused, and the exit status of any misuse of a command.
CommandLine Refusal(std::string_view pattern, const QString& program, const QString& word) {
    // One arg() for both, so a word that holds "%1" stays as typed.
    return {CommandLine::Action::Refuse,
            ToQString(Translate(pattern)).arg(program, word) + QLatin1Char('\n'), 2};
}

// The help: the usage line, the description and the two options, in the current language.
QString HelpText(const QString& program) {
    QCommandLineParser parser;
    parser.setApplicationDescription(ToQString(Translate(
        "Brevalo Free Halvane: work out a body mass index, weight class and ideal weight.")));
    // Our own help option rather than addHelpOption(): that one also offers --help-all, the help
    // on Qt's options, which this program does not take.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        ToQString(Translate("Show this help and exit."))));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        ToQString(Translate("Show the version and exit."))));
    // Qt writes the usage line from the application object's arguments, or with a placeholder
    // before one exists; the program's own name goes there instead.
    QString options = parser.helpText();
    options = options.mid(options.indexOf(QLatin1Char('\n')));
    // Qt words its heading through its own catalogues, which need the application object that
    // --help never makes; the heading is in ours too.
    options.replace(QStringLiteral("\nOptions:\n"),
                    QLatin1Char('\n') + ToQString(Translate("Options:")) + QLatin1Char('\n'));
    return ToQString(Translate("Usage: %1 [options]")).arg(program) + options;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    // The program's path alone, or not even that (a bare execve): nothing is asked.
    if (arguments.size() < 2) return {};
    const QString program = ProgramName(arguments);

    // The words are read here rather than by Qt's parser, whose errors are English sentences.
    // "-platform" is one unknown word, as "--platform" is, not the letters p, l, a, t...; after
    // "--" every word is an argument; "-" alone is one too.
    bool help = false;
    bool version = false;
    std::optional<QString> firstArgument;
    bool optionsEnded = false;
    for (const QString& word : arguments.mid(1)) {
        const bool option = !optionsEnded && word.size() > 1 && word.startsWith(QLatin1Char('-'));
        if (option && word == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (!option) {
            if (!firstArgument) firstArgument = word;
            continue;
        }
        const QString named = word.section(QLatin1Char('='), 0, 0);
        const QString name = named.mid(named.startsWith(QStringLiteral("--")) ? 2 : 1);
        const bool isHelp = name == QStringLiteral("h") || name == QStringLiteral("help");
        const bool isVersion = name == QStringLiteral("v") || name == QStringLiteral("version");
        if (!isHelp && !isVersion) {
            // TRANSLATORS: %1 is the program's name, %2 the option as the user typed it.
            return Refusal(Translatable("%1: unknown option '%2'; try '%1 --help' for more "
                                        "information."),
                           program, word);
        }
        if (named.size() != word.size()) {
            // TRANSLATORS: "--version=2": %1 is the program's name, %2 the option without its
            // value.
            return Refusal(Translatable("%1: the option '%2' takes no value; try '%1 --help' for "
                                        "more information."),
                           program, named);
        }
        (isHelp ? help : version) = true;
    }
    if (firstArgument) {
        // TRANSLATORS: %1 is the program's name, %2 a word that is no option, such as a file name.
        return Refusal(Translatable("%1: unexpected argument '%2': the program opens no files; try "
                                    "'%1 --help' for more information."),
                       program, *firstArgument);
    }
    if (help) return {CommandLine::Action::Print, HelpText(program), 0};
    if (version) {
        return {CommandLine::Action::Print,
                ToQString(Translate("%1 %2\n%3\nMIT License: free to use, copy and change, without "
                                    "warranty.\n"))
                    .arg(program, QString::fromUtf8(kVersion), QString::fromUtf8(kCopyright)),
                0};
    }
    return {};
}

int AnswerCommandLine(const CommandLine& commandLine, const QString& program) {
    const QByteArray text = commandLine.text.toLocal8Bit();
    if (commandLine.action == CommandLine::Action::Refuse) {
        // Where even standard error cannot take it, the status still tells.
        (void)std::fputs(text.constData(), stderr);
        return commandLine.exitCode;
    }
    // A write to a full disk or a closed pipe fails only when the buffer is flushed or the
    // stream closed; each step is checked, as GNU tools do, so no failure passes as success.
    const bool written = std::fputs(text.constData(), stdout) != EOF && std::fflush(stdout) == 0 &&
                         std::ferror(stdout) == 0;
    const bool closed = std::fclose(stdout) == 0;
    if (written && closed) return commandLine.exitCode;
    // TRANSLATORS: the help or the version could not be written, as to a full disk; %1 is the
    // program's name.
    const std::string pattern = Translate(Translatable("%1: cannot write to standard output."));
    const QString message = ToQString(pattern).arg(program) + QLatin1Char('\n');
    (void)std::fputs(message.toLocal8Bit().constData(), stderr);
    return 1;
}

}  // namespace halvane
