/*
 * Drives the main window with synthetic clicks and key events and compares what it then shows
 * (texts, geometry, focus, accessibility events and painted pixels) with expected values, many of
 * them rows of case tables. A `_data` slot turns a table into rows with AddRows, and its namesake
 * picks the current row, mostly through FetchedRow. Tests that compare whole pictures open their
 * windows with FreshWindow after writing the settings themselves; the others open theirs with
 * StartedWindow, which resets the user and writes the settings first. The default QLocale is
 * shared by the whole process, so init and cleanup put it back around each row, and a test that
 * needs another locale sets it before the step that depends on it.
 */
#include <map>
#include <memory>
#include <utility>

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>
#include <private/qlocale_p.h>

#include "AdultCases.h"
#include "ChartBandCases.h"
#include "ChartWidget.h"
#include "ChildBandCases.h"
#include "ChildCases.h"
#include "ChoiceCases.h"
#include "ColumnCases.h"
#include "CommaLocaleCases.h"
#include "DecimalSymbolCases.h"
#include "FormDesign.h"
#include "IsolatedUser.h"
#include "LinkKeyCases.h"
#include "LinkLabel.h"
#include "LongNumberCases.h"
#include "PasteCases.h"
#include "QSettingsStore.h"
#include "QtText.h"
#include "RadioGroupTabCases.h"
#include "ResizeCases.h"
#include "StartCases.h"
#include "StartedWindow.h"
#include "THalvaneForm.h"
#include "TabOrderCases.h"
#include "Translation.h"
#include "TypingCases.h"
#include "TypingLimitCases.h"
#include "UnitSwitchCases.h"
#include "UsersPathCases.h"
#include "WebLinks.h"
#include "WindowCases.h"
#include "WindowControls.h"

using namespace halvane;

namespace {

using testing::StartedWindow;

using testing::CaptionOf;
using testing::ChartOnScreen;
using testing::Click;
using testing::Find;
using testing::TextOf;
using testing::TypeInto;

// Gives the first filled ellipse in the scene's order, or null when it has none. The pointer leads
// into scene.items, so it holds only while those items stay as they are; typingSteps copies the
// ellipse to compare it across keystrokes.
const FilledEllipse* Marker(const ChartScene& scene) {
    for (const SceneItem& item : scene.items) {
        if (const auto* marker = std::get_if<FilledEllipse>(&item)) return marker;
    }
    return nullptr;
}

// A system whose regional settings give another decimal symbol, as Windows lets a user set any.
// Qt on Linux takes every locale's symbol from its own tables, so the test stands in for the
// system; the window asks QLocale() as ever, made the system's locale here.
class SystemDecimalSymbol final : public QSystemLocale {
public:
    // The base class constructor has already made this object the system locale when the body
    // runs, and the symbol is already set, so a query raised by setDefault gets the right answer.
    // Without setDefault, QLocale() would stay the US English that init chose and the symbol would
    // have no effect.
    explicit SystemDecimalSymbol(QString symbol) : symbol(std::move(symbol)) {
        QLocale::setDefault(QLocale::system());
    }
    // The default goes back to US English here in the body, before the symbol and the base class
    // are torn down, so that no default locale is left resting on this object.
    ~SystemDecimalSymbol() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // The base class registers the object by its address as the system's locale, so a copy would
    // be a second registration with its own lifetime.
    SystemDecimalSymbol(const SystemDecimalSymbol&) = delete;
    SystemDecimalSymbol& operator=(const SystemDecimalSymbol&) = delete;

