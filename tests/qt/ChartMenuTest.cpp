#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "ChartFocusRing.h"
#include "ChartMenu.h"
#include "ChartMenuCases.h"
#include "ChartMenuOpeningCases.h"
#include "ChartWidget.h"
#include "FormDesign.h"
#include "IsolatedUser.h"
#include "QSettingsStore.h"
#include "QtText.h"
#include "SafeFileWrite.h"
#include "SaveFolderCases.h"
#include "SaveFolders.h"
#include "SpokenLanguage.h"
#include "THalvaneForm.h"
#include "Translation.h"
#include "WindowControls.h"

using namespace halvane;

namespace {

using testing::ChartOnScreen;
using testing::Click;
using testing::Find;
using testing::QtModifiers;

// How a test reaches the chart's menu.
enum class Opening { RightClick, MenuKey, ShiftF10 };

struct SeenMenu {
    QStringList labels;
    QPoint place;  // the menu's top-left corner, global
    const QWidget* parent = nullptr;
    // What a screen reader is told of each item: its role and name.
    std::vector<std::pair<QAccessible::Role, QString>> spoken;
};

struct SeenDialog {
    QStringList filters;
    QString selectedFilter;
    QString name;  // the file name offered
    QString folder;
    const QWidget* parent = nullptr;
    bool saving = false;
};

struct SeenBoxText {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    const QWidget* parent = nullptr;
};

// The save dialog's answer: the folder, the name typed and the filter's place in the list.
struct SaveAnswer {
    QString folder;
    QString typedName;
    int filter = 0;
};

// Watches for the chart's menu, the save dialog and message boxes while it lives, notes what each
// showed and answers it as told: the menu by the chosen item's access key or by a mouse click on
// it (Escape where nothing is to be chosen), the dialog with `save` or a cancel, a replace
// question with Yes and a message with OK. Menus and dialogs run their own event loops, so the
// watch is a timer inside them; one that waits too long is closed and noted.
class Responder {
public:
    Responder() {
        QObject::connect(&timer, &QTimer::timeout, [this] { Step(); });
        timer.start(10);
        QObject::connect(&guard, &QTimer::timeout, [this] { GiveUp(); });
        guard.setSingleShot(true);
        guard.start(60000);
    }

    std::optional<ChartAction> choose;
    bool chooseByMouse = false;
    std::optional<SaveAnswer> save;

    std::vector<SeenMenu> menus;
    std::vector<SeenDialog> dialogs;
    std::vector<SeenBoxText> questions;  // boxes with a Yes button: the dialog's replace question
    std::vector<SeenBoxText> messages;   // boxes with OK alone
    bool gaveUp = false;

private:
    void Step() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            if (menu->isVisible() && menu != answeredMenu) Answer(menu);
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible()) continue;
            if (auto* dialog = qobject_cast<QFileDialog*>(widget);
                dialog && dialog != answeredDialog) {
                Answer(dialog);
            } else if (auto* box = qobject_cast<QMessageBox*>(widget); box && box != answeredBox) {
                Answer(box);
            }
        }
    }

    void Answer(QMenu* menu) {
        answeredMenu = menu;
        SeenMenu seen{{}, menu->geometry().topLeft(), menu->parentWidget(), {}};
        QAction* item = nullptr;
        for (QAction* action : menu->actions()) {
            seen.labels.append(action->text());
            if (choose && action->text() == ToQString(ChartMenuLabel(*choose))) item = action;
        }
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu)) {
            for (int i = 0; i < face->childCount(); ++i) {
                QAccessibleInterface* child = face->child(i);
                seen.spoken.emplace_back(child->role(), child->text(QAccessible::Name));
            }
        }
        menus.push_back(seen);
        if (item == nullptr) {
            QTest::keyClick(menu, Qt::Key_Escape);
        } else if (chooseByMouse) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        } else {
            const std::string key = MnemonicOf(ToStdString(item->text()));
            QTest::keyClick(menu, key.front());
        }
    }

    void Answer(QFileDialog* dialog) {
        answeredDialog = dialog;
        const QStringList files = dialog->selectedFiles();
        dialogs.push_back({dialog->nameFilters(), dialog->selectedNameFilter(),
                           files.isEmpty() ? QString() : QFileInfo(files.front()).fileName(),
                           dialog->directory().absolutePath(), dialog->parentWidget(),
                           dialog->acceptMode() == QFileDialog::AcceptSave});
        if (!save) {
            dialog->reject();
            return;
        }
        // The filter first: choosing one gives the name in the field that filter's extension,
        // and the name the user types after it stands as typed. The name goes into the field
        // as typed: selectFile leaves a field that has the focus as it is.
        dialog->setDirectory(save->folder);
        // The filter chosen from the list by its keys, as a user does.
        auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (kinds == nullptr) qFatal("the save dialog has no list of kinds");
        while (kinds->currentIndex() < save->filter) QTest::keyClick(kinds, Qt::Key_Down);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) qFatal("the save dialog has no name field");
        name->setText(save->typedName);
        // accept() may ask before replacing a file, in a loop of its own: run it from the
        // dialog's loop, where this timer goes on answering.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    }

    void Answer(QMessageBox* box) {
        answeredBox = box;
        const SeenBoxText seen{box->text(), box->windowTitle(), box->icon(),
                               static_cast<int>(box->standardButtons()), box->parentWidget()};
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
            questions.push_back(seen);
            yes->click();
        } else {
            messages.push_back(seen);
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
        }
    }

    // A hang guard: whatever still waits is closed, and the test fails.
    void GiveUp() {
        gaveUp = true;
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                dialog->reject();
            }
        }
    }

    QTimer timer;
    QTimer guard;
    QPointer<QMenu> answeredMenu;
    QPointer<QFileDialog> answeredDialog;
    QPointer<QMessageBox> answeredBox;
};

