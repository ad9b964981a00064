#pragma once

#include <QImage>
#include <QString>

namespace halvane {

// Replaces what the clipboard holds with `text`, Qt writing the platform's line break where a
// system wants "\r\n". Whether the clipboard took it.
[[nodiscard]] bool PutTextOnClipboard(const QString& text);

// Replaces what the clipboard holds with `picture` beside `text`, for programs that take only
// text; a null picture puts the text alone. Whether the clipboard took them.
[[nodiscard]] bool PutPictureOnClipboard(const QImage& picture, const QString& text);

}  // namespace halvane
