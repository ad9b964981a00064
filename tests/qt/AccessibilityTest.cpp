#include <memory>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QRadioButton>
#include <QSettings>
#include <QToolTip>
#include <QtTest>

#include "AccessibleCases.h"
#include "ChartWidget.h"
#include "CloseKeyCases.h"
#include "ControlLookCases.h"
#include "FormDesign.h"
#include "HalvaneApplication.h"
#include "IsolatedUser.h"
#include "LinkColour.h"
#include "QSettingsStore.h"
#include "QtText.h"
#include "StartedWindow.h"
#include "THalvaneForm.h"
#include "Translation.h"
#include "WebLinks.h"
#include "WindowControls.h"

using namespace halvane;

namespace {

using testing::StartedWindow;

// Looks a control up by object name. A missing one ends the run through qFatal, so callers use the
// result without a null check.
QWidget* Find(const THalvaneForm& window, const QString& name) {
    // findChild searches descendants only, so the window's own name has to be matched here.
    if (name == window.objectName()) return const_cast<THalvaneForm*>(&window);
    auto* control = window.findChild<QWidget*>(name);
    if (control == nullptr) qFatal("no control %s", qPrintable(name));
    return control;
}

// What assistive technology reads of a control.
QAccessibleInterface* Accessible(const THalvaneForm& window, const QString& name) {
    // Qt keeps ownership of the interface; callers must not delete it. It comes straight from the
    // widget, with no screen reader needed.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Find(window, name));
    if (face == nullptr) qFatal("%s is not accessible", qPrintable(name));
    return face;
}

QString Description(const THalvaneForm& window, const QString& name) {
    return Accessible(window, name)->text(QAccessible::Description);
}

// Ctrl+A selects what the entry holds, so the first key typed replaces it. Without that, typing 40
// over 70 would add to the old digits. Key events are used instead of setText so that the window
// reacts as it does to a user.
void TypeInto(QLineEdit* entry, const QString& text) {
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(entry, text);
}

void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

// The colour the palette holds for the label's text, not the one painted; darkScreenshot reads the
// latter from pixels.
QColor LinkColour(const THalvaneForm& window) {
    return Find(window, QStringLiteral("lblLink"))->palette().color(QPalette::WindowText);
}

// Drops alpha. The three channels run from 0 to 255, so the casts lose nothing.
Rgb ToRgbOf(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// A dark theme as desktops ship it: dark grey windows, light text, a lighter blue for links.
QPalette DarkPalette() {
    QPalette dark;
    // Window and Base differ on purpose, 53 against 35: resultsLookReadOnly tells results from
    // entries by these two greys.
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    // The link colour linkReadsOnADarkWindow expects on the label; darkScreenshot replaces it row
    // by row.
    dark.setColor(QPalette::Link, QColor(42, 130, 218));
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 70));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    return dark;
}

// The words of the tooltip the chart shows with the mouse at x, half way down, whichever lines they
// are broken into.
QString ChartTooltipAt(const THalvaneForm& window, double x) {
    QWidget* chart = Find(window, QStringLiteral("chartBMI"));
    // The fraction of x is cut off, which moves the point by less than one pixel.
    const QPoint at(int(x), chart->height() / 2);
    QHelpEvent help(QEvent::ToolTip, at, chart->mapToGlobal(at));
    // Sent straight to the chart, so there is no hover delay to wait for, and handled before the
    // call returns, so the tooltip can be read at once.
    QApplication::sendEvent(chart, &help);
    // An empty text stands for no tooltip, which makes a comparison fail with a readable
    // difference.
    if (!QToolTip::isVisible()) return {};
    return QToolTip::text().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The horizontal centre of a column of the chart, in the chart's pixels.
double ColumnX(const THalvaneForm& window, int column) {
    const ChartScene& scene = window.Chart().Scene();
    // Scales linearly from the scene's range to the plot: xMin falls on the left edge and xMax on
    // the right. With a range of 0 to 40, column 20 would lie half way across. The subtraction is
    // done in doubles, so nothing is rounded here.
    return scene.plot.x + (column - scene.xMin) / (scene.xMax - scene.xMin) * scene.plot.width;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

public:
    explicit AccessibilityTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    // A fixed locale makes the decimal point independent of the machine; tests of the comma change
    // it afterwards.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs after a failed check too, so a German locale or a dark palette left by a test that
    // returned early does not reach the next one.
    void cleanup() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QApplication::setPalette(QPalette());
    }

    void accessibleCases_data() { testing::AddRows(testing::kAccessibleCases); }
    void accessibleCases();
    void descriptionCases_data() { testing::AddRows(testing::kDescriptionCases); }
    void descriptionCases();
    void chartWordsAreBuiltWhenAsked();
    void linkActionOpensThePage();
    void chartTooltipFollowsTheColumn();
    void linkReadsOnADarkWindow();
    void resultsLookReadOnly();
    void darkScreenshot_data();
    void darkScreenshot();
    void closeKeysCloseAndSave_data() { testing::AddRows(testing::kCloseKeyCases); }
    void closeKeysCloseAndSave();

private:
    // Held by reference, so the user must outlive this object. It is shared by all tests, which is
    // why those that count opened pages or read saved settings reset it first.
    const testing::IsolatedUser& user;
};

