/*
 * Turns a laid-out scene into SVG text by appending to one string from start to end. ChartSvg
 * writes the root element, has SvgWriter write the gradient definitions, then visits the items in
 * scene order, which is also the order SVG paints in, so later items cover earlier ones. SvgWriter
 * picks the markup for each shape, and Element writes it through AppendNumber, AppendColour and
 * EscapeXml. Gradient definitions and the rectangles that refer to them are matched by counting
 * alone, so both passes must see the same items in the same order.
 */
#include "ChartSvg.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "ScenePixels.h"

namespace halvane {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the UTF-8 sequence that starts `text` at `at`, or 0 where the bytes are not one.
// Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    // `at` must be less than text.size(): this byte is read before any length check.
    const unsigned char first = byte(0);
    std::size_t length = 0;
    // The range the second byte must lie in. Some first bytes narrow it below; the third and
    // fourth bytes keep the full 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first < 0x80) return 1;
    // C0 and C1 could only begin overlong forms of ASCII, so they end in the 0 below, as does a
    // continuation byte with no first byte before it.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        // E0 A0 80 is U+0800, the lowest code point that needs three bytes, so a smaller second
        // byte is overlong. ED A0 80 would be U+D800, the first surrogate.
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        // F0 90 80 80 is U+10000, the lowest code point that needs four bytes, and F4 8F BF BF is
        // U+10FFFF, the highest there is.
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is refused here, before its later bytes are
    // read.
    if (at + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) value = 0;
    // Wide enough for any double in fixed notation.
    std::array<char, 400> buffer{};
    // The largest double has 309 digits before the point; with a sign, the point and three
    // decimals that makes 314 characters.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, 3);
    if (error != std::errc{}) {
        out += '0';
        return;
    }
    // The fixed three decimals guarantee a point, and it stops the loop from eating zeros of the
    // whole part: 10 is "10.000", then "10.", then "10". In the same way -0.0001 goes from
    // "-0.000" to "-0", which the last step turns into "0".
    std::string_view written(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    while (written.back() == '0') written.remove_suffix(1);
    if (written.back() == '.') written.remove_suffix(1);
    // A value that rounds to zero is written without its sign.
    if (written == "-0") written = "0";
    out += written;
}

void AppendColour(std::string& out, Rgb colour) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    out += '#';
    // High four bits first, and two digits even for small values: 10 gives "0a".
    for (const std::uint8_t channel : {colour.r, colour.g, colour.b}) {
        out += kDigits[channel >> 4];
        out += kDigits[channel & 0xF];
    }
}

// A writer of one element's attributes: ` name="value"`.
class Element {
public:
    // The tag is begun at once and no destructor ends it, so each element needs its attributes
    // first and then one call of Close, Open or CloseWith.
    Element(std::string& out, std::string_view name) : out(out) {
        out += '<';
        out += name;
    }
    Element& Number(std::string_view name, double value) {
        Attribute(name);
        AppendNumber(out, value);
        out += '"';
        return *this;
    }
    Element& Colour(std::string_view name, Rgb colour) {
        Attribute(name);
        AppendColour(out, colour);
        out += '"';
        return *this;
    }
    // Escapes the value itself, so callers pass plain text; "&amp;" passed in would come out as
    // "&amp;amp;".
    Element& Text(std::string_view name, std::string_view value) {
        Attribute(name);
        out += EscapeXml(value);
        out += '"';
        return *this;
    }
    Element& Points(const std::vector<PointF>& points) {
        Attribute("points");
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0) out += ' ';
            AppendNumber(out, points[i].x);
            out += ',';
            AppendNumber(out, points[i].y);
        }
        out += '"';
        return *this;
    }
    void Close() { out += "/>\n"; }
    // Ends the start tag of an element whose children follow, one a line.
    void Open() { out += ">\n"; }
    // Unlike Text, this writes `content` as it is, so the caller escapes it. `name` must repeat
    // the constructor's, which is not kept.
    void CloseWith(std::string_view content, std::string_view name) {
        out += '>';
        out += content;
        out += "</";
        out += name;
        out += ">\n";
    }

private:
    void Attribute(std::string_view name) {
        out += ' ';
        out += name;
        out += "=\"";
    }
    std::string& out;
};

