#include <memory>
#include <stdexcept>

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

#include "FirstRunMessage.h"
#include "Guarded.h"
#include "HalvaneApplication.h"
#include "IsolatedUser.h"
#include "QSettingsStore.h"
#include "THalvaneForm.h"
#include "WebLinks.h"

using namespace halvane;

namespace {

QString ResultOf(const THalvaneForm& window) {
    return window.findChild<QLineEdit*>(QStringLiteral("editBMI"))->text();
}

// Throws from its event handler, as a handler with a fault would.
class Faulty final : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::runtime_error("the handler failed");
        return QObject::event(event);
    }
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

public:
    explicit StartupTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    void init() { user.Reset(); }

    void identity();
    void firstRunShowsTheMessageThenThePage();
    void secondStartShowsNothing();
    void linkOpensTheMainPageAndKeepsTheOption();
    void storeFaultsMakeAFirstRun_data();
    void storeFaultsMakeAFirstRun();
    void exceptionInAHandlerIsShownAndTheProgramGoesOn();

private:
    const testing::IsolatedUser& user;
};

void StartupTest::identity() {
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Brevalo Free Halvane"));
    QCOMPARE(QApplication::organizationName(), QStringLiteral("Brevalo"));
    QCOMPARE(QApplication::applicationVersion(), QStringLiteral(HALVANE_VERSION));
    // The caption is the design's alone, with no display name added to it.
    QVERIFY(QApplication::applicationDisplayName() == QApplication::applicationName());
    // Each size drawn for itself, none scaled from another; no larger one for X11 to carry.
    const QIcon icon = QApplication::windowIcon();
    QList<QSize> expected;
    for (const int size : {16, 24, 32, 48, 64}) expected.push_back(QSize(size, size));
    QCOMPARE(icon.availableSizes(), expected);
}

