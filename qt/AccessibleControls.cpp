#include "AccessibleControls.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

#include "ChartWidget.h"
#include "LinkLabel.h"
#include "QtText.h"
#include "THalvaneForm.h"
#include "Translation.h"

namespace halvane {
namespace {

class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link)
        : QAccessibleWidget(link, ToQtRole(AccessibleRole::Link)) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const LinkLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    [[nodiscard]] QString localizedActionName(const QString& action) const override {
        if (action == pressAction()) return ToQString(Translate(kLinkActionName));
        return QAccessibleWidget::localizedActionName(action);
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<LinkLabel*>(widget())->Activate();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Qt names a label without text after the group box it lies in, so a screen reader would hear
// "Your information" for each result line with nothing to say. A label here is named by its text
// alone, and is read-only and names the entry it labels as Qt's own label is and does.
class AccessibleLabel final : public QAccessibleWidget {
public:
    explicit AccessibleLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }

    // A label's text is read, never typed into, as for Qt's own label.
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        QWidget* buddy = static_cast<const QLabel*>(widget())->buddy();
        if ((match & QAccessible::Labelled) && buddy != nullptr) {
            if (QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(buddy)) {
                related.append({entry, QAccessible::Labelled});
            }
        }
        return related;
    }
};

// The chart in words is built only when assistive technology asks for it, by the window's form.
class AccessibleChart final : public QAccessibleWidget {
public:
    explicit AccessibleChart(QWidget* chart)
        : QAccessibleWidget(chart, ToQtRole(AccessibleRole::Chart)) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            if (const auto* form = dynamic_cast<const THalvaneForm*>(widget()->window())) {
                return form->DescriptionOf(*widget());
            }
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* HalvaneFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return nullptr;
    // Asked once per class of the object's hierarchy; answering for the most derived is enough.
    if (auto* link = qobject_cast<LinkLabel*>(widget)) return new AccessibleLink(link);
    // Only the window's own labels, plain text without access keys; a dialog's keep Qt's.
    if (auto* label = qobject_cast<QLabel*>(widget);
        label != nullptr && dynamic_cast<THalvaneForm*>(label->window()) != nullptr) {
        return new AccessibleLabel(label);
    }
    if (dynamic_cast<ChartWidget*>(widget) != nullptr) return new AccessibleChart(widget);
    if (dynamic_cast<THalvaneForm*>(widget) != nullptr) {
        return new QAccessibleWidget(widget, ToQtRole(AccessibleRole::Frame));
    }
    return nullptr;
}

}  // namespace

QAccessible::Role ToQtRole(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Frame:
            return QAccessible::Window;
        case AccessibleRole::Grouping:
            return QAccessible::Grouping;
        case AccessibleRole::StaticText:
            break;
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
    return QAccessible::StaticText;
}

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(HalvaneFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace halvane