// A one-pixel line without smoothing covers the pixels to the right of and below its coordinates;
// in SVG a line covers half a pixel either side, so it moves half a pixel in.
constexpr double kPixelMiddle = 0.5;

// The family as a CSS name, unquoted, so that it needs no escaping inside the attribute: only
// letters, digits, spaces and hyphens are kept. Followed by the face a window falls back to.
//   "MS Sans Serif" -> "MS Sans Serif, sans-serif"
std::string FontFamily(std::string_view family) {
    // The test is made byte by byte, so the bytes of non-ASCII letters go too. Without commas the
    // name stays one entry of the CSS list: "Foo, 8" gives "Foo 8, sans-serif".
    std::string name;
    for (const char c : family) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == ' ' || c == '-';
        if (plain) name += c;
    }
    if (name.empty()) return "sans-serif";
    return name + ", sans-serif";
}

// The visitor that writes each kind of item. It keeps references to the output and the font, so
// both must outlive it.
class SvgWriter {
public:
    SvgWriter(std::string& out, const SvgFont& font) : out(out), font(font) {}

    // Writes the definitions, numbered from 1 in item order. The defs element is begun only at the
    // first gradient, so a scene without gradients gets none.
    void Defs(const std::vector<SceneItem>& items) {
        bool any = false;
        int number = 0;
        for (const SceneItem& item : items) {
            const auto* gradient = std::get_if<VerticalGradient>(&item);
            if (gradient == nullptr) continue;
            if (!any) out += "<defs>\n";
            any = true;
            Element gradientElement(out, "linearGradient");
            gradientElement.Text("id", GradientId(++number));
            // By default these are fractions of the filled shape's own box, so 0,0 to 0,1 runs
            // from its top to its bottom at any size.
            gradientElement.Number("x1", 0).Number("y1", 0).Number("x2", 0).Number("y2", 1);
            gradientElement.Open();
            Element(out, "stop").Number("offset", 0).Colour("stop-color", gradient->top).Close();
            Element(out, "stop").Number("offset", 1).Colour("stop-color", gradient->bottom).Close();
            out += "</linearGradient>\n";
        }
        if (any) out += "</defs>\n";
    }