    // Answers for the decimal point alone; other questions get the base class's answer, so a row's
    // symbol is the one regional setting that differs.
    QVariant query(QueryType type, QVariant in) const override {
        if (type == DecimalPoint) return symbol;
        return QSystemLocale::query(type, std::move(in));
    }

private:
    QString symbol;
};

// Types a text key by key, a character beyond Latin-1 (the Arabic decimal symbol) as the key event
// a keyboard layout that has it would send.
void TypeText(QLineEdit* entry, const QString& text) {
    // Selects the old text, so that the first character typed replaces it. With an empty `text`
    // nothing is typed and the old text stays, merely selected.
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) {
        // QLineEdit inserts the text an event carries and not its key code, so Key_unknown will
        // do. keyClicks would pass each character on as a char, in which U+066B has no place.
        QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A control by its design id.
QWidget* Control(const THalvaneForm& window, ControlId id) {
    return testing::ControlOf(window, id);
}

using testing::AddRows;

}  // namespace

// Qt Test runs the private slots as tests in the order declared, calls init and cleanup around
// each row, and finds the rows of a test by the name of its slot with `_data` added. A new table
// therefore needs both slots, spelled alike; a `_data` slot without its partner tests nothing.
class THalvaneFormTest : public QObject {
    Q_OBJECT

public:
    explicit THalvaneFormTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    // Fixes the locale before each row, so that the machine's own regional settings can't change
    // how numbers are read or written.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // A failed QCOMPARE returns from the test at once, past any line at its end that would restore
    // the locale. Cleanup still runs then, which is why the restoring is done here and not in the
    // tests.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void controlsFollowTheDesign();
    void startCases_data() { AddRows(testing::kStartCases); }
    void startCases();
    void typingSteps();
    void chartOnScreenAfterTypingIsAFreshChart();
    void usersPathCases_data() { AddRows(testing::kUsersPathCases); }
    void usersPathCases();
    void choiceCases_data() { AddRows(testing::kChoiceCases); }
    void choiceCases();
    void unitSwitchCases_data() { AddRows(testing::kUnitSwitchCases); }
    void unitSwitchCases();
    void longNumberCases_data() { AddRows(testing::kLongNumberCases); }
    void longNumberCases();
    void typedNumberCases_data() { AddRows(testing::kTypedNumberCases); }
    void typedNumberCases();
    void adultCases_data() { AddRows(testing::kAdultCases); }
    void adultCases();
    void childCases_data() { AddRows(testing::kChildCases); }
    void childCases();
    void anAgeTakenAwayLeavesTodaysWindow();
    void fieldTellingCases_data() { AddRows(testing::kFieldTellingCases); }
    void fieldTellingCases();
    void typingLimitCases_data() { AddRows(testing::kTypingLimitCases); }
    void typingLimitCases();
    void pasteCases_data() { AddRows(testing::kPasteCases); }
    void pasteCases();
    void sameTextRaisesNoChange();
    void commaLocaleCases_data() { AddRows(testing::kCommaLocaleCases); }
    void commaLocaleCases();
    void decimalSymbolCases_data() { AddRows(testing::kDecimalSymbolCases); }
    void decimalSymbolCases();
    void arabicLocaleReadsItsOwnSymbol();
    void windowCases_data() { AddRows(testing::kWindowCases); }
    void windowCases();
    void tabOrderCases_data() { AddRows(testing::kTabOrderCases); }
    void tabOrderCases();
    void keysWorkTheChoicesAndTheLink();
    void linkKeys_data() { AddRows(testing::kLinkKeyCases); }
    void linkKeys();
    void linkKeyHeldOnX();
    void radioGroupTabCases_data() { AddRows(testing::kRadioGroupTabCases); }
    void radioGroupTabCases();
    void resizeCases_data() { AddRows(testing::kResizeCases); }
    void resizeCases();
    void columnCases_data() { AddRows(testing::kColumnCases); }
    void columnCases();
    void screenshotShowsBandsAndMarker();
    void chartBandCases_data() { AddRows(testing::kChartBandCases); }
    void childBandCases_data() { AddRows(testing::kChildBandCases); }
    void childBandCases();
    void chartBandCases();

private:
    // Held by reference and not owned, so the user has to outlive the test object.
    const testing::IsolatedUser& user;
};

// Walks the design table and finds each widget by its design name, so a renamed widget fails as
// missing. Exact geometry is asked for where the design fixes it, with allowances for the shifted
// entries' column, the flowing rows of two boxes, and captions that widen with the font.
void THalvaneFormTest::controlsFollowTheDesign() {
    const auto window = StartedWindow(user);
    QCOMPARE(window->windowTitle(), QStringLiteral("Brevalo Free Halvane 1.0"));
    QCOMPARE(window->size(), QSize(window->Scaled(620), window->Scaled(495)));
    // A caption of the font that comes nearer its entry than the gap moves the entries' column
    // right, and every column after it in the entries' rows by as much; the hidden button in the
    // units' row stays.
    const int entriesLeft = DesignOf(ControlId::editWeight).left;
    const int entriesTop = DesignOf(ControlId::editWeight).top;
    // The weight entry stands for its whole column: what it moved is what its neighbours must have
    // moved. If its design place scales to x 100 and it sits at 108, `moved` is 8, and the
    // controls chosen below are expected 8 pixels further right. A negative value would mean the
    // column went left, which is refused.
    const int moved = Find(*window, "editWeight")->x() - window->Scaled(entriesLeft);
    QVERIFY(moved >= 0);
    for (const ControlDesign& design : HalvaneControls()) {
        const QString name = ToQString(design.name);
        QWidget* control = window->findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        QCOMPARE(control->isVisibleTo(window.get()), design.visible);
        QRect place(window->Scaled(design.left), window->Scaled(design.top),
                    window->Scaled(design.width), window->Scaled(design.height));
        if (design.parent == ControlId::groupInfo && design.left >= entriesLeft &&
            design.top >= entriesTop) {
            place.translate(moved, 0);
        }
        // The column's rows come below the lines above them, as tall as those are in this font
        // (columnRowsFollowTheirLines); sideways they keep the design's places.
        const bool flows =
            design.parent == ControlId::groupMore || design.parent == ControlId::groupBackground;
        // Taking y, and below it the height, from the control itself makes those comparisons hold
        // by themselves for the flowing rows. What they must keep to vertically, no overlap and an
        // end within the box, is tested in columnCases.
        if (flows) place.moveTop(control->y());
        if (flows && (design.wordWrap || design.kind == ControlKind::GroupBox)) {
            place.setHeight(control->height());
        }
        if (design.kind == ControlKind::Label || design.kind == ControlKind::Link ||
            design.kind == ControlKind::RadioButton) {
            // Captions may widen their control where the font is wider than the design's, and
            // move left rather than pass their box's inner edge.
            QCOMPARE(control->y(), place.y());
            // A label that sizes itself may come out narrower than its design width, so any width
            // passes; the others may grow but not shrink.
            QVERIFY2(control->width() >= (design.autoSize ? 0 : place.width()), qPrintable(name));
            const int innerRight = control->parentWidget()->width() - window->Scaled(8);
            // QRect::right() is the last pixel inside, one less than x plus width, hence the 1. A
            // caption at x 100 and 50 wide has right() 149, and with an inner edge at 150 it
            // counts as moved in, so its x is no longer held to the design.
            const bool movedIn = control->geometry().right() + 1 == innerRight;
            if (design.kind == ControlKind::Link && !movedIn) {
                // The link's text is centred, so a wider font has to widen it to both sides: its
                // middle is compared and not its left edge. The one pixel allows for centres being
                // rounded to whole pixels.
                QVERIFY(qAbs(control->geometry().center().x() - place.center().x()) <= 1);
            } else if (!movedIn) {
                QCOMPARE(control->x(), place.x());
            }
            QVERIFY2(control->geometry().right() < innerRight || movedIn, qPrintable(name));
        } else {
            QCOMPARE(control->geometry(), place);
        }
        // Empty in the design means nothing is asked here. Labels and links must keep it empty,
        // since the switch below refuses an accessible name on them.
        if (!design.accessibleName.empty()) {
            QCOMPARE(control->accessibleName(), ToQString(design.accessibleName));
        }
        switch (design.kind) {
            case ControlKind::Edit:
                QVERIFY(qobject_cast<QLineEdit*>(control));
                QCOMPARE(qobject_cast<QLineEdit*>(control)->isReadOnly(), design.readOnly);
                break;
            case ControlKind::RadioButton:
                QCOMPARE(qobject_cast<QRadioButton*>(control)->text(), ToQString(design.text));
                QCOMPARE(qobject_cast<QRadioButton*>(control)->isChecked(), design.checked);
                break;
            case ControlKind::GroupBox:
                QCOMPARE(qobject_cast<QGroupBox*>(control)->title(), ToQString(design.text));
                break;
            case ControlKind::Button:
                QCOMPARE(qobject_cast<QPushButton*>(control)->text(), ToQString(design.text));
                break;
            case ControlKind::Link:
            case ControlKind::Label:
                // lblYouAre shows the category from the start; its own text is its name. The
                // healthy weight shows from the start too: the adult rows' results have their own
                // table.
                if (design.id != ControlId::lblYouAre && design.id != ControlId::lblHealthyWeight) {
                    QCOMPARE(qobject_cast<QLabel*>(control)->text(), ToQString(design.text));
                }
                // With no accessible name set, Qt offers a label's own text as its name, so that
                // assistive technology hears the caption as it changes. A fixed name would hide
                // the result from it.
                QVERIFY2(control->accessibleName().isEmpty(), qPrintable(name));
                break;
            case ControlKind::Chart:
                break;
        }
        // Every caption fits: nothing is cut off in the control's own font.
        if (design.visible && !design.wordWrap &&
            (design.kind == ControlKind::Label || design.kind == ControlKind::Link ||
             design.kind == ControlKind::RadioButton)) {
            // The size hint is the room the caption needs in the font really in use, so this
            // catches cut text on a system whose font is wider than the design's. Wrapped labels
            // are left to the height check below.
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(name));
        }
        if (design.wordWrap) {
            auto* label = qobject_cast<QLabel*>(control);
            // An empty label is passed over because it may rightly have no height at all, as
            // columnCases expects of lines that keep no room when empty.
            if (!label->text().isEmpty()) {
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(name));
            }
        }
    }
    auto* link = Find<QLabel>(*window, "lblLink");
    QCOMPARE(link->toolTip(), ToQString(LinkTooltip()));
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(link->alignment(), Qt::AlignCenter);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
}

void THalvaneFormTest::startCases() {
    const testing::StartCase& c = testing::FetchedRow(testing::kStartCases);
    const auto window = StartedWindow(user);
    const QWidget* control = Control(*window, c.control);
    QCOMPARE(testing::ShownText(*window, c.control), ToQString(FillIn(c.text, {kWebHost})));
    // isVisibleTo asks whether the control would show if the window does, so the answer doesn't
    // depend on whether the window has reached the screen yet.
    QCOMPARE(control->isVisibleTo(window.get()), c.shown);
    // The cast gives null for other kinds of control, so a row's `checked` counts for radio
    // buttons alone, and `readOnly` below for entries alone. Values in other rows are not looked
    // at.
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        QCOMPARE(radio->isChecked(), c.checked);
    }
    if (const auto* entry = qobject_cast<const QLineEdit*>(control)) {
        QCOMPARE(entry->isReadOnly(), c.readOnly);
    }
    // The chart has no state of its own to compare as the entries have, so its row also asks that
    // the scene holds a marker.
    if (c.control == ControlId::chartBMI) QVERIFY(Marker(window->Chart().Scene()) != nullptr);
}

