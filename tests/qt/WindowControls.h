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
#include "InputModifiers.h"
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

// The modifier keys a shared row holds, as Qt names them.
inline Qt::KeyboardModifiers QtModifiers(InputModifiers held) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, held.shift);
    modifiers.setFlag(Qt::ControlModifier, held.control);
    modifiers.setFlag(Qt::AltModifier, held.alt);
    return modifiers;
}

// Switches units as a shared row counts them, from the units it started in: 1 to the other
// units, 2 there and back.
inline void SwitchUnits(const THalvaneForm& window, int switches, bool fromMetric = true) {
    const char* there = fromMetric ? "radioFeetInches" : "radioKgCm";
    const char* back = fromMetric ? "radioKgCm" : "radioFeetInches";
    if (switches >= 1) Click(Find(window, there));
    if (switches >= 2) Click(Find(window, back));
}

// What the window shows on the screen once every pending event and paint is done.
inline QImage ScreenOf(const THalvaneForm& window) {
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

// Replaces an entry's text key by key from its end, the screen updated after each key as a user
// sees it: every character deleted, then `text` typed.
inline void RetypeKeyByKey(const THalvaneForm& window, QLineEdit* entry, const QString& text) {
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_End);
    while (!entry->text().isEmpty()) {
        QTest::keyClick(entry, Qt::Key_Backspace);
        (void)ScreenOf(window);
    }
    for (const QChar key : text) {
        QTest::keyClicks(entry, QString(key));
        (void)ScreenOf(window);
    }
}

// The window a user's path led to shows, pixel for pixel, what a fresh window brought straight to
// the same state shows; neither has the focus, whose ring or caret would differ.
inline void CompareScreens(THalvaneForm& travelled, THalvaneForm& fresh) {
    for (THalvaneForm* window : {&travelled, &fresh}) {
        if (QWidget* focused = window->focusWidget()) focused->clearFocus();
    }
    const QImage before = ScreenOf(travelled);
    const QImage after = ScreenOf(fresh);
    QCOMPARE(before.size(), after.size());
    QVERIFY(before == after);
}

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

// The row of a shared table that the running test's data names, as AddRows named it.
template <typename Table>
const auto& FetchedRow(const Table& table) {
    QFETCH(int, row);
    return table[static_cast<std::size_t>(row)];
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
