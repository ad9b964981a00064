#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "AxisLabelCases.h"
#include "ChartWidget.h"
#include "ControlLayout.h"
#include "DesktopText.h"
#include "FormDesign.h"
#include "HalvaneApplication.h"
#include "IsolatedUser.h"
#include "OpeningCases.h"
#include "StartedWindow.h"
#include "THalvaneForm.h"
#include "WindowControls.h"
#include "WindowPlacement.h"

using namespace halvane;

namespace {

using testing::CaptionOf;
using testing::Find;
using testing::StartedWindow;
using testing::TextOf;

}  // namespace

// What the window decides as it opens, held to the rows both windows pass.
class OpeningTest : public QObject {
    Q_OBJECT

public:
    // Only a reference is kept; the user is created first in main and outlives the test.
    explicit OpeningTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    void fontSize_data();
    void fontSize();
    void controlsShowTheFontOfTheScreensDpi();
    void placement_data();
    void placement();
    void opensOnItsScreensAvailableArea();
    void fitsItsScreen();
    void axisLabelCases();
    void layoutFollowsTheDesktopText();
    void typingStraightAfterOpening_data();
    void typingStraightAfterOpening();

private:
    const testing::IsolatedUser& user;
};

void OpeningTest::fontSize_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    for (const testing::FontSizeCase& c : testing::kFontSizeCases) {
        QTest::newRow(qPrintable(QStringLiteral("%1 dpi").arg(c.dpi))) << c.dpi << c.pixels;
    }
}

void OpeningTest::fontSize() {
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    QCOMPARE(THalvaneForm::ControlsFont(dpi).pixelSize(), pixels);
}

void OpeningTest::controlsShowTheFontOfTheScreensDpi() {
    // The program runs at 96 dpi and again at 144 (QT_FONT_DPI): the row of that dpi holds.
    const auto window = StartedWindow(user);
    const int dpi = window->logicalDpiY();
    const testing::FontSizeCase* row = nullptr;
    for (const testing::FontSizeCase& c : testing::kFontSizeCases) {
        if (c.dpi == dpi) row = &c;
    }
    QVERIFY2(row != nullptr, qPrintable(QStringLiteral("no row for %1 dpi").arg(dpi)));
    for (const char* name : {"Label1", "editWeight", "radioKgCm", "groupInfo", "lblLink"}) {
        const QFont font = Find(*window, name)->font();
        QVERIFY2(font.pixelSize() == row->pixels, qPrintable(QStringLiteral("%1: %2 px, %3 pt")
                                                                 .arg(QLatin1String(name))
                                                                 .arg(font.pixelSize())
                                                                 .arg(font.pointSizeF())));
    }
}

void OpeningTest::placement_data() {
    QTest::addColumn<QRect>("workArea");
    for (const testing::PlacementCase& c : testing::kPlacementCases) {
        // Left, top, width and height, in that order: QRect takes a size here and not a right and
        // bottom edge.
        QTest::newRow(c.name) << QRect(c.workArea.left, c.workArea.top, c.workArea.width,
                                       c.workArea.height);
    }
}

void OpeningTest::placement() {
    // The window's own size, not the row's: the rows' figures are the rule's (tests/main).
    QFETCH(QRect, workArea);
    const auto window = StartedWindow(user);
    if (workArea.left() < 0) {
        // Moved left of every screen, the offscreen platform puts the frame 2 pixels (its margin)
        // right of where it was asked; the rule and the Win32 window walk the row.
        QSKIP("the offscreen platform has no screen left of its own");
    }
    PlaceOnWorkArea(*window, workArea);
    QCoreApplication::processEvents();
    const QRect outer = window->frameGeometry();
    const ScreenRect expected =
        CentredIn({workArea.x(), workArea.y(), workArea.width(), workArea.height()}, outer.width(),
                  outer.height());
    QCOMPARE(outer.topLeft(), QPoint(expected.left, expected.top));
}

void OpeningTest::opensOnItsScreensAvailableArea() {
    // Nothing here places the window: it has to be centred already when StartedWindow hands it
    // over. The available area leaves out what the desktop reserves, such as a taskbar.
    const auto window = StartedWindow(user);
    const QRect area = window->screen()->availableGeometry();
    const QRect outer = window->frameGeometry();
    const ScreenRect expected =
        CentredIn({area.x(), area.y(), area.width(), area.height()}, outer.width(), outer.height());
    QCOMPARE(outer.topLeft(), QPoint(expected.left, expected.top));
}