// Each key at the end of the weight; a heavier weight's marker sits higher, at the same column.
void THalvaneFormTest::typingSteps() {
    const auto window = StartedWindow(user);
    auto* weight = Find<QLineEdit>(*window, "editWeight");
    weight->setFocus();
    QTest::keyClick(weight, Qt::Key_End);
    // A copy and not the pointer, because the comparison after the next key needs the marker as it
    // was before it.
    FilledEllipse before = *Marker(window->Chart().Scene());
    double weighed = weight->text().toDouble();
    for (const testing::TypingStep& step : testing::kTypingSteps) {
        // The table writes Backspace as '\b'. It goes as a key of its own, while the other
        // characters are typed as text.
        if (step.key == '\b') {
            QTest::keyClick(weight, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(weight, QString(QLatin1Char(step.key)));
        }
        QCOMPARE(weight->text(), QString::fromUtf8(step.weight));
        QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(step.bmi));
        QCOMPARE(TextOf(*window, "editIdealWeight"), QString::fromUtf8(step.idealWeight));
        QCOMPARE(CaptionOf(*window, "lblYouAre"), QString::fromUtf8(step.youAre));
        const FilledEllipse after = *Marker(window->Chart().Scene());
        const double now = weight->text().toDouble();
        // y grows downwards in the scene, so higher on the chart is a smaller y. Only a step that
        // makes the number larger is held to this: going from 70 to 7 by Backspace compares the
        // column alone, which must stay put since the height is untouched.
        if (now > weighed) QVERIFY2(after.bounds.y < before.bounds.y, step.weight);
        QCOMPARE(after.bounds.x, before.bounds.x);
        before = after;
        weighed = now;
    }
}

void THalvaneFormTest::chartOnScreenAfterTypingIsAFreshChart() {
    // A keystroke repaints only the part of the chart that changed, over kept pictures of the
    // scene. Typing that flips the scale (7 kg lies below the bands, 951 kg lifts the top), comes
    // back and then only moves the marker must leave on screen what a new window paints whole.
    user.Reset();
    user.WriteSettings("[Options]\nRunFirst=0\n");
    // Given the weight before it is first shown, a window paints nothing it could keep before.
    const auto shownWith = [](const QString& weight) {
        auto window = testing::FreshWindow(
            [&](THalvaneForm& made) { Find<QLineEdit>(made, "editWeight")->setText(weight); });
        if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the window was never exposed");
        (void)ChartOnScreen(*window);
        return window;
    };
    const auto typed = shownWith(QStringLiteral("7"));
    auto* weight = Find<QLineEdit>(*typed, "editWeight");
    weight->setFocus();
    QTest::keyClick(weight, Qt::Key_End);
    // From 7 the entry goes through 70, 7, 78, 7, empty, 9, 95, 951, 95, "95." and 95.5. That
    // passes the low scale, an empty entry and the raised top before it ends on a change that
    // moves the marker alone.
    for (const Qt::Key key :
         {Qt::Key_0, Qt::Key_Backspace, Qt::Key_8, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_9,
          Qt::Key_5, Qt::Key_1, Qt::Key_Backspace, Qt::Key_Period, Qt::Key_5}) {
        // The chart is read from the screen after each key, so that each stage is really painted.
        // Without that, several changes could merge into one repaint, and leftovers of the stages
        // between would go unseen.
        QTest::keyClick(weight, key);
        (void)ChartOnScreen(*typed);
    }
    QCOMPARE(weight->text(), QStringLiteral("95.5"));
    const auto fresh = shownWith(QStringLiteral("95.5"));
    // QImage's comparison goes by content, so a single pixel left over from an earlier stage fails
    // the test.
    QVERIFY(ChartOnScreen(*typed) == ChartOnScreen(*fresh));
}

// Each step is shown before the next; the screen at the end is compared with a fresh window's.
void THalvaneFormTest::usersPathCases() {
    const testing::UsersPathCase& c = testing::FetchedRow(testing::kUsersPathCases);
    user.Reset();
    user.WriteSettings("[Options]\nRunFirst=0\n");
    const auto travelled = testing::FreshWindow();
    QVERIFY(QTest::qWaitForWindowExposed(travelled.get()));
    auto* weight = Find<QLineEdit>(*travelled, "editWeight");
    // Each weight replaces the one before it key by key, so the window also passes through the
    // half-typed numbers, as it does for a user.
    for (const char* typed : c.typedWeights) {
        testing::RetypeKeyByKey(*travelled, weight, QString::fromLatin1(typed));
    }
    for (const ControlId choice : c.clicks) {
        Click(Control(*travelled, choice));
        (void)testing::ScreenOf(*travelled);
    }
    // The texts and choices are checked before the pictures: if the journey ended elsewhere than
    // the row says, the test fails here with a readable value and not with a difference in pixels.
    QCOMPARE(Find<QRadioButton>(*travelled, "radioKgCm")->isChecked(), c.metric);
    QCOMPARE(Find<QRadioButton>(*travelled, "radioMale")->isChecked(), c.male);
    QCOMPARE(weight->text(), QString::fromUtf8(c.weight));
    QCOMPARE(TextOf(*travelled, "editHeight"), QString::fromUtf8(c.height));
    QCOMPARE(CaptionOf(*travelled, "lblYouAre"), QString::fromUtf8(c.youAre));

    // Given its entries before it is first shown, a fresh window paints nothing it could keep.
    const auto fresh = testing::FreshWindow([&](THalvaneForm& made) {
        // A new window starts in kilograms and centimetres, and changing the units converts what
        // the entries hold. Pounds and feet set now would be converted a second time, so those
        // rows wait until the units are switched below.
        if (!c.metric) return;
        made.SetText(ControlId::editWeight, c.weight);
        made.SetText(ControlId::editHeight, c.height);
    });
    QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
    if (!c.metric) {
        Click(Find(*fresh, "radioFeetInches"));
        fresh->SetText(ControlId::editWeight, c.weight);
        fresh->SetText(ControlId::editHeight, c.height);
    }
    if (!c.male) Click(Find(*fresh, "radioFemale"));
    testing::CompareScreens(*travelled, *fresh);
}

// Both buttons of each pair are compared, so that a pair with both checked, or neither, fails as
// well as a wrong choice.
void THalvaneFormTest::choiceCases() {
    const testing::ChoiceCase& c = testing::FetchedRow(testing::kChoiceCases);
    const auto window = StartedWindow(user);
    for (const ControlId click : c.clicks) Click(Control(*window, click));
    QCOMPARE(Find<QRadioButton>(*window, "radioKgCm")->isChecked(), c.kgCm);
    QCOMPARE(Find<QRadioButton>(*window, "radioFeetInches")->isChecked(), c.feetInches);
    QCOMPARE(Find<QRadioButton>(*window, "radioMale")->isChecked(), c.male);
    QCOMPARE(Find<QRadioButton>(*window, "radioFemale")->isChecked(), c.female);
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.bmi));
    QCOMPARE(TextOf(*window, "editIdealWeight"), QString::fromUtf8(c.idealWeight));
    QCOMPARE(CaptionOf(*window, "lblYouAre"), QString::fromUtf8(c.youAre));
}

void THalvaneFormTest::unitSwitchCases() {
    const testing::UnitSwitchCase& c = testing::FetchedRow(testing::kUnitSwitchCases);
    const auto window = StartedWindow(user);
    testing::SwitchUnits(*window, c.switches);
    // Fits rows of one or two switches: the window opens in metric units, one switch leaves it in
    // feet and inches, and the second brings it back. A row with another count would need this
    // condition changed first.
    QCOMPARE(Find<QRadioButton>(*window, "radioKgCm")->isChecked(), c.switches == 2);
    QCOMPARE(TextOf(*window, "editWeight"), QString::fromUtf8(c.weight));
    QCOMPARE(TextOf(*window, "editHeight"), QString::fromUtf8(c.height));
    QCOMPARE(TextOf(*window, "editInches"), QString::fromUtf8(c.inches));
    QCOMPARE(CaptionOf(*window, "lblWeight"), QString::fromUtf8(c.weightUnit));
    QCOMPARE(CaptionOf(*window, "lblHeight"), QString::fromUtf8(c.heightUnit));
    QCOMPARE(CaptionOf(*window, "lblIdealWeight"), QString::fromUtf8(c.idealWeightUnit));
    QCOMPARE(Find(*window, "editInches")->isVisible(), c.inchesShown);
    QCOMPARE(Find(*window, "lblInches")->isVisible(), c.inchesShown);
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.bmi));
    QCOMPARE(TextOf(*window, "editIdealWeight"), QString::fromUtf8(c.idealWeight));
}

