#include "HalvaneApplication.h"

#include <future>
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

CommandLine ReadCommandLine(const QStringList& arguments) {
    // The program's path alone, or not even that (a bare execve): nothing is asked. Qt's parser
    // would take a first word, whatever it is, for the path.
    if (arguments.size() < 2) return {};
    const QString program = QFileInfo(arguments.first()).fileName();

    QCommandLineParser parser;
    parser.setApplicationDescription(ToQString(Translate(
        "Brevalo Free Halvane: work out a body mass index, weight class and ideal weight.")));
    // Our own help option rather than addHelpOption(): that one also offers --help-all, the help
    // on Qt's options, which this program does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  ToQString(Translate("Show this help and exit.")));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     ToQString(Translate("Show the version and exit.")));
    parser.addOption(help);
    parser.addOption(version);
    // "-platform" reads as one unknown word, not as the unknown letters p, l, a, t...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    const QString tryHelp =
        ToQString(Translate("Try '%1 --help' for more information.\n")).arg(program);
    if (!parser.parse(arguments)) {
        return {CommandLine::Action::Refuse,
                QStringLiteral("%1: %2\n").arg(program, parser.errorText()) + tryHelp, 2};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return {CommandLine::Action::Refuse,
                ToQString(Translate("%1: unexpected argument '%2': the program opens no files.\n"))
                        .arg(program, parser.positionalArguments().first()) +
                    tryHelp,
                2};
    }
    if (parser.isSet(help)) {
        // Qt writes the usage line from the application object's arguments, or with a
        // placeholder before one exists; the program's own name goes there instead.
        QString options = parser.helpText();
        options = options.mid(options.indexOf(QLatin1Char('\n')));
        // Qt words its heading through its own catalogues, which need the application object
        // that --help never makes; the heading is in ours too.
        options.replace(QStringLiteral("\nOptions:\n"),
                        QLatin1Char('\n') + ToQString(Translate("Options:")) + QLatin1Char('\n'));
        return {CommandLine::Action::Print,
                ToQString(Translate("Usage: %1 [options]")).arg(program) + options, 0};
    }
    if (parser.isSet(version)) {
        return {CommandLine::Action::Print,
                ToQString(Translate("%1 %2\n%3\nMIT License: free to use, copy and change, without "
                                    "warranty.\n"))
                    .arg(program, QString::fromUtf8(kVersion), QString::fromUtf8(kCopyright)),
                0};
    }
    return {};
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
    window->FormCreate();
    // The native window first: its frame, which is part of the size centred, is known from then.
    (void)window->winId();
    if (const QScreen* screen = window->screen()) {
        PlaceOnWorkArea(*window, screen->availableGeometry());
    }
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