// Writes half the bytes, then fails as a disk that has filled up.
std::size_t FullDiskWriter(std::string_view bytes, std::FILE* file) {
    const std::size_t written = WriteWhole(bytes.substr(0, bytes.size() / 2), file);
    errno = ENOSPC;
    return written;
}

QStringList MenuLabels() {
    QStringList labels;
    for (const ChartMenuItem& item : ChartMenuItems()) {
        labels.append(ToQString(ChartMenuLabel(item.action)));
    }
    return labels;
}

QStringList Filters() {
    return {ToQString(FilterLabel(ChartFileFormat::Png)),
            ToQString(FilterLabel(ChartFileFormat::Svg))};
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QSize ChartPixels(const THalvaneForm& window) {
    return (QSizeF(window.Chart().size()) * window.devicePixelRatio()).toSize();
}

// The chart as the window shows it once another control has the focus: no ring on it. Where the
// screen's ratio is above 1 the offscreen platform's grab is at logical pixels, and the chart's own
// painting of itself, at the device's pixels, stands in for the screen.
QImage ChartWithoutFocus(THalvaneForm& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) qWarning("the window never became active");
    Find(window, "editWeight")->setFocus();
    QWidget* chart = Find(window, "chartBMI");
    if (chart->hasFocus()) qWarning("the chart kept the focus");
    QImage shown = ChartOnScreen(window);
    if (shown.size() != ChartPixels(window)) shown = chart->grab().toImage();
    return shown.convertToFormat(QImage::Format_RGB32);
}

// The folder made read-only so that it binds whoever runs the test: mode 0555, and for root, who
// passes any mode, the immutable flag. False where neither holds (no flag on this file system or
// no right to set it): the caller skips.
bool MakeReadOnly(const QString& folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    if (geteuid() == 0) {
        const int handle = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
        if (handle >= 0) {
            int flags = 0;
            if (ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0) {
                flags |= FS_IMMUTABLE_FL;
                (void)ioctl(handle, FS_IOC_SETFLAGS, &flags);
            }
            close(handle);
        }
    }
    QFile probe(folder + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
    }
    return true;
}

void MakeWritable(const QString& folder) {
    const int handle = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        int flags = 0;
        if (ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL) != 0) {
            flags &= ~FS_IMMUTABLE_FL;
            (void)ioctl(handle, FS_IOC_SETFLAGS, &flags);
        }
        close(handle);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Whether `bytes` are a whole XML document, and the size its root gives.
struct SvgRoot {
    bool wellFormed = false;
    QString name;
    QSize size;
};

SvgRoot ReadSvgRoot(const QByteArray& bytes) {
    SvgRoot root;
    QXmlStreamReader reader(bytes);
    bool first = true;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && first) {
            first = false;
            root.name = reader.name().toString();
            root.size = QSize(reader.attributes().value(QStringLiteral("width")).toInt(),
                              reader.attributes().value(QStringLiteral("height")).toInt());
        }
    }
    root.wellFormed = !reader.hasError() && !first;
    return root;
}

}  // namespace

