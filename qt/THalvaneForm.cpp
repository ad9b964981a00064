#include "THalvaneForm.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolTip>
#include <QUrl>

#include "AccessibleControls.h"
#include "ChartFocusRing.h"
#include "ChartMenu.h"
#include "ChartWidget.h"
#include "Clipboard.h"
#include "ControlCreation.h"
#include "DesktopText.h"
#include "EntryEdit.h"
#include "GroupPanel.h"
#include "Guarded.h"
#include "LinkLabel.h"
#include "QtText.h"
#include "SaveDialogFolder.h"
#include "WindowPlacement.h"

namespace halvane {

THalvaneForm::THalvaneForm(RegistryStoreFactory makeStore, QWidget* parent, FileWriter writeFile)
    : QWidget(parent), behaviour(*this, std::move(makeStore), std::move(writeFile)) {
    const WindowDesign& window = HalvaneWindowDesign();
    setObjectName(QStringLiteral("THalvaneForm"));
    setWindowTitle(ToQString(window.caption));
    InstallAccessibleControls();
    dpi = LayoutDpi(*this);
    setFont(ControlsFont(dpi));

    // Texts and checked states go in before any handler is bound, so nothing runs while the
    // design is read.
    BuildControls();
    GuardClipboardReads(*this);
    ForwardEvents();
    BindCloseKeys();
    SetTabOrder();

    // The facts the form lays the window out with, given once: the captions measured as each
    // control's size hint would measure them, the chart's texts in the chart's font, the
    // tooltip's lines in the tooltip's.
    behaviour.Open({dpi, DecimalSeparatorOf(QLocale()), CaptionMeasure(), &chartBMI->Measure(),
                    [](std::string_view line) {
                        return QFontMetricsF(QToolTip::font()).horizontalAdvance(ToQString(line));
                    }});
    fontHanded = font();
    // The design's sizes, widened where the language's captions need more room than English.
    const ClientSizes sizes = behaviour.FittedSizes();
    // On the screen it opens on, whose frame is unknown until the window is shown.
    const QRect area = screen()->availableGeometry();
    const WindowSizes onArea = SizesOnWorkArea(
        sizes, dpi, {area.x(), area.y(), area.width(), area.height()}, DesignFrame(dpi));
    setMinimumSize(onArea.minimum.client.width, onArea.minimum.client.height);
    resize(onArea.client.width, onArea.client.height);
    // A hidden window gets its resize event as it is shown: the places are the form's now.
    Apply(behaviour.ClientResized(width(), height()));
    // What the design's controls do not show of the state: the fields' descriptions.
    Apply(Everything());
}

THalvaneForm::~THalvaneForm() = default;

QFont THalvaneForm::ControlsFont(int dpi) {
    const FontDesign design = WindowFontDesign();
    const QString family = ToQString(design.face);
    QFont font = QFontDatabase::hasFamily(family)
                     ? QFont(family)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // In pixels of the layout's own scale: the text grows with the controls around it.
    font.setPixelSize(FontPixelSize(design, dpi));
    return font;
}

namespace {

Qt::FocusPolicy FocusPolicyOf(FocusTaking focus) {
    switch (focus) {
        case FocusTaking::Never:
            break;
        case FocusTaking::TabAndClick:
            return Qt::StrongFocus;
        case FocusTaking::ClickOnly:
            return Qt::ClickFocus;
    }
    return Qt::NoFocus;
}

}  // namespace

void THalvaneForm::BuildControls() {
    std::vector<std::pair<ControlId, QWidget*>> buddies;
    for (const ControlDesign& design : HalvaneControls()) {
        const ControlCreation made = CreationOf(design);
        QWidget* parent = made.parent == ControlId::Window ? this : Control(made.parent);
        const QString text = ToQString(made.caption);
        QWidget* control = nullptr;
        switch (made.kind) {
            case ControlKind::GroupBox:
                control = new GroupPanel(text, parent);
                break;
            case ControlKind::Label: {
                auto* label = new QLabel(text, parent);
                label->setWordWrap(made.wordWrap);
                // A wrapping label can keep room for more lines than it shows: they come below.
                if (made.wordWrap) label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                control = label;
                break;
            }
            case ControlKind::Link:
                control = new LinkLabel(text, made.look.link.value_or(LinkStyle{}), parent);
                break;
            case ControlKind::Edit: {
                auto* entry = new EntryEdit(made.maxTypedLength, made.look.windowColours, parent);
                entry->SetProgramText(text);
                entry->setReadOnly(made.readOnly);
                control = entry;
                break;
            }
            case ControlKind::RadioButton: {
                auto* radio = new QRadioButton(text, parent);
                radio->setChecked(made.checked);
                control = radio;
                break;
            }
            case ControlKind::Button:
                control = new QPushButton(text, parent);
                break;
            case ControlKind::Chart:
                chartBMI = new ChartWidget(behaviour.Scene(), parent);
                chartBMI->installEventFilter(this);
                control = chartBMI;
                break;
        }
        control->setObjectName(ToQString(made.name));
        if (!made.accessibleName.empty()) {
            control->setAccessibleName(ToQString(made.accessibleName));
        }
        if (!made.tooltip.empty()) {
            control->setToolTip(ToQString(made.tooltip));
            control->setAccessibleDescription(ToQString(made.tooltip));
        }
        control->setFocusPolicy(FocusPolicyOf(made.focus));
        if (!made.visible) control->setVisible(false);
        controls[SlotOf(made.id)] = control;
        if (made.label) buddies.emplace_back(*made.label, control);
    }
    // Once every control exists: the inches' label comes after its entry in the design.
    for (const auto& [label, entry] : buddies) {
        static_cast<QLabel*>(Control(label))->setBuddy(entry);
    }
}

void THalvaneForm::ForwardEvents() {
    // Each kind of control reports through its own signal.
    for (const ControlDesign& design : HalvaneControls()) {
        const ControlId id = design.id;
        switch (design.kind) {
            case ControlKind::Edit:
                connect(EntryEditOf(id), &QLineEdit::textChanged, this,
                        [this, id](const QString& text) {
                            Report({id, ControlEvent::TextChanged, ToStdString(text)});
                        });
                break;
            case ControlKind::RadioButton:
                // toggled(true) is Qt's report of a new check: a click on the checked button
                // toggles nothing, and a screen reader's or the arrow keys' check counts as much
                // as a click. toggled(false) is the other button's choice, reported by that one.
                connect(static_cast<QRadioButton*>(Control(id)), &QRadioButton::toggled, this,
                        [this, id](bool checked) {
                            if (checked) Report({id, ControlEvent::Clicked, {}});
                        });
                break;
            case ControlKind::Button:
                connect(static_cast<QPushButton*>(Control(id)), &QPushButton::clicked, this,
                        [this, id] {
                            Report({id, ControlEvent::Clicked, {}});
                        });
                break;
            case ControlKind::Link:
                connect(static_cast<LinkLabel*>(Control(id)), &LinkLabel::clicked, this,
                        [this, id] {
                            Report({id, ControlEvent::Clicked, {}});
                        });
                break;
            case ControlKind::GroupBox:
            case ControlKind::Label:
            case ControlKind::Chart:
                break;
        }
    }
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

Qt::KeyboardModifiers QtModifiersOf(InputModifiers held) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, held.shift);
    modifiers.setFlag(Qt::ControlModifier, held.control);
    modifiers.setFlag(Qt::AltModifier, held.alt);
    return modifiers;
}

}  // namespace

