#include "GroupPanel.h"

#include <QPaintEvent>
#include <QPainter>

namespace halvane {

GroupPanel::GroupPanel(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

GroupPanel::PictureKey GroupPanel::CurrentKey() const {
    return {size(), devicePixelRatio(), title()};
}

void GroupPanel::paintEvent(QPaintEvent* event) {
    if (drawingPicture) {
        QGroupBox::paintEvent(event);
        return;
    }
    const PictureKey key = CurrentKey();
    if (picture.isNull() || !(key == pictureKey)) {
        picture = QPixmap(key.size * key.pixelRatio);
        picture.setDevicePixelRatio(key.pixelRatio);
        picture.fill(Qt::transparent);
        // render() paints the box alone, as the screen would show it, into the picture.
        drawingPicture = true;
        render(&picture, QPoint(), QRegion(), RenderFlags());
        drawingPicture = false;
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