void OpeningTest::fitsItsScreen() {
    // Run on a screen of a row's work area (the offscreen platform's screen has no panel), with
    // room left for the title bar a window manager adds: the design's.
    const auto window = StartedWindow(user);
    const int dpi = window->logicalDpiY();
    const QRect area = window->screen()->availableGeometry();
    const testing::WorkAreaCase* row = nullptr;
    for (const testing::WorkAreaCase& c : testing::kWorkAreaCases) {
        const QRect rowArea(c.workArea.left, c.workArea.top, c.workArea.width, c.workArea.height);
        if (c.dpi == dpi && rowArea == area) row = &c;
    }
    if (row == nullptr) QSKIP("no row for this screen");
    const FrameSize frame = DesignFrame(dpi);
    const QRect client = window->geometry();
    // The whole window on the work area, with the design's frame around it: the title bar too.
    QVERIFY2(client.height() + frame.height <= area.height(),
             qPrintable(QStringLiteral("%1 tall").arg(client.height())));
    QVERIFY2(client.width() + frame.width <= area.width(),
             qPrintable(QStringLiteral("%1 wide").arg(client.width())));
    QVERIFY(area.contains(window->frameGeometry()));
    QCOMPARE(client.width(), row->client.width);
    QCOMPARE(client.height(), row->client.height);
    QVERIFY(window->minimumHeight() + frame.height <= area.height());
    QVERIFY(window->minimumWidth() + frame.width <= area.width());
    // The chart gave up the height, nothing above it moved; the column's rows end above its
    // bottom edge.
    QCOMPARE(Find(*window, "groupInfo")->geometry().height(), Scaled(241, dpi));
    const QWidget* column = Find(*window, "groupMore");
    for (const QWidget* row : column->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (row->isVisibleTo(window.get())) {
            QVERIFY2(row->geometry().bottom() < column->height(), qPrintable(row->objectName()));
        }
    }
}

void OpeningTest::axisLabelCases() {
    // The rows of the screen's dpi; the program runs at 96 dpi and again at 144.
    int walked = 0;
    for (const testing::AxisLabelCase& c : testing::kAxisLabelCases) {
        const auto window = StartedWindow(user);
        if (c.dpi != window->logicalDpiY()) continue;
        if (!c.metric) testing::Click(Find(*window, "radioFeetInches"));
        QCOMPARE(QString::fromStdString(testing::BottomAxisTexts(window->Chart().Scene())),
                 QString::fromLatin1(c.labels));
        ++walked;
    }
    if (walked == 0) QSKIP("no row for this dpi");
}

void OpeningTest::layoutFollowsTheDesktopText() {
    // Run with the desktop's text at the usual 9 points, at 13.5 and at 16, on a 96 dpi screen:
    // a larger text lays the window out as a larger dpi does (13.5 points as 144 dpi), the usual
    // one moves nothing.
    const auto window = StartedWindow(user);
    QCOMPARE(window->logicalDpiY(), 96);
    const int dpi = TextScaledDpi(96, QApplication::font().pointSizeF(), kUsualDesktopPoints);
    // As tall as the design where the screen has room, else as the chart's giving up height
    // leaves it (1600 x 1200 at 16 points).
    const QRect area = window->screen()->availableGeometry();
    const WindowSizes onScreen =
        SizesOnWorkArea({DesignClientSize(dpi), MinimumClientSize(dpi)}, dpi,
                        {area.x(), area.y(), area.width(), area.height()}, DesignFrame(dpi));
    QCOMPARE(window->size(), QSize(Scaled(620, dpi), onScreen.client.height));
    for (const char* name : {"Label1", "editWeight", "radioKgCm", "lblLink"}) {
        QCOMPARE(Find(*window, name)->font().pixelSize(), FontPixelSize(WindowFontDesign(), dpi));
    }
    QCOMPARE(window->Chart().Scene().sizes, ChartSizesAt(dpi));
}

void OpeningTest::typingStraightAfterOpening_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("bmi");
    QTest::addColumn<QString>("youAre");
    for (const testing::OpeningTypingCase& c : testing::kOpeningTypingCases) {
        QTest::newRow(c.name) << QString::fromUtf8(c.typed) << QString::fromUtf8(c.weight)
                              << QString::fromUtf8(c.bmi) << QString::fromUtf8(c.youAre);
    }
}

void OpeningTest::typingStraightAfterOpening() {
    QFETCH(QString, typed);
    QFETCH(QString, weight);
    QFETCH(QString, bmi);
    QFETCH(QString, youAre);
    const auto window = StartedWindow(user);
    // focusWidget() is null until a window of the program is active, so the test waits for that
    // first.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The keys go where the focus is, as a user's do.
    QWidget* focused = QApplication::focusWidget();
    // Compared before it is used: with the focus missing or elsewhere, the test ends here and no
    // key is sent.
    QCOMPARE(focused, Find(*window, "editWeight"));
    // Nothing is clicked, selected or cleared beforehand, so the resulting weight also depends on
    // how the entry was left at opening.
    QTest::keyClicks(focused, typed);
    QCOMPARE(TextOf(*window, "editWeight"), weight);
    QCOMPARE(TextOf(*window, "editBMI"), bmi);
    QCOMPARE(CaptionOf(*window, "lblYouAre"), youAre);
}

// The generated main sets up the isolated user before the application object, then hands the
// arguments to QtTest, so single tests can be named on the command line.
HALVANE_QT_TEST_MAIN(OpeningTest)

#include "OpeningTest.moc"
