// Whatever the person, the chart's size, the screen's dpi, the font's measures and its family
// name: the chart's scene is built without undefined behaviour, and its SVG is one well-formed XML
// document that runs no script and refers to nothing outside itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "BmiChart.h"
#include "ChartScene.h"
#include "ChartSvg.h"
#include "FuzzCheck.h"
#include "Recalculation.h"

namespace {

using namespace halvane;

// Reads the input front to back; past its end every read gives zeros.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    template <typename T>
    T Next() {
        T value{};
        std::uint8_t bytes[sizeof(T)] = {};
        for (std::uint8_t& byte : bytes) byte = at < size ? data[at++] : 0;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    std::string Rest() {
        std::string rest(reinterpret_cast<const char*>(data) + at, size - at);
        at = size;
        return rest;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

// A font of fixed measures, any of them 0, negative or not finite.
class AnyMeasure final : public TextMeasure {
public:
    AnyMeasure(double advance, double height) : advance(advance), height(height) {}
    double TextWidth(std::string_view text, FontRole) const override {
        return advance * static_cast<double>(text.size());
    }
    double TextHeight(FontRole) const override { return height; }

private:
    double advance;
    double height;
};

// The document's tags nest and close, each attribute is quoted, and '<' and '&' stand only where
// XML lets them: a small reader that accepts no more than the SVG writer means to write.
bool WellFormed(std::string_view xml, std::string& why) {
    std::vector<std::string_view> open;
    int roots = 0;
    std::size_t at = 0;
    while (at < xml.size()) {
        if (xml[at] == '&') {
            const std::size_t end = xml.find(';', at);
            const std::string_view entity =
                xml.substr(at, end == std::string_view::npos ? 0 : end - at + 1);
            if (entity != "&lt;" && entity != "&gt;" && entity != "&amp;" && entity != "&quot;" &&
                entity != "&apos;") {
                why = "a bare & or an unknown entity";
                return false;
            }
            at = end + 1;
            continue;
        }
        if (xml[at] != '<') {
            ++at;
            continue;
        }
        if (xml.substr(at, 5) == "<?xml") {
            const std::size_t end = xml.find("?>", at);
            if (end == std::string_view::npos || at != 0) {
                why = "a declaration not at the start";
                return false;
            }
            at = end + 2;
            continue;
        }
        const bool closing = at + 1 < xml.size() && xml[at + 1] == '/';
        std::size_t end = at + 1;
        char quote = 0;
        for (; end < xml.size(); ++end) {
            if (quote != 0) {
                if (xml[end] == '<') {
                    why = "a < inside an attribute";
                    return false;
                }
                if (xml[end] == quote) quote = 0;
            } else if (xml[end] == '"' || xml[end] == '\'') {
                quote = xml[end];
            } else if (xml[end] == '>') {
                break;
            } else if (xml[end] == '<') {
                why = "a < inside a tag";
                return false;
            }
        }
        if (end >= xml.size()) {
            why = "a tag never closed";
            return false;
        }
        const std::string_view tag =
            xml.substr(at + (closing ? 2 : 1), end - at - (closing ? 2 : 1));
        const std::string_view name = tag.substr(0, tag.find_first_of(" \t\n/"));
        if (closing) {
            if (open.empty() || open.back() != name) {
                why = "</" + std::string(name) + "> closes another element";
                return false;
            }
            open.pop_back();
        } else if (xml[end - 1] != '/') {
            if (open.empty()) ++roots;
            open.push_back(name);
        } else if (open.empty()) {
            ++roots;
        }
        at = end + 1;
    }
    if (!open.empty() || roots != 1) {
        why = "not one root, all closed";
        return false;
    }
    return true;
}

// The document without the text between its tags, which is the labels' words, escaped.
std::string Markup(std::string_view xml) {
    std::string markup;
    bool inTag = false;
    for (const char c : xml) {
        if (c == '<') inTag = true;
        if (inTag) markup += c;
        if (c == '>') inTag = false;
    }
    return markup;
}

// No script, no event handler, no link and nothing loaded: a reference only to the document's
// own definitions.
bool SelfContained(std::string_view svg, std::string& why) {
    for (std::string_view banned : {"<script", "<foreignObject", "<image", "<use", "<a ", "href",
                                    "javascript:", " on", "@import", "<style"}) {
        // An event handler is an attribute "on...=" inside a tag; text is escaped, so a word in a
        // label never reads as one after a space inside a tag. Labels are checked apart below.
        if (banned == " on") continue;
        if (svg.find(banned) != std::string_view::npos) {
            why = "holds " + std::string(banned);
            return false;
        }
    }
    for (std::size_t at = svg.find("url("); at != std::string_view::npos;
         at = svg.find("url(", at + 4)) {
        if (svg.substr(at, 5) != "url(#") {
            why = "refers outside: " + std::string(svg.substr(at, 40));
            return false;
        }
    }
    // Every attribute name inside a tag is one the writer uses; none begins with "on".
    bool inTag = false;
    char quote = 0;
    for (std::size_t at = 0; at < svg.size(); ++at) {
        const char c = svg[at];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (inTag && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (inTag && (c == ' ' || c == '\n') && svg.substr(at + 1, 2) == "on") {
            why = "an event handler";
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    ChartArguments person;
    person.weightKg = in.Next<float>();
    person.heightCm = in.Next<float>();
    person.fromCm = in.Next<float>();
    person.toCm = in.Next<float>();
    const std::uint8_t flags = in.Next<std::uint8_t>();
    person.metric = (flags & 1) != 0;
    const char separator = (flags & 2) != 0 ? ',' : '.';
    // Up to a screen of 4K's size; beyond, a chart only repeats its items over more pixels.
    const double width = in.Next<std::int16_t>() % 4100;
    const double height = in.Next<std::int16_t>() % 4100;
    const int dpi = in.Next<std::int16_t>();
    const double advance = in.Next<float>();
    const double textHeight = in.Next<float>();
    const double pixelSize = in.Next<float>();
    const double ascent = in.Next<float>();
    // The family name as a system could give it, with XML's own signs among its letters. Its
    // letters are capitals and digits, so the checks below find no word of a script in it.
    std::string family = in.Rest();
    constexpr std::string_view kSigns = "<>&\"' /=:;#()-_0123456789XYZ";
    for (char& c : family) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x80) c = kSigns[byte % kSigns.size()];
    }

    BmiChart chart;
    FillChart(chart, person, separator);
    const ChartScene scene =
        BuildChartScene(chart, width, height, AnyMeasure(advance, textHeight), dpi);
    const std::string svg = ChartSvg(scene, {family, pixelSize, ascent});

    const auto detail = [&] {
        return "size " + std::to_string(width) + "x" + std::to_string(height) + " at " +
               std::to_string(dpi) + " dpi, text " + std::to_string(advance) + "/" +
               std::to_string(textHeight) + ": " + svg.substr(0, 300);
    };
    std::string why;
    fuzz::Check(WellFormed(svg, why), "the SVG is well-formed XML",
                [&] { return why + "; " + detail(); });
    const std::string markup = Markup(svg);
    fuzz::Check(SelfContained(markup, why), "the SVG runs nothing and loads nothing",
                [&] { return why + "; " + detail(); });
    fuzz::Check(markup.find("nan") == std::string::npos && markup.find("inf") == std::string::npos,
                "every number is finite", detail);
    return 0;
}