// The role a screen reader hears through AT-SPI for each of the design's roles.
QAccessible::Role QtRoleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Frame:
            return QAccessible::Window;
        case AccessibleRole::Grouping:
            return QAccessible::Grouping;
        case AccessibleRole::StaticText:
            return QAccessible::StaticText;
        case AccessibleRole::Link:
            return QAccessible::Link;
        case AccessibleRole::Text:
            return QAccessible::EditableText;
        case AccessibleRole::RadioButton:
            return QAccessible::RadioButton;
        case AccessibleRole::PushButton:
            return QAccessible::PushButton;
        case AccessibleRole::Chart:
            return QAccessible::Chart;
    }
    return QAccessible::NoRole;
}

void AccessibilityTest::accessibleCases() {
    const testing::AccessibleCase& c = testing::FetchedRow(testing::kAccessibleCases);
    const auto window = StartedWindow(user);
    QAccessibleInterface* face = testing::AccessibleOf(*window, c.control);
    QCOMPARE(face->text(QAccessible::Name), ToQString(FillIn(c.name, {kWebHost})));
    QCOMPARE(face->text(QAccessible::Description), ToQString(FillIn(c.description, {kWebHost})));
    QCOMPARE(face->role(), QtRoleOf(c.role));
}

// A screen reader keeps the objects it has: each is asked again after the path.
void AccessibilityTest::descriptionCases() {
    const testing::DescriptionCase& c = testing::FetchedRow(testing::kDescriptionCases);
    if (c.comma) QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto window = StartedWindow(user);
    const auto described = [&window](ControlId id) {
        return testing::AccessibleOf(*window, id)->text(QAccessible::Description);
    };
    (void)described(ControlId::editWeight);
    if (!c.metric) Click(Find(*window, QStringLiteral("radioFeetInches")));
    const std::pair<ControlId, const char*> typed[] = {{ControlId::editWeight, c.weight},
                                                       {ControlId::editHeight, c.height},
                                                       {ControlId::editInches, c.inches}};
    for (const auto& [id, text] : typed) {
        if (text != nullptr) {
            TypeInto(static_cast<QLineEdit*>(testing::ControlOf(*window, id)), text);
        }
    }
    if (c.backToMetric) Click(Find(*window, QStringLiteral("radioKgCm")));
    QCOMPARE(described(ControlId::editWeight), QString::fromUtf8(c.weightUnit));
    QCOMPARE(described(ControlId::editHeight), QString::fromUtf8(c.heightUnit));
    QCOMPARE(testing::ControlOf(*window, ControlId::editInches)->isVisible(),
             c.inchesUnit != nullptr);
    if (c.inchesUnit != nullptr) {
        QCOMPARE(described(ControlId::editInches), QString::fromUtf8(c.inchesUnit));
    }
    QCOMPARE(described(ControlId::editIdealWeight), QString::fromUtf8(c.idealWeightUnit));
    QCOMPARE(described(ControlId::editBMI), QString::fromUtf8(c.weightClass));
    QCOMPARE(described(ControlId::chartBMI), QString::fromUtf8(c.chart));
}

// With no assistive technology active, typing leaves the chart in words unbuilt: the window puts
// no words on the chart. Asked after each keystroke, the chart's accessible object says that
// keystroke's words.
void AccessibilityTest::chartWordsAreBuiltWhenAsked() {
    const auto window = StartedWindow(user);
    // The premise of the test: with accessibility active, the empty description checked below
    // would no longer be the case under test.
    QVERIFY(!QAccessible::isActive());
    QWidget* chart = Find(*window, QStringLiteral("chartBMI"));
    auto* weight = static_cast<QLineEdit*>(Find(*window, QStringLiteral("editWeight")));
    TypeInto(weight, "40");
    // Read from the widget's own property, which does not pass through the accessible object; the
    // next check asks that object instead.
    QCOMPARE(chart->accessibleDescription(), QString());
    QVERIFY(
        Description(*window, QStringLiteral("chartBMI")).endsWith("; you: 40.0 kg, underweight."));
    TypeInto(weight, "150");
    // Still empty after the question above, so the answer was not stored on the widget, where
    // later typing could leave it out of date.
    QCOMPARE(chart->accessibleDescription(), QString());
    QVERIFY(Description(*window, QStringLiteral("chartBMI")).endsWith("; you: 150.0 kg, obese."));
}

