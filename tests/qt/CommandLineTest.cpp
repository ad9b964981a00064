/*
 * Checks how the command line is read and what the built program prints and returns, in two
 * layers. The first calls ReadCommandLine and NoDisplayExit inside the test process; the second
 * starts HALVANE_PROGRAM as a child with a prepared environment and compares its exit status, exit
 * code and both output streams. Table-driven tests pair a slot whose name ends in _data, which
 * fills the rows, with the slot that runs once per row. The child starts from the system
 * environment, loses the variables that would steer it, and then gets those of the row, so the
 * order of removal and insertion matters.
 */
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/resource.h>

#include "ApplicationIdentity.h"
#include "CommandLine.h"
#include "NoDisplayExit.h"

using namespace halvane;

// Lets a test table carry the enum in a column and hand it back through QFETCH. The macro
// specialises a Qt template and so has to stand outside every namespace, with the full name.
Q_DECLARE_METATYPE(halvane::CommandLine::Action)

namespace {

// The two literals are joined at compile time, so HALVANE_VERSION has to expand to a string
// literal.
const QString kVersionLine = QStringLiteral("halvane " HALVANE_VERSION);

// A display number no X server on this machine holds: an X server keeps a lock file for its own.
QString FreeDisplay() {
    // Tries 4242 to 4341 and takes the first number with neither a lock file nor a socket. If 4242
    // has a lock and 4243 has neither, the result is ":4243".
    for (int number = 4242; number < 4342; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
            // The leading colon makes it a local display in the form DISPLAY expects.
            return QStringLiteral(":%1").arg(number);
        }
    }
    return QStringLiteral(":4342");
}

// What the watch's previous handler was given.
QStringList passedOn;
// Stores each message as category, bar, text, so one comparison covers order, category and
// wording: qWarning("second") becomes "default|second". The message type is dropped.
void RecordMessage(QtMsgType, const QMessageLogContext& context, const QString& text) {
    // A message context may carry no category; the part before the bar is then empty.
    passedOn << QString::fromUtf8(context.category != nullptr ? context.category : "") +
                    QLatin1Char('|') + text;
}

// A category with a name of its own, so that the test can tell a kept category from Qt's
// "default".
Q_LOGGING_CATEGORY(watchedCategory, "halvane.test.watched")

struct Finished {
    // Look at this before exitCode: QProcess gives a meaningful exit code only after a normal
    // exit.
    QProcess::ExitStatus status;
    int exitCode;
    QString out;
    QString err;
};

