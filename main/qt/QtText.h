#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QLocale>
#include <QString>

#include "DecimalSeparator.h"
#include "TColor.h"

namespace halvane {

// The core speaks UTF-8 std::string; Qt speaks QString. These are the only conversions.
[[nodiscard]] inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[nodiscard]] inline std::string ToStdString(const QString& text) { return text.toStdString(); }

[[nodiscard]] inline QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

// The user's decimal separator as the core formats with it.
[[nodiscard]] inline char DecimalSeparatorOf(const QLocale& locale) {
    return DecimalSeparatorFrom(locale.decimalPoint().toStdU16String());
}

}  // namespace halvane