void THalvaneFormTest::longNumberCases() {
    const testing::LongNumberCase& c = testing::FetchedRow(testing::kLongNumberCases);
    const auto window = StartedWindow(user);
    if (!c.metric) Click(Find(*window, "radioFeetInches"));
    // The cast is unchecked, so `typedInto`, and `watched` below, must name entries in the table.
    TypeInto(static_cast<QLineEdit*>(Control(*window, c.typedInto)), QString::fromUtf8(c.typed));
    // The third argument tells SwitchUnits which units the window is in now, since a row that
    // isn't metric has already clicked its way to feet and inches.
    testing::SwitchUnits(*window, c.switches, c.metric);
    auto* entry = static_cast<QLineEdit*>(Control(*window, c.watched));
    QCOMPARE(entry->text(), QString::fromUtf8(c.shown));
    // A number too long for its entry must show its leading digits, as its tail alone would read
    // as another number. The cursor has to be at 0 for that, since a line edit scrolls to keep its
    // cursor in view.
    QCOMPARE(testing::FirstShownCharacter(entry), 0);
    QCOMPARE(entry->cursorPosition(), 0);
    QVERIFY(!entry->hasSelectedText());
    // At its end, the text's first digits are out of view.
    entry->end(false);
    // Proves the row worth having: moving the cursor to the end must scroll the start out of view.
    // A text that fits would pass the checks above whatever the window did.
    QVERIFY2(testing::FirstShownCharacter(entry) > 0, "the text fits: the row shows nothing");
}

void THalvaneFormTest::typedNumberCases() {
    const testing::TypedNumberCase& c = testing::FetchedRow(testing::kTypedNumberCases);
    const auto window = StartedWindow(user);
    auto* entry = static_cast<QLineEdit*>(Control(*window, c.entry));
    entry->setFocus();
    TypeInto(entry, QString::fromUtf8(c.typed));
    QCOMPARE(entry->text(), QString::fromUtf8(c.typed));
    // While the user types, the cursor must stay behind the last character, unlike after a unit
    // switch, where longNumberCases wants it at the start. Both hold together with the first
    // character in view because these texts fit their entries.
    QCOMPARE(entry->cursorPosition(), static_cast<int>(entry->text().size()));
    QCOMPARE(testing::FirstShownCharacter(entry), 0);
}

void THalvaneFormTest::adultCases() {
    const testing::AdultCase& c = testing::FetchedRow(testing::kAdultCases);
    const auto window = StartedWindow(user);
    // name.data() passes no length on, so the names in the design table must end in a null
    // character.
    Click(Find(*window, DesignOf(c.background).name.data()));
    TypeInto(Find<QLineEdit>(*window, "editWeight"), QString::fromUtf8(c.weight));
    TypeInto(Find<QLineEdit>(*window, "editHeight"), QString::fromUtf8(c.height));
    TypeInto(Find<QLineEdit>(*window, "editWaist"), QString::fromUtf8(c.waist));
    // The texts are typed in metric units and the switches come after, so the expected weights,
    // heights and waists are those the last switch left.
    testing::SwitchUnits(*window, c.switches);
    // Neither the typing nor the unit switches may disturb the chosen background, on which the
    // results below depend.
    QVERIFY(Find<QRadioButton>(*window, DesignOf(c.background).name.data())->isChecked());
    QCOMPARE(CaptionOf(*window, "lblYouAre"), QString::fromUtf8(c.youAre));
    QCOMPARE(CaptionOf(*window, "lblHealthyWeight"), QString::fromUtf8(c.healthyWeight));
    QCOMPARE(CaptionOf(*window, "lblWaistToHeight"), QString::fromUtf8(c.waistToHeight));
    QCOMPARE(CaptionOf(*window, "lblWaistNote"), QString::fromUtf8(c.note));
    QCOMPARE(TextOf(*window, "editHeight"), QString::fromUtf8(c.heightShown));
    QCOMPARE(TextOf(*window, "editWaist"), QString::fromUtf8(c.waistShown));
    QCOMPARE(CaptionOf(*window, "lblWaist"), QString::fromUtf8(c.waistUnit));
}

void THalvaneFormTest::childCases() {
    const testing::ChildCase& c = testing::FetchedRow(testing::kChildCases);
    const auto window = StartedWindow(user);
    Click(Find(*window, DesignOf(c.background).name.data()));
    if (!c.male) Click(Find(*window, "radioFemale"));
    // The units are chosen before anything is typed, because a switch converts the entries. The
    // row's numbers are thus taken as written, in the units it names.
    if (!c.metric) Click(Find(*window, "radioFeetInches"));
    TypeInto(Find<QLineEdit>(*window, "editWeight"), QString::fromUtf8(c.weight));
    TypeInto(Find<QLineEdit>(*window, "editHeight"), QString::fromUtf8(c.height));
    if (!c.metric) TypeInto(Find<QLineEdit>(*window, "editInches"), QString::fromUtf8(c.inches));
    TypeInto(Find<QLineEdit>(*window, "editAge"), QString::fromUtf8(c.age));
    TypeInto(Find<QLineEdit>(*window, "editWaist"), QString::fromUtf8(c.waist));
    testing::SwitchUnits(*window, c.switches);
    QCOMPARE(CaptionOf(*window, "lblYouAre"), QString::fromUtf8(c.youAre));
    QCOMPARE(CaptionOf(*window, "lblForAge"), QString::fromUtf8(c.forAge));
    QCOMPARE(CaptionOf(*window, "lblHealthyWeight"), QString::fromUtf8(c.healthyWeight));
    QCOMPARE(CaptionOf(*window, "lblWaistToHeight"), QString::fromUtf8(c.waistToHeight));
    QCOMPARE(CaptionOf(*window, "lblAgeNote"), QString::fromUtf8(c.ageNote));
    // An age has no unit, so it must read as typed however many times the units were switched.
    QCOMPARE(TextOf(*window, "editAge"), QString::fromUtf8(c.age));
}

// A child's answer shown and the age taken away again, key by key: the window is today's, pixel
// for pixel, as a fresh window paints it; no line of the child's answer, no band or legend of the
// child's chart is left.
void THalvaneFormTest::anAgeTakenAwayLeavesTodaysWindow() {
    user.Reset();
    user.WriteSettings("[Options]\nRunFirst=0\n");
    const auto travelled = testing::FreshWindow();
    QVERIFY(QTest::qWaitForWindowExposed(travelled.get()));
    const auto retype = [&](const char* name, const QString& text) {
        testing::RetypeKeyByKey(*travelled, Find<QLineEdit>(*travelled, name), text);
    };
    // 97 kg at 170 cm is a BMI of 97 / 1.7², about 33.6, which at 15 years gives the longest way
    // back: a child's category, lines and bands are all on show. Age 1 then swaps them for the
    // notice for those under 2, and the empty age must clear that too.
    retype("editWeight", "97");
    retype("editHeight", "170");
    retype("editAge", "15");
    QCOMPARE(CaptionOf(*travelled, "lblYouAre"), QStringLiteral("BMI-for-age: Severe obesity"));
    retype("editAge", "1");
    QCOMPARE(CaptionOf(*travelled, "lblYouAre"), QStringLiteral("BMI-for-age starts at 2 years."));
    retype("editAge", "");
    // 70 kg and 175 cm are what a window opens with, so from here both windows hold the same
    // entries and any difference in pixels comes from the journey.
    retype("editWeight", "70");
    retype("editHeight", "175");

    const auto fresh = testing::FreshWindow();
    QVERIFY(QTest::qWaitForWindowExposed(fresh.get()));
    testing::CompareScreens(*travelled, *fresh);
}