// The built program with `arguments`, no display, and the language variables unset but for
// `variables` ("NAME=value" each); standard output to `standardOutput` where one is named.
Finished RunProgram(const QStringList& arguments, const QStringList& variables,
                    const QString& standardOutput = QString()) {
    // Starts from the full environment because the program may need other variables from it, such
    // as library paths.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removal comes before the insertion below, or it would take away the variables the row has
    // just set.
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const QString& variable : variables) {
        // Splits at the first equals sign: field 0 is the name and everything from field 1 on is
        // the value, so a value may itself contain "=". "LANG=de_DE.UTF-8" gives LANG and
        // de_DE.UTF-8.
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    // Once redirected, the output goes straight to the file and cannot be read back here, so `out`
    // comes back empty.
    if (!standardOutput.isEmpty()) process.setStandardOutputFile(standardOutput);
    process.start(QStringLiteral(HALVANE_PROGRAM), arguments);
    // Bounds the wait to ten seconds, so that a program that stays open does not hold up the test
    // run.
    if (!process.waitForFinished(10000)) process.kill();
    return {process.exitStatus(), process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared, and calls a slot ending
// in _data first to fill the table of its namesake. A new test needs its declaration here, and a
// renamed one needs its _data partner renamed too.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void helpNamesTheProgramAndOnlyItsOptions();
    void program_data();
    void program();
    void programSpeaksTheUsersLanguage_data();
    void programSpeaksTheUsersLanguage();
    void refusals_data();
    void refusals();
    void unwritableOutput_data();
    void unwritableOutput();
    void noDisplay_data();
    void noDisplay();
    void startUpMessagesGoOnOnceTheDisplayAnswered();
};

void CommandLineTest::read_data() {
    // Each row must stream its values in the order of these columns and with exactly these types;
    // QFETCH then finds them by name.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<int>("exitCode");
    // The text must contain this; empty for none.
    QTest::addColumn<QString>("says");

    using A = CommandLine::Action;
    // The first word of the list is the program's own name, as in argv, and is not read as an
    // option.
    const QString p = QStringLiteral("halvane");
    QTest::newRow("no arguments opens the window") << QStringList{p} << A::Run << 0 << QString();
    // A process can be started with an empty argument list, so reading must not rely on a first
    // word being there.
    QTest::newRow("no arguments at all") << QStringList{} << A::Run << 0 << QString();
    QTest::newRow("--version") << QStringList{p, "--version"} << A::Print << 0 << kVersionLine;
    QTest::newRow("-v") << QStringList{p, "-v"} << A::Print << 0 << kVersionLine;
    QTest::newRow("--version names the licence")
        << QStringList{p, "--version"} << A::Print << 0 << QStringLiteral(HALVANE_COPYRIGHT);
    QTest::newRow("--help") << QStringList{p, "--help"} << A::Print << 0
                            << QStringLiteral("Usage: halvane [options]");
    QTest::newRow("-h") << QStringList{p, "-h"} << A::Print << 0
                        << QStringLiteral("Usage: halvane [options]");
    // Two valid options together are no error; the answer is the help text.
    QTest::newRow("help before version wins")
        << QStringList{p, "--help", "--version"} << A::Print << 0 << QStringLiteral("Usage:");
    QTest::newRow("the installed path is shortened to the name")
        << QStringList{"/usr/bin/halvane", "--version"} << A::Print << 0 << kVersionLine;
    QTest::newRow("unknown long option")
        << QStringList{p, "--colour"} << A::Refuse << 2
        << QStringLiteral(
               "halvane: unknown option '--colour'; try 'halvane --help' for more information.");
    // Qt's own options are not passed on to Qt, so they must not pass silently either.
    QTest::newRow("Qt's -platform is one unknown word")
        << QStringList{p, "-platform", "xcb"} << A::Refuse << 2
        << QStringLiteral("unknown option '-platform'");
    // Short options are not bundled: "-hv" is not taken as -h followed by -v, and the refusal
    // quotes the word whole.
    QTest::newRow("two known letters together are one unknown word")
        << QStringList{p, "-hv"} << A::Refuse << 2 << QStringLiteral("unknown option '-hv'");
    QTest::newRow("an unknown option beside --help still refuses")
        << QStringList{p, "--help", "--colour"} << A::Refuse << 2
        << QStringLiteral("unknown option '--colour'");
    QTest::newRow("a value given to --version")
        << QStringList{p, "--version=2"} << A::Refuse << 2
        << QStringLiteral("the option '--version' takes no value");
    // The equals sign alone counts as giving a value, even with nothing after it.
    QTest::newRow("an empty value given to -h") << QStringList{p, "-h="} << A::Refuse << 2
                                                << QStringLiteral("the option '-h' takes no value");
    QTest::newRow("a file name") << QStringList{p, "weights.txt"} << A::Refuse << 2
                                 << QStringLiteral("unexpected argument 'weights.txt'");
    // The double dash ends the options, so "--version" becomes a plain argument here and is
    // refused instead of answered.
    QTest::newRow("after --, a file name all the same")
        << QStringList{p, "--", "--version"} << A::Refuse << 2
        << QStringLiteral("unexpected argument '--version'");
    QTest::newRow("- alone is an argument")
        << QStringList{p, "-"} << A::Refuse << 2 << QStringLiteral("unexpected argument '-'");
    // The file name comes first on the line, yet the message is about the option: unknown options
    // are looked for across the whole line before arguments are.
    QTest::newRow("an option is refused before an argument")
        << QStringList{p, "weights.txt", "--colour"} << A::Refuse << 2
        << QStringLiteral("unknown option '--colour'");
    // Filled in once: a word that looks like a place for the program's name stays as typed.
    QTest::newRow("an option holding %1")
        << QStringList{p, "--%1"} << A::Refuse << 2 << QStringLiteral("unknown option '--%1';");
}

void CommandLineTest::read() {
    using A = CommandLine::Action;
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, exitCode);
    QFETCH(QString, says);

    // Runs in the test process and returns the decision as data: nothing is printed and nothing
    // exits, so action, code and text can be compared directly.
    const CommandLine read = ReadCommandLine(arguments);
    QCOMPARE(read.action, action);
    QCOMPARE(read.exitCode, exitCode);
    // Needs a branch of its own because every string contains the empty string; without it a row
    // expecting no text would pass with any text.
    if (says.isEmpty()) {
        QVERIFY(read.text.isEmpty());
    } else {
        QVERIFY2(read.text.contains(says), qPrintable(read.text));
        QVERIFY2(read.text.endsWith(QLatin1Char('\n')), "the text ends its last line");
        if (action == A::Refuse) {
            // Together with the check for a final newline, a count of one means that the only line
            // break is the last character.
            QVERIFY2(read.text.count(QLatin1Char('\n')) == 1, "a refusal is one line");
        }
    }
}

