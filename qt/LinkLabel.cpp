/*
 * Makes a label act as a link for both mouse and keyboard. The mouse handlers pair a press with
 * its release through `pressed`, and the key handlers report presses and releases to `repeats`,
 * which tells a held key from a new press. The text colour is worked out from the palette at
 * construction and again at each palette change, and the focus frame is painted over the finished
 * label.
 */
#include "LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "LinkColour.h"
#include "LinkKeys.h"
#include "QtText.h"

namespace halvane {

LinkLabel::LinkLabel(const QString& text, const LinkStyle& look, QWidget* parent)
    : QLabel(text, parent), designColour(look.colour) {
    FollowTheme();
    QFont underlined = font();
    underlined.setUnderline(look.underline);
    setFont(underlined);
    if (look.centred) setAlignment(Qt::AlignCenter);
    if (look.handCursor) setCursor(Qt::PointingHandCursor);
    // A QLabel takes no focus by default; without this the key handlers would get no keys and Tab
    // would pass the link by.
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
    // Cleared by the release of any button: left down, right down, right up, left up gives no
    // click.
    pressed = false;
    QLabel::mouseReleaseEvent(event);
    // Emitted last, with the press already forgotten, so a slot that runs its own event loop finds
    // no stale state.
    if (click) emit clicked();
}

namespace {

[[nodiscard]] LinkKey LinkKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
            return LinkKey::Return;
        case Qt::Key_Enter:
            return LinkKey::Enter;
        case Qt::Key_Space:
            return LinkKey::Space;
        default:
            return LinkKey::Other;
    }
}

}  // namespace

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const LinkKey key = LinkKeyOf(*event);
    if (!IsLinkKey(key)) {
        QLabel::keyPressEvent(event);
        return;
    }
    // Accepted before the repeat is judged, so a held link key that opens nothing still stops here
    // and does not go on to the parent.
    event->accept();
    if (OpensLink(key, repeats.IsRepeat(key, event->timestamp(), event->isAutoRepeat()))) {
        Activate();
    }
}

void LinkLabel::keyReleaseEvent(QKeyEvent* event) {
    repeats.Released(LinkKeyOf(*event), event->timestamp());
    QLabel::keyReleaseEvent(event);
}

void LinkLabel::FollowTheme() {
    // The window's background and the theme's link colour come from the inherited palette, which
    // follows the application's; only the text colour is this label's own.
    const QPalette colours = palette();
    const QColor background = colours.color(QPalette::Window);
    const QColor themeLink = colours.color(QPalette::Link);
    const auto toRgb = [](const QColor& c) {
        return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                   static_cast<std::uint8_t>(c.blue())};
    };
    const QColor wanted =
        ToQColor(LinkColourOn(toRgb(background), ToRgb(designColour), toRgb(themeLink)));
    // Setting the colour raises another palette change: it stops here, the colour being right.
    if (colours.color(QPalette::WindowText) == wanted &&
        colours.isBrushSet(QPalette::Active, QPalette::WindowText)) {
        // A matching colour is not enough: it must also have been set explicitly, otherwise it is
        // set below even though it looks the same.
        return;
    }
    QPalette own = colours;
    own.setColor(QPalette::WindowText, wanted);
    setPalette(own);
}

void LinkLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) FollowTheme();
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The frame comes after the label's own painting, which would otherwise cover it.
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace halvane
