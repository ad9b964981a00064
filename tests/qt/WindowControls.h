#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QString>
#include <QtTest>

#include "FormDesign.h"
#include "THalvaneForm.h"

namespace halvane::testing {

// A window's control by its design name; a missing one ends the test program, since every later
// step would only report it again.
template <typename T = QWidget>
T* Find(const THalvaneForm& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (control == nullptr) qFatal("no control %s", name);
    return control;
}

inline QString TextOf(const THalvaneForm& window, const char* name) {
    return Find<QLineEdit>(window, name)->text();
}

inline QString CaptionOf(const THalvaneForm& window, const char* name) {
    return Find<QLabel>(window, name)->text();
}

// Replaces an entry's text by keystrokes: select all, then type (or delete, for "").
inline void TypeInto(QLineEdit* entry, const QString& text) {
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(entry, Qt::Key_Delete);
    } else {
        QTest::keyClicks(entry, text);
    }
}

inline void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

// The chart as the window shows it: its backing store, where each repaint lands, part by part.
inline QImage ChartOnScreen(const THalvaneForm& window) {
    QCoreApplication::processEvents();
    const QWidget* chart = Find(window, "chartBMI");
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QRect place(chart->mapTo(&window, QPoint(0, 0)), chart->size());
    return shown.copy(QRect(place.topLeft() * ratio, place.size() * ratio));
}

// The first character an entry shows at its left edge: 0 while its text's start is in view. Qt
// scrolls an entry's text as it paints it.
inline int FirstShownCharacter(QLineEdit* entry) {
    entry->repaint();
    return entry->cursorPositionAt(QPoint(0, entry->height() / 2));
}

// A control by its design id.
inline QWidget* ControlOf(const THalvaneForm& window, ControlId id) {
    return Find(window, std::string(DesignOf(id).name).c_str());
}

// The text a control shows: an entry's text, a label's or a button's caption, a box's title.
inline QString ShownText(const THalvaneForm& window, ControlId id) {
    const QWidget* control = ControlOf(window, id);
    if (const auto* entry = qobject_cast<const QLineEdit*>(control)) return entry->text();
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
    return {};
}

// What assistive technology reads of a control, or of the window itself for ControlId::Window.
inline QAccessibleInterface* AccessibleOf(const THalvaneForm& window, ControlId id) {
    QWidget* widget =
        id == ControlId::Window ? const_cast<THalvaneForm*>(&window) : ControlOf(window, id);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face == nullptr) qFatal("%s is not accessible", DesignOf(id).name.data());
    return face;
}

// A data function naming one row of a shared table per test row: by the row's name, or by the
// design name of the control a row without one is about.
template <typename Table>
void AddRows(const Table& table) {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < table.size(); ++i) {
        if constexpr (requires { table[i].name; }) {
            QTest::newRow(table[i].name) << static_cast<int>(i);
        } else {
            QTest::newRow(std::string(DesignOf(table[i].control).name).c_str())
                << static_cast<int>(i);
        }
    }
}

}  // namespace halvane::testing