namespace {

// What the window tells assistive technology, as Qt hands it to the AT-SPI bridge: an entry's new
// text as one text update (the bridge sends it as a delete and an insert), a label's new caption
// as a change of its name. Each is recorded with the text it tells, by the control it tells of,
// for as long as the recorder lives; the bridge itself gets nothing meanwhile.
class ToldTexts {
public:
    ToldTexts() {
        // Set before the handler goes in, because Record follows this pointer on the first event
        // it gets. The destructor goes the other way round for the same reason: handler out first,
        // then the pointer cleared.
        told = &texts;
        QAccessible::installUpdateHandler(&Record);
    }
    ~ToldTexts() {
        // With no handler installed, Qt passes updates to the platform's bridge again.
        QAccessible::installUpdateHandler(nullptr);
        told = nullptr;
    }
    // The handler reaches the texts through one static pointer to this very object, so a copy
    // would record nothing. For the same reason only one recorder may live at a time: a second
    // would take the events over, and the first of the two to go would end the recording for both.
    ToldTexts(const ToldTexts&) = delete;
    ToldTexts& operator=(const ToldTexts&) = delete;

    // Gives the texts in the order told, and an empty list for a control of which nothing was
    // told.
    [[nodiscard]] QStringList Of(const QWidget* control) const { return texts.value(control); }

private:
    // Static because Qt takes a plain function pointer as its handler; the recorder is found
    // through `told`. The event's type decides which class it may be cast to.
    static void Record(QAccessibleEvent* event) {
        const QObject* object = event->object();
        switch (event->type()) {
            case QAccessible::TextUpdated:
                (*told)[object] << static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
                break;
            case QAccessible::TextInserted:
                (*told)[object] << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
                break;
            // A removal told by itself is no part of a single text update. Recording it as a mark
            // makes it an extra entry in the list, which fails the comparison with the texts
            // expected.
            case QAccessible::TextRemoved:
                (*told)[object] << QStringLiteral("(removed)");
                break;
            case QAccessible::NameChanged:
                // The event says that a name changed but not to what, so the text is read from the
                // label at that moment. Name changes of other controls are left out.
                if (const auto* label = qobject_cast<const QLabel*>(object)) {
                    (*told)[object] << label->text();
                }
                break;
            default:
                break;
        }
    }

    static inline QHash<const QObject*, QStringList>* told = nullptr;
    QHash<const QObject*, QStringList> texts;
};

}  // namespace

// Qt tells assistive technology of changes only while its AT-SPI bridge is active, which it is on
// X11 in a session whose accessibility bus is on (tests/qt/on-accessibility-bus.sh, the ctest
// THalvaneFormTest_AtSpi, which sets HALVANE_EXPECT_ATSPI); the offscreen platform has no bridge.
void THalvaneFormTest::fieldTellingCases() {
    const testing::FieldTellingCase& c = testing::FetchedRow(testing::kFieldTellingCases);
    const auto window = StartedWindow(user);
    // The bridge turns itself on once the session's accessibility bus answers.
    if (!qEnvironmentVariableIsSet("HALVANE_EXPECT_ATSPI")) {
        // QSKIP leaves the function, so the row is reported as skipped and not as passed. Where
        // the variable is set, a bridge that stays off for five seconds is a failure instead.
        QSKIP("no AT-SPI bridge on this platform: THalvaneFormTest_AtSpi runs these rows");
    }
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000),
             "the AT-SPI bridge is off");
    QStringList told;
    {
        // The recorder lives for the clicks alone, so the texts told while the window opened are
        // not counted. What it heard is copied to `told` before it goes, as the texts go with it.
        const ToldTexts recorder;
        for (const ControlId click : c.clicks) Click(Control(*window, click));
        told = recorder.Of(Control(*window, c.field));
    }
    QStringList expected;
    for (const char* text : c.told) expected << QString::fromUtf8(text);
    // Order and number both count: a text told twice, or a passing value told on the way to the
    // final one, makes the lists differ.
    QCOMPARE(told, expected);
}

void THalvaneFormTest::typingLimitCases() {
    const testing::TypingLimitCase& c = testing::FetchedRow(testing::kTypingLimitCases);
    const auto window = StartedWindow(user);
    auto* entry = static_cast<QLineEdit*>(Control(*window, c.entry));
    if (c.switchedFirst) Click(Find(*window, "radioFeetInches"));
    // A null programText leaves the entry as it opened. Otherwise the program puts in a text that
    // may be longer than typing allows, so the row can show what keys do to it afterwards.
    if (c.programText != nullptr) window->SetText(c.entry, c.programText);
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_End);
    const std::string_view typed(c.typed);
    // The last key is held back for the events built below, so `typed` must hold at least one
    // character: both the substr and the back() rely on it.
    for (const char key : typed.substr(0, typed.size() - 1)) {
        if (key == '\b') {
            QTest::keyClick(entry, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(entry, QString(QLatin1Char(key)));
        }
    }
    // The last key held down as Qt delivers it: a press, then for each repeat a release and a
    // press with isAutoRepeat() set, then the release.
    const char last = typed.back();
    // The cast works because Qt's key codes for digits and punctuation equal their ASCII codes:
    // '5' is 0x35, which is Qt::Key_5. A small letter would not match, as the letter keys have the
    // codes of the capitals.
    const Qt::Key key = last == '\b' ? Qt::Key_Backspace : static_cast<Qt::Key>(last);
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(QLatin1Char(last)), repeat);
        QApplication::sendEvent(entry, &event);
    };
    send(QEvent::KeyPress, false);
    // Each repeat adds one press, so the key goes down once more than `held` says: with 3 the
    // entry gets four presses and four releases, and four characters if no limit stops it.
    for (int repeat = 0; repeat < c.held; ++repeat) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    QCOMPARE(entry->text(), QString::fromUtf8(c.expected));
}

void THalvaneFormTest::pasteCases() {
    const testing::PasteCase& c = testing::FetchedRow(testing::kPasteCases);
    const auto window = StartedWindow(user);
    auto* weight = Find<QLineEdit>(*window, "editWeight");
    window->SetText(ControlId::editWeight, c.start);
    // The clipboard belongs to the session and outlives the window, so each row fills it again
    // just before pasting.
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    weight->setFocus();
    // With everything selected the paste replaces the text, and with the cursor at the end it is
    // appended; the two leave different room under a length limit.
    if (c.selectAll) {
        QTest::keyClick(weight, Qt::Key_A, Qt::ControlModifier);
    } else {
        QTest::keyClick(weight, Qt::Key_End);
    }
    QTest::keyClick(weight, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(weight->text(), QString::fromUtf8(c.weight));
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.bmi));
}

void THalvaneFormTest::sameTextRaisesNoChange() {
    const auto window = StartedWindow(user);
    auto* weight = Find<QLineEdit>(*window, "editWeight");
    QSignalSpy changes(weight, &QLineEdit::textChanged);
    // The entry opens with 70, so this sets what is already there, and no signal means no needless
    // recalculation.
    window->SetText(ControlId::editWeight, "70");
    QCOMPARE(changes.count(), 0);
    window->SetText(ControlId::editWeight, "78");
    // Exactly one signal for the replacement: an entry cleared and then filled would give two,
    // with a calculation on the empty text between them. The BMI below is 78 / 1.75², which is
    // 25.47 and shows as 25.5.
    QCOMPARE(changes.count(), 1);
    // The program's text recalculates exactly as typing does.
    QCOMPARE(TextOf(*window, "editBMI"), QStringLiteral("25.5"));
}