class ChartMenuTest : public QObject {
    Q_OBJECT

public:
    explicit ChartMenuTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QApplication::clipboard()->clear();
    }
    void theRatioIsTheScreensOne();
    void chartMenuCases_data();
    void chartMenuCases();
    void opensByMouseAndKeys_data();
    void opensByMouseAndKeys();
    void aKeyOpensTheMenuWhereTheChartIsSeen_data();
    void aKeyOpensTheMenuWhereTheChartIsSeen();
    void theMenuKeySentTwiceOverOpensOneMenu();
    void aScreenReaderReadsTheItemsInTheUsersLanguage_data();
    void aScreenReaderReadsTheItemsInTheUsersLanguage();
    void theSaveDialogOffersPngAndSvgAndTheName();
    void theSaveDialogOpensWhereTheLastFileWent();
    void saveFolderCases_data();
    void saveFolderCases();
    void theSaveDialogAsksBeforeReplacingTheFileOfTheChosenKind();
    void savedPngIsTheChartOnScreen();
    void savedSvgDrawsAsTheWindowPaints();
    void copiedChartIsAPictureBesideTheText();

private:
    [[nodiscard]] std::unique_ptr<THalvaneForm> OpenWindow(FileWriter writeFile = WriteWhole) const;
    // Opens the chart's menu as `opening` does, the chart focused first for keys; returns when
    // the menu and what it led to are closed.
    static void OpenMenu(THalvaneForm& window, Opening opening);
    static void Press(THalvaneForm& window, Qt::Key key, Qt::KeyboardModifiers held);
    // Saves the chart through the menu as `typedName` in `folder` and returns the file's bytes.
    [[nodiscard]] static QByteArray SaveThroughTheMenu(THalvaneForm& window, const QString& folder,
                                                       const QString& typedName, int filter);

    const testing::IsolatedUser& user;
};

std::unique_ptr<THalvaneForm> ChartMenuTest::OpenWindow(FileWriter writeFile) const {
    user.Reset();
    user.WriteSettings("[Options]\nRunFirst=0\n");
    auto window =
        std::make_unique<THalvaneForm>(QSettingsStoreFactory(), nullptr, std::move(writeFile));
    window->FormCreate();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) qWarning("the window never became active");
    return window;
}

void ChartMenuTest::Press(THalvaneForm& window, Qt::Key key, Qt::KeyboardModifiers held) {
    // A dialog closed a moment ago may still hold the activation on a platform without a
    // window manager.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* chart = Find(window, "chartBMI");
    chart->setFocus();
    QVERIFY(chart->hasFocus());
    // Through the native window, as a key from the system comes.
    QTest::keyClick(window.windowHandle(), key, held);
}

void ChartMenuTest::OpenMenu(THalvaneForm& window, Opening opening) {
    switch (opening) {
        case Opening::RightClick: {
            const QWidget* chart = Find(window, "chartBMI");
            // Through the native window, where Qt makes the context-menu event of a click.
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                              chart->mapTo(&window, chart->rect().center()));
            break;
        }
        case Opening::MenuKey:
            Press(window, Qt::Key_Menu, Qt::NoModifier);
            break;
        case Opening::ShiftF10:
            Press(window, Qt::Key_F10, Qt::ShiftModifier);
            break;
    }
}

QByteArray ChartMenuTest::SaveThroughTheMenu(THalvaneForm& window, const QString& folder,
                                             const QString& typedName, int filter) {
    Responder responder;
    responder.choose = ChartAction::SaveChartAs;
    responder.save = SaveAnswer{folder, typedName, filter};
    OpenMenu(window, Opening::MenuKey);
    if (responder.gaveUp || !responder.messages.empty() || responder.dialogs.size() != 1) {
        qWarning("the save went wrong: %d messages, %d dialogs", int(responder.messages.size()),
                 int(responder.dialogs.size()));
        return {};
    }
    QFile file(folder + QLatin1Char('/') + typedName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The 2x run must be at 2x, or its figures would only repeat the 96-dpi run's.
void ChartMenuTest::theRatioIsTheScreensOne() {
    const QByteArray expected = qgetenv("HALVANE_EXPECTED_RATIO");
    if (expected.isEmpty()) QSKIP("no ratio asked for");
    const auto window = OpenWindow();
    QCOMPARE(window->devicePixelRatio(), expected.toDouble());
}

void ChartMenuTest::chartMenuCases_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < testing::kChartMenuCases.size(); ++i) {
        // A clipboard another program holds needs a real X server: ClipboardHolderTest's rows.
        if (testing::kChartMenuCases[i].folder == testing::SaveFolder::ClipboardHeld) continue;
        QTest::newRow(testing::kChartMenuCases[i].name) << static_cast<int>(i);
    }
}

