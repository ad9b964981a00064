#include <cmath>
#include <memory>

#include <QAbstractEventDispatcher>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLocale>
#include <QToolTip>
#include <QtTest>

#include "ChartTooltipCases.h"
#include "ChartWidget.h"
#include "FormDesign.h"
#include "IsolatedUser.h"
#include "QtText.h"
#include "StartedWindow.h"
#include "THalvaneForm.h"
#include "TooltipAfterTypingCases.h"

// The chart's tooltip as Qt shows it: a help event at the pointer, as the mouse resting there
// sends.
using namespace halvane;

class ChartTooltipTest : public QObject {
    Q_OBJECT

public:
    explicit ChartTooltipTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    void initTestCase() {
        // Set before the window is made, so that numbers formatted with the default QLocale do not
        // follow the machine's own locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window = testing::StartedWindow(user);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanupTestCase() { window.reset(); }

    void wordsUnderThePointer_data();
    void wordsUnderThePointer();
    void linesWithinTheDesignsWidth_data() { wordsUnderThePointer_data(); }
    void linesWithinTheDesignsWidth();
    void staysLongEnoughToRead();
    void saysWhatIsUnderThePointerAfterTyping_data();
    void saysWhatIsUnderThePointerAfterTyping();

private:
    // The tooltip shown with the pointer resting at `row`'s point.
    [[nodiscard]] QString TooltipAt(const testing::ChartTooltipCase& row);

    const testing::IsolatedUser& user;
    std::unique_ptr<THalvaneForm> window;
};

void ChartTooltipTest::wordsUnderThePointer_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < testing::kChartTooltipCases.size(); ++i) {
        QTest::newRow(testing::kChartTooltipCases[i].name) << int(i);
    }
}

QString ChartTooltipTest::TooltipAt(const testing::ChartTooltipCase& row) {
    QWidget* chart = window->findChild<QWidget*>(QStringLiteral("chartBMI"));
    // QVERIFY cannot be used in a function that returns a value, so a failure comes back as words
    // in parentheses. The caller's comparison then fails and prints the reason.
    if (chart == nullptr) return QStringLiteral("(no chart)");
    const PointF point = testing::ChartTooltipPoint(row, PlotGeometryOf(window->Chart().Scene()));
    const QPoint at(int(std::lround(point.x)), int(std::lround(point.y)));
    if (!chart->rect().contains(at)) return QStringLiteral("(the point is off the chart)");
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &help);
    if (!QToolTip::isVisible()) return QStringLiteral("(no tooltip)");
    return QToolTip::text();
}

void ChartTooltipTest::wordsUnderThePointer() {
    QFETCH(int, row);
    const testing::ChartTooltipCase& c = testing::kChartTooltipCases[std::size_t(row)];
    // The words, whichever lines they are broken into.
    QCOMPARE(TooltipAt(c).replace(QLatin1Char('\n'), QLatin1Char(' ')), ToQString(c.expected));
}

// Broken into lines no wider than the design's width at the screen's dpi, as Win32's tooltip
// wraps: every row's words are wider than one line.
void ChartTooltipTest::linesWithinTheDesignsWidth() {
    QFETCH(int, row);
    const testing::ChartTooltipCase& c = testing::kChartTooltipCases[std::size_t(row)];
    const QStringList lines = TooltipAt(c).split(QLatin1Char('\n'));
    // This also stops the one-line reasons TooltipAt returns on failure, which could pass the
    // width check below.
    QVERIFY2(lines.size() > 1, qPrintable(lines.join(QLatin1Char('|'))));
    const int dpi = window->logicalDpiY();
    // Unset or not a number reads as 0, which skips the check.
    if (const int expected = qEnvironmentVariableIntValue("HALVANE_EXPECTED_DPI")) {
        QCOMPARE(dpi, expected);
    }
    const int width = TooltipWrapWidth(dpi);
    // Measured in the tooltip's own font, as another font would give other widths.
    const QFontMetricsF metrics(QToolTip::font());
    for (const QString& line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line) <= width,
                 qPrintable(QStringLiteral("%1 px: %2").arg(width).arg(line)));
    }
}

// Qt's tooltip hides itself when its expiry timer runs out: the one timer of the tooltip's label
// as long as the shared table's time, not Qt's own for the length of its text.
void ChartTooltipTest::staysLongEnoughToRead() {
    for (const testing::ChartTooltipCase& row : testing::kChartTooltipCases) {
        // Shown afresh: a tooltip still showing the same words keeps the time it had.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        const QString text = TooltipAt(row);
        QVERIFY2(QToolTip::isVisible(), qPrintable(text));
        QWidget* label = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->inherits("QTipLabel")) label = widget;
        }
        QVERIFY(label != nullptr);
        QList<int> intervals;
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(label);
        for (const QAbstractEventDispatcher::TimerInfo& timer : timers) {
            intervals.append(timer.interval);
        }
        QCOMPARE(intervals, QList<int>{testing::kTooltipStaysMilliseconds});
    }
}

void ChartTooltipTest::saysWhatIsUnderThePointerAfterTyping_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < testing::kTooltipAfterTypingCases.size(); ++i) {
        QTest::newRow(testing::kTooltipAfterTypingCases[i].name) << int(i);
    }
}

// The entry takes its text as typing puts it, without a key press (which Qt's tooltip closes on
// by itself), so the tooltip still shows: with the words under the pointer on the chart now.
void ChartTooltipTest::saysWhatIsUnderThePointerAfterTyping() {
    QFETCH(int, row);
    const testing::TooltipAfterTypingCase& c = testing::kTooltipAfterTypingCases[std::size_t(row)];
    window->SetText(ControlId::editWeight, "70");
    window->SetText(ControlId::editHeight, "175");
    const QString before = TooltipAt({c.name, c.place, c.column, ""});
    QVERIFY2(QToolTip::isVisible(), qPrintable(before));
    window->SetText(c.entry, c.typed);
    QVERIFY(QToolTip::isVisible());
    const QString after = QToolTip::text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    window->SetText(ControlId::editWeight, "70");
    window->SetText(ControlId::editHeight, "175");
    QCOMPARE(after, ToQString(c.expected));
}

HALVANE_QT_TEST_MAIN(ChartTooltipTest)

#include "ChartTooltipTest.moc"
