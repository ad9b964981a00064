#include "Clipboard.h"

#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace halvane {

// Qt's clipboard reports no failure: on X11 and Wayland the program itself holds what it offers,
// so nothing can refuse it, and on Windows Qt retries a held clipboard itself.
bool PutTextOnClipboard(const QString& text) {
    QApplication::clipboard()->setText(text);
    return true;
}

bool PutPictureOnClipboard(const QImage& picture, const QString& text) {
    auto data = std::make_unique<QMimeData>();
    if (!picture.isNull()) data->setImageData(picture);
    data->setText(text);
    QApplication::clipboard()->setMimeData(data.release());
    return true;
}

}  // namespace halvane