// Each row of the shared table on the real window: opened in turn by a right click (the item
// clicked), the Menu key and Shift+F10 (the item's access key), the dialog answered as the user
// of the row does.
void ChartMenuTest::chartMenuCases() {
    using testing::SavedKind;
    using testing::SaveFolder;
    QFETCH(int, row);
    const testing::ChartMenuCase& c = testing::kChartMenuCases[static_cast<std::size_t>(row)];
    // A chart of no area has no point to click: the keys open its menu.
    const auto opening =
        c.folder == SaveFolder::NoChartArea ? Opening::MenuKey : static_cast<Opening>(row % 3);

    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    const std::filesystem::path folderPath = QFile::encodeName(folder).toStdString();
    QCOMPARE(testing::PrepareSaveFolder(c, folderPath), folderPath);
    if (c.folder == SaveFolder::ReadOnly && !MakeReadOnly(folder)) {
        MakeWritable(folder);
        QSKIP("a read-only folder binds no one here");
    }
    struct Restore {
        QString folder;
        ~Restore() { MakeWritable(folder); }
    } restore{folder};

    if (c.localeSymbol == u",") QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto window = OpenWindow(c.folder == SaveFolder::FullDisk ? FileWriter(FullDiskWriter)
                                                                    : FileWriter(WriteWhole));
    if (!c.metric) Click(Find(*window, "radioFeetInches"));
    // A window made smaller than its least size by its chart's height leaves the chart no area.
    if (c.folder == SaveFolder::NoChartArea) {
        const QWidget* chart = Find(*window, "chartBMI");
        window->setMinimumSize(0, 0);
        window->resize(window->width(), window->height() - chart->height());
        QCOMPARE(window->Chart().Scene().height, 0.0);
    }

    Responder responder;
    responder.choose = c.action;
    responder.chooseByMouse = opening == Opening::RightClick;
    if (c.typedName != nullptr) {
        responder.save = SaveAnswer{folder, QString::fromUtf8(c.typedName), int(c.filter)};
    }
    std::optional<testing::SaverAtOnce> other;
    if (c.folder == SaveFolder::SavedAtOnce) {
        other.emplace(folderPath / std::string(c.savedName));
        other->WaitForTheFirst();
    }
    OpenMenu(*window, opening);
    if (other) {
        other->Stop();
        QCOMPARE(other->failures.load(), 0);
    }

    QVERIFY(!responder.gaveUp);
    QCOMPARE(responder.menus.size(), std::size_t{1});
    QCOMPARE(responder.menus.front().labels, MenuLabels());
    QCOMPARE(responder.menus.front().parent, window.get());

    const QString copied = QString::fromUtf8(c.clipboard.data(), qsizetype(c.clipboard.size())) +
                           QLatin1Char('\n') +
                           ToQString(window->Behaviour().DescriptionOf(ControlId::chartBMI));
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    QCOMPARE(clipboard != nullptr && clipboard->hasText() ? clipboard->text() : QString(),
             c.action == ChartAction::SaveChartAs ? QString() : copied);
    QCOMPARE(clipboard != nullptr && clipboard->hasImage(), c.action == ChartAction::CopyChart);

    const bool asked = c.action == ChartAction::SaveChartAs && c.folder != SaveFolder::NoChartArea;
    QCOMPARE(responder.dialogs.size(), std::size_t(asked ? 1 : 0));
    // The dialog asks before it replaces anything of the name, a link included.
    const bool replaces =
        c.folder == SaveFolder::HoldingTheFile || c.folder == SaveFolder::LinkToAFile ||
        c.folder == SaveFolder::ReadOnlyFile || c.folder == SaveFolder::PrivateFile ||
        c.folder == SaveFolder::SavedAtOnce;
    QCOMPARE(responder.questions.size(), std::size_t(replaces ? 1 : 0));
    QCOMPARE(QString::fromStdString(testing::SaveFolderFault(c, folderPath)), QString());
    if (c.kind == SavedKind::Png || c.kind == SavedKind::Svg) {
        const QString saved = QString::fromUtf8(c.savedName.data(), qsizetype(c.savedName.size()));
        QFile file(folder + QLatin1Char('/') + saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (c.kind == SavedKind::Png) {
            const QImage picture = QImage::fromData(bytes, "PNG");
            QCOMPARE(picture.size(), ChartPixels(*window));
        } else {
            const SvgRoot root = ReadSvgRoot(bytes);
            QVERIFY(root.wellFormed);
            QCOMPARE(root.name, QStringLiteral("svg"));
            QCOMPARE(root.size, window->Chart().size());
        }
    }
    if (c.message.empty()) {
        QCOMPARE(responder.messages.size(), std::size_t{0});
    } else {
        QCOMPARE(responder.messages.size(), std::size_t{1});
        const SeenBoxText& message = responder.messages.front();
        const QString typed = QString::fromUtf8(c.typedName != nullptr ? c.typedName : "");
        QCOMPARE(message.text,
                 ToQString(testing::ExpectedSaveMessage(
                     c, ToStdString(folder), ToStdString(folder + QLatin1Char('/') + typed))));
        QCOMPARE(message.caption, QStringLiteral("Halvane"));
        QCOMPARE(message.icon, QMessageBox::Warning);
        QCOMPARE(message.buttons, int(QMessageBox::Ok));
        QCOMPARE(message.parent, window.get());
    }
}

void ChartMenuTest::opensByMouseAndKeys_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < testing::kChartMenuOpeningCases.size(); ++i) {
        QTest::newRow(testing::kChartMenuOpeningCases[i].name) << int(i);
    }
}

