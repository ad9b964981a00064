/*
 * Keeps a text's width and its layout in one entry, each filled on first demand, so measuring a
 * text does not lay it out. The font is no part of the key: a role must keep its font until Clear
 * is called.
 */
#include "ChartTextCache.h"

#include <QFontMetricsF>

#include "QtText.h"

namespace halvane {

ChartTextCache::CachedText& ChartTextCache::CachedTextFor(std::string_view text, FontRole role) {
    auto& byText = entries[static_cast<std::size_t>(role)];
    if (auto found = byText.find(std::string(text)); found != byText.end()) return found->second;
    // Clearing destroys the role's entries, so a reference returned earlier, LaidOut's included,
    // must not be held across another look-up.
    if (byText.size() >= kMaxEntries) byText.clear();
    return byText[std::string(text)];
}

double ChartTextCache::Width(std::string_view text, FontRole role, const QFont& font) {
    CachedText& entry = CachedTextFor(text, role);
    if (entry.width < 0) entry.width = QFontMetricsF(font).horizontalAdvance(ToQString(text));
    return entry.width;
}

const QStaticText& ChartTextCache::LaidOut(std::string_view text, FontRole role,
                                           const QFont& font) {
    CachedText& entry = CachedTextFor(text, role);
    if (!entry.laidOut) {
        entry.text.setText(ToQString(text));
        entry.text.setTextFormat(Qt::PlainText);
        entry.text.prepare(QTransform(), font);
        entry.laidOut = true;
    }
    return entry.text;
}

void ChartTextCache::Clear() {
    for (auto& byText : entries) byText.clear();
}

}  // namespace halvane
