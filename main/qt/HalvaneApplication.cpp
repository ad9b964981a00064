#include "HalvaneApplication.h"

#include <cstdio>
#include <future>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>

#include "QSettingsStore.h"
#include "QtText.h"
#include "THalvaneForm.h"
#include "Translation.h"
#include "WindowPlacement.h"

// Resources of a static library are registered by hand; Q_INIT_RESOURCE must be called outside
// any namespace.
static void InitHalvaneResources() { Q_INIT_RESOURCE(halvane); }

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

HalvaneApplication::HalvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool HalvaneApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    Guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void ShowException(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, ToQString(kApplicationTitle), ToQString(message),
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool LoadQtTranslations() {
    // One translator for the application's life, emptied and refilled as the language changes.
    static QTranslator* const qtTexts = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(qtTexts);
    const std::string_view language = CurrentLanguage();
    if (language.empty()) return false;
    // Qt names its catalogues as gettext names ours ("de", "pt_BR"); qtbase holds the widgets'.
    if (!qtTexts->load(QStringLiteral("qtbase_") + ToQString(language),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return false;
    }
    return QCoreApplication::installTranslator(qtTexts);
}

void SetApplicationNames() {
    InitHalvaneResources();
    // The name only, not a display name: Qt would append that to the window's caption.
    QApplication::setApplicationName(ToQString(kApplicationTitle));
    QApplication::setOrganizationName(QString::fromUtf8(kOrganisation));
    QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
    QApplication::setDesktopFileName(QString::fromUtf8(kDesktopFileName));
}

std::vector<QImage> DecodeApplicationIcon() {
    std::vector<QImage> sizes;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(QStringLiteral(":/icons/%1.png").arg(size));
        if (!image.isNull()) sizes.push_back(std::move(image));
    }
    return sizes;
}

void SetApplicationIcon(const std::vector<QImage>& sizes) {
    QIcon icon;
    for (const QImage& image : sizes) icon.addPixmap(QPixmap::fromImage(image));
    QApplication::setWindowIcon(icon);
}

void SetApplicationIdentity() {
    SetApplicationNames();
    SetApplicationIcon(DecodeApplicationIcon());
}

RegistryStoreFactory QSettingsStoreFactory() {
    return [] { return std::make_unique<QSettingsStore>(); };
}

void PlaceOnWorkArea(QWidget& window, const QRect& workArea) {
    const QSize outer = window.frameGeometry().size();
    const ScreenRect place = CentredIn(
        {workArea.x(), workArea.y(), workArea.width(), workArea.height()}, outer.width(),
        outer.height());
    window.move(place.left, place.top);
}

std::unique_ptr<THalvaneForm> CreateMainWindow(RegistryStoreFactory makeStore,
                                               const std::function<void()>& built) {
    auto window = std::make_unique<THalvaneForm>(std::move(makeStore));
    if (built) built();
    // The native window first: its frame, which is part of the size centred, is known from then.
    (void)window->winId();
    // Placed before the create event, so the first-run message, which stands over the window,
    // comes up in the middle of the work area too.
    if (const QScreen* screen = window->screen()) {
        PlaceOnWorkArea(*window, screen->availableGeometry());
    }
    window->FormCreate();
    window->show();
    return window;
}

int RunHalvane() {
    Guarded([] {
        SetApplicationNames();
        // Decoding the icon's seven PNGs was a ninth of start-up's instructions; a second core
        // does it while this one builds the window. The icon is set before anything is shown,
        // the first-run message included.
        std::future<std::vector<QImage>> icon;
        try {
            icon = std::async(std::launch::async, DecodeApplicationIcon);
        } catch (const std::system_error&) {
            icon = std::async(std::launch::deferred, DecodeApplicationIcon);
        }
        const std::unique_ptr<THalvaneForm> window =
            CreateMainWindow(QSettingsStoreFactory(), [&icon] { SetApplicationIcon(icon.get()); });
        (void)QApplication::exec();
    });
    return 0;
}

}  // namespace halvane