namespace {

Qt::Key QtKeyOf(ChartInput input) {
    switch (input) {
        case ChartInput::MenuKey:
            return Qt::Key_Menu;
        case ChartInput::F10:
            return Qt::Key_F10;
        case ChartInput::RightClick:
        case ChartInput::Other:
            break;
    }
    return Qt::Key_F9;
}

}  // namespace

// The menu opens at the pointer for a click, and for a key where the key-opened menu's rule
// puts it: on a chart wholly on the screen, just inside the ring's corner. It closes with Escape
// and nothing is done.
void ChartMenuTest::opensByMouseAndKeys() {
    QFETCH(int, row);
    const testing::ChartMenuOpeningCase& c = testing::kChartMenuOpeningCases[std::size_t(row)];
    const auto window = OpenWindow();
    QWidget* chart = Find(*window, "chartBMI");

    Responder responder;
    QPoint expected;
    if (c.input == ChartInput::RightClick) {
        const QPoint at =
            chart->mapTo(window.get(), QPoint(chart->width() / 3, chart->height() / 4));
        expected = window->mapToGlobal(at);
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, QtModifiers(c.held), at);
    } else {
        Press(*window, QtKeyOf(c.input), QtModifiers(c.held));
        expected =
            chart->mapToGlobal(QPoint(testing::kInsideTheRingAt96, testing::kInsideTheRingAt96));
    }

    QVERIFY(!responder.gaveUp);
    QCOMPARE(responder.menus.size(), std::size_t(c.opens ? 1 : 0));
    if (c.opens) QCOMPARE(responder.menus.front().place, expected);
    QCOMPARE(responder.dialogs.size(), std::size_t{0});
    QCOMPARE(QApplication::clipboard()->text(), QString());
}

void ChartMenuTest::aKeyOpensTheMenuWhereTheChartIsSeen_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < testing::kKeyMenuPlaceCases.size(); ++i) {
        QTest::newRow(testing::kKeyMenuPlaceCases[i].name) << int(i);
    }
}

// The window moved so that its chart stands where the row says on the screen's work area, the
// Menu key opens the menu where the rule of the shared table puts it.
void ChartMenuTest::aKeyOpensTheMenuWhereTheChartIsSeen() {
    QFETCH(int, row);
    const testing::KeyMenuPlaceCase& c = testing::kKeyMenuPlaceCases[std::size_t(row)];
    const auto window = OpenWindow();
    QWidget* chart = Find(*window, "chartBMI");
    QCOMPARE(window->logicalDpiY(), 96);
    const QRect work = window->screen()->availableGeometry();
    const QPoint wanted = work.topLeft() + QPoint(c.chartX, c.chartY);
    // The platform places the frame, whose margins a first move may not know yet.
    for (int tries = 0; tries < 3 && chart->mapToGlobal(QPoint(0, 0)) != wanted; ++tries) {
        window->move(window->pos() + wanted - chart->mapToGlobal(QPoint(0, 0)));
        QCoreApplication::processEvents();
    }
    QCOMPARE(chart->mapToGlobal(QPoint(0, 0)), wanted);

    Responder responder;
    Press(*window, Qt::Key_Menu, Qt::NoModifier);
    QVERIFY(!responder.gaveUp);
    QCOMPARE(responder.menus.size(), std::size_t{1});
    const ScreenPoint expected = testing::ExpectedKeyMenuCorner(
        c, {wanted.x(), wanted.y()}, {work.x(), work.y(), work.width(), work.height()});
    // The offscreen platform keeps a popup's frame, 2 pixels wide, on its screen: a corner asked
    // for at the screen's edge shows 2 pixels in. A desktop's window manager places it as asked.
    const auto shown = [](int asked, int edge) { return std::max(asked, edge + 2); };
    QCOMPARE(responder.menus.front().place,
             QPoint(shown(expected.x, work.x()), shown(expected.y, work.y())));
}

