// Another program's clipboard that never answers freezes no part of the window: a paste, the
// entry's menu and a middle click return at once and do nothing, and the program ends at once when
// it closes with a clipboard manager that never answers. Run on a real X server (Xvfb), with
// ClipboardHolder holding the selections; every wait has a bound far below Qt's own 5 s.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QtTest>

#include "ChartMenuCases.h"
#include "IsolatedUser.h"
#include "QSettingsStore.h"
#include "THalvaneForm.h"
#include "WindowControls.h"

using namespace halvane;

namespace {

// Qt waits 5 s on each of three requests: a wait past this is Qt's, not the guard's.
constexpr qint64 kHangMs = 3000;

enum class Reading { CtrlV, ShiftInsert, EntryMenu, MiddleClick };

// A ClipboardHolder in `arguments`' mode, killed with its object.
class Holder {
public:
    explicit Holder(const QStringList& arguments) {
        process.start(QStringLiteral(HALVANE_CLIPBOARD_HOLDER), arguments);
        ready = process.waitForStarted(5000) && process.waitForReadyRead(5000) &&
                process.readLine().startsWith("ready");
    }
    ~Holder() {
        process.kill();
        process.waitForFinished(5000);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    QProcess process;
    bool ready = false;
};

}  // namespace

class ClipboardHolderTest : public QObject {
    Q_OBJECT

public:
    explicit ClipboardHolderTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    void readingsReturnAtOnceFromAHolderThatNeverAnswers_data();
    void readingsReturnAtOnceFromAHolderThatNeverAnswers();
    void aHolderThatAnswersIsPastedFrom();
    void copyingTakesTheClipboardFromAHolderThatNeverAnswers_data();
    void copyingTakesTheClipboardFromAHolderThatNeverAnswers();
    void closingEndsAtOnceWithAManagerThatNeverAnswers_data();
    void closingEndsAtOnceWithAManagerThatNeverAnswers();
    void aManagerThatAnswersKeepsTheCopy();

private:
    [[nodiscard]] std::unique_ptr<THalvaneForm> OpenWindow() const;
    // Runs the built program until its window shows, presses `keys` in the weight entry, closes
    // it; the milliseconds from the close key to the program's end.
    [[nodiscard]] qint64 PressAndClose(const QStringList& keys) const;

    const testing::IsolatedUser& user;
};

std::unique_ptr<THalvaneForm> ClipboardHolderTest::OpenWindow() const {
    user.Reset();
    user.WriteSettings("[Options]\nRunFirst=0\n");
    auto window = std::make_unique<THalvaneForm>(QSettingsStoreFactory());
    window->FormCreate();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the window never showed");
    return window;
}

// A key pressed on the X server itself, which the window receives with the server's time.
void PressShiftOnX(QWidget& window) {
    QProcess xdotool;
    const QString id = QString::number(window.winId());
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id,
                   QStringLiteral("key"), QStringLiteral("shift")});
    if (!xdotool.waitForFinished(10000)) qWarning("xdotool did not finish");
    QTest::qWait(100);
}

void Read(QLineEdit& entry, Reading reading) {
    switch (reading) {
        case Reading::CtrlV:
            QTest::keyClick(&entry, Qt::Key_V, Qt::ControlModifier);
            break;
        case Reading::ShiftInsert:
            QTest::keyClick(&entry, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Reading::EntryMenu: {
            // A menu that opened anyway is closed, so that the test goes on to fail.
            QTimer::singleShot(kHangMs + 2000, [] {
                if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            });
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, entry.rect().center(),
                                   entry.mapToGlobal(entry.rect().center()));
            QApplication::sendEvent(&entry, &menu);
            break;
        }
        case Reading::MiddleClick:
            QTest::mouseClick(&entry, Qt::MiddleButton, {}, entry.rect().center());
            break;
    }
}

void ClipboardHolderTest::readingsReturnAtOnceFromAHolderThatNeverAnswers_data() {
    QTest::addColumn<Reading>("reading");
    QTest::newRow("Ctrl+V") << Reading::CtrlV;
    QTest::newRow("Shift+Insert") << Reading::ShiftInsert;
    QTest::newRow("the entry's context menu") << Reading::EntryMenu;
    QTest::newRow("a middle click, PRIMARY held") << Reading::MiddleClick;
}

void ClipboardHolderTest::readingsReturnAtOnceFromAHolderThatNeverAnswers() {
    QFETCH(Reading, reading);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    const auto window = OpenWindow();
    const Holder holder(
        {QStringLiteral("stuck"), QStringLiteral("CLIPBOARD"), QStringLiteral("PRIMARY")});
    QVERIFY(holder.ready);
    auto* entry = qobject_cast<QLineEdit*>(testing::Find(*window, "editWeight"));
    QVERIFY(entry != nullptr);
    entry->setFocus();
    const QString before = entry->text();

    QElapsedTimer timer;
    timer.start();
    Read(*entry, reading);
    const qint64 took = timer.elapsed();

    qInfo("returned after %lld ms", took);
    QVERIFY2(took < kHangMs, qPrintable(QStringLiteral("waited %1 ms").arg(took)));
    QCOMPARE(entry->text(), before);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

// The guard lets a paste through where the holder answers.
void ClipboardHolderTest::aHolderThatAnswersIsPastedFrom() {
    const auto window = OpenWindow();
    const Holder holder({QStringLiteral("text"), QStringLiteral("81")});
    QVERIFY(holder.ready);
    auto* entry = qobject_cast<QLineEdit*>(testing::Find(*window, "editWeight"));
    entry->setFocus();
    entry->selectAll();
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(entry->text(), QStringLiteral("81"));
}

void ClipboardHolderTest::copyingTakesTheClipboardFromAHolderThatNeverAnswers_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < testing::kChartMenuCases.size(); ++i) {
        if (testing::kChartMenuCases[i].folder != testing::SaveFolder::ClipboardHeld) continue;
        QTest::newRow(testing::kChartMenuCases[i].name) << static_cast<int>(i);
    }
}