void THalvaneForm::Report(const ControlReport& report) {
    // What the window itself shows of the form's state is no news to the form.
    if (applying) return;
    // An exception is shown and the window goes on.
    Guarded([this, &report] { Apply(behaviour.Handle(report)); });
}

void THalvaneForm::BindCloseKeys() {
    for (const CloseKey& close : CloseKeysOf(kBuiltForDesktop)) {
        if (close.systemCloses) continue;
        auto* shortcut = new QShortcut(
            QKeySequence(QKeyCombination(QtModifiersOf(close.held), QtKeyOf(close.key))), this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

void THalvaneForm::SetTabOrder() {
    // Qt skips hidden controls by itself.
    std::vector<QWidget*> chain;
    for (const ControlDesign* design : FocusOrder()) chain.push_back(Control(design->id));
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    FocusOpeningEntry();
}

void THalvaneForm::FocusOpeningEntry() {
    // Qt keeps the selection when the window's activation brings the focus in; it takes the focus
    // once it is shown.
    const OpeningFocus focus = InitialFocus();
    Control(focus.control)->setFocus();
    if (focus.textSelected) EntryEditOf(focus.control)->selectAll();
}

namespace {

QString ControlText(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    return {};
}

// The text's box as the control's size hint measures it: a label by its alignment, less the
// centring, which does not change the box; a radio button as its style lays the text out.
QSize TextBoxOf(const QWidget& control, const QString& text) {
    int flags = Qt::TextShowMnemonic;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        flags = static_cast<int>(label->alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
        if (label->buddy() != nullptr && text.contains(QLatin1Char('&'))) {
            flags |= Qt::TextShowMnemonic;
        }
    }
    return control.fontMetrics().boundingRect(0, 0, 0, 0, flags, text).size();
}

}  // namespace

CaptionTextMeasure THalvaneForm::CaptionMeasure() const {
    return [this](const ControlDesign& design, std::string_view caption) {
        return CaptionSizeOf(design, ToQString(caption));
    };
}

CaptionSize THalvaneForm::CaptionSizeOf(const ControlDesign& design, const QString& caption) const {
    // The size hint of the control showing `caption`: the text's box with the same frame and
    // indicator around it as around the caption it shows now. Measuring a text needs no widget
    // of its own, which window construction would pay for once per caption a label can show.
    const QWidget& control = *Control(design.id);
    if (design.wordWrap) {
        // The lines the label breaks its text into at its width, as it paints them.
        const int width = WrapWidth(design, dpi);
        const QRect lines = control.fontMetrics().boundingRect(
            QRect(0, 0, width, QWIDGETSIZE_MAX), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            caption);
        return {width, lines.height()};
    }
    const QSize hint = control.sizeHint();
    const QSize around = hint - TextBoxOf(control, ControlText(control));
    const QSize needed = TextBoxOf(control, caption) + around;
    return {needed.width(), needed.height()};
}

QWidget* THalvaneForm::Control(ControlId id) const { return controls[SlotOf(id)]; }

EntryEdit* THalvaneForm::EntryEditOf(ControlId id) const {
    return static_cast<EntryEdit*>(Control(id));
}

const ChartWidget& THalvaneForm::Chart() const { return *chartBMI; }

void THalvaneForm::FormCreate() { Apply(behaviour.FormCreate()); }

std::string THalvaneForm::Text(ControlId id) const { return ToStdString(EntryEditOf(id)->text()); }

void THalvaneForm::SetText(ControlId id, const std::string& text) {
    EntryEditOf(id)->SetProgramText(ToQString(text));
}

namespace {

// Mutes a window's own controls while it applies the form's state, on every way out.
class Applying {
public:
    explicit Applying(bool& flag) : flag(flag), was(std::exchange(flag, true)) {}
    ~Applying() { flag = was; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

private:
    bool& flag;
    bool was;
};

}  // namespace

void THalvaneForm::Apply(const FormChanges& changes) {
    const FormState& state = behaviour.State();
    {
        const Applying muted(applying);
        for (const ControlChange& change : changes.controls) {
            ApplyControl(change, state[change.id]);
        }
    }
    chartBMI->Repaint(changes.chartParts);
    if (changes.chartTooltip) ShowNewChartTooltip(ToQString(*changes.chartTooltip));
}

void THalvaneForm::ApplyControl(const ControlChange& change, const ControlState& now) {
    QWidget* control = Control(change.id);
    const ControlKind kind = DesignOf(change.id).kind;
    if (change.Has(StatePart::Text)) ShowText(change.id, ToQString(now.text));
    if (change.Has(StatePart::Checked) && kind == ControlKind::RadioButton) {
        static_cast<QRadioButton*>(control)->setChecked(now.checked);
    }
    if (change.Has(StatePart::ReadOnly) && kind == ControlKind::Edit) {
        EntryEditOf(change.id)->setReadOnly(now.readOnly);
    }
    if (change.Has(StatePart::Focus)) control->setFocusPolicy(FocusPolicyOf(now.focus));
    if (change.Has(StatePart::Description)) ShowDescription(change.id, ToQString(now.description));
    if (change.Has(StatePart::Place)) {
        const DesignRect& place = now.place.inParent;
        control->setGeometry(place.left, place.top, place.width, place.height);
    }
    if (change.Has(StatePart::Visible)) control->setVisible(now.visible);
}

void THalvaneForm::ShowText(ControlId id, const QString& text) {
    QWidget* control = Control(id);
    switch (DesignOf(id).kind) {
        case ControlKind::Edit:
            EntryEditOf(id)->SetProgramText(text);
            break;
        case ControlKind::Label:
        case ControlKind::Link:
            static_cast<QLabel*>(control)->setText(text);
            break;
        case ControlKind::RadioButton:
        case ControlKind::Button:
            static_cast<QAbstractButton*>(control)->setText(text);
            break;
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(control)->setTitle(text);
            break;
        case ControlKind::Chart:
            break;
    }
}

void THalvaneForm::ShowDescription(ControlId id, const QString& description) {
    QWidget* control = Control(id);
    if (control == chartBMI) {
        // The chart's accessible object reads its words from the form when it is asked: with no
        // assistive technology active nothing asks.
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
        return;
    }
    // Put on the control, where Qt's own accessible object reads it and Qt tells assistive
    // technology of the change.
    if (control->accessibleDescription() != description) {
        control->setAccessibleDescription(description);
    }
}

QString THalvaneForm::DescriptionOf(const QWidget& control) const {
    const auto found = std::find(controls.begin(), controls.end(), &control);
    if (found == controls.end()) return control.accessibleDescription();
    const auto id = static_cast<ControlId>(found - controls.begin());
    return ToQString(behaviour.DescriptionOf(id));
}

bool THalvaneForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != chartBMI) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::ToolTip:
            ShowChartTooltip(*static_cast<QHelpEvent*>(event));
            return true;
        case QEvent::ContextMenu: {
            const auto* asked = static_cast<QContextMenuEvent*>(event);
            if (OpensMenu(*event)) ShowChartMenu(asked->globalPos());
            return true;
        }
        case QEvent::KeyPress:
            if (!OpensMenu(*event)) break;
            ShowChartMenu(ChartMenuPlaceForKeys());
            return true;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void THalvaneForm::ShowChartTooltip(const QHelpEvent& help) {
    // Qt's tooltip does not wrap plain text: the core breaks it, measured in the tooltip's font.
    const std::string words =
        behaviour.ChartTooltipAt(PointF{double(help.pos().x()), double(help.pos().y())});
    chartTooltipPlace = help.globalPos();
    shownChartTooltip = ToQString(words);
    QToolTip::showText(chartTooltipPlace, shownChartTooltip, chartBMI, QRect(),
                       kChartTooltipMilliseconds);
}

void THalvaneForm::ShowNewChartTooltip(const QString& words) {
    // Only the chart's own tooltip, where it still shows: another control's stays as it is.
    if (!QToolTip::isVisible() || QToolTip::text() != shownChartTooltip) return;
    shownChartTooltip = words;
    QToolTip::showText(chartTooltipPlace, words, chartBMI, QRect(), kChartTooltipMilliseconds);
}

namespace {

InputModifiers ModifiersOf(Qt::KeyboardModifiers held) {
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::AltModifier)};
}

ChartInput ChartInputOf(int key) {
    switch (key) {
        case Qt::Key_Menu:
            return ChartInput::MenuKey;
        case Qt::Key_F10:
            return ChartInput::F10;
        default:
            return ChartInput::Other;
    }
}

}  // namespace

bool THalvaneForm::OpensMenu(const QEvent& event) const {
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        return OpensChartMenu(ChartInputOf(key.key()), ModifiersOf(key.modifiers()));
    }
    // X11 and Windows send the Menu key as a key and as a context-menu event, and Windows Shift+F10
    // as both too: the key alone opens the menu, or it would open twice.
    const auto& asked = static_cast<const QContextMenuEvent&>(event);
    if (asked.reason() == QContextMenuEvent::Keyboard) return false;
    return OpensChartMenu(ChartInput::RightClick, ModifiersOf(asked.modifiers()));
}