void THalvaneFormTest::commaLocaleCases() {
    const testing::CommaLocaleCase& c = testing::FetchedRow(testing::kCommaLocaleCases);
    const QLocale comma(QLocale::German, QLocale::Germany);
    // The locale is set either before the window is made, so that it opens with the comma, or
    // further down on a window already open, which has to be told of the change by an event.
    if (!c.setWhileOpen) QLocale::setDefault(comma);
    const auto window = StartedWindow(user);
    if (c.setWhileOpen) {
        QLocale::setDefault(comma);
        // As Qt tells every window when the system's regional settings change.
        QEvent changed(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &changed);
    }
    // Null means that the row types nothing and watches the opening values.
    if (c.typed != nullptr) {
        TypeInto(Find<QLineEdit>(*window, "editWeight"), QString::fromUtf8(c.typed));
    }
    testing::SwitchUnits(*window, c.switches);
    QCOMPARE(TextOf(*window, "editWeight"), QString::fromUtf8(c.weight));
    QCOMPARE(TextOf(*window, "editHeight"), QString::fromUtf8(c.height));
    QCOMPARE(TextOf(*window, "editInches"), QString::fromUtf8(c.inches));
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.bmi));
    QCOMPARE(TextOf(*window, "editIdealWeight"), QString::fromUtf8(c.idealWeight));
    QCOMPARE(CaptionOf(*window, "lblYouAre"), QString::fromUtf8(c.youAre));
}

void THalvaneFormTest::decimalSymbolCases() {
    const testing::DecimalSymbolCase& c = testing::FetchedRow(testing::kDecimalSymbolCases);
    // Declared before the window, so it is in force when the window opens and is destroyed after
    // the window has gone.
    const SystemDecimalSymbol system(QString::fromUtf16(c.localeSymbol));
    QCOMPARE(QLocale().decimalPoint(), QString::fromUtf16(c.localeSymbol));
    const auto window = StartedWindow(user);
    TypeText(Find<QLineEdit>(*window, "editWeight"), QString::fromUtf8(c.weight));
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.bmi));
    Click(Find(*window, "radioFeetInches"));
    QCOMPARE(TextOf(*window, "editWeight"), QString::fromUtf8(c.pounds));
    // 175 cm is 68.9 inches, so 5 feet and 8.9 inches. The feet are a whole number with no decimal
    // symbol in them, and need no column in the table.
    QCOMPARE(TextOf(*window, "editHeight"), QStringLiteral("5"));
    QCOMPARE(TextOf(*window, "editInches"), QString::fromUtf8(c.inches));
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.imperialBmi));
    Click(Find(*window, "radioKgCm"));
    QCOMPARE(TextOf(*window, "editWeight"), QString::fromUtf8(c.kilograms));
    QCOMPARE(TextOf(*window, "editHeight"), QString::fromUtf8(c.centimetres));
    // The way back has expected values of its own for weight, height and BMI, so that what
    // rounding does on a round trip is written down in the row and not assumed to be nothing.
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.bmiBack));
}

// Qt's own Arabic locale, no stand-in: its symbol is U+066B, the window writes a full stop, and
// the symbol typed reads as a point.
void THalvaneFormTest::arabicLocaleReadsItsOwnSymbol() {
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    QCOMPARE(QLocale().decimalPoint(), QString(QChar(0x066B)));
    const auto window = StartedWindow(user);
    QCOMPARE(TextOf(*window, "editBMI"), QStringLiteral("22.9"));
    // 70.5 / 1.75² is 23.02, shown as 23.0. Were the symbol dropped, the entry would read 705 and
    // the BMI would be ten times as large, so the result tells whether the symbol counted as a
    // point.
    TypeText(Find<QLineEdit>(*window, "editWeight"), QStringLiteral("70") + QChar(0x066B) + '5');
    QCOMPARE(TextOf(*window, "editBMI"), QStringLiteral("23.0"));
}

void THalvaneFormTest::windowCases() {
    const testing::WindowCase& c = testing::FetchedRow(testing::kWindowCases);
    const auto window = StartedWindow(user);
    if (!c.metric) Click(Find(*window, "radioFeetInches"));
    if (!c.male) Click(Find(*window, "radioFemale"));
    const QString weight = QString::fromUtf8(c.weight);
    // Five characters is the most that is typed here. 154.32, which 70 kg becomes in pounds, has
    // six, so such a weight goes in by the program's own way.
    if (weight.size() > 5) {
        // Too long to type: the program sets such texts when it switches units.
        window->SetText(ControlId::editWeight, c.weight);
    } else {
        TypeInto(Find<QLineEdit>(*window, "editWeight"), weight);
    }
    TypeInto(Find<QLineEdit>(*window, "editHeight"), QString::fromUtf8(c.height));
    if (!c.metric) TypeInto(Find<QLineEdit>(*window, "editInches"), QString::fromUtf8(c.inches));
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.bmi));
    QCOMPARE(TextOf(*window, "editIdealWeight"), QString::fromUtf8(c.idealWeight));
    QCOMPARE(CaptionOf(*window, "lblYouAre"), QString::fromUtf8(c.youAre));
}

// Tab, key by key, from the weight entry one round back to it.
void THalvaneFormTest::tabOrderCases() {
    const testing::TabOrderCase& c = testing::FetchedRow(testing::kTabOrderCases);
    const auto window = StartedWindow(user);
    window->activateWindow();
    // An inactive window has no focus widget, so without this wait the Tab keys below would have
    // nowhere to go.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    if (!c.metric) Click(Find(*window, "radioFeetInches"));
    if (!c.male) Click(Find(*window, "radioFemale"));
    Find(*window, "editWeight")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), Find(*window, "editWeight"));
    QStringList expected;
    QStringList visited;
    for (const std::optional<ControlId> stop : c.stops) {
        // The stops have a fixed number of places, and the first empty one ends the row, so that
        // paths of different lengths fit one table.
        if (!stop) break;
        expected << ToQString(DesignOf(*stop).name);
        // Each Tab goes to whichever control has the focus now, so the path follows the window's
        // own order. The names are gathered and compared whole at the end, so a failure shows
        // lists and not a bare mismatch.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void THalvaneFormTest::keysWorkTheChoicesAndTheLink() {
    const auto window = StartedWindow(user);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), Find(*window, "editWeight"));

    // Space checks the focused choice, as a click does; an arrow moves to the other and checks it.
    Find(*window, "radioFemale")->setFocus();
    QTest::keyClick(Find(*window, "radioFemale"), Qt::Key_Space);
    QCOMPARE(TextOf(*window, "editIdealWeight"), QStringLiteral("64.1"));
    // The key is sent to the button that still has the focus, and the choice must move to its
    // neighbour. The ideal weight then shows that the move was also acted upon and not just drawn.
    QTest::keyClick(Find(*window, "radioFemale"), Qt::Key_Up);
    QVERIFY(Find<QRadioButton>(*window, "radioMale")->isChecked());
    QCOMPARE(TextOf(*window, "editIdealWeight"), QStringLiteral("70.5"));
    Find(*window, "radioKgCm")->setFocus();
    QTest::keyClick(Find(*window, "radioKgCm"), Qt::Key_Right);
    QVERIFY(Find<QRadioButton>(*window, "radioFeetInches")->isChecked());
    // 70 kg is 154.32 pounds, so the arrow key has converted the entries just as a click would.
    QCOMPARE(TextOf(*window, "editWeight"), QStringLiteral("154.32"));
    // The three background choices, down and back up.
    Find(*window, "radioNotGiven")->setFocus();
    QTest::keyClick(Find(*window, "radioNotGiven"), Qt::Key_Down);
    QVERIFY(Find<QRadioButton>(*window, "radioLowerThresholds")->isChecked());
    // At 175 cm the lower thresholds put a healthy BMI between 18.5 and 23, which is 56.7 to 70.4
    // kg, or 124.9 to 155.3 pounds. The units are still those chosen by the arrow key above.
    QCOMPARE(CaptionOf(*window, "lblHealthyWeight"),
             QStringLiteral("Healthy weight: 124.9 to 155.3 lbs"));
    QTest::keyClick(Find(*window, "radioLowerThresholds"), Qt::Key_Down);
    QVERIFY(Find<QRadioButton>(*window, "radioOtherBackground")->isChecked());
    QTest::keyClick(Find(*window, "radioOtherBackground"), Qt::Key_Up);
    QVERIFY(Find<QRadioButton>(*window, "radioLowerThresholds")->isChecked());

    // Enter on the link opens the main page.
    user.Reset();
    Find(*window, "lblLink")->setFocus();
    QTest::keyClick(Find(*window, "lblLink"), Qt::Key_Return);
    // The page is opened through a separate process, so its address arrives some time after the
    // key and has to be waited for.
    QTRY_COMPARE(user.OpenedUrls(), QStringList{ToQString(MainPageUrl())});
}