// The shared rows of a clipboard another program holds. Windows refuses a copy then; on X11 a copy
// takes the clipboard over whoever held it, so the result is copied as with no holder and
// nothing is said.
void ClipboardHolderTest::copyingTakesTheClipboardFromAHolderThatNeverAnswers() {
    const testing::ChartMenuCase& c = testing::FetchedRow(testing::kChartMenuCases);
    // What the same copy gives with no one holding the clipboard, from the table's own row.
    std::string_view line;
    for (const testing::ChartMenuCase& free : testing::kChartMenuCases) {
        if (free.folder == testing::SaveFolder::Writable && !free.clipboard.empty() &&
            free.metric == c.metric && free.localeSymbol == c.localeSymbol) {
            line = free.clipboard;
        }
    }
    QVERIFY(!line.empty());
    if (c.localeSymbol == u",") QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto window = OpenWindow();
    const Holder holder({QStringLiteral("stuck"), QStringLiteral("CLIPBOARD")});
    QVERIFY(holder.ready);
    QStringList messages;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&messages] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->reject();
        }
    });
    closer.start(50);

    // A user's key or click comes first, and Qt copies at its time: a copy at a time before the
    // holder's would be refused by the X server.
    PressShiftOnX(*window);
    QElapsedTimer timer;
    timer.start();
    window->Behaviour().ChartActionChosen(c.action);
    const qint64 took = timer.elapsed();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QVERIFY2(took < kHangMs, qPrintable(QStringLiteral("waited %1 ms").arg(took)));
    QCOMPARE(messages, QStringList());
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QString::fromUtf8(line.data(), qsizetype(line.size())) +
                               QLatin1Char('\n')),
             qPrintable(copied));
    QCOMPARE(QApplication::clipboard()->mimeData()->hasImage(), c.action == ChartAction::CopyChart);
}

qint64 ClipboardHolderTest::PressAndClose(const QStringList& keys) const {
    user.Reset();
    user.WriteSettings("[Options]\nRunFirst=0\n");
    QProcess program;
    program.start(QStringLiteral(HALVANE_PROGRAM), {});
    if (!program.waitForStarted(5000)) return -1;
    QProcess xdotool;
    const auto run = [&xdotool](const QStringList& arguments) {
        xdotool.start(QStringLiteral("xdotool"), arguments);
        xdotool.waitForFinished(10000);
        return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
    };
    QString window;
    for (int i = 0; i < 80 && window.isEmpty(); ++i) {
        window = run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), QStringLiteral("^Brevalo Free Halvane 1\\.0$")})
                     .section(QLatin1Char('\n'), 0, 0);
        if (window.isEmpty()) QTest::qWait(250);
    }
    if (window.isEmpty()) return -1;
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    // The weight entry has the focus as the window opens.
    run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} + keys);
    QTest::qWait(200);
    QElapsedTimer timer;
    timer.start();
    run({QStringLiteral("key"), QStringLiteral("ctrl+q")});
    if (!program.waitForFinished(15000)) {
        program.kill();
        return -1;
    }
    return timer.elapsed();
}

void ClipboardHolderTest::closingEndsAtOnceWithAManagerThatNeverAnswers_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("the entry's text copied") << QStringList{"ctrl+a", "ctrl+c"};
    // Qt hands a selection over too.
    QTest::newRow("the entry's text only selected") << QStringList{"ctrl+a"};
}

void ClipboardHolderTest::closingEndsAtOnceWithAManagerThatNeverAnswers() {
    QFETCH(QStringList, keys);
    const Holder manager({QStringLiteral("stuck"), QStringLiteral("CLIPBOARD_MANAGER")});
    QVERIFY(manager.ready);
    const qint64 took = PressAndClose(keys);
    qInfo("the program ended %lld ms after the close key", took);
    QVERIFY(took >= 0);
    QVERIFY2(took < kHangMs, qPrintable(QStringLiteral("ended after %1 ms").arg(took)));
}

void ClipboardHolderTest::aManagerThatAnswersKeepsTheCopy() {
    Holder manager({QStringLiteral("manager")});
    QVERIFY(manager.ready);
    const qint64 took = PressAndClose({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    QVERIFY(took >= 0);
    QTRY_VERIFY_WITH_TIMEOUT(manager.process.canReadLine(), 5000);
    QCOMPARE(manager.process.readLine().trimmed(), QByteArray("saved: 70"));
}

HALVANE_QT_TEST_MAIN(ClipboardHolderTest)

#include "ClipboardHolderTest.moc"