QPoint THalvaneForm::ChartMenuPlaceForKeys() const {
    const QPoint corner = chartBMI->mapToGlobal(QPoint(0, 0));
    const QRect work = chartBMI->screen()->availableGeometry();
    const ScreenPoint place =
        KeyMenuPlace(chartBMI->Scene(), chartBMI->logicalDpiY(), {corner.x(), corner.y()},
                     {work.x(), work.y(), work.width(), work.height()});
    return {place.x, place.y};
}

void THalvaneForm::ShowChartMenu(const QPoint& place) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("chartMenu"));
    for (const ChartMenuItem& item : ChartMenuItems()) {
        QAction* action = menu.addAction(ToQString(ChartMenuLabel(item.action)));
        action->setData(static_cast<int>(item.action));
    }
    // exec keeps the menu on the screen that holds `place`.
    const QAction* chosen = menu.exec(place);
    if (chosen == nullptr) return;
    const auto action = static_cast<ChartAction>(chosen->data().toInt());
    Guarded([this, action] { behaviour.ChartActionChosen(action); });
}

bool THalvaneForm::CopyText(const std::string& text) { return PutTextOnClipboard(ToQString(text)); }

bool THalvaneForm::CopyChartPicture(const std::string& text) {
    return PutPictureOnClipboard(chartBMI->PaintedImage(), ToQString(text));
}

