#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include "ChartWidget.h"
#include "ControlLayout.h"
#include "FirstRunMessage.h"
#include "FormDesign.h"
#include "HalvaneApplication.h"
#include "IsolatedUser.h"
#include "LanguageCases.h"
#include "QSettingsStore.h"
#include "QtText.h"
#include "QtTranslations.h"
#include "StartedWindow.h"
#include "THalvaneForm.h"
#include "Translation.h"
#include "WebLinks.h"
#include "WindowControls.h"

using namespace halvane;

namespace {

using testing::StartedWindow;

using testing::CaptionOf;
using testing::Click;
using testing::Find;
using testing::TextOf;
using testing::TypeInto;

// The expected text in the language in use at the moment of the call, so call it after
// UseLanguage. A text the catalogue lacks comes back in English, so a match with Tr alone does not
// prove that anything was translated.
QString Tr(std::string_view english) { return ToQString(Translate(english)); }

// The widget a design's parent names: the window itself for its direct children.
const QWidget& ParentOf(const THalvaneForm& window, const ControlDesign& design) {
    // ControlId::Window marks a direct child and is answered by the window itself; any other
    // parent must be a control the window really has, as the pointer is dereferenced unchecked.
    if (design.parent == ControlId::Window) return window;
    return *window.Control(design.parent);
}

// Whether two controls of a parent share a row of the design: the middle of one lies within the
// other's height. The design stacks its radio buttons a pixel into each other; rows do not touch.
bool SameRow(const ControlDesign& a, const ControlDesign& b) {
    // Works with doubled values, so that an odd height needs no rounding. The upper end is
    // exclusive. Two buttons 17 high at tops 0 and 16 have doubled middles 17 and 49 against
    // doubled ranges 32 to 66 and 0 to 34: neither fits, so they are two rows although they share
    // a pixel.
    const auto middleWithin = [](const ControlDesign& x, const ControlDesign& y) {
        const int twiceMiddle = 2 * x.top + x.height;
        return 2 * y.top <= twiceMiddle && twiceMiddle < 2 * (y.top + y.height);
    };
    // Asked both ways, because a tall control's middle can miss a short neighbour: heights 40 and
    // 10, both at top 0, give a doubled middle of 40 outside 0 to 20, while the short one's 10
    // lies within 0 to 80.
    return middleWithin(a, b) || middleWithin(b, a);
}

// Where a captioned control or a titled box cuts its text, lies outside its parent or overlaps a
// visible neighbour of its row; "" where nothing does.
QString FirstCut(const THalvaneForm& window) {
    for (const ControlDesign& design : HalvaneControls()) {
        const QWidget& control = *window.Control(design.id);
        if (!control.isVisibleTo(&window)) continue;
        const QString name = ToQString(design.name);
        const QFontMetrics metrics = control.fontMetrics();
        if (design.wordWrap) {
            // Broken into lines at its spaces, as the label breaks it: every line within the box.
            const QString text = static_cast<const QLabel&>(control).text();
            // A line that shows nothing takes no room, and cuts nothing.
            if (text.isEmpty()) continue;
            const QRect box = control.contentsRect();
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, text);
            if (needed.width() > box.width() || needed.height() > box.height()) {
                return name + QStringLiteral(" cuts \"%1\"").arg(text);
            }
        } else if (design.kind == ControlKind::Label || design.kind == ControlKind::Link) {
            const QString text = static_cast<const QLabel&>(control).text();
            if (metrics.horizontalAdvance(text) > control.contentsRect().width() ||
                metrics.height() > control.contentsRect().height()) {
                return name + QStringLiteral(" cuts \"%1\"").arg(text);
            }
        } else if (design.kind == ControlKind::RadioButton) {
            const auto& radio = static_cast<const QRadioButton&>(control);
            QStyleOptionButton option;
            option.initFrom(&radio);
            option.text = radio.text();
            const QRect contents =
                radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio);
            if (metrics.horizontalAdvance(radio.text()) > contents.width()) {
                return name + QStringLiteral(" cuts \"%1\"").arg(radio.text());
            }
        } else if (design.kind == ControlKind::GroupBox) {
            const auto& box = static_cast<const QGroupBox&>(control);
            if (!box.title().isEmpty()) {
                QStyleOptionGroupBox option;
                option.initFrom(&box);
                option.text = box.title();
                option.textAlignment = box.alignment();
                option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                const QRect title = box.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                QStyle::SC_GroupBoxLabel, &box);
                // By its ink: the style's title box can end a pixel short of the last letter's
                // advance at a fractional font size (16 points at 96 dpi), past its ink.
                if (!box.rect().contains(title) ||
                    metrics.tightBoundingRect(box.title()).right() >= title.width()) {
                    return name + QStringLiteral(" cuts its title \"%1\"").arg(box.title());
                }
            }
        }
        if (!ParentOf(window, design).rect().contains(control.geometry())) {
            return name + QStringLiteral(" reaches outside its parent");
        }
        for (const ControlDesign& other : HalvaneControls()) {
            if (other.parent != design.parent || SlotOf(other.id) <= SlotOf(design.id) ||
                !SameRow(design, other)) {
                continue;
            }
            const QWidget& neighbour = *window.Control(other.id);
            if (neighbour.isVisibleTo(&window) &&
                control.geometry().intersects(neighbour.geometry())) {
                return name + QStringLiteral(" overlaps ") + ToQString(other.name);
            }
        }
    }
    return {};
}

