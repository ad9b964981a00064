#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace halvane {

// A group box that keeps its painted frame and title as a picture. Qt repaints a group box under
// every child that is not opaque, and entries are not (their corners are rounded): without the
// picture each keystroke would repaint "Your information" and have the style measure its title
// again. The picture is drawn as the style draws it and is redrawn when anything the style reads
// changes (size, title, font, palette, state, style).
class GroupPanel final : public QGroupBox {
public:
    GroupPanel(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct PictureKey {
        QSize size;
        qreal pixelRatio = 0;
        QString title;
        bool operator==(const PictureKey&) const = default;
    };

    [[nodiscard]] PictureKey CurrentKey() const;

    QPixmap picture;
    PictureKey pictureKey;
};

}  // namespace halvane