void CommandLineTest::helpNamesTheProgramAndOnlyItsOptions() {
    // Uses the short option; the table for read() covers both spellings.
    const QString help = ReadCommandLine({QStringLiteral("halvane"), QStringLiteral("-h")}).text;
    // Stricter than the rows of read(), which accept the usage line anywhere in the text.
    QVERIFY2(help.startsWith(QStringLiteral("Usage: halvane [options]\n")), qPrintable(help));
    QVERIFY(help.contains(QStringLiteral("-h, --help")));
    QVERIFY(help.contains(QStringLiteral("-v, --version")));
    // Qt's placeholder for a program it has not been told of, and the help on Qt's own options.
    QVERIFY2(!help.contains(QStringLiteral("<executable_name>")), qPrintable(help));
    QVERIFY2(!help.contains(QStringLiteral("--help-all")), qPrintable(help));
}

// The built program, on a machine with no display at all: an answer that needed the window would
// make Qt abort for want of one.
void CommandLineTest::program_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Start of the expected output, or empty where the stream must stay silent; standardErrorStart
    // follows the same rule.
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardErrorStart");

    QTest::newRow("--version") << QStringList{"--version"} << 0 << kVersionLine << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: halvane")
                            << QString();
    // The answers go to standard output and refusals to standard error, so here the first must be
    // empty.
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << QString()
                                    << QStringLiteral("halvane: unknown option '--colour';");
}

void CommandLineTest::program() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardErrorStart);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Pins Qt to the X11 platform. A value inherited from the test run, such as offscreen, would
    // let a window open without a display and hide the mistake this test looks for.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HALVANE_PROGRAM), arguments);
    // False if the program could not be started as well as if it ran longer than ten seconds.
    QVERIFY(process.waitForFinished(10000));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // QVERIFY2 instead of QCOMPARE, so that a failure shows what the program wrote to standard
    // error.
    QVERIFY2(process.exitCode() == exitCode, qPrintable(err));
    // An empty prefix would match any output, so silence has to be tested separately.
    if (standardOutput.isEmpty()) {
        QVERIFY2(out.isEmpty(), qPrintable(out));
    } else {
        QVERIFY2(out.startsWith(standardOutput), qPrintable(out));
    }
    if (standardErrorStart.isEmpty()) {
        QVERIFY2(err.isEmpty(), qPrintable(err));
    } else {
        QVERIFY2(err.startsWith(standardErrorStart), qPrintable(err));
    }
}