// The box of a painting's ink within `area` of `image`: every pixel that differs from the colour
// most of the area shows, its background. Empty where nothing is painted.
QRect InkWithin(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    }
    if (counts.empty()) return {};
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Pixels between two boxes across, or -1 where they share a column; boxes that share no row are
// never near each other.
int ColumnsBetween(const QRect& a, const QRect& b) {
    if (a.bottom() < b.top() || b.bottom() < a.top()) return std::numeric_limits<int>::max();
    if (a.right() < b.left()) return b.left() - a.right() - 1;
    if (b.right() < a.left()) return a.left() - b.right() - 1;
    return -1;
}

QString CaptionText(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    return {};
}

bool IsCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Link ||
           kind == ControlKind::RadioButton;
}

// Where a caption's ink comes within `gap` pixels of another control (its ink, for another
// caption; its box otherwise) or a legend title's ink within `gap` of the legend's border; ""
// where none does.
QString FirstCaptionTooNear(const THalvaneForm& window, const QImage& image, int gap) {
    std::map<ControlId, QRect> inks;
    for (const ControlDesign& design : HalvaneControls()) {
        const QWidget& control = *window.Control(design.id);
        if (!IsCaption(design.kind) || !control.isVisibleTo(&window)) continue;
        inks[design.id] =
            InkWithin(image, QRect(control.mapTo(&window, QPoint(0, 0)), control.size()));
    }
    for (const auto& [id, ink] : inks) {
        if (ink.isEmpty()) continue;
        const QWidget& caption = *window.Control(id);
        for (const ControlDesign& other : HalvaneControls()) {
            const QWidget& control = *window.Control(other.id);
            // Neighbours across: in the caption's row of its parent, or of another box beside.
            // The design stacks its radio buttons a pixel into each other.
            if (other.id == id || !control.isVisibleTo(&window) || control.isAncestorOf(&caption) ||
                (other.parent == DesignOf(id).parent && !SameRow(DesignOf(id), other))) {
                continue;
            }
            const QRect box = IsCaption(other.kind)
                                  ? inks[other.id]
                                  : QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
            if (box.isEmpty()) continue;
            const int between = ColumnsBetween(ink, box);
            if (between < gap) {
                return QStringLiteral("%1 \"%2\" is %3 px from %4")
                    .arg(ToQString(DesignOf(id).name), CaptionText(caption))
                    .arg(between)
                    .arg(ToQString(other.name));
            }
        }
    }
    // The legend's titles end the gap before the inside of its border.
    const QWidget& chart = *window.Control(ControlId::chartBMI);
    const ChartScene& scene = window.Chart().Scene();
    const int line = static_cast<int>(scene.sizes.line);
    const QRect legend(
        chart.mapTo(&window,
                    QPoint(static_cast<int>(scene.legend.x), static_cast<int>(scene.legend.y))),
        QSize(static_cast<int>(scene.legend.width), static_cast<int>(scene.legend.height)));
    const QRect inside = legend.adjusted(line, line, -line, -line);
    const QRect titles = InkWithin(image, inside);
    if (titles.isEmpty()) return QStringLiteral("the legend shows nothing");
    if (inside.right() - titles.right() < gap) {
        return QStringLiteral("a legend title is %1 px from the legend's border")
            .arg(inside.right() - titles.right());
    }
    return {};
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

public:
    // Keeps only a reference, so the user must outlive the test object; the main below creates it
    // first.
    explicit LanguageTest(const testing::IsolatedUser& user) : user(user) {}

private slots:
    // Numbers would otherwise follow the locale of the machine that runs the tests. A test that
    // needs another separator sets its own default afterwards.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Runs after a failed row too, so one failure does not leave its language to the next.
    // LoadQtTranslations takes no language and follows the one chosen by UseLanguage, so it comes
    // second.
    void cleanup() {
        (void)UseLanguage("");
        (void)LoadQtTranslations();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void textsComeFromTheCatalogue_data();
    void textsComeFromTheCatalogue();
    void spokenInPolish();
    void measureOfACaptionIsItsSizeHint_data();
    void measureOfACaptionIsItsSizeHint();
    void nothingIsCut_data();
    void nothingIsCut();
    void decimalSeparatorFollowsTheLocaleNotTheLanguage_data() {
        testing::AddRows(testing::kSeparatorLanguageCases);
    }
    void decimalSeparatorFollowsTheLocaleNotTheLanguage();
    void qtsOwnTextsFollowTheLanguage_data();
    void qtsOwnTextsFollowTheLanguage();
    void captionsKeepTheirGap_data();
    void captionsKeepTheirGap();

private:
    const testing::IsolatedUser& user;
};

void LanguageTest::textsComeFromTheCatalogue_data() {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < testing::kLanguageCases.size(); ++i) {
        QTest::newRow(testing::kLanguageCases[i].language) << static_cast<int>(i);
    }
}