// Drives the link as a screen reader would, by its action and without mouse or keyboard.
void AccessibilityTest::linkActionOpensThePage() {
    const auto window = StartedWindow(user);
    QAccessibleActionInterface* actions =
        Accessible(*window, QStringLiteral("lblLink"))->actionInterface();
    // A control without actions returns null here, and the calls below would dereference it.
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(actions->localizedActionName(QAccessibleActionInterface::pressAction()),
             ToQString(kLinkActionName));
    // Comes just before the press, so that the list compared next holds this press's page and
    // nothing opened earlier.
    user.Reset();
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Retries until the page is recorded or the time runs out, as the opening need not be finished
    // when doAction returns.
    QTRY_COMPARE(user.OpenedUrls(), QStringList{ToQString(MainPageUrl())});
    // Its focus action is still there, and focuses without opening anything.
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    // Absence can only be checked after giving a wrong opening time to arrive; the list must then
    // still hold one page, not two.
    QTest::qWait(100);
    QCOMPARE(user.OpenedUrls(), QStringList{ToQString(MainPageUrl())});
}

// Tooltips over the plot give the limits at the column's height and leave out the user's own
// weight; at x = 2, left of the plot, the full description is expected instead.
void AccessibilityTest::chartTooltipFollowsTheColumn() {
    const auto window = StartedWindow(user);
    window->activateWindow();
    // A change of activation can take a tooltip down, so the window is settled before the first
    // one is asked for.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Columns are one centimetre apart: column 20 is 175 cm and column 5 is 160 cm, the heights of
    // two chartInWords rows, with the same limits.
    QCOMPARE(ChartTooltipAt(*window, ColumnX(*window, 20)),
             QStringLiteral("At 175.0 cm: underweight below 56.7 kg, normal 56.7 to 76.6 kg, "
                            "overweight 76.6 to 91.9 kg, obese from 91.9 kg."));
    QCOMPARE(ChartTooltipAt(*window, ColumnX(*window, 5)),
             QStringLiteral("At 160.0 cm: underweight below 47.4 kg, normal 47.4 to 64.0 kg, "
                            "overweight 64.0 to 76.8 kg, obese from 76.8 kg."));
    // Off the plot, over the title or the legend, the whole chart in words.
    QCOMPARE(ChartTooltipAt(*window, 2), Description(*window, QStringLiteral("chartBMI")));
}

void AccessibilityTest::linkReadsOnADarkWindow() {
    const auto window = StartedWindow(user);
    const QColor designBlue = ToQColor(ToRgb(testing::kLinkLook.colour));
    QCOMPARE(LinkColour(*window), designBlue);
    // The rest of the link's look, as the shared table has it.
    const auto* link = static_cast<const QLabel*>(Find(*window, QStringLiteral("lblLink")));
    QCOMPARE(link->font().underline(), testing::kLinkLook.underline);
    QCOMPARE(link->alignment().testFlag(Qt::AlignHCenter), testing::kLinkLook.centred);
    QCOMPARE(link->cursor().shape() == Qt::PointingHandCursor, testing::kLinkLook.handCursor);

    QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();
    const QColor background =
        Find(*window, QStringLiteral("lblLink"))->palette().color(QPalette::Window);
    QCOMPARE(background, QColor(53, 53, 53));
    QCOMPARE(LinkColour(*window), QColor(42, 130, 218));
    QVERIFY(ContrastRatio(ToRgbOf(LinkColour(*window)), ToRgbOf(background)) >
            2 * ContrastRatio(ToRgbOf(designBlue), ToRgbOf(background)));

    // Back to a light theme, back to the design's blue.
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
    QCOMPARE(LinkColour(*window), designBlue);
}

// The fields as painted, read from the pixels right of their text, in a light and a dark theme:
// the results in the window's colours, the entries in the theme's field colours.
void AccessibilityTest::resultsLookReadOnly() {
    const auto window = StartedWindow(user);
    for (const QPalette& theme : {QPalette(), DarkPalette()}) {
        QApplication::setPalette(theme);
        QCoreApplication::processEvents();
        const QImage shown = window->grab().toImage();
        const qreal scale = shown.devicePixelRatio();
        for (const auto& [field, colours] : testing::kFieldColourCases) {
            const QWidget* control = Find(*window, ToQString(DesignOf(field).name));
            const QPoint inside =
                control->mapTo(window.get(), QPoint(control->width() - 6, control->height() / 2));
            const QColor expected = theme.color(
                colours == testing::FieldColours::Window ? QPalette::Window : QPalette::Base);
            QCOMPARE(shown.pixelColor(inside * scale), expected);
            const QPalette own = control->palette();
            QCOMPARE(own.color(QPalette::Text),
                     theme.color(colours == testing::FieldColours::Window ? QPalette::WindowText
                                                                          : QPalette::Text));
        }
    }
    QApplication::setPalette(QPalette());
}

