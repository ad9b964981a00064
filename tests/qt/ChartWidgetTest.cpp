#include <memory>

#include <QFontDatabase>
#include <QtTest>

#include "BmiChart.h"
#include "ChartLayout.h"
#include "ChartPixelCases.h"
#include "ChartWidget.h"
#include "ControlLayout.h"
#include "ControlLookCases.h"
#include "DesktopText.h"
#include "FormDesign.h"
#include "IsolatedUser.h"
#include "QtText.h"
#include "Recalculation.h"
#include "ScenePixels.h"
#include "StartedWindow.h"
#include "THalvaneForm.h"
#include "WindowControls.h"

// The chart control as the window shows it. Runs at 96 dpi and again at 144 and 192
// (tests/qt/CMakeLists.txt).
using namespace halvane;

class ChartWidgetTest : public QObject {
    Q_OBJECT

public:
    explicit ChartWidgetTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    void fontIsTheDesignsPixelsAtTheScreensDpi();
    void focusRingShowsTheRulesColourAndWidth();
    void aNewFontIsMeasuredAgain();
    void chartPixelCases();

private:
    const testing::IsolatedUser& user;
};

// The rows of the shared table at the screen's dpi whose system has Arial as this one has or has
// not: the face the chart is drawn in and its whole pixels, as the controls' font (8.25 points
// would be 16.5 pixels at 144 dpi, beside the controls' 17).
void ChartWidgetTest::fontIsTheDesignsPixelsAtTheScreensDpi() {
    const auto window = testing::StartedWindow(user);
    const int dpi = window->logicalDpiY();
    if (const int expected = qEnvironmentVariableIntValue("HALVANE_EXPECTED_DPI")) {
        QCOMPARE(dpi, expected);
    }
    const bool hasArial = QFontDatabase::hasFamily(QStringLiteral("Arial"));
    const QString windowFace = testing::Find(*window, "editWeight")->font().family();
    int walked = 0;
    for (const testing::ChartFontCase& row : testing::kChartFontCases) {
        if (row.dpi != dpi || row.systemHasArial != hasArial) continue;
        ++walked;
        const QString face = row.face == testing::ChartFace::Design
                                 ? ToQString(testing::kChartDesignFace)
                                 : windowFace;
        for (FontRole role : {FontRole::Title, FontRole::AxisLabel, FontRole::Legend}) {
            const QFont font = window->Chart().FontFor(role);
            QCOMPARE(font.family(), face);
            QVERIFY2(font.pixelSize() == row.pixels,
                     qPrintable(QStringLiteral("%1: %2 px, %3 pt, not %4 px")
                                    .arg(QLatin1String(row.name))
                                    .arg(font.pixelSize())
                                    .arg(font.pointSizeF())
                                    .arg(row.pixels)));
        }
    }
    QVERIFY2(walked == 1, "one row of the table is this screen's");
    // The design gives the chart and the controls one height: their texts agree at every dpi.
    QCOMPARE(window->Chart().FontFor(FontRole::AxisLabel).pixelSize(),
             testing::Find(*window, "editWeight")->font().pixelSize());
}