void LanguageTest::textsComeFromTheCatalogue() {
    const testing::LanguageCase& c = testing::FetchedRow(testing::kLanguageCases);
    (void)UseLanguage("");
    const QString englishMessage = ToQString(FirstRunMessage());
    QVERIFY(UseLanguage(c.language));

    // A first run, so that the first-run message shows too.
    user.Reset();
    std::unique_ptr<THalvaneForm> window;
    {
        testing::BoxAccepter accepter;
        window = CreateMainWindow(QSettingsStoreFactory());
        QCOMPARE(accepter.Seen().count, 1);
        QCOMPARE(accepter.Seen().text, ToQString(FirstRunMessage()));
        QVERIFY(accepter.Seen().text != englishMessage);
        QVERIFY2(accepter.Seen().text.startsWith(QString::fromUtf8(c.firstRunStart)),
                 qPrintable(accepter.Seen().text));
        QCOMPARE(accepter.Seen().caption, Tr(kMessageBoxCaption));
    }
    QCOMPARE(window->windowTitle(), QStringLiteral("Brevalo Free Halvane 1.0"));

    for (const ControlDesign& design : HalvaneControls()) {
        const QString name = ToQString(design.name);
        const QWidget* control = window->Control(design.id);
        QString shown;
        if (const auto* label = qobject_cast<const QLabel*>(control)) shown = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            shown = button->text();
        }
        if (const auto* box = qobject_cast<const QGroupBox*>(control)) shown = box->title();
        // The class label already shows the class; the link shows the host as written.
        if (design.id == ControlId::lblYouAre) {
            QCOMPARE(shown, Tr("You are: Normal"));
        } else if (design.kind == ControlKind::Link) {
            QCOMPARE(shown, ToQString(kWebHost));
        } else if (design.kind == ControlKind::Label && design.text.empty()) {
            // A result line the form writes, tested with the results.
        } else if (design.kind != ControlKind::Edit && design.kind != ControlKind::Chart) {
            QVERIFY2(shown == Tr(design.text), qPrintable(name + QStringLiteral(": ") + shown));
        }
        if (const std::string accessible = AccessibleNameOf(design); !accessible.empty()) {
            QCOMPARE(control->accessibleName(), ToQString(accessible));
        }
    }
    QVERIFY(Find(*window, "editWeight")->accessibleName() != QStringLiteral("Your weight"));
    QCOMPARE(CaptionOf(*window, "Label1"), QString::fromUtf8(c.weightCaption));
    QCOMPARE(CaptionOf(*window, "Label3"), QString::fromUtf8(c.sexCaption));
    QCOMPARE(Find<QRadioButton>(*window, "radioMale")->text(), QString::fromUtf8(c.maleCaption));
    QCOMPARE(Find<QGroupBox>(*window, "groupSystem")->title(), QString::fromUtf8(c.systemCaption));

    for (const testing::ClassWeight& weight : testing::kClassWeights) {
        TypeInto(Find<QLineEdit>(*window, "editWeight"), QString::fromUtf8(weight.kilograms));
        QCOMPARE(CaptionOf(*window, "lblYouAre"), Tr(weight.english));
        QVERIFY(CaptionOf(*window, "lblYouAre") != QString::fromUtf8(weight.english));
    }
    QCOMPARE(CaptionOf(*window, "lblYouAre"), QString::fromUtf8(c.obeseClass));

    // The link's action, for a screen reader.
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(Find(*window, "lblLink"));
    QVERIFY(link != nullptr && link->actionInterface() != nullptr);
    const QString action =
        link->actionInterface()->localizedActionName(QAccessibleActionInterface::pressAction());
    QCOMPARE(action, Tr(kLinkActionName));

    // A text no catalogue has stays English, byte for byte.
    const std::string madeUp = "Weigh the moon in stones";
    QCOMPARE(Translate(madeUp), madeUp);
}

