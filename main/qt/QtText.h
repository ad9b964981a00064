#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QLocale>
#include <QString>

#include "TColor.h"

namespace halvane {

// The core speaks UTF-8 std::string; Qt speaks QString. These are the only conversions.
[[nodiscard]] inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[nodiscard]] inline std::string ToStdString(const QString& text) { return text.toStdString(); }

[[nodiscard]] inline QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

// The core formats with one ASCII character; a locale whose decimal point is anything else
// (several characters, or a non-ASCII sign such as the Arabic one) gets a full stop.
//   German -> ','   English -> '.'   Arabic (Egypt) -> '.'
[[nodiscard]] inline char DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point.size() == 1 && point.front().unicode() > 0x20 && point.front().unicode() < 0x7F) {
        return static_cast<char>(point.front().unicode());
    }
    return '.';
}

}  // namespace halvane
