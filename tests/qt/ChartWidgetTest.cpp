#include <memory>

#include <QtTest>

#include "ChartWidget.h"
#include "FormDesign.h"
#include "IsolatedUser.h"
#include "StartedWindow.h"
#include "THalvaneForm.h"
#include "WindowControls.h"

// The chart control as the window shows it. Runs at 96 dpi and again at 144
// (tests/qt/CMakeLists.txt).
using namespace halvane;

class ChartWidgetTest : public QObject {
    Q_OBJECT

public:
    explicit ChartWidgetTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    void fontIsTheDesignsPixelsAtTheScreensDpi();

private:
    const testing::IsolatedUser& user;
};

// Whole pixels, as the controls' font: 8.25 points would be 16.5 pixels at 144 dpi, beside the
// controls' 17.
void ChartWidgetTest::fontIsTheDesignsPixelsAtTheScreensDpi() {
    const auto window = testing::StartedWindow(user);
    const int dpi = window->logicalDpiY();
    if (const int expected = qEnvironmentVariableIntValue("HALVANE_EXPECTED_DPI")) {
        QCOMPARE(dpi, expected);
    }
    const int pixels = FontPixelSize(ChartFontDesign(), dpi);
    for (FontRole role : {FontRole::Title, FontRole::AxisLabel, FontRole::Legend}) {
        const QFont font = window->Chart().FontFor(role);
        QVERIFY2(font.pixelSize() == pixels,
                 qPrintable(QStringLiteral("%1 dpi: %2 px, %3 pt, not %4 px")
                                .arg(dpi)
                                .arg(font.pixelSize())
                                .arg(font.pointSizeF())
                                .arg(pixels)));
    }
    // The design gives the chart and the controls one height: their texts agree at every dpi.
    QCOMPARE(window->Chart().FontFor(FontRole::AxisLabel).pixelSize(),
             testing::Find(*window, "editWeight")->font().pixelSize());
}

HALVANE_QT_TEST_MAIN(ChartWidgetTest)

#include "ChartWidgetTest.moc"