// X11 and Windows send the Menu key as a key and as a context-menu event of the keyboard, one
// after the other: one menu opens, not two.
void ChartMenuTest::theMenuKeySentTwiceOverOpensOneMenu() {
    const auto window = OpenWindow();
    QWidget* chart = Find(*window, "chartBMI");
    chart->setFocus();
    Responder responder;
    QContextMenuEvent fromTheKeyboard(QContextMenuEvent::Keyboard, chart->rect().center(),
                                      chart->mapToGlobal(chart->rect().center()));
    QApplication::sendEvent(chart, &fromTheKeyboard);
    Press(*window, Qt::Key_Menu, Qt::NoModifier);
    QApplication::sendEvent(chart, &fromTheKeyboard);
    QCOMPARE(responder.menus.size(), std::size_t{1});
}

void ChartMenuTest::aScreenReaderReadsTheItemsInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    // Without the access keys' marks, which a reader would spell out.
    QTest::newRow("en") << QString() << QStringList{"Copy result", "Copy chart", "Save chart as…"};
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{"Ergebnis kopieren", "Diagramm kopieren",
                                       "Diagramm speichern unter…"};
}

void ChartMenuTest::aScreenReaderReadsTheItemsInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    Responder responder;
    {
        const testing::SpokenLanguage speaking(ToStdString(language));
        const auto window = OpenWindow();
        Find(*window, "chartBMI")->setFocus();
        Press(*window, Qt::Key_Menu, Qt::NoModifier);
    }
    QCOMPARE(responder.menus.size(), std::size_t{1});
    QStringList spoken;
    for (const auto& [role, name] : responder.menus.front().spoken) {
        QCOMPARE(role, QAccessible::MenuItem);
        spoken.append(name);
    }
    QCOMPARE(spoken, names);
}

// The dialog users get: Qt's own, over the window, PNG then SVG with PNG chosen, the default name
// in the user's pictures folder. Cancelled, it leaves nothing and says nothing.
void ChartMenuTest::theSaveDialogOffersPngAndSvgAndTheName() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(QDir().mkpath(pictures));
    const auto window = OpenWindow();
    Responder responder;
    responder.choose = ChartAction::SaveChartAs;
    OpenMenu(*window, Opening::ShiftF10);
    QDir(pictures).removeRecursively();

    QVERIFY(!responder.gaveUp);
    QCOMPARE(responder.dialogs.size(), std::size_t{1});
    const SeenDialog& dialog = responder.dialogs.front();
    QVERIFY(dialog.saving);
    QCOMPARE(dialog.filters, Filters());
    QCOMPARE(dialog.selectedFilter, Filters().front());
    // The offered "BMI chart" with the chosen filter's extension, as the dialog answers it.
    QCOMPARE(dialog.name, QStringLiteral("BMI chart.png"));
    QCOMPARE(dialog.folder, QDir(pictures).absolutePath());
    QCOMPARE(dialog.parent, window.get());
    QVERIFY(responder.messages.empty());
    QVERIFY(FilesIn(pictures).isEmpty());
}

void ChartMenuTest::theSaveDialogOpensWhereTheLastFileWent() {
    QTemporaryDir scratch;
    const auto window = OpenWindow();
    QVERIFY(!SaveThroughTheMenu(*window, scratch.path(), QStringLiteral("first.png"), 0).isEmpty());
    Responder responder;
    responder.choose = ChartAction::SaveChartAs;
    OpenMenu(*window, Opening::MenuKey);
    QCOMPARE(responder.dialogs.size(), std::size_t{1});
    QCOMPARE(responder.dialogs.front().folder, QDir(scratch.path()).absolutePath());
    QCOMPARE(responder.dialogs.front().name, QStringLiteral("BMI chart.png"));
}

void ChartMenuTest::saveFolderCases_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < testing::kSaveFolderCases.size(); ++i) {
        QTest::newRow(testing::kSaveFolderCases[i].name) << static_cast<int>(i);
    }
}