// The language comes from the environment as gettext reads it, before anything is printed.
void CommandLineTest::programSpeaksTheUsersLanguage_data() {
    // Variables of the environment, "NAME=value" each; every other language variable is unset.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    // The output must begin with this; empty means there must be none.
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");  // must contain

    QTest::newRow("German help") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de"}
                                 << QStringList{"--help"}
                                 << QStringLiteral("Aufruf: halvane [Optionen]\n") << QString();
    QTest::newRow("German help lists the options in German")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de"} << QStringList{"--help"}
        << QStringLiteral("Aufruf: halvane [Optionen]\nBrevalo Free Halvane: Body-Mass-Index")
        << QString();
    // LANGUAGE is a colon-separated list in order of preference and outranks LANG: "pl:de" gives
    // Polish although LANG names German.
    QTest::newRow("LANGUAGE first")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=pl:de"} << QStringList{"-h"}
        << QStringLiteral("Składnia: halvane [opcje]") << QString();
    // The French usage line has a no-break space before the colon, written as an escape because it
    // looks like a plain space.
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"} << QStringList{"-h"}
        << QStringLiteral("Utilisation\u00a0: halvane [options]") << QString();
    QTest::newRow("a Portuguese region reads Brazilian")
        << QStringList{"LANG=pt_PT.UTF-8"} << QStringList{"-h"}
        << QStringLiteral("Uso: halvane [opções]") << QString();
    // gettext does not consult LANGUAGE when the locale is C, so the text stays English despite
    // "de".
    QTest::newRow("the C locale ignores LANGUAGE")
        << QStringList{"LANG=C.UTF-8", "LANGUAGE=de"} << QStringList{"--help"}
        << QStringLiteral("Usage: halvane [options]\n") << QString();
    QTest::newRow("no catalogue, English")
        << QStringList{"LANG=sv_SE.UTF-8"} << QStringList{"--help"}
        << QStringLiteral("Usage: halvane [options]\n") << QString();
    QTest::newRow("German refusal") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"weights.txt"}
                                    << QString() << QStringLiteral("unerwartetes Argument");
}

void CommandLineTest::programSpeaksTheUsersLanguage() {
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // All four go, since a leftover LANGUAGE, LC_ALL or LC_MESSAGES would outrank the LANG that a
    // row sets.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const QString& variable : variables) {
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HALVANE_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(10000));
    // The program writes UTF-8 whatever locale is installed on the machine.
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    if (standardOutput.isEmpty()) {
        QVERIFY2(out.isEmpty(), qPrintable(out));
    } else {
        QVERIFY2(out.startsWith(standardOutput), qPrintable(out));
    }
    // Looks for a part of the text only; refusals() compares whole sentences.
    QVERIFY2(err.contains(standardError), qPrintable(err));
}

// Each refusal is one line in the user's language, the whole sentence from the catalogue, with
// exit status 2.
void CommandLineTest::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    // The complete line without its newline, which refusals() adds.
    QTest::addColumn<QString>("standardError");

    // LANG alone is enough, because RunProgram has removed the variables that outrank it.
    const QStringList german{"LANG=de_DE.UTF-8"};
    // With no variables given, no language is set at all and the untranslated English text
    // appears.
    QTest::newRow("unknown option, English")
        << QStringList{"--bogus"} << QStringList{}
        << QStringLiteral(
               "halvane: unknown option '--bogus'; try 'halvane --help' for more information.");
    QTest::newRow("unknown option, German")
        << QStringList{"--bogus"} << german
        << QStringLiteral(
               "halvane: unbekannte Option „--bogus“; „halvane --help“ liefert weitere "
               "Informationen.");
    QTest::newRow("unknown option, Polish by LANGUAGE")
        << QStringList{"--bogus"} << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=pl"}
        << QStringLiteral(
               "halvane: nieznana opcja „--bogus”; polecenie „halvane --help” "
               "wyświetli więcej informacji.");
    QTest::newRow("Qt's option, German")
        << QStringList{"-platform", "xcb"} << german
        << QStringLiteral(
               "halvane: unbekannte Option „-platform“; „halvane --help“ liefert "
               "weitere Informationen.");
    QTest::newRow("a value, English")
        << QStringList{"--version=2"} << QStringList{}
        << QStringLiteral(
               "halvane: the option '--version' takes no value; try 'halvane --help' "
               "for more information.");
    QTest::newRow("a value, German")
        << QStringList{"--version=2"} << german
        << QStringLiteral(
               "halvane: Die Option „--version“ erlaubt keinen Wert; „halvane "
               "--help“ liefert weitere Informationen.");
    QTest::newRow("an argument, English")
        << QStringList{"weights.txt"} << QStringList{}
        << QStringLiteral(
               "halvane: unexpected argument 'weights.txt': the program opens no "
               "files; try 'halvane --help' for more information.");
    QTest::newRow("an argument, German")
        << QStringList{"weights.txt"} << german
        << QStringLiteral(
               "halvane: unerwartetes Argument „weights.txt“: Das Programm öffnet "
               "keine Dateien; „halvane --help“ liefert weitere Informationen.");
}

