/*
 * Builds the main window from the design tables and connects it to `form`, which holds the
 * behaviour. User input goes through the bound handlers into `form`, which reads and changes the
 * window through calls such as Text, SetText and SetCaption. Controls are found by ControlId in
 * the `controls` array that BuildControls fills, so nothing may look one up earlier. Positions are
 * worked out afresh from the design on every resize, not from where a control last stood.
 */
#include "THalvaneForm.h"

#include <algorithm>
#include <vector>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "ChartWidget.h"
#include "EntryEdit.h"
#include "GroupPanel.h"
#include "HalvaneApplication.h"
#include "LinkLabel.h"
#include "QtText.h"

namespace halvane {
namespace {

// The enum's value is the index into `controls`, for storing and for looking up alike.
std::size_t Slot(ControlId id) { return static_cast<std::size_t>(id); }

// Design font heights are negative character heights in pixels at 96 dpi: -11 -> 8 points.
int PointSizeOf(int fontHeight) {
    const int pixels = fontHeight < 0 ? -fontHeight : fontHeight;
    // Adding 48, half of 96, rounds to the nearest point: a height of -13 gives (936 + 48) / 96 =
    // 10, where the exact value is 9.75. The lower bound of 1 is there because Qt refuses a point
    // size of 0.
    return std::max(1, (pixels * 72 + 48) / 96);
}

}  // namespace

// `form` is handed *this before a single control exists, so its constructor must not call back
// into the window.
THalvaneForm::THalvaneForm(RegistryStoreFactory makeStore, QWidget* parent)
    : QWidget(parent), form(*this, std::move(makeStore)) {
    const WindowDesign& window = HalvaneWindowDesign();
    setObjectName(QStringLiteral("HalvaneForm"));
    setWindowTitle(ToQString(window.caption));
    setFont(DesignFont());
    // Screen pixels for each design pixel: 1.25 at 120 dpi. Scaled() depends on it, so it is set
    // before any size is worked out.
    scale = logicalDpiY() / 96.0;

    // Texts and checked states go in before any handler is bound, so nothing runs while the
    // design is read.
    BuildControls();
    BindHandlers();
    SetTabOrder();

    // The design gives its minimum as an outer size, while Qt's minimum size leaves the frame out;
    // the design's own frame is taken off first.
    const QSize frame(window.outerWidth - window.clientWidth,
                      window.outerHeight - window.clientHeight);
    setMinimumSize(Scaled(window.minOuterWidth - frame.width()),
                   Scaled(window.minOuterHeight - frame.height()));
    resize(Scaled(window.clientWidth), Scaled(window.clientHeight));
    // A hidden widget gets its resize event only when it is shown, so the first layout is done by
    // hand.
    LayoutControls();
}

THalvaneForm::~THalvaneForm() = default;

QFont THalvaneForm::DesignFont() {
    const WindowDesign& window = HalvaneWindowDesign();
    const QString family = ToQString(window.fontName);
    QFont font = QFontDatabase::hasFamily(family)
                     ? QFont(family)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(PointSizeOf(window.fontHeight));
    return font;
}

int THalvaneForm::Scaled(int designPixels) const {
    // The cast cuts towards zero, so half a pixel is added away from zero first: at scale 1.25, 10
    // becomes 12.5 and then 13, and -10 becomes -13.
    return static_cast<int>(designPixels * scale + (designPixels < 0 ? -0.5 : 0.5));
}

void THalvaneForm::BuildControls() {
    for (const ControlDesign& design : HalvaneControls()) {
        // A parent has to stand before its children in HalvaneControls(), since its slot is read
        // here while the table is still being worked through.
        QWidget* parent = design.parent == ControlId::None ? this : Control(design.parent);
        const QString text = ToQString(design.text);
        QWidget* control = nullptr;
        switch (design.kind) {
            case ControlKind::GroupBox:
                control = new GroupPanel(text, parent);
                break;
            case ControlKind::Label:
                if (design.id == ControlId::lblLink) {
                    control = new LinkLabel(text, parent);
                } else {
                    control = new QLabel(text, parent);
                }
                break;
            case ControlKind::Edit: {
                auto* entry = new EntryEdit(design.maxTypedLength, parent);
                entry->SetProgramText(text);
                entry->setReadOnly(design.readOnly);
                control = entry;
                break;
            }
            case ControlKind::RadioButton: {
                auto* radio = new QRadioButton(text, parent);
                radio->setChecked(design.checked);
                control = radio;
                break;
            }
            case ControlKind::Button:
                control = new QPushButton(text, parent);
                break;
            case ControlKind::Chart:
                chartBMI = new ChartWidget(form.Chart(), parent);
                control = chartBMI;
                break;
        }
        control->setObjectName(ToQString(design.name));
        if (!design.accessibleName.empty()) {
            control->setAccessibleName(ToQString(design.accessibleName));
        }
        // Only hiding is done explicitly; a child left alone appears together with its window.
        if (!design.visible) control->setVisible(false);
        controls[Slot(design.id)] = control;
    }
}

void THalvaneForm::BindHandlers() {
    // Every handler runs through Guarded: an exception is shown and the window goes on.
    for (const ControlId id :
         {ControlId::editWeight, ControlId::editHeight, ControlId::editInches}) {
        // textChanged also fires when SetProgramText changes an entry, so a text that `form` sets
        // comes back to it through editWeightChange, while setting an equal text sends nothing.
        connect(EntryEditOf(id), &QLineEdit::textChanged, this,
                [this] { Guarded([this] { form.editWeightChange(); }); });
    }
    // toggled(true): a click on the checked button changes nothing, and a screen reader's or
    // the arrow keys' check of a button counts as much as a click.
    const auto bindRadio = [this](ControlId id, void (FormBehaviour::*handler)()) {
        // The casts here are unchecked: each id must have the matching kind in the design table.
        connect(static_cast<QRadioButton*>(Control(id)), &QRadioButton::toggled, this,
                [this, handler](bool checked) {
                    if (checked) Guarded([this, handler] { (form.*handler)(); });
                });
    };
    bindRadio(ControlId::radioMale, &FormBehaviour::radioMaleClick);
    bindRadio(ControlId::radioFemale, &FormBehaviour::radioFemaleClick);
    bindRadio(ControlId::radioKgCm, &FormBehaviour::radioKgCmClick);
    bindRadio(ControlId::radioFeetInches, &FormBehaviour::radioFeetInchesClick);
    connect(static_cast<QPushButton*>(Control(ControlId::btnCalculate)), &QPushButton::clicked,
            this, [this] { Guarded([this] { form.btnCalculateClick(); }); });
    connect(static_cast<LinkLabel*>(Control(ControlId::lblLink)), &LinkLabel::clicked, this,
            [this] { Guarded([this] { form.lblLinkClick(); }); });
}

void THalvaneForm::SetTabOrder() {
    // The chart takes no focus here; Qt skips hidden controls by itself.
    std::vector<QWidget*> chain;
    for (const ControlDesign* design : FocusOrder()) {
        if (design->kind != ControlKind::Chart) chain.push_back(Control(design->id));
    }
    // Links each control to the one before it; a chain of one or none needs no link.
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void THalvaneForm::LayoutControls() {
    // Table order matters here too: a child is placed by its parent's current size, so the parent
    // must have been placed first.
    for (const ControlDesign& design : HalvaneControls()) PlaceControl(design);
}

void THalvaneForm::PlaceControl(const ControlDesign& design) {
    QWidget* control = Control(design.id);
    QSize designParent;
    if (design.parent == ControlId::None) {
        const WindowDesign& window = HalvaneWindowDesign();
        designParent = QSize(Scaled(window.clientWidth), Scaled(window.clientHeight));
    } else {
        const ControlDesign& parent = DesignOf(design.parent);
        designParent = QSize(Scaled(parent.width), Scaled(parent.height));
    }
    // How far the parent now differs from its design size, negative when it is smaller. A client
    // area designed 400 wide and now 450 gives 50, which Anchored() applies according to the
    // control's anchors.
    const QSize growth = control->parentWidget()->size() - designParent;

    const DesignRect place = Anchored(
        {Scaled(design.left), Scaled(design.top), Scaled(design.width), Scaled(design.height)},
        design.anchors, growth.width(), growth.height());
    int left = place.left;
    const int top = place.top;
    int width = place.width;
    int height = place.height;
    const QSize hint = control->sizeHint();
    if (design.kind == ControlKind::Label && design.autoSize) {
        // The label grows with its text, as "You are: Overweight" needs.
        width = hint.width();
        height = std::max(height, hint.height());
    } else if (design.kind == ControlKind::Label || design.kind == ControlKind::RadioButton) {
        // The design's widths fit its own font; where the desktop's font is wider, a caption
        // widens its control rather than being cut. A centred caption stays centred.
        const int wider = std::max(0, hint.width() - width);
        // With a design width of 100 and a hint of 121, `wider` is 21: the left edge moves 10 to
        // the left and the width becomes 121.
        if (design.id == ControlId::lblLink && HalvaneLinkStyle().centred) left -= wider / 2;
        width += wider;
    }
    // A parent much smaller than its design could make a stretched size negative; it stops at 0.
    control->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

QWidget* THalvaneForm::Control(ControlId id) const { return controls[Slot(id)]; }

EntryEdit* THalvaneForm::EntryEditOf(ControlId id) const { return static_cast<EntryEdit*>(Control(id)); }

const ChartWidget& THalvaneForm::Chart() const { return *chartBMI; }

void THalvaneForm::FormCreate() { form.FormCreate(); }

std::string THalvaneForm::Text(ControlId id) const { return ToStdString(EntryEditOf(id)->text()); }

void THalvaneForm::SetText(ControlId id, const std::string& text) {
    EntryEditOf(id)->SetProgramText(ToQString(text));
}

void THalvaneForm::SetCaption(ControlId id, const std::string& caption) {
    auto* label = static_cast<QLabel*>(Control(id));
    const QString text = ToQString(caption);
    // An unchanged caption needs no new layout.
    if (label->text() == text) return;
    label->setText(text);
    // The size hint follows the text, so the label is placed again at once rather than at the next
    // resize.
    PlaceControl(DesignOf(id));
}

void THalvaneForm::SetVisible(ControlId id, bool visible) { Control(id)->setVisible(visible); }

void THalvaneForm::ChartChanged() { chartBMI->ChartChanged(); }

void THalvaneForm::ShowFirstRunMessage(const std::string& text, const std::string& caption) {
    // No parent: the window is not shown yet. Application-modal, so nothing else takes input.
    QMessageBox box(QMessageBox::Information, ToQString(caption), ToQString(text), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Blocks until the box is dismissed, so the caller goes on only after that.
    box.exec();
}

void THalvaneForm::OpenUrl(const std::string& url) {
    // A browser that cannot be started is not reported. Platforms without desktop services
    // (offscreen, framebuffers) still have the desktop's opener.
    const QString address = ToQString(url);
    // The address goes to xdg-open as one argument with no shell between, so characters such as
    // "&" need no quoting.
    if (!QDesktopServices::openUrl(QUrl(address))) {
        (void)QProcess::startDetached(QStringLiteral("xdg-open"), {address});
    }
}

// QLocale() is Qt's default locale, asked on each call, so a changed default counts from the next
// one.
char THalvaneForm::DecimalSeparator() const { return DecimalSeparatorOf(QLocale()); }

void THalvaneForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutControls();
}

void THalvaneForm::closeEvent(QCloseEvent* event) {
    // Guarded keeps an exception from FormClose inside, so the event is still accepted and the
    // window closes.
    Guarded([this] { form.FormClose(); });
    event->accept();
}

}  // namespace halvane