void AccessibilityTest::darkScreenshot_data() {
    QTest::addColumn<QColor>("themeLink");
    // Set for each row: the readable minimum where a colour can reach it, and 3.0 where the best
    // choice has only 3.1:1.
    QTest::addColumn<double>("leastContrast");
    // Where to save the picture; empty for none.
    QTest::addColumn<QString>("screenshot");
    // 78AEED on 353535 is 5.3:1, and the design's blue 1.4:1.
    QTest::newRow("the theme's link reads")
        << QColor(0x78, 0xAE, 0xED) << kReadableContrast << QString();
    // Neither reads: the theme's 2A82DA is 3.1:1, the design's blue 1.4:1; the link takes the one
    // that stands out more.
    QTest::newRow("no colour reads")
        << QColor(42, 130, 218) << 3.0 << QStringLiteral(HALVANE_DARK_SCREENSHOT);
}

// The link as painted on a dark window, read from the pixels: the rule may pick the right colour
// and the label still paint another, or paint over a background other than the one it was given.
void AccessibilityTest::darkScreenshot() {
    QFETCH(QColor, themeLink);
    QFETCH(double, leastContrast);
    QFETCH(QString, screenshot);
    QPalette theme = DarkPalette();
    theme.setColor(QPalette::Link, themeLink);
    // Before the window is started, so its first choice of link colour is already made on the dark
    // background.
    QApplication::setPalette(theme);
    const auto window = StartedWindow(user);
    const QImage shown = window->grab().toImage();
    // Saved before the contrast is checked, so the picture is there to look at when that check
    // fails.
    if (!screenshot.isEmpty()) QVERIFY(shown.save(screenshot));

    // The label's corner is the background as drawn: inside the group box's frame, a shade
    // darker than the window's. The link's underline is a solid line of its colour, the pixel
    // that stands out most from that background.
    const QWidget* link = Find(*window, QStringLiteral("lblLink"));
    // Widget coordinates are logical and the picture's are device pixels: at a ratio of 2, a label
    // at (10, 20) starts at pixel (20, 40). Unscaled, the search would read the wrong area.
    const qreal scale = shown.devicePixelRatio();
    const QRect area(link->mapTo(window.get(), QPoint(0, 0)) * scale, link->size() * scale);
    const Rgb background = ToRgbOf(shown.pixelColor(area.topLeft()));
    // Starts at a contrast of 1:1 with itself. If nothing is painted in the label it stays there,
    // and the check below fails.
    Rgb drawn = background;
    // QRect's bottom and right are the last row and column inside it, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const Rgb pixel = ToRgbOf(shown.pixelColor(x, y));
            // Smoothed edges of letters blend into the background and stand out less than the full
            // colour, so the greatest contrast finds the colour itself.
            if (ContrastRatio(pixel, background) > ContrastRatio(drawn, background)) drawn = pixel;
        }
    }
    const double contrast = ContrastRatio(drawn, background);
    // The message gives the colour found and its contrast to two decimals, enough to tell a wrong
    // choice of colour from a wrong painting of it.
    QVERIFY2(contrast >= leastContrast, qPrintable(QStringLiteral("the link is drawn in %1 at %2:1")
                                                       .arg(ToQColor(drawn).name())
                                                       .arg(contrast, 0, 'f', 2)));
}

namespace {

Qt::Key QtKeyOf(NamedKey key) {
    switch (key) {
        case NamedKey::Q:
            return Qt::Key_Q;
        case NamedKey::W:
            return Qt::Key_W;
        case NamedKey::F4:
            break;
    }
    return Qt::Key_F4;
}

}  // namespace

// The Unix column of the shared table: a key that closes does so as the close button does, the
// option saved; any other leaves the window open and the option as it was.
void AccessibilityTest::closeKeysCloseAndSave() {
    const testing::CloseKeyCase& c = testing::FetchedRow(testing::kCloseKeyCases);
    user.Reset();
    testing::BoxAccepter accepter;  // a first run: the option is saved only by the close
    auto window = CreateMainWindow(QSettingsStoreFactory());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(accepter.Seen().count, 1);
    QTest::keyClick(Find(*window, QStringLiteral("editWeight")), QtKeyOf(c.key),
                    testing::QtModifiers(c.held));
    // Closed as by its close button: the program ends with its last window, the option saved.
    QCOMPARE(!window->isVisible(), c.closesOnUnix);
    QSettings saved(user.SettingsFile(), QSettings::IniFormat);
    QCOMPARE(saved.value(QStringLiteral("Options/RunFirst")).toString() == QStringLiteral("0"),
             c.closesOnUnix);
}

// The class has no default constructor, so the main function made here has to supply the isolated
// user. The moc include after it is needed because a Q_OBJECT class is defined in a source file.
HALVANE_QT_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
