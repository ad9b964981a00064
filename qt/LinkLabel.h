#pragma once

#include <QLabel>

#include "FormDesign.h"
#include "LinkKeys.h"

namespace halvane {

// The web link: a label that looks and acts like a link, by mouse and by keyboard. It takes focus
// with Tab and opens on Return, Enter or Space once per press (OpensLink), so the window works
// without a mouse. Its colour is the design's where that reads on the window's background
// (LinkColourOn), so a dark theme keeps it readable.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    // `look` is the creation record's (ControlLook's link).
    LinkLabel(const QString& text, const LinkStyle& look, QWidget* parent = nullptr);

    // Opens the link as a click does: for Enter, Space and a screen reader's press action.
    void Activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The design's blue where it reads on the window, else the theme's link colour.
    void FollowTheme();

    TColor designColour;
    bool pressed = false;
    KeyRepeatWatch repeats;
};

}  // namespace halvane