// A key event on the focused link as Qt delivers one: a held key comes again and again with
// isAutoRepeat() set, each a release and a press.
void THalvaneFormTest::linkKeys() {
    const testing::LinkKeyCase& c = testing::FetchedRow(testing::kLinkKeyCases);
    const auto window = StartedWindow(user);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* link = qobject_cast<LinkLabel*>(Find(*window, "lblLink"));
    QVERIFY(link != nullptr);
    link->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), link);
    // Clears what the user's records held before the key, so the address compared at the end can
    // come from this key alone.
    user.Reset();
    QSignalSpy clicks(link, &LinkLabel::clicked);

    // Key, modifier and text are put together as a keyboard sends them: the Enter of the number
    // pad has its own key code and the keypad modifier, yet carries the same text as Return. Any
    // other value in the table stands for a plain letter.
    const Qt::Key key = c.key == LinkKey::Return  ? Qt::Key_Return
                        : c.key == LinkKey::Enter ? Qt::Key_Enter
                        : c.key == LinkKey::Space ? Qt::Key_Space
                                                  : Qt::Key_A;
    const Qt::KeyboardModifiers modifiers =
        c.key == LinkKey::Enter ? Qt::KeypadModifier : Qt::NoModifier;
    const QString text = c.key == LinkKey::Return || c.key == LinkKey::Enter ? QStringLiteral("\r")
                         : c.key == LinkKey::Space                           ? QStringLiteral(" ")
                                                                             : QStringLiteral("a");
    // Both press and release are sent and the clicks counted after the pair, so a link that
    // answered to both would show two.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text, c.repeat);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    QCOMPARE(clicks.size(), c.opens ? 1 : 0);
    // Awaited only where the link should open. For the other rows a count of no clicks settles it,
    // with no time spent waiting for a page that mustn't come.
    if (c.opens) QTRY_COMPARE(user.OpenedUrls(), QStringList{ToQString(MainPageUrl())});
}

// Return held on X: the press, then for each repeat a release and a press at one server time. Qt
// flags a pair as a repeat only when both arrived together, so some come unflagged.
void THalvaneFormTest::linkKeyHeldOnX() {
    const auto window = StartedWindow(user);
    auto* link = qobject_cast<LinkLabel*>(Find(*window, "lblLink"));
    QVERIFY(link != nullptr);
    QSignalSpy clicks(link, &LinkLabel::clicked);
    const auto send = [link](QEvent::Type type, quint64 time, bool flagged) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), flagged);
        event.setTimestamp(time);
        QApplication::sendEvent(link, &event);
    };
    send(QEvent::KeyPress, 1000, false);
    // The release and press of a pair share their time, as 1700 twice does, and in the unflagged
    // pair that is the one sign that the key never came up. Going by the flag alone would count a
    // second click there.
    for (const auto& [time, flagged] : {std::pair{1660, true}, {1700, false}, {1740, true}}) {
        send(QEvent::KeyRelease, time, flagged);
        send(QEvent::KeyPress, time, flagged);
    }
    send(QEvent::KeyRelease, 1790, false);
    QCOMPARE(clicks.size(), 1);
    // Pressed again, the key opens the page again.
    send(QEvent::KeyPress, 2400, false);
    // 2400 is 610 ms after the release at 1790, and this press shares its time with no release, so
    // it must count as a new one.
    QCOMPARE(clicks.size(), 2);
}

void THalvaneFormTest::radioGroupTabCases() {
    const testing::RadioGroupTabCase& c = testing::FetchedRow(testing::kRadioGroupTabCases);
    const auto window = StartedWindow(user);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The click comes first because it sets which button of the group is checked; the focus is
    // then put on the row's starting control, whatever the click did to it.
    Click(Control(*window, c.choice));
    Control(*window, c.from)->setFocus();
    // Qt reports Shift and Tab as a key of its own, Backtab, with the Shift modifier still set.
    QTest::keyClick(QApplication::focusWidget(), c.backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    c.backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), ToQString(DesignOf(c.expected).name));
}

void THalvaneFormTest::columnCases() {
    // `row` is the index of the case in kColumnCases, used here directly to pick it.
    QFETCH(int, row);
    const testing::ColumnCase& c = testing::kColumnCases[static_cast<std::size_t>(row)];
    const auto window = StartedWindow(user);
    // Every entry's and choice's place in the window with nothing typed.
    const auto placeInWindow = [&](const QWidget* control) {
        // A control's own geometry is relative to its box, and would look unmoved if the box
        // itself moved. Mapped to the window, a shift of either is seen.
        return QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size());
    };
    std::map<ControlId, QRect> untyped;
    for (const ControlDesign& control : HalvaneControls()) {
        if (control.kind == ControlKind::Edit || control.kind == ControlKind::RadioButton) {
            untyped[control.id] = placeInWindow(window->Control(control.id));
        }
    }
    if (c.lowerThresholds) Click(Find(*window, "radioLowerThresholds"));
    TypeInto(Find<QLineEdit>(*window, "editWeight"), QString::fromUtf8(c.weight));
    TypeInto(Find<QLineEdit>(*window, "editWaist"), QString::fromUtf8(c.waist));
    TypeInto(Find<QLineEdit>(*window, "editAge"), QString::fromUtf8(c.age));
    for (std::size_t i = 0; i < testing::kColumnLines.size(); ++i) {
        const ControlDesign& design = DesignOf(testing::kColumnLines[i]);
        const auto* line = qobject_cast<const QLabel*>(window->Control(design.id));
        const QString name = ToQString(design.name);
        // `shown` goes by position, so the table's values must follow the order of kColumnLines.
        QCOMPARE(!line->text().isEmpty(), c.shown[i]);
        const CaptionSize longest =
            LargestCaption(design.id, [&](const ControlDesign& control, std::string_view text) {
                return window->CaptionSizeOf(control, ToQString(text));
            });
        if (line->text().isEmpty()) {
            // An empty line has either no height or the full height of its longest text, as the
            // design says. Anything between would make what lies below it jump when the text
            // comes.
            QCOMPARE(line->height(), KeepsRoomWhenEmpty(design) ? longest.height : 0);
            continue;
        }
        // Every line of the text within the label, and no more room than the longest text.
        QVERIFY2(line->height() >= line->heightForWidth(line->width()), qPrintable(name));
        QVERIFY2(line->height() <= longest.height, qPrintable(name));
    }
    for (const auto& [id, place] : untyped) {
        // Results may come and go as the user types, but what the user aims at must stay put: an
        // entry that moved would slip away from under the pointer.
        QVERIFY2(placeInWindow(window->Control(id)) == place,
                 qPrintable(ToQString(DesignOf(id).name) + QStringLiteral(" moved")));
    }
    // No line or box overlaps anything of its box, and every row ends within its box.
    for (const ControlId box : {ControlId::groupMore, ControlId::groupBackground}) {
        const QWidget* parent = window->Control(box);
        // Direct children alone, because the rectangles compared below must share one parent's
        // coordinates.
        const auto rows = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget* a : rows) {
            if (!a->isVisibleTo(window.get()) || a->height() == 0) continue;
            // bottom() is the last row of pixels inside, so a control at y 20 and 30 high ends at
            // 49 and just fits a box of 50.
            QVERIFY2(a->geometry().bottom() < parent->height(), qPrintable(a->objectName()));
            for (const QWidget* b : rows) {
                // The box of the radio button above a line is as tall as the style makes it,
                // past its caption's ink, as the design's own buttons share rows; one below must
                // stay clear.
                if (b == a || !b->isVisibleTo(window.get()) || b->height() == 0 ||
                    (qobject_cast<const QRadioButton*>(b) != nullptr && b->y() < a->y())) {
                    continue;
                }
                // The overlap test starts from group boxes and wrapped labels, whose height
                // depends on the font and the text. Two controls of fixed height are not compared
                // with each other.
                const bool moves = qobject_cast<const QGroupBox*>(a) != nullptr ||
                                   (qobject_cast<const QLabel*>(a) != nullptr &&
                                    qobject_cast<const QLabel*>(a)->wordWrap());
                if (moves) {
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + QStringLiteral(" and ") +
                                        b->objectName()));
                }
            }
        }
    }
}