// The shared rows, with Pictures and Documents moved where the user's user-dirs.dirs says, as a
// desktop keeps them.
void ChartMenuTest::saveFolderCases() {
    using testing::DialogOpensIn;
    using testing::SavedBefore;
    QFETCH(int, row);
    const testing::SaveFolderCase& c = testing::kSaveFolderCases[static_cast<std::size_t>(row)];
    QTemporaryDir scratch;
    const QString pictures = scratch.filePath(QStringLiteral("Bilder"));
    const QString documents = scratch.filePath(QStringLiteral("Dokumente \u017C"));
    const QString elsewhere = scratch.filePath(QStringLiteral("elsewhere"));
    if (c.picturesExist) QVERIFY(QDir().mkpath(pictures));
    if (c.documentsExist) QVERIFY(QDir().mkpath(documents));
    QVERIFY(QDir().mkpath(elsewhere));
    // Written after OpenWindow, which empties the config folder.
    const auto nameTheFolders = [&] {
        QFile dirs(user.ConfigHome() + QStringLiteral("/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dirs.write(QStringLiteral("XDG_PICTURES_DIR=\"%1\"\nXDG_DOCUMENTS_DIR=\"%2\"\n")
                       .arg(pictures, documents)
                       .toUtf8());
    };
    const QString saved = QStringLiteral("chart.png");
    if (c.saved == SavedBefore::InAWindowClosedSince) {
        const auto before = OpenWindow();
        nameTheFolders();
        QVERIFY(!SaveThroughTheMenu(*before, elsewhere, saved, 0).isEmpty());
    }
    const auto window = OpenWindow();
    nameTheFolders();
    if (c.saved == SavedBefore::InThisWindow || c.saved == SavedBefore::InThisWindowRemoved) {
        QVERIFY(!SaveThroughTheMenu(*window, elsewhere, saved, 0).isEmpty());
    }
    if (c.saved == SavedBefore::InThisWindowRemoved) QVERIFY(QDir(elsewhere).removeRecursively());

    Responder responder;
    responder.choose = ChartAction::SaveChartAs;
    OpenMenu(*window, Opening::MenuKey);
    QVERIFY(!responder.gaveUp);
    QCOMPARE(responder.dialogs.size(), std::size_t{1});
    const QString expected = c.expected == DialogOpensIn::Pictures    ? pictures
                             : c.expected == DialogOpensIn::Documents ? documents
                             : c.expected == DialogOpensIn::Home      ? QDir::homePath()
                                                                      : elsewhere;
    QCOMPARE(responder.dialogs.front().folder, QDir(expected).absolutePath());
    QFile::remove(user.ConfigHome() + QStringLiteral("/user-dirs.dirs"));
}

// "chart" typed under the SVG filter is chart.svg: the dialog asks about that file, not about a
// "chart" that will never be written.
void ChartMenuTest::theSaveDialogAsksBeforeReplacingTheFileOfTheChosenKind() {
    QTemporaryDir scratch;
    QFile older(scratch.filePath(QStringLiteral("chart.svg")));
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("an older file");
    older.close();
    const auto window = OpenWindow();
    Responder responder;
    responder.choose = ChartAction::SaveChartAs;
    responder.save = SaveAnswer{scratch.path(), QStringLiteral("chart"), 1};
    OpenMenu(*window, Opening::MenuKey);
    QCOMPARE(responder.questions.size(), std::size_t{1});
    QVERIFY2(responder.questions.front().text.contains(QStringLiteral("chart.svg")),
             qPrintable(responder.questions.front().text));
    QVERIFY(older.open(QIODevice::ReadOnly));
    QVERIFY(ReadSvgRoot(older.readAll()).wellFormed);
}

// The PNG is the window's own painting, pixel for pixel, at the screen's device pixel ratio: what
// the window shows once the chart has no focus ring.
void ChartMenuTest::savedPngIsTheChartOnScreen() {
    QTemporaryDir scratch;
    const auto window = OpenWindow();
    const QByteArray bytes =
        SaveThroughTheMenu(*window, scratch.path(), QStringLiteral("chart.png"), 0);
    const QImage saved = QImage::fromData(bytes, "PNG");
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), ChartPixels(*window));

    const QImage shown = ChartWithoutFocus(*window);
    QCOMPARE(shown.size(), saved.size());
    QVERIFY(saved.convertToFormat(QImage::Format_RGB32) ==
            shown.convertToFormat(QImage::Format_RGB32));
}