void StartupTest::firstRunShowsTheMessageThenThePage() {
    std::unique_ptr<THalvaneForm> window;
    {
        testing::BoxAccepter accepter;
        window = CreateMainWindow(QSettingsStoreFactory());
        const testing::SeenBox& box = accepter.Seen();
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, QString::fromStdString(FirstRunMessage()));
        QCOMPARE(box.caption, QStringLiteral("Halvane"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, 1);
        // The main window's own dialog, not a window of its own: no taskbar entry, no minimise
        // or maximise button, kept above the window once that shows.
        QCOMPARE(box.parent, window.get());
        QVERIFY(box.transientParent != nullptr);
        QCOMPARE(box.transientParent, window->windowHandle());
        QCOMPARE(box.flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!(box.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Over the window, which is not shown yet: in the middle of the work area, where the
        // window then opens.
        const QPoint boxOffCentre = box.place.center() - box.workArea.center();
        QVERIFY2(qAbs(boxOffCentre.x()) <= 4 && qAbs(boxOffCentre.y()) <= 4,
                 qPrintable(QStringLiteral("the box is at %1,%2")
                                .arg(box.place.x())
                                .arg(box.place.y())));
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QVERIFY2(!box.windowVisible, "the box comes before the window");
    }
    QTRY_COMPARE(user.OpenedUrls(), QStringList{QString::fromStdString(FirstRunPageUrl())});
    QVERIFY(window->isVisible());
    QCOMPARE(ResultOf(*window), QStringLiteral("22.9"));
    const QPoint offCentre =
        window->frameGeometry().center() - window->screen()->availableGeometry().center();
    // Centred before the window system has added its frame, so within a few pixels of it.
    QVERIFY2(qAbs(offCentre.x()) <= 4 && qAbs(offCentre.y()) <= 4, "the window opens centred");
    QVERIFY(window->close());
    QSettings saved(user.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(saved.value(QStringLiteral("Options/RunFirst")).toString(), QStringLiteral("0"));
}

void StartupTest::secondStartShowsNothing() {
    {
        testing::BoxAccepter accepter;
        auto first = CreateMainWindow(QSettingsStoreFactory());
        first->close();
    }
    QTRY_COMPARE(user.OpenedUrls().size(), 1);

    testing::BoxAccepter accepter;
    auto second = CreateMainWindow(QSettingsStoreFactory());
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    // The page opens through a separate process: give one that should not come time to arrive.
    QTest::qWait(300);
    QCOMPARE(accepter.Seen().count, 0);
    QCOMPARE(user.OpenedUrls().size(), 1);
    QCOMPARE(ResultOf(*second), QStringLiteral("22.9"));
}

void StartupTest::linkOpensTheMainPageAndKeepsTheOption() {
    user.WriteSettings("[Options]\nRunFirst=0\n");
    auto window = CreateMainWindow(QSettingsStoreFactory());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* link = window->findChild<QLabel*>(QStringLiteral("lblLink"));
    QTest::mouseClick(link, Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton);
    const QString main = QString::fromStdString(MainPageUrl());
    QTRY_COMPARE(user.OpenedUrls(), (QStringList{main, main}));
    QCOMPARE(user.ReadSettings(), QByteArray("[Options]\nRunFirst=0\n"));
    // A press that leaves the label before the release is no click.
    QTest::mousePress(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
    QTest::qWait(300);
    QCOMPARE(user.OpenedUrls().size(), 2);
}

void StartupTest::storeFaultsMakeAFirstRun_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("savedOnClose");

    QTest::newRow("a file where the folder should be") << "blocked folder" << QByteArray() << false;
    QTest::newRow("a folder where the file should be") << "blocked file" << QByteArray() << false;
    QTest::newRow("corrupt file") << "" << QByteArray("\x00\xff[Opt\x01\nRunFirst\x80=", 19)
                                  << false;
    QTest::newRow("text value") << "" << QByteArray("[Options]\nRunFirst=abc\n") << true;
    QTest::newRow("huge number") << "" << QByteArray("[Options]\nRunFirst=99999999999\n") << true;
}

void StartupTest::storeFaultsMakeAFirstRun() {
    QFETCH(QString, fault);
    QFETCH(QByteArray, content);
    QFETCH(bool, savedOnClose);
    if (fault == QLatin1String("blocked folder")) {
        QFile blocker(user.ConfigHome() + QStringLiteral("/Brevalo"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (fault == QLatin1String("blocked file")) {
        QVERIFY(QDir().mkpath(user.SettingsFile()));
    } else {
        user.WriteSettings(content);
    }

    testing::BoxAccepter accepter;
    auto window = CreateMainWindow(QSettingsStoreFactory());
    QCOMPARE(accepter.Seen().count, 1);
    QCOMPARE(accepter.Seen().caption, QStringLiteral("Halvane"));
    QTRY_COMPARE(user.OpenedUrls(), QStringList{QString::fromStdString(FirstRunPageUrl())});
    QCOMPARE(ResultOf(*window), QStringLiteral("22.9"));
    QVERIFY(window->close());
    // No exception reached a box of its own: the first-run message was the only box.
    QCOMPARE(accepter.Seen().count, 1);
    if (savedOnClose) {
        QSettings saved(user.SettingsFile(), QSettings::IniFormat);
        QCOMPARE(saved.value(QStringLiteral("Options/RunFirst")).toString(), QStringLiteral("0"));
    }
}

void StartupTest::exceptionInAHandlerIsShownAndTheProgramGoesOn() {
    Faulty faulty;
    testing::BoxAccepter accepter;
    QEvent event(QEvent::User);
    QVERIFY(!QCoreApplication::sendEvent(&faulty, &event));
    QCOMPARE(accepter.Seen().count, 1);
    QCOMPARE(accepter.Seen().text, QStringLiteral("the handler failed"));
    QCOMPARE(accepter.Seen().caption, QStringLiteral("Brevalo Free Halvane"));
    QCOMPARE(accepter.Seen().icon, QMessageBox::Critical);

    // Through a window's handler too.
    user.WriteSettings("[Options]\nRunFirst=0\n");
    auto window = CreateMainWindow(QSettingsStoreFactory());
    Guarded([] { throw 42; });
    QCOMPARE(accepter.Seen().count, 2);
    QCOMPARE(accepter.Seen().text, QString());
    QVERIFY(window->isVisible());
}

HALVANE_QT_TEST_MAIN(StartupTest)

#include "StartupTest.moc"
