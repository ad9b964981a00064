#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QString>
#include <QtTest>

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

}  // namespace halvane::testing
