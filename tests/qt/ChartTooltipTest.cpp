#include <cmath>
#include <memory>

#include <QHelpEvent>
#include <QLocale>
#include <QToolTip>
#include <QtTest>

#include "ChartTooltipCases.h"
#include "ChartWidget.h"
#include "IsolatedUser.h"
#include "QtText.h"
#include "StartedWindow.h"
#include "THalvaneForm.h"

// The chart's tooltip as Qt shows it: a help event at the pointer, as the mouse resting there sends.
using namespace halvane;

class ChartTooltipTest : public QObject {
    Q_OBJECT

public:
    explicit ChartTooltipTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window = testing::StartedWindow(user);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanupTestCase() { window.reset(); }

    void wordsUnderThePointer_data();
    void wordsUnderThePointer();

private:
    const testing::IsolatedUser& user;
    std::unique_ptr<THalvaneForm> window;
};

void ChartTooltipTest::wordsUnderThePointer_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < testing::kChartTooltipCases.size(); ++i) {
        QTest::newRow(testing::kChartTooltipCases[i].name) << int(i);
    }
}

void ChartTooltipTest::wordsUnderThePointer() {
    QFETCH(int, row);
    const testing::ChartTooltipCase& c = testing::kChartTooltipCases[std::size_t(row)];
    QWidget* chart = window->findChild<QWidget*>(QStringLiteral("chartBMI"));
    QVERIFY(chart != nullptr);
    const PointF point = testing::ChartTooltipPoint(c, PlotGeometryOf(window->Chart().Scene()));
    const QPoint at(int(std::lround(point.x)), int(std::lround(point.y)));
    QVERIFY2(chart->rect().contains(at), "the point is on the chart");
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &help);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), ToQString(c.expected));
}

HALVANE_QT_TEST_MAIN(ChartTooltipTest)

#include "ChartTooltipTest.moc"