    void operator()(const VerticalGradient& shape) {
        // The nth gradient visited refers to the nth one Defs wrote.
        const std::string fill = "url(#" + GradientId(++gradients) + ")";
        Element(out, "rect")
            .Number("x", shape.rect.x)
            .Number("y", shape.rect.y)
            .Number("width", shape.rect.width)
            .Number("height", shape.rect.height)
            .Text("fill", fill)
            .Close();
    }
    // Rectangles, frames and straight ticks cover the whole pixels the windows fill (ScenePixels),
    // so the picture matches the window's pixel for pixel at any width.
    void operator()(const FilledRect& shape) { Pixels(PixelsOf(shape.rect), shape.fill); }
    // The sides are filled rectangles rather than one stroked outline, since a stroke would
    // straddle the edge.
    void operator()(const FrameRect& shape) {
        for (const PixelRect& side : FrameSides(shape.rect, shape.width)) Pixels(side, shape.pen);
    }
    void operator()(const FilledPolygon& shape) {
        Element(out, "polygon")
            .Points(shape.points)
            .Colour("fill", shape.fill)
            .Text("shape-rendering", "crispEdges")
            .Close();
    }
    // Without fill "none" SVG would fill the area the line encloses with black.
    void operator()(const Polyline& shape) {
        // The windows' pen: round caps and joins.
        Element(out, "polyline")
            .Points(shape.points)
            .Text("fill", "none")
            .Colour("stroke", shape.pen)
            .Number("stroke-width", shape.penWidth)
            .Text("stroke-linecap", "round")
            .Text("stroke-linejoin", "round")
            .Close();
    }
    void operator()(const LineSegment& shape) {
        // A segment that has a pixel rectangle is filled like the other rectangles; the rest
        // become smoothed lines, moved by half a pixel: a start at 10,20 is written as 10.5,20.5.
        if (const std::optional<PixelRect> straight = StraightSegmentPixels(shape)) {
            Pixels(*straight, shape.pen);
            return;
        }
        Element(out, "line")
            .Number("x1", shape.from.x + kPixelMiddle)
            .Number("y1", shape.from.y + kPixelMiddle)
            .Number("x2", shape.to.x + kPixelMiddle)
            .Number("y2", shape.to.y + kPixelMiddle)
            .Colour("stroke", shape.pen)
            .Number("stroke-width", shape.width)
            .Close();
    }
    void operator()(const FilledEllipse& shape) {
        // SVG wants the centre and radii instead of the box: x 10 and width 6 give cx 13 and rx 3.
        const RectF& box = shape.bounds;
        Element(out, "ellipse")
            .Number("cx", box.x + box.width / 2)
            .Number("cy", box.y + box.height / 2)
            .Number("rx", box.width / 2)
            .Number("ry", box.height / 2)
            .Colour("fill", shape.fill)
            .Colour("stroke", shape.pen)
            .Number("stroke-width", shape.penWidth)
            .Close();
    }
    void operator()(const TextItem& shape) {
        // The scene gives the top of the text and SVG wants the baseline: top 20 with ascent 10
        // gives y 30. Without xml:space, runs of spaces would be collapsed.
        Element(out, "text")
            .Number("x", shape.origin.x)
            .Number("y", shape.origin.y + font.ascent)
            .Text("font-family", FontFamily(font.family))
            .Number("font-size", font.pixelSize)
            .Colour("fill", shape.colour)
            .Text("xml:space", "preserve")
            .CloseWith(EscapeXml(shape.text), "text");
    }

private:
    void Pixels(const PixelRect& pixels, Rgb fill) {
        // right and bottom lie one past the last pixel, so left 3 and right 7 give width 4. With
        // whole coordinates and crispEdges no edge is blended with its neighbour.
        if (pixels.Empty()) return;
        Element(out, "rect")
            .Number("x", pixels.left)
            .Number("y", pixels.top)
            .Number("width", pixels.right - pixels.left)
            .Number("height", pixels.bottom - pixels.top)
            .Colour("fill", fill)
            .Text("shape-rendering", "crispEdges")
            .Close();
    }

    static std::string GradientId(int number) { return "gradient" + std::to_string(number); }
    std::string& out;
    const SvgFont& font;
    // Gradients drawn so far, counted apart from Defs' own number.
    int gradients = 0;
};

}  // namespace

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Each branch advances `i` itself, by one byte or by a whole sequence.
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t length = Utf8Length(text, i);
        // Only one byte is skipped, so that a valid character right after it is still found. A
        // three-byte sequence that has lost its last byte gives two U+FFFD.
        if (length == 0) {
            escaped += kReplacement;
            ++i;
            continue;
        }
        if (length > 1) {
            const std::string_view sequence = text.substr(i, length);
            // U+FFFE and U+FFFF are not characters XML allows.
            if (sequence != "\xEF\xBF\xBE" && sequence != "\xEF\xBF\xBF") escaped += sequence;
            i += length;
            continue;
        }
        ++i;
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                // Tabs and line breaks are below 0x20 and are dropped as well.
                if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) escaped += c;
                break;
        }
    }
    return escaped;
}

std::string SvgNumber(double value) {
    std::string written;
    AppendNumber(written, value);
    return written;
}

std::string ChartSvg(const ChartScene& scene, const SvgFont& font) {
    std::string out;
    // A rough guess that saves reallocations: 10 items reserve 1856 bytes, and the string still
    // grows past that if it must.
    out.reserve(256 + scene.items.size() * 160);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Element(out, "svg")
        .Text("xmlns", "http://www.w3.org/2000/svg")
        .Text("version", "1.1")
        .Number("width", scene.width)
        .Number("height", scene.height)
        .Text("viewBox", "0 0 " + SvgNumber(scene.width) + " " + SvgNumber(scene.height))
        .Open();
    SvgWriter writer(out, font);
    // The definitions come first, then the items. `writer` is visited as the same object each
    // time, so its gradient count carries over from item to item.
    writer.Defs(scene.items);
    for (const SceneItem& item : scene.items) std::visit(writer, item);
    out += "</svg>\n";
    return out;
}

}  // namespace halvane