namespace {

QRgb ToQRgb(Rgb colour) { return qRgb(colour.r, colour.g, colour.b); }

// How many pixels of `colour` run from (x, y) to the right.
int RunRightFrom(const QImage& image, int x, int y, QRgb colour) {
    int run = 0;
    while (x + run < image.width() && (image.pixel(x + run, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
        ++run;
    return run;
}

}  // namespace

// With the focus, the chart shows the core's ring: every pixel of its four sides in the rule's
// colour, as wide as the rule says at this dpi (2 pixels at 96, 3 at 144), and inset by it; without
// the focus none of it.
void ChartWidgetTest::focusRingShowsTheRulesColourAndWidth() {
    const auto window = testing::StartedWindow(user);
    QWidget* found = testing::Find(*window, "chartBMI");
    QVERIFY(found != nullptr && found == &window->Chart());
    QWidget& chart = *found;
    const int dpi = chart.logicalDpiY();
    const FocusRing ring = window->Chart().FocusRingNow();
    QCOMPARE(ring.width, double(Scaled(2, dpi)));
    const QRgb colour = ToQRgb(ring.colour);
    // The ring reads on the chart's blue: it is not the theme's blue highlight there.
    QVERIFY(ring.colour != (Rgb{0x30, 0x8C, 0xC6}));

    chart.setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(chart.hasFocus());
    const QImage focused = chart.grab().toImage();
    QCOMPARE(focused.devicePixelRatio(), 1.0);
    int ringPixels = 0;
    for (const PixelRect& side : FrameSides(ring.rect, ring.width)) {
        for (int y = side.top; y < side.bottom; ++y) {
            for (int x = side.left; x < side.right; ++x) {
                if ((focused.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) {
                    QFAIL(qPrintable(QStringLiteral("%1 dpi: pixel %2,%3 is %4, not the ring's %5")
                                         .arg(dpi)
                                         .arg(x)
                                         .arg(y)
                                         .arg(focused.pixel(x, y), 6, 16)
                                         .arg(colour & 0xFFFFFF, 6, 16)));
                }
                ++ringPixels;
            }
        }
    }
    QVERIFY(ringPixels > 0);
    // Across the left side, halfway down: the backdrop, then exactly the ring's width.
    const int inset = Scaled(1, dpi);
    const int middle = focused.height() / 2;
    QCOMPARE(RunRightFrom(focused, 0, middle, colour), 0);
    QCOMPARE(RunRightFrom(focused, inset, middle, colour), int(ring.width));

    chart.clearFocus();
    QTRY_VERIFY(!chart.hasFocus());
    const QImage unfocused = chart.grab().toImage();
    QCOMPARE(RunRightFrom(unfocused, inset, middle, colour), 0);
}

// The window's font changes while it is open: the form is handed the measures again, so a caption
// shown before is laid out at its width in the new font, not the one measured in the old.
void ChartWidgetTest::aNewFontIsMeasuredAgain() {
    const auto window = testing::StartedWindow(user);
    QWidget* youAre = testing::Find(*window, "lblYouAre");
    QTRY_COMPARE(youAre->width(), youAre->sizeHint().width());
    const int before = youAre->width();
    QFont larger = window->font();
    larger.setPixelSize(larger.pixelSize() * 3 / 2);
    window->setFont(larger);
    QTRY_COMPARE(youAre->width(), youAre->sizeHint().width());
    QVERIFY2(youAre->width() > before, qPrintable(QString::number(youAre->width())));
}

// The screen's row of the shared table: a chart of its own at the design's size, in the window's
// font, laid out as the form lays it out, lands its plot and its marker on the pixels the Win32
// window paints them on.
void ChartWidgetTest::chartPixelCases() {
    const auto window = testing::StartedWindow(user);
    QWidget host;
    host.setFont(window->font());
    ChartLayout layout;
    ChartWidget chart(layout.Scene(), &host);
    const int dpi = LayoutDpi(chart);
    const testing::ChartPixelCase* row = nullptr;
    for (const testing::ChartPixelCase& c : testing::kChartPixelCases) {
        if (c.dpi == dpi) row = &c;
    }
    if (row == nullptr) QSKIP("no row of the table is this screen's dpi");
    const int width = Scaled(390, dpi);
    const int height = Scaled(233, dpi);
    chart.resize(width, height);
    layout.MeasureWith(&chart.Measure());
    BmiChart filled;
    FillChart(filled,
              ChartArgumentsFor(
                  {testing::kChartPixelWeight, testing::kChartPixelHeight, "0", true, true}, {}),
              '.');
    chart.Repaint(layout.LayOut(filled, true, width, height, dpi));
    const QImage painted = chart.PaintedImage();
    QCOMPARE(painted.size(), QSize(width, height));
    const ChartScene& scene = chart.Scene();

    const PixelRect plot = PixelsOf(scene.plot);
    const PixelRect marker = testing::PaintedMarkerBox(
        scene, width, height, [&](int x, int y) { return std::uint32_t(painted.pixel(x, y)); });
    auto shown = [](const PixelRect& r) {
        return QStringLiteral("{%1, %2, %3, %4}").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    };
    const QString what = QStringLiteral("%1 in %2 %3 px: plot %4, marker %5")
                             .arg(QLatin1String(row->name))
                             .arg(chart.FontFor(FontRole::AxisLabel).family())
                             .arg(chart.FontFor(FontRole::AxisLabel).pixelSize())
                             .arg(shown(plot), shown(marker));
    QVERIFY2(plot == row->plot, qPrintable(what));
    QVERIFY2(marker == row->marker, qPrintable(what));
    // The frame is painted on the plot's outer pixels.
    QCOMPARE(painted.pixel(plot.left, plot.top) & 0xFFFFFF, 0u);
    QCOMPARE(painted.pixel(plot.right - 1, plot.bottom - 1) & 0xFFFFFF, 0u);
}

HALVANE_QT_TEST_MAIN(ChartWidgetTest)

#include "ChartWidgetTest.moc"
