#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QLocale>
#include <QString>

#include "DecimalSymbol.h"
#include "TColor.h"

namespace halvane {

// The core speaks UTF-8 std::string; Qt speaks QString. These are the only conversions.
[[nodiscard]] inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[nodiscard]] inline std::string ToStdString(const QString& text) { return text.toStdString(); }

[[nodiscard]] inline QColor ToQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

// The user's decimal symbol, as the core writes and reads numbers with it.
[[nodiscard]] inline DecimalSymbol DecimalSeparatorOf(const QLocale& locale) {
    return DecimalSymbolFrom(locale.decimalPoint().toStdU16String());
}

}  // namespace halvane