// Letters beyond ASCII reach a screen reader in the language's words.
void LanguageTest::spokenInPolish() {
    QVERIFY(UseLanguage("pl"));
    const auto window = StartedWindow(user);
    for (const testing::SpokenCase& c : testing::kSpokenInPolish) {
        QAccessibleInterface* face = testing::AccessibleOf(*window, c.control);
        QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(c.name));
        QCOMPARE(face->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
    QAccessibleInterface* link = testing::AccessibleOf(*window, ControlId::lblLink);
    QCOMPARE(
        link->actionInterface()->localizedActionName(QAccessibleActionInterface::pressAction()),
        QString::fromUtf8(testing::kPolishLinkAction));
}

void LanguageTest::measureOfACaptionIsItsSizeHint_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const testing::LanguageCase& c : testing::kLanguageCases)
        QTest::newRow(c.language) << QString::fromLatin1(c.language);
}

void LanguageTest::measureOfACaptionIsItsSizeHint() {
    // The window's size is found from captions its labels do not show yet: each must be measured
    // as the label would size itself showing it.
    QFETCH(QString, language);
    (void)UseLanguage(ToStdString(language));
    const auto window = StartedWindow(user);
    for (const ControlDesign& design : HalvaneControls()) {
        if (!CaptionSizingOf(design).sized) continue;
        QWidget* control = window->Control(design.id);
        auto* label = qobject_cast<QLabel*>(control);
        auto* button = qobject_cast<QAbstractButton*>(control);
        const QString own = label != nullptr ? label->text() : button->text();
        for (const std::string& caption : PossibleCaptions(design.id)) {
            const QString text = ToQString(caption);
            const CaptionSize measured = window->CaptionSizeOf(design, text);
            label != nullptr ? label->setText(text) : button->setText(text);
            const QSize hint = control->sizeHint();
            label != nullptr ? label->setText(own) : button->setText(own);
            QVERIFY2(QSize(measured.width, measured.height) == hint,
                     qPrintable(ToQString(design.name) + QStringLiteral(" \"") + text +
                                QStringLiteral("\": %1 x %2, size hint %3 x %4")
                                    .arg(measured.width)
                                    .arg(measured.height)
                                    .arg(hint.width())
                                    .arg(hint.height())));
        }
    }
}

void LanguageTest::nothingIsCut_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("metric");
    // Weights giving each class at the default height, in the row's units.
    QTest::addColumn<QStringList>("weights");

    QStringList kilograms;
    QStringList pounds;
    for (const testing::ClassWeight& weight : testing::kClassWeights) {
        kilograms << QString::fromUtf8(weight.kilograms);
        pounds << QString::fromUtf8(weight.pounds);
    }
    QStringList languages{QString()};
    for (const testing::LanguageCase& c : testing::kLanguageCases) {
        languages << QString::fromLatin1(c.language);
    }
    for (const QString& language : languages) {
        const QString name = language.isEmpty() ? QStringLiteral("English") : language;
        QTest::newRow(qPrintable(name + QStringLiteral(", metric")))
            << language << true << kilograms;
        QTest::newRow(qPrintable(name + QStringLiteral(", imperial")))
            << language << false << pounds;
    }
}

