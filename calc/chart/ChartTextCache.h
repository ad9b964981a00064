#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ChartScene.h"

namespace halvane {

// The chart's texts, measured once per role: what a window knows of a text in one role (its width,
// and for a toolkit that lays text out ahead, the layout), made by the window's own function the
// first time it is asked for. Shaping a text costs more than painting it, and almost every text is
// the same on every keystroke: the title, the legend and the bottom axis' 41 labels, whose widths
// the scene asks for each time. The window clears it when its fonts change.
//   Get("165.0", AxisLabel, make)  -> make("165.0", AxisLabel); a second call is a look-up
//   Get("165.0", Legend, make)     -> make("165.0", Legend): each role is kept apart, since a
//                                     window may give each role a font of its own
//   the 513th different text of a role
//                                  -> that role's texts are forgotten and the new one is made;
//                                     the other roles keep theirs
template <class Entry>
class ChartTextCache {
public:
    // Left axis labels follow the weight typed, so the texts seen over a session have no bound of
    // their own; past this many in one role, that role's cache starts again.
    static constexpr std::size_t kMaxEntries = 512;

    // The entry for `text` in `role`: `make(text, role)` returns it the first time.
    template <class Make>
    [[nodiscard]] Entry& Get(std::string_view text, FontRole role, Make&& make) {
        auto& byText = entries[static_cast<std::size_t>(role) % entries.size()];
        // Looked up by the view itself: a hit copies no text.
        if (auto found = byText.find(text); found != byText.end()) return found->second;
        if (byText.size() >= kMaxEntries) byText.clear();
        return byText.emplace(std::string(text), make(text, role)).first->second;
    }

    // The fonts changed: every entry is stale.
    void Clear() {
        for (auto& byText : entries) byText.clear();
    }

    // How many texts of `role` are kept.
    [[nodiscard]] std::size_t Size(FontRole role) const {
        return entries[static_cast<std::size_t>(role) % entries.size()].size();
    }

private:
    struct TextHash {
        using is_transparent = void;
        [[nodiscard]] std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    // by FontRole
    std::array<std::unordered_map<std::string, Entry, TextHash, std::equal_to<>>, 3> entries;
};

}  // namespace halvane
