#include "GroupPanel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace halvane {

GroupPanel::GroupPanel(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

GroupPanel::PictureKey GroupPanel::CurrentKey() const {
    return {size(), devicePixelRatio(), title()};
}

void GroupPanel::paintEvent(QPaintEvent* event) {
    const PictureKey key = CurrentKey();
    if (picture.isNull() || !(key == pictureKey)) {
        picture = QPixmap(key.size * key.pixelRatio);
        picture.setDevicePixelRatio(key.pixelRatio);
        picture.fill(Qt::transparent);
        // What QGroupBox::paintEvent does, on the picture: a painter begun on a widget takes its
        // pen, background and font, so this one is given them.
        QPainter painter(&picture);
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.setBackground(palette().brush(backgroundRole()));
        painter.setFont(font());
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
        pictureKey = key;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, picture);
}

void GroupPanel::changeEvent(QEvent* event) {
    // Font, palette, style, enabled and active state all change how the style draws the box.
    picture = QPixmap();
    QGroupBox::changeEvent(event);
}

void GroupPanel::resizeEvent(QResizeEvent* event) {
    picture = QPixmap();
    QGroupBox::resizeEvent(event);
}

}  // namespace halvane
