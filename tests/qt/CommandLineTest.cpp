#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#include "HalvaneApplication.h"

using namespace halvane;

Q_DECLARE_METATYPE(halvane::CommandLine::Action)

namespace {

const QString kVersionLine = QStringLiteral("halvane " HALVANE_VERSION);

}  // namespace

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
};

void CommandLineTest::read_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<int>("exitCode");
    // The text must contain this; empty for none.
    QTest::addColumn<QString>("says");

    using A = CommandLine::Action;
    const QString p = QStringLiteral("halvane");
    QTest::newRow("no arguments opens the window") << QStringList{p} << A::Run << 0 << QString();
    QTest::newRow("no arguments at all") << QStringList{} << A::Run << 0 << QString();
    QTest::newRow("--version") << QStringList{p, "--version"} << A::Print << 0 << kVersionLine;
    QTest::newRow("-v") << QStringList{p, "-v"} << A::Print << 0 << kVersionLine;
    QTest::newRow("--version names the licence")
        << QStringList{p, "--version"} << A::Print << 0 << QStringLiteral(HALVANE_COPYRIGHT);
    QTest::newRow("--help") << QStringList{p, "--help"} << A::Print << 0
                            << QStringLiteral("Usage: halvane [options]");
    QTest::newRow("-h") << QStringList{p, "-h"} << A::Print << 0
                        << QStringLiteral("Usage: halvane [options]");
    QTest::newRow("help before version wins")
        << QStringList{p, "--help", "--version"} << A::Print << 0 << QStringLiteral("Usage:");
    QTest::newRow("the installed path is shortened to the name")
        << QStringList{"/usr/bin/halvane", "--version"} << A::Print << 0 << kVersionLine;
    QTest::newRow("unknown long option") << QStringList{p, "--colour"} << A::Refuse << 2
                                         << QStringLiteral("halvane: Unknown option 'colour'.");
    QTest::newRow("unknown option points to --help")
        << QStringList{p, "--colour"} << A::Refuse << 2
        << QStringLiteral("Try 'halvane --help' for more information.");
    // Qt's own options are not passed on to Qt, so they must not pass silently either.
    QTest::newRow("Qt's -platform is one unknown word")
        << QStringList{p, "-platform", "xcb"} << A::Refuse << 2
        << QStringLiteral("Unknown option 'platform'.");
    QTest::newRow("an unknown option beside --help still refuses")
        << QStringList{p, "--help", "--colour"} << A::Refuse << 2
        << QStringLiteral("Unknown option 'colour'.");
    QTest::newRow("a value given to --version")
        << QStringList{p, "--version=2"} << A::Refuse << 2 << QStringLiteral("--version");
    QTest::newRow("a file name") << QStringList{p, "weights.txt"} << A::Refuse << 2
                                 << QStringLiteral("unexpected argument 'weights.txt'");
    QTest::newRow("after --, a file name all the same")
        << QStringList{p, "--", "--version"} << A::Refuse << 2
        << QStringLiteral("unexpected argument '--version'");
}

void CommandLineTest::read() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(int, exitCode);
    QFETCH(QString, says);

    const CommandLine read = ReadCommandLine(arguments);
    QCOMPARE(read.action, action);
    QCOMPARE(read.exitCode, exitCode);
    if (says.isEmpty()) {
        QVERIFY(read.text.isEmpty());
    } else {
        QVERIFY2(read.text.contains(says), qPrintable(read.text));
        QVERIFY2(read.text.endsWith(QLatin1Char('\n')), "the text ends its last line");
    }
}

void CommandLineTest::helpNamesTheProgramAndOnlyItsOptions() {
    const QString help = ReadCommandLine({QStringLiteral("halvane"), QStringLiteral("-h")}).text;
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
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardErrorStart");

    QTest::newRow("--version") << QStringList{"--version"} << 0 << kVersionLine << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: halvane")
                            << QString();
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << QString()
                                    << QStringLiteral("halvane: Unknown option 'colour'.");
}

void CommandLineTest::program() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardErrorStart);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HALVANE_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(10000));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, qPrintable(err));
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
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");  // must contain

    QTest::newRow("German help") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de"}
                                 << QStringList{"--help"}
                                 << QStringLiteral("Aufruf: halvane [Optionen]\n") << QString();
    QTest::newRow("German help lists the options in German")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=de"} << QStringList{"--help"}
        << QStringLiteral("Aufruf: halvane [Optionen]\nBrevalo Free Halvane: Body-Mass-Index")
        << QString();
    QTest::newRow("LANGUAGE first")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=pl:de"} << QStringList{"-h"}
        << QStringLiteral("Składnia: halvane [opcje]") << QString();
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"} << QStringList{"-h"}
        << QStringLiteral("Utilisation\u00a0: halvane [options]") << QString();
    QTest::newRow("a Portuguese region reads Brazilian")
        << QStringList{"LANG=pt_PT.UTF-8"} << QStringList{"-h"}
        << QStringLiteral("Uso: halvane [opções]") << QString();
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
    QVERIFY2(err.contains(standardError), qPrintable(err));
}

QTEST_GUILESS_MAIN(CommandLineTest)

#include "CommandLineTest.moc"
