#pragma once

#include <QLabel>

namespace halvane {

// The web link: a label that looks and acts like a link, by mouse and by keyboard. It takes focus
// with Tab and opens on Enter or Space, so the window works without a mouse.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed = false;
};

}  // namespace halvane