void CommandLineTest::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, standardError);

    const Finished run = RunProgram(arguments, variables);
    QCOMPARE(run.status, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 2);
    // Compares the whole stream, so even one extra warning from Qt before or after the sentence
    // fails the test.
    QCOMPARE(run.err, standardError + QLatin1Char('\n'));
    QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
}

// Help or version that standard output does not take (a full disk) is a failure, said in the
// user's language, not a silent success.
void CommandLineTest::unwritableOutput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("standardError");

    // Unlike in the refusals table, the newline is part of the expected text.
    const QString english = QStringLiteral("halvane: cannot write to standard output.\n");
    const QString german =
        QStringLiteral("halvane: In die Standardausgabe kann nicht geschrieben werden.\n");
    QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << english;
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << english;
    QTest::newRow("--help, German")
        << QStringList{"--help"} << QStringList{"LANG=de_DE.UTF-8"} << german;
    QTest::newRow("-v, German") << QStringList{"-v"} << QStringList{"LANG=de_DE.UTF-8"} << german;
}

void CommandLineTest::unwritableOutput() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(QString, standardError);
    // /dev/full is a device that accepts being opened but fails each write as if the disk were
    // full.
    if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("this system has no /dev/full");

    const Finished run = RunProgram(arguments, variables, QStringLiteral("/dev/full"));
    QCOMPARE(run.status, QProcess::NormalExit);
    // A failed write gives 1, which keeps it apart from the 2 of a refused command line.
    QVERIFY2(run.exitCode == 1, qPrintable(run.err));
    QCOMPARE(run.err, standardError);
}

// With no display to open, the program says so in one line of the user's language and exits with
// 1, where Qt would abort with a core. The core limit is raised and the program runs in a folder
// of its own, so that an abort would leave its core there.
void CommandLineTest::noDisplay_data() {
    // Variables of the environment, "NAME=value" each; DISPLAY, WAYLAND_DISPLAY,
    // QT_QPA_PLATFORM, XDG_SESSION_TYPE and the language variables are unset unless set here.
    // "<runtime>" in a value stands for an empty runtime folder of the test's own.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("standardError");

    const QString english = QStringLiteral(
        "halvane: cannot open a display: no X server or Wayland compositor answered.\n");
    QTest::newRow("no display at all") << QStringList{} << english;
    // The display number is picked while the table is being filled, shortly before the program
    // runs.
    QTest::newRow("DISPLAY names no X server")
        << QStringList{QStringLiteral("DISPLAY=") + FreeDisplay()} << english;
    QTest::newRow("xcb asked for, no DISPLAY") << QStringList{"QT_QPA_PLATFORM=xcb"} << english;
    // A relative WAYLAND_DISPLAY is looked up inside XDG_RUNTIME_DIR. Pointing that at an empty
    // folder keeps a real compositor's socket out of reach.
    QTest::newRow("Wayland asked for, its socket names nothing")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=halvane-nowhere",
                       "XDG_RUNTIME_DIR=<runtime>"}
        << english;
    // Qt tries Wayland first in a Wayland session, then X: neither answers.
    QTest::newRow("a Wayland session with neither")
        << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=halvane-nowhere",
                       "XDG_RUNTIME_DIR=<runtime>", QStringLiteral("DISPLAY=") + FreeDisplay()}
        << english;
    QTest::newRow("German")
        << QStringList{"LANG=de_DE.UTF-8"}
        << QStringLiteral(
               "halvane: Es kann keine Anzeige geöffnet werden: Weder ein X-Server noch "
               "ein Wayland-Compositor hat geantwortet.\n");
    QTest::newRow("Polish, LANGUAGE first")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=pl"}
        << QStringLiteral(
               "halvane: nie można otworzyć ekranu: nie odpowiedział żaden serwer X ani "
               "kompozytor Wayland.\n");
}

