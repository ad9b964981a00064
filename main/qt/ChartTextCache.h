#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include <QFont>
#include <QStaticText>

#include "ChartScene.h"

namespace halvane {

// The chart's texts, measured and laid out once per font. Shaping a text costs more than painting
// it, and almost every text is the same on every keystroke: the title, the legend and the bottom
// axis' 41 labels, whose widths the scene asks for each time. Measured afresh, those widths were
// a quarter of a keystroke's CPU.
//   Width("165.0", AxisLabel, font) -> shaped once; the second call is a look-up
class ChartTextCache {
public:
    [[nodiscard]] double Width(std::string_view text, FontRole role, const QFont& font);
    // Plain text, never rich text: a label is drawn as it reads.
    [[nodiscard]] const QStaticText& LaidOut(std::string_view text, FontRole role,
                                             const QFont& font);
    // The fonts changed: every width and layout is stale.
    void Clear();

private:
    struct CachedText {
        double width = -1;  // not measured yet
        QStaticText text;
        bool laidOut = false;
    };

    CachedText& CachedTextFor(std::string_view text, FontRole role);

    // Left axis labels follow the weight typed, so the texts seen over a session have no bound of
    // their own; past this many the cache starts again.
    static constexpr std::size_t kMaxEntries = 512;
    std::array<std::unordered_map<std::string, CachedText>, 3> entries;  // by FontRole
};

}  // namespace halvane