void LanguageTest::nothingIsCut() {
    QFETCH(QString, language);
    QFETCH(bool, metric);
    QFETCH(QStringList, weights);
    (void)UseLanguage(ToStdString(language));
    const auto window = StartedWindow(user);
    if (!metric) Click(Find(*window, "radioFeetInches"));
    QCOMPARE(Find<QLineEdit>(*window, "editInches")->isVisible(), !metric);

    QStringList classes;
    for (const testing::ClassWeight& weight : testing::kClassWeights) classes << Tr(weight.english);
    const QSize opened = window->size();
    // The captions fit the design's width, which a caption too long would widen. Laid out at 144
    // dpi Dutch "Ideaalgewicht:", in the font Qt has, pushes the entries' column, and the web box
    // with it, past the information box's edge.
    if (language != QStringLiteral("nl") || window->Scaled(96) == 96) {
        QCOMPARE(opened.width(), window->Scaled(DesignClientSize(96).width));
    }
    for (qsizetype i = 0; i < weights.size(); ++i) {
        TypeInto(Find<QLineEdit>(*window, "editWeight"), weights[i]);
        QCOMPARE(CaptionOf(*window, "lblYouAre"), classes[i]);
        // As the window opens and at the least it can be made.
        for (const QSize size : {opened, QSize(1, 1)}) {
            window->resize(size);
            const QString cut = FirstCut(*window);
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 x %2, %3: ")
                                                   .arg(window->width())
                                                   .arg(window->height())
                                                   .arg(weights[i]) +
                                               cut));
        }
        window->resize(opened);
    }
    // The waist-to-height ratio's longest lines: the lowest band, and the highest with the note
    // at a BMI of 35 or more.
    const QStringList waists = metric ? QStringList{"80", "105"} : QStringList{"31.5", "41.5"};
    const QStringList heavy = metric ? QStringList{"70", "110"} : QStringList{"154", "245"};
    for (qsizetype i = 0; i < waists.size(); ++i) {
        TypeInto(Find<QLineEdit>(*window, "editWeight"), heavy[i]);
        TypeInto(Find<QLineEdit>(*window, "editWaist"), waists[i]);
        QVERIFY(!CaptionOf(*window, "lblWaistToHeight").isEmpty());
        QCOMPARE(CaptionOf(*window, "lblWaistNote").isEmpty(), i == 0);
        for (const QSize size : {opened, QSize(1, 1)}) {
            window->resize(size);
            const QString cut = FirstCut(*window);
            QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 x %2, waist %3: ")
                                                   .arg(window->width())
                                                   .arg(window->height())
                                                   .arg(waists[i]) +
                                               cut));
        }
        window->resize(opened);
    }
    // A child's lines, with a background chosen so that the note shows too: each class of a boy of
    // 8 at the default height (his P5, P85 and P95 at 42.3, 55.0 and 61.5 kg), severe obesity
    // the longest, and a child under 2.
    TypeInto(Find<QLineEdit>(*window, "editWaist"), QString());
    Click(Find(*window, "radioLowerThresholds"));
    const QStringList childWeights = metric ? QStringList{"35", "50", "58", "65", "110"}
                                            : QStringList{"77", "110", "128", "143", "243"};
    for (const QString& age : {QStringLiteral("8"), QStringLiteral("1")}) {
        TypeInto(Find<QLineEdit>(*window, "editAge"), age);
        for (const QString& weight : childWeights) {
            TypeInto(Find<QLineEdit>(*window, "editWeight"), weight);
            QVERIFY(!CaptionOf(*window, "lblAgeNote").isEmpty());
            for (const QSize size : {opened, QSize(1, 1)}) {
                window->resize(size);
                const QString cut = FirstCut(*window);
                QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 x %2, age %3, %4: ")
                                                       .arg(window->width())
                                                       .arg(window->height())
                                                       .arg(age, weight) +
                                                   cut));
            }
            window->resize(opened);
        }
    }
}

void LanguageTest::decimalSeparatorFollowsTheLocaleNotTheLanguage() {
    const testing::SeparatorLanguageCase& c = testing::FetchedRow(testing::kSeparatorLanguageCases);
    (void)UseLanguage(c.language);
    QLocale::setDefault(c.comma ? QLocale(QLocale::German, QLocale::Germany)
                                : QLocale(QLocale::English, QLocale::UnitedStates));
    const auto window = StartedWindow(user);
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.bmi));
    QCOMPARE(TextOf(*window, "editIdealWeight"), QString::fromUtf8(c.idealWeight));
    QCOMPARE(CaptionOf(*window, "lblYouAre"), QString::fromUtf8(c.normal));
    TypeInto(Find<QLineEdit>(*window, "editWeight"), QStringLiteral("100"));
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.obeseBmi));
    QCOMPARE(CaptionOf(*window, "lblYouAre"), QString::fromUtf8(c.obese));
    TypeInto(Find<QLineEdit>(*window, "editWeight"), QString::fromUtf8(c.otherSignTyped));
    QCOMPARE(TextOf(*window, "editBMI"), QString::fromUtf8(c.otherSignBmi));
}