void THalvaneFormTest::resizeCases() {
    const testing::ResizeCase& c = testing::FetchedRow(testing::kResizeCases);
    const auto window = StartedWindow(user);
    const QSize opened = window->size();
    const QSize least = window->minimumSize();
    const QRect group = Find(*window, "groupInfo")->geometry();
    const QRect chart = Find(*window, "chartBMI")->geometry();
    const QRect weight = Find(*window, "editWeight")->geometry();
    const QRect column = Find(*window, "groupMore")->geometry();

    window->resize(window->Scaled(c.askedWidth), window->Scaled(c.askedHeight));
    // A width of 0 in the table stands for the least width the window allows, which depends on the
    // font and so can't be written as a number. The other sizes are in the design's units and get
    // scaled.
    const QSize taken(c.width == 0 ? least.width() : window->Scaled(c.width),
                      window->Scaled(c.height));
    QCOMPARE(window->size(), taken);
    const QSize grown = taken - opened;
    // If the window grows by 100 by 50, this box becomes 100 wider and the chart 100 wider and 50
    // taller, while the column on the right moves 100 and becomes 50 taller. The weight entry
    // stays as it was, so the added width goes to the chart's side.
    QCOMPARE(Find(*window, "groupInfo")->geometry(), group.adjusted(0, 0, grown.width(), 0));
    QCOMPARE(Find(*window, "chartBMI")->geometry(),
             chart.adjusted(0, 0, grown.width(), grown.height()));
    QCOMPARE(Find(*window, "editWeight")->geometry(), weight);
    QCOMPARE(Find(*window, "groupMore")->geometry(),
             column.translated(grown.width(), 0).adjusted(0, 0, 0, grown.height()));
    QVERIFY(window->Chart().Scene().legend.x > 0);
}

void THalvaneFormTest::screenshotShowsBandsAndMarker() {
    const auto window = StartedWindow(user);
    const QImage image = window->grab().toImage();
    QVERIFY(image.save(QStringLiteral(HALVANE_SCREENSHOT)));

    const ChartScene& scene = window->Chart().Scene();
    const QPoint chartOrigin = Find(*window, "chartBMI")->mapTo(window.get(), QPoint(0, 0));
    // The grabbed picture may have more pixels than the window has units on a high-density screen.
    // The one factor serves for both directions.
    const double scaleX = image.width() / double(window->width());
    const double columnX =
        scene.plot.x + (20 - scene.xMin) / (scene.xMax - scene.xMin) * scene.plot.width;
    const auto pixelAtWeight = [&](double kg) {
        // The axis has its largest weight at the top, so the distance down is measured from
        // axisMax: on an axis from 0 to 200 kg, 50 kg lies three quarters of the way down the
        // plot.
        const double y = scene.plot.y +
                         scene.plot.height * (scene.axisMax - kg) / (scene.axisMax - scene.axisMin);
        return image.pixelColor(
            QPoint(int((chartOrigin.x() + columnX) * scaleX), int((chartOrigin.y() + y) * scaleX)));
    };
    // Column 20 is the person's 175 cm: the class limits there are 56.7, 76.6 and 91.9 kg, the
    // median line 66.6 kg and the marker 69 to 71 kg. From the bottom up:
    struct Sample {
        double kg;
        QColor colour;
        const char* what;
    };
    // Each weight keeps clear of the limits, the median line and the marker's edge, so that
    // rounding to a pixel can't land on a border: 61 kg is 4.3 above the limit at 56.7 and 5.6
    // below the median, and 74 kg lies between the marker's top at 71 and the limit at 76.6. A new
    // sample needs the same distance.
    const Sample samples[] = {
        {50, QColor(0, 128, 192), "underweight, steel blue"},
        {61, QColor(0, 128, 0), "normal, green"},
        {70, QColor(128, 0, 0), "the person's marker, maroon"},
        {74, QColor(0, 128, 0), "normal above the marker, green"},
        {84, QColor(255, 128, 128), "overweight, salmon"},
        {100, QColor(255, 0, 0), "obese, red"},
    };
    for (const Sample& sample : samples) {
        QVERIFY2(pixelAtWeight(sample.kg) == sample.colour,
                 qPrintable(QStringLiteral("%1 kg should be %2, is %3")
                                .arg(sample.kg)
                                .arg(QString::fromLatin1(sample.what))
                                .arg(pixelAtWeight(sample.kg).name())));
    }
}

// The bands move with the chosen thresholds, on the screen's pixels.
void THalvaneFormTest::chartBandCases() {
    const testing::ChartBandCase& c = testing::FetchedRow(testing::kChartBandCases);
    const auto window = StartedWindow(user);
    Click(Find(*window, DesignOf(c.background).name.data()));
    const QImage chart = ChartOnScreen(*window);
    // The scene's points are in the widget's units and the picture is in screen pixels, so each
    // point is multiplied by this before a pixel is read.
    const double scale = chart.width() / double(Find(*window, "chartBMI")->width());
    const PointF at = testing::PersonsColumnAt(window->Chart().Scene(), c.kg);
    const QColor shown = chart.pixelColor(QPoint(int(at.x * scale), int(at.y * scale)));
    // rgb() carries the opacity in its top byte, so the green 0xFF008000 has to be cut to 0x008000
    // to match the table's values.
    QCOMPARE(shown.rgb() & 0xFFFFFFu, c.rgb);
}

// A child's bands follow the CDC table's percentile curves, on the screen's pixels; under 2 there
// are none.
void THalvaneFormTest::childBandCases() {
    const testing::ChildBandCase& c = testing::FetchedRow(testing::kChildBandCases);
    const auto window = StartedWindow(user);
    if (!c.male) Click(Find(*window, "radioFemale"));
    TypeInto(Find<QLineEdit>(*window, "editWeight"), QString::fromUtf8(c.weight));
    TypeInto(Find<QLineEdit>(*window, "editHeight"), QString::fromUtf8(c.height));
    TypeInto(Find<QLineEdit>(*window, "editAge"), QString::fromUtf8(c.age));
    const QImage chart = ChartOnScreen(*window);
    const double scale = chart.width() / double(Find(*window, "chartBMI")->width());
    // The weight to sample is worked out from the row's age and height. std::stod throws on a text
    // that doesn't begin with a number, so the rows here can't leave either empty.
    const double kg = testing::SampleKg(c, std::stod(c.age), std::stod(c.height));
    const PointF at = testing::PersonsColumnAt(window->Chart().Scene(), kg);
    const QColor shown = chart.pixelColor(QPoint(int(at.x * scale), int(at.y * scale)));
    // 0 in the table means that no band may be there, so black can't serve as an expected band
    // colour. Whatever else is painted at that point passes.
    if (c.rgb == 0) {
        QVERIFY2(!testing::IsBandColour(shown.rgb() & 0xFFFFFFu), qPrintable(shown.name()));
    } else {
        QCOMPARE(shown.rgb() & 0xFFFFFFu, c.rgb);
    }
}

// The moc include has to stay below the class: a class with Q_OBJECT defined in a .cpp file gets
// its slot table from there, and without it the test would not link.
HALVANE_QT_TEST_MAIN(THalvaneFormTest)

#include "THalvaneFormTest.moc"
