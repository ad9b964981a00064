/*
 * Turns a text label into a link: the constructor takes colour, underline, alignment and cursor
 * from HalvaneLinkStyle(), and mouse and keyboard input both end in the one clicked signal. What
 * the click opens is left to whoever connects to it. The only state is `pressed`, which lives from
 * a left press to the next release.
 */
#include "LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "FormDesign.h"
#include "QtText.h"
#include "WebLinks.h"

namespace halvane {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    const LinkStyle& style = HalvaneLinkStyle();
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ToQColor(ToRgb(style.colour)));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(style.underline);
    setFont(underlined);
    if (style.centred) setAlignment(Qt::AlignCenter);
    if (style.handCursor) setCursor(Qt::PointingHandCursor);
    setToolTip(ToQString(LinkHint()));
    setAccessibleDescription(ToQString(LinkHint()));
    // A plain QLabel takes no focus; without this neither the key handler nor the focus frame
    // would ever come into play.
    setFocusPolicy(Qt::StrongFocus);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed = true;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release on the label, as with a button: dragging off cancels it.
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on the release of any button, so letting go of the right one while the left is held
    // cancels the click.
    pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit clicked();
            // The key ends here; passed on to QLabel, it could reach the parent window as well.
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace halvane
