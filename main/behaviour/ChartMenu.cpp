#include "ChartMenu.h"

#include <algorithm>
#include <array>
#include <string>

#include "SafeFileWrite.h"
#include "ScenePixels.h"
#include "Translation.h"

namespace halvane {

namespace {

constexpr std::array kItems{
    // TRANSLATORS: an item of the chart's context menu: copies the result as one line of text,
    // with the chart in words on a second line. The & marks the item's access key; keep one, on
    // a letter no other item of this menu ("Copy c&hart", "&Save chart as…") uses.
    ChartMenuItem{ChartAction::CopyResult, Translatable("&Copy result")},
    // TRANSLATORS: an item of the chart's context menu: copies the chart as a picture. The &
    // marks the access key, on a letter the menu's other items ("&Copy result", "&Save chart
    // as…") do not use.
    ChartMenuItem{ChartAction::CopyChart, Translatable("Copy c&hart")},
    // TRANSLATORS: an item of the chart's context menu: asks where to save the chart as a PNG or
    // SVG picture. The ellipsis says a dialog follows. The & marks the access key, on a letter
    // the menu's other items ("&Copy result", "Copy c&hart") do not use.
    ChartMenuItem{ChartAction::SaveChartAs, Translatable("&Save chart as…")},
};

// Whether `byte` begins a UTF-8 character rather than continuing one.
bool IsFirstByteOfCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

bool EndsWith(const std::string& text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = text[text.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i]) return false;
    }
    return true;
}

}  // namespace

std::span<const ChartMenuItem> ChartMenuItems() { return kItems; }

std::string ChartMenuLabel(ChartAction action) {
    for (const ChartMenuItem& item : kItems) {
        if (item.action == action) return Translate(item.label);
    }
    return {};
}

std::string MnemonicOf(std::string_view label) {
    for (std::size_t at = 0; at + 1 < label.size(); ++at) {
        if (label[at] != '&') continue;
        if (label[at + 1] == '&') {
            ++at;
            continue;
        }
        std::size_t end = at + 2;
        while (end < label.size() && !IsFirstByteOfCharacter(label[end])) ++end;
        std::string mnemonic(label.substr(at + 1, end - at - 1));
        if (mnemonic.size() == 1 && mnemonic[0] >= 'A' && mnemonic[0] <= 'Z') {
            mnemonic[0] = static_cast<char>(mnemonic[0] - 'A' + 'a');
        }
        return mnemonic;
    }
    return {};
}

ScreenPoint KeyMenuPlace(const ChartScene& shown, int dpi, ScreenPoint corner,
                         ScreenRect workArea) {
    // The first pixel inside the ring's top and left sides, as both windows paint them.
    const FocusRing ring = ChartFocusRing(shown, dpi, {});
    const std::array<PixelRect, 4> sides = FrameSides(ring.rect, ring.width);
    ScreenPoint place{corner.x + sides[2].right, corner.y + sides[0].bottom};
    const ScreenRect chart{corner.x, corner.y, static_cast<int>(shown.width),
                           static_cast<int>(shown.height)};
    // The part of the chart the work area shows, or the work area where it shows none.
    int left = std::max(chart.left, workArea.left);
    int top = std::max(chart.top, workArea.top);
    int right = std::min(chart.left + chart.width, workArea.left + workArea.width);
    int bottom = std::min(chart.top + chart.height, workArea.top + workArea.height);
    if (left >= right || top >= bottom) {
        left = workArea.left;
        top = workArea.top;
        right = workArea.left + workArea.width;
        bottom = workArea.top + workArea.height;
    }
    if (left >= right || top >= bottom) return place;
    place.x = std::clamp(place.x, left, right - 1);
    place.y = std::clamp(place.y, top, bottom - 1);
    return place;
}

std::string_view ExtensionOf(ChartFileFormat format) {
    return format == ChartFileFormat::Svg ? ".svg" : ".png";
}

std::string FilterLabel(ChartFileFormat format) {
    if (format == ChartFileFormat::Svg) {
        // TRANSLATORS: a kind of file the chart's save dialog offers. Keep "(*.svg)" as it is:
        // the dialog reads the pattern from it.
        return Translate(Translatable("SVG drawing (*.svg)"));
    }
    // TRANSLATORS: a kind of file the chart's save dialog offers. Keep "(*.png)" as it is: the
    // dialog reads the pattern from it.
    return Translate(Translatable("PNG picture (*.png)"));
}

ChartFileTarget ResolveChartFile(const std::string& chosen, ChartFileFormat filter) {
    // Compared as UTF-8 bytes: the extensions are ASCII, so any other character simply differs.
    const std::string name(FileNameOf(chosen));
    for (const ChartFileFormat format : {ChartFileFormat::Png, ChartFileFormat::Svg}) {
        // ".png" alone is a hidden file's name with no extension, not a PNG with no name.
        if (name.size() > ExtensionOf(format).size() && EndsWith(name, ExtensionOf(format))) {
            return {chosen, format};
        }
    }
    return {chosen + std::string(ExtensionOf(filter)), filter};
}

}  // namespace halvane