void LanguageTest::qtsOwnTextsFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("copy");  // the Copy action's text; empty: not English

    QTest::newRow("English") << QString() << QStringLiteral("&Copy");
    QTest::newRow("de") << "de" << QStringLiteral("&Kopieren");
    for (const testing::LanguageCase& c : testing::kLanguageCases) {
        const char* language = c.language;
        if (QByteArray(language) == "de") continue;
        QTest::newRow(language) << QString::fromLatin1(language) << QString();
    }
}

void LanguageTest::qtsOwnTextsFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, copy);
    (void)UseLanguage(ToStdString(language));
    // Comes before the menu is made, because the menu's texts are looked up as it is built.
    const bool loaded = LoadQtTranslations();
    // These catalogues come with the Qt installation and not with the program, so a missing one
    // skips the row instead of failing it.
    if (!language.isEmpty() && !loaded) {
        QSKIP(qPrintable(QStringLiteral("Qt's catalogue qtbase_%1.qm is not installed in %2")
                             .arg(language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))));
    }
    // After the skip above this can fail for English only, where nothing may be loaded.
    QVERIFY(loaded == !language.isEmpty());
    const auto window = StartedWindow(user);
    // The caller owns this menu, which is also a child of the entry. Declared after the window, it
    // is destroyed first and so is not deleted twice.
    const std::unique_ptr<QMenu> menu(
        Find<QLineEdit>(*window, "editWeight")->createStandardContextMenu());
    // An editable entry's menu: Undo, Redo, a separator, Cut, Copy, Paste, Delete, ...
    const QList<QAction*> actions = menu->actions();
    // Guards at(4) below: counted from 0 with the separator included, Copy is number 4.
    QVERIFY(actions.size() > 4);
    // After a tab comes the shortcut, where the desktop shows shortcuts in menus.
    const QString shown = actions.at(4)->text().section(QLatin1Char('\t'), 0, 0);
    if (copy.isEmpty()) {
        QVERIFY2(shown != QStringLiteral("&Copy"), qPrintable(shown));
    } else {
        QCOMPARE(shown, copy);
    }
}

void LanguageTest::captionsKeepTheirGap_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("metric");
    QStringList languages{QString()};
    for (const testing::LanguageCase& c : testing::kLanguageCases) {
        languages << QString::fromLatin1(c.language);
    }
    for (const QString& language : languages) {
        const QString name = language.isEmpty() ? QStringLiteral("English") : language;
        QTest::newRow(qPrintable(name + QStringLiteral(", metric"))) << language << true;
        QTest::newRow(qPrintable(name + QStringLiteral(", imperial"))) << language << false;
    }
}

void LanguageTest::captionsKeepTheirGap() {
    // On the window's own pixels, as the window opens and with every class: no caption's ink
    // comes within the design's gap of another control.
    QFETCH(QString, language);
    QFETCH(bool, metric);
    (void)UseLanguage(ToStdString(language));
    const auto window = StartedWindow(user);
    if (!metric) Click(Find(*window, "radioFeetInches"));
    qInfo("%s: the window opens %d x %d, laid out at %d dpi",
          qPrintable(language.isEmpty() ? "en" : language), window->width(), window->height(),
          window->Scaled(96));
    const int gap = window->Scaled(kCaptionGap);
    const QStringList weights =
        metric ? QStringList{"40", "70", "80", "100"} : QStringList{"90", "154", "180", "220"};
    for (const QString& weight : weights) {
        TypeInto(Find<QLineEdit>(*window, "editWeight"), weight);
        const QImage image = window->grab().toImage();
        const QString near = FirstCaptionTooNear(*window, image, gap);
        QVERIFY2(near.isEmpty(), qPrintable(weight + QStringLiteral(": ") + near));
    }
}

// Stands outside the unnamed namespace, as it defines main. The .moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
HALVANE_QT_TEST_MAIN(LanguageTest)

#include "LanguageTest.moc"