void CommandLineTest::noDisplay() {
    QFETCH(QStringList, variables);
    QFETCH(QString, standardError);

    // Removed with everything in it when the test returns, including any core file.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("runtime")));
    // A runtime folder is expected to be open to its owner alone, so the mode is set rather than
    // left to the umask.
    QFile::setPermissions(scratch.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Beyond the displays and languages, this clears the two variables that steer which platform
    // Qt tries, so each row decides that itself.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                             "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // Keeps the program away from the real user's files under HOME.
    environment.insert(QStringLiteral("HOME"), scratch.path());
    // Taken by value because the replacement below edits the string in place:
    // "XDG_RUNTIME_DIR=<runtime>" becomes the path of the folder made above.
    for (QString variable : variables) {
        variable.replace(QStringLiteral("<runtime>"), scratch.filePath(QStringLiteral("runtime")));
        environment.insert(variable.section(QLatin1Char('='), 0, 0),
                           variable.section(QLatin1Char('='), 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(scratch.path());
    // Runs in the child after the fork and before the program starts, so the raised limit applies
    // to the program and not to the test process.
    process.setChildProcessModifier([] {
        // Sets the soft and the hard limit. An unprivileged process cannot raise its hard limit;
        // where that is lower the call changes nothing and the test goes on.
        rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        (void)setrlimit(RLIMIT_CORE, &unlimited);
    });
    process.start(QStringLiteral(HALVANE_PROGRAM), QStringList{});
    QVERIFY(process.waitForFinished(20000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // An abort ends the program by a signal, which QProcess reports as a crash exit.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit, qPrintable(err));
    QVERIFY2(process.exitCode() == 1, qPrintable(err));
    QCOMPARE(err, standardError);
    QVERIFY2(out.isEmpty(), qPrintable(out));
    // The pattern matches a plain "core" as well as names with a suffix, such as "core.1234".
    const QStringList cores =
        QDir(scratch.path()).entryList({QStringLiteral("core*")}, QDir::Files);
    QVERIFY2(cores.isEmpty(), qPrintable(cores.join(QLatin1Char(' '))));
}

// Where the display answers, what Qt said while the watch held it back reaches the handler that
// was installed before, in order and with its category.
void CommandLineTest::startUpMessagesGoOnOnceTheDisplayAnswered() {
    passedOn.clear();
    // Has to be installed before the watch is made, so that this is the handler the watch finds
    // and later passes messages on to.
    const QtMessageHandler before = qInstallMessageHandler(RecordMessage);
    {
        // The inner block sets the watch's lifetime: both messages are sent while it lives, and
        // its end is what releases them.
        const NoDisplayExit watch(QStringLiteral("halvane"));
        qCWarning(watchedCategory, "first");
        qWarning("second");
        // Checked inside the block, to show that the messages are held back and not simply passed
        // through.
        QVERIFY2(passedOn.isEmpty(), qPrintable(passedOn.join(QLatin1Char('\n'))));
    }
    // Sent once the watch is gone; it must reach the recorder directly and come after the two held
    // messages.
    qWarning("after");
    (void)qInstallMessageHandler(before);
    // The old handler is back before this comparison because QCOMPARE leaves the function on
    // failure, which would otherwise keep the recorder installed for later output.
    QCOMPARE(passedOn,
             (QStringList{"halvane.test.watched|first", "default|second", "default|after"}));
}

// Creates a QCoreApplication, so the test program itself needs no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)

#include "CommandLineTest.moc"