// Another renderer draws the SVG at the window's pixels; it matches the window's own painting
// of the same chart. Anti-aliased edges and the glyphs of two text renderers differ, so:
//   - the bands, the marker and the gradient, where each is solid, match within 2 per channel
//     (gradient interpolation rounds differently), at the points the scene gives;
//   - of all pixels, at least 95% match within 32 per channel: the texts and the edges of the
//     curves, the lines and the marker are the rest (about 2-3% at 96 dpi).
void ChartMenuTest::savedSvgDrawsAsTheWindowPaints() {
    if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI")) QFAIL("rsvg-convert is missing");
        QSKIP("rsvg-convert is missing: scripts/deps.sh core installs it");
    }
    QTemporaryDir scratch;
    const auto window = OpenWindow();
    const QByteArray svg =
        SaveThroughTheMenu(*window, scratch.path(), QStringLiteral("chart.svg"), 1);
    QVERIFY(ReadSvgRoot(svg).wellFormed);
    const QSize pixels = ChartPixels(*window);
    const QString drawn = scratch.filePath(QStringLiteral("drawn.png"));
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"),
               {QStringLiteral("-w"), QString::number(pixels.width()), QStringLiteral("-h"),
                QString::number(pixels.height()), QStringLiteral("-o"), drawn,
                scratch.filePath(QStringLiteral("chart.svg"))});
    QVERIFY(rsvg.waitForFinished(60000));
    QCOMPARE(rsvg.exitCode(), 0);
    const QImage other = QImage(drawn).convertToFormat(QImage::Format_RGB32);
    const QImage own = ChartWithoutFocus(*window);
    QCOMPARE(other.size(), own.size());

    const auto near = [](QRgb a, QRgb b, int by) {
        return std::abs(qRed(a) - qRed(b)) <= by && std::abs(qGreen(a) - qGreen(b)) <= by &&
               std::abs(qBlue(a) - qBlue(b)) <= by;
    };
    const qreal ratio = window->devicePixelRatio();
    const ChartScene& scene = window->Chart().Scene();
    const auto at = [&](const QImage& image, double x, double y) {
        return image.pixel(int(x * ratio), int(y * ratio));
    };
    // Points on which one thing is solid: inside the plot near each corner of the four bands'
    // column 2 at the marker's height and above it, the marker's centre, and the margin's corner.
    std::vector<std::pair<QPointF, const char*>> points{{{1.5, 1.5}, "gradient, top left"}};
    for (const SceneItem& item : scene.items) {
        if (const auto* marker = std::get_if<FilledEllipse>(&item)) {
            points.push_back({{marker->bounds.x + marker->bounds.width / 2,
                               marker->bounds.y + marker->bounds.height / 2},
                              "the marker's centre"});
        }
    }
    const double left = scene.plot.x + 3;
    const double right = scene.plot.x + scene.plot.width - 3;
    const double top = scene.plot.y + 3;
    const double bottom = scene.plot.y + scene.plot.height - 3;
    points.push_back({{left, bottom}, "bottom left band"});
    points.push_back({{right, bottom}, "bottom right band"});
    points.push_back({{left, top}, "top left band"});
    points.push_back({{right, top}, "top right band"});
    for (const auto& [point, what] : points) {
        QVERIFY2(near(at(other, point.x(), point.y()), at(own, point.x(), point.y()), 2),
                 qPrintable(QStringLiteral("%1: %2 drawn, %3 painted")
                                .arg(QLatin1String(what))
                                .arg(QColor(at(other, point.x(), point.y())).name())
                                .arg(QColor(at(own, point.x(), point.y())).name())));
    }
    qsizetype matching = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x)
            matching += near(other.pixel(x, y), own.pixel(x, y), 32);
    }
    const double share = double(matching) / double(own.width() * own.height());
    qInfo("%.2f%% of the pixels match", share * 100);
    QVERIFY2(share >= 0.95, qPrintable(QString::number(share * 100) + QStringLiteral("%")));
}

// Qt's clipboard holds the picture beside the text: the window's painting at its device pixel
// ratio, without the focus ring the keys left on the chart.
void ChartMenuTest::copiedChartIsAPictureBesideTheText() {
    const auto window = OpenWindow();
    Responder responder;
    responder.choose = ChartAction::CopyChart;
    OpenMenu(*window, Opening::MenuKey);
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    QVERIFY(clipboard != nullptr && clipboard->hasImage());
    QVERIFY(clipboard->text().startsWith(QStringLiteral("BMI 22.9 (normal); ")));
    const QImage copied = qvariant_cast<QImage>(clipboard->imageData());
    QCOMPARE(copied.size(), ChartPixels(*window));
    QCOMPARE(copied.devicePixelRatio(), window->devicePixelRatio());
    QVERIFY(copied.convertToFormat(QImage::Format_RGB32) == ChartWithoutFocus(*window));
}

HALVANE_QT_TEST_MAIN(ChartMenuTest)

#include "ChartMenuTest.moc"