namespace {

// The user's Pictures, Documents and home folders as Qt names them.
UserFolders QtUserFolders() {
    return {ToStdString(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)),
            ToStdString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
            ToStdString(QDir::homePath())};
}

}  // namespace

std::optional<SaveChoice> THalvaneForm::AskSaveFileName(const std::string& defaultName) {
    // The filters in ChartFileFormat's order, so a filter's place is its format.
    const QStringList filters{ToQString(FilterLabel(ChartFileFormat::Png)),
                              ToQString(FilterLabel(ChartFileFormat::Svg))};
    // Qt's own title ("Save As") in the user's language; the platform's dialog where the
    // platform theme has one.
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    // A name typed without an extension gets the chosen filter's before the dialog asks whether
    // to replace a file, so it asks about the file that will be written (ResolveChartFile adds
    // the same).
    const auto suffixOf = [](ChartFileFormat format) {
        return ToQString(ExtensionOf(format).substr(1));
    };
    dialog.setDefaultSuffix(suffixOf(ChartFileFormat::Png));
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, &filters, suffixOf](const QString& filter) {
                dialog.setDefaultSuffix(suffixOf(
                    filters.indexOf(filter) == 1 ? ChartFileFormat::Svg : ChartFileFormat::Png));
            });
    dialog.setDirectory(ToQString(FirstSaveFolder(
        ToStdString(lastSaveFolder), QtUserFolders(),
        [](const std::string& folder) { return QDir(ToQString(folder)).exists(); })));
    dialog.selectFile(ToQString(defaultName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    lastSaveFolder = QFileInfo(files.front()).absolutePath();
    const auto filter = filters.indexOf(dialog.selectedNameFilter()) == 1 ? ChartFileFormat::Svg
                                                                          : ChartFileFormat::Png;
    return SaveChoice{ToStdString(files.front()), filter};
}

ChartAsShown THalvaneForm::ChartShown() const {
    const QFont font = chartBMI->FontFor(FontRole::Title);
    // The family the text is drawn in, which may be a fallback for the one asked for; the ascent
    // in whole pixels, as the chart's line heights and GDI's tmAscent are.
    return {chartBMI->Scene(), ToStdString(QFontInfo(font).family()),
            static_cast<double>(QFontInfo(font).pixelSize()),
            static_cast<double>(QFontMetrics(font).ascent())};
}

std::string THalvaneForm::ChartPng() const {
    const QImage picture = chartBMI->PaintedImage();
    if (picture.isNull()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return {};
    return bytes.toStdString();
}

void THalvaneForm::ShowError(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Warning, ToQString(caption), ToQString(text), QMessageBox::Ok,
                    this);
    box.exec();
}

void THalvaneForm::ShowFirstRunMessage(const std::string& text, const std::string& caption) {
    // The window's own dialog, though the window is not shown yet: a box of no window would get
    // minimise and maximise buttons and a taskbar entry of its own on X11 and Wayland.
    // Application-modal, so nothing else takes input.
    QMessageBox box(QMessageBox::Information, ToQString(caption), ToQString(text), QMessageBox::Ok,
                    this);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void THalvaneForm::OpenUrl(const std::string& url) {
    // A browser that cannot be started is not reported. Platforms without desktop services
    // (offscreen, framebuffers) still have the desktop's opener.
    const QString address = ToQString(url);
    if (!QDesktopServices::openUrl(QUrl(address))) {
        (void)QProcess::startDetached(QStringLiteral("xdg-open"), {address});
    }
}

void THalvaneForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Apply(behaviour.ClientResized(width(), height()));
}

void THalvaneForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        behaviour.DecimalSymbolChanged(DecimalSeparatorOf(QLocale()));
    }
    if (event->type() == QEvent::FontChange) {
        // Handed again once the change has reached every control, the chart among them: a
        // caption is measured in its control's font. Never while the window applies a state.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (font() == fontHanded) return;
                fontHanded = font();
                Guarded([this] {
                    Apply(behaviour.FontsChanged(CaptionMeasure(), &chartBMI->Measure()));
                });
            },
            Qt::QueuedConnection);
    }
}

void THalvaneForm::closeEvent(QCloseEvent* event) {
    Guarded([this] { behaviour.FormClose(); });
    event->accept();
}

}  // namespace halvane
