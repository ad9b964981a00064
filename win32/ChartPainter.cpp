/*
 * Draws a chart scene with GDI and measures its text with the same fonts. PaintChartScene hands
 * the items over in order, and each one's type picks its Paint overload, so later items cover
 * earlier ones. ChartFontHandles creates the fonts, and both the text overload and GdiTextMeasure
 * take theirs from it, so text is measured in the font it is drawn with. GdiTextMeasure keeps only
 * a reference to those handles, which therefore have to outlive it.
 */
#include "ChartPainter.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "FormDesign.h"
#include "ScenePixels.h"
#include "Utf16.h"

namespace halvane {
namespace {

// The scene never holds a NaN; this bound only keeps GDI's 32-bit coordinates from wrapping.
constexpr double kCoordinateLimit = 1.0e7;

// Both tests are negated so that a NaN, which fails every comparison, ends at the lower limit
// instead of reaching lround. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int Pixel(double value) {
    if (!(value > -kCoordinateLimit)) return static_cast<int>(-kCoordinateLimit);
    if (!(value < kCoordinateLimit)) return static_cast<int>(kCoordinateLimit);
    return static_cast<int>(std::lround(value));
}

COLORREF ToColorRef(Rgb colour) { return RGB(colour.r, colour.g, colour.b); }

RECT ToRect(const PixelRect& area) { return {area.left, area.top, area.right, area.bottom}; }

RECT ToRect(const RectF& rect) { return ToRect(PixelsOf(rect)); }

void Fill(HDC dc, const PixelRect& area, Rgb colour) {
    if (area.Empty()) return;
    const RECT rect = ToRect(area);
    const UniqueGdiObject brush(CreateSolidBrush(ToColorRef(colour)));
    // FillRect leaves out the right and bottom edges: an area from 10 to 12 covers columns 10 and
    // 11.
    FillRect(dc, &rect, static_cast<HBRUSH>(brush.Get()));
}

std::vector<POINT> ToPoints(const std::vector<PointF>& points) {
    std::vector<POINT> result;
    result.reserve(points.size());
    for (const PointF& point : points) result.push_back({Pixel(point.x), Pixel(point.y)});
    return result;
}

// GradientFill takes 16 bits per channel, so the 8-bit value goes into the high byte: 0x80 becomes
// 0x8000.
COLOR16 Channel(std::uint8_t value) { return static_cast<COLOR16>(value << 8); }

void Paint(HDC dc, const VerticalGradient& item, const ChartFontHandles&) {
    const RECT rect = ToRect(item.rect);
    TRIVERTEX corners[2] = {
        {rect.left, rect.top, Channel(item.top.r), Channel(item.top.g), Channel(item.top.b), 0},
        {rect.right, rect.bottom, Channel(item.bottom.r), Channel(item.bottom.g),
         Channel(item.bottom.b), 0},
    };
    // Indices into `corners`: the upper left vertex gives the top edge's colour, the lower right
    // one the bottom edge's.
    GRADIENT_RECT span{0, 1};
    GradientFill(dc, corners, 2, &span, 1, GRADIENT_FILL_RECT_V);
}

void Paint(HDC dc, const FilledRect& item, const ChartFontHandles&) {
    Fill(dc, PixelsOf(item.rect), item.fill);
}

void Paint(HDC dc, const FrameRect& item, const ChartFontHandles&) {
    for (const PixelRect& side : FrameSides(item.rect, item.width)) Fill(dc, side, item.pen);
}

void Paint(HDC dc, const FilledPolygon& item, const ChartFontHandles&) {
    if (item.points.size() < 3) return;
    const std::vector<POINT> points = ToPoints(item.points);
    const UniqueGdiObject brush(CreateSolidBrush(ToColorRef(item.fill)));
    // The areas have no outline: a pen of the fill's colour closes the gap NULL_PEN would leave at
    // the right and bottom edges.
    const UniqueGdiObject pen(CreatePen(PS_SOLID, 1, ToColorRef(item.fill)));
    // Declared after the brush and pen, the selections end before them, so the old objects are
    // back in the context when these are deleted.
    const SelectedObject useBrush(dc, brush.Get());
    const SelectedObject usePen(dc, pen.Get());
    Polygon(dc, points.data(), static_cast<int>(points.size()));
}

void Paint(HDC dc, const Polyline& item, const ChartFontHandles&) {
    if (item.points.size() < 2) return;
    const std::vector<POINT> points = ToPoints(item.points);
    // A width below 1 still draws one pixel; 1.5 rounds to 2.
    const int width = item.penWidth >= 1 ? Pixel(item.penWidth) : 1;
    const UniqueGdiObject pen(CreatePen(PS_SOLID, width, ToColorRef(item.pen)));
    const SelectedObject usePen(dc, pen.Get());
    ::Polyline(dc, points.data(), static_cast<int>(points.size()));
}

void Paint(HDC dc, const LineSegment& item, const ChartFontHandles&) {
    // Where the segment comes down to a rectangle of pixels, filling it avoids the pen's round
    // ends.
    if (const auto pixels = StraightSegmentPixels(item)) {
        Fill(dc, *pixels, item.pen);
        return;
    }
    // A width that rounds to 0, such as 0.4, still gives a line one pixel wide, as CreatePen
    // defines it.
    const UniqueGdiObject pen(CreatePen(PS_SOLID, Pixel(item.width), ToColorRef(item.pen)));
    const SelectedObject usePen(dc, pen.Get());
    MoveToEx(dc, Pixel(item.from.x), Pixel(item.from.y), nullptr);
    LineTo(dc, Pixel(item.to.x), Pixel(item.to.y));
    // LineTo leaves out the last pixel; the scene's segment includes it.
    SetPixel(dc, Pixel(item.to.x), Pixel(item.to.y), ToColorRef(item.pen));
}

// The core's pixels rather than Ellipse, which leaves out the bounds' right and bottom edges and
// centres a wide pen on them: the marker covers the pixels Qt's window fills.
void Paint(HDC dc, const FilledEllipse& item, const ChartFontHandles&) {
    const UniqueGdiObject pen(CreateSolidBrush(ToColorRef(item.pen)));
    const UniqueGdiObject fill(CreateSolidBrush(ToColorRef(item.fill)));
    // Each row is filled across in the pen's colour, then its inside is painted over: a row from
    // 10 to 20 with an inside from 12 to 18 keeps two outline pixels at either end. A row without
    // an inside stays all outline.
    for (const EllipseRow& row : EllipsePixels(item)) {
        const RECT outline{row.left, row.y, row.right, row.y + 1};
        FillRect(dc, &outline, static_cast<HBRUSH>(pen.Get()));
        if (row.innerRight <= row.innerLeft) continue;
        const RECT inside{row.innerLeft, row.y, row.innerRight, row.y + 1};
        FillRect(dc, &inside, static_cast<HBRUSH>(fill.Get()));
    }
}

void Paint(HDC dc, const TextItem& item, const ChartFontHandles& fonts) {
    const SelectedObject useFont(dc, fonts.For(item.font));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(item.colour));
    // The origin is the upper left corner of the text's cell. Unlike the font, the background
    // mode, colour and alignment stay set in the context afterwards.
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const std::wstring text = Utf16(item.text);
    TextOutW(dc, Pixel(item.origin.x), Pixel(item.origin.y), text.data(),
             static_cast<int>(text.size()));
}

}  // namespace

namespace {

// Runs only when a font matches, so `found` otherwise keeps its false. Returning 0 ends the
// enumeration, as one match is enough.
int CALLBACK NoteFaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

}  // namespace

bool SystemHasFace(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    // Copies at most 31 characters and the terminating null, so a longer name is looked up by its
    // beginning.
    lstrcpynW(wanted.lfFaceName, face.c_str(), LF_FACESIZE);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

namespace {

std::wstring FaceOf(HFONT font) {
    LOGFONTW logical{};
    // A null handle, or one GetObjectW cannot read, falls back to the stock GUI font, which needs
    // no deleting.
    if (font == nullptr || GetObjectW(font, sizeof logical, &logical) == 0) {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logical, &logical);
    }
    return logical.lfFaceName;
}

}  // namespace

ChartFontHandles::ChartFontHandles(int dpi, HFONT windowFont) {
    const ChosenFont chosen = ChartFontAt(
        dpi, [](std::string_view face) { return SystemHasFace(Utf16(face)); },
        Utf8(FaceOf(windowFont)));
    const std::wstring face = Utf16(chosen.face);
    // Negative: the height of the characters, not of the cell.
    const int height = -chosen.pixelSize;
    // The roles share one face, height and weight, but each owns a separate handle.
    for (UniqueGdiObject& font : fonts) {
        font.Reset(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                               DEFAULT_PITCH | FF_SWISS, face.c_str()));
    }
}

HFONT ChartFontHandles::For(FontRole role) const {
    const auto index = static_cast<std::size_t>(role);
    // A role beyond the array gets the first font.
    return fonts[index < fonts.size() ? index : 0].Font();
}

GdiTextMeasure::GdiTextMeasure(const ChartFontHandles& fonts)
    : dc(CreateCompatibleDC(nullptr)), fonts(fonts) {
    // Heights depend only on the role, so they are read once here and TextHeight needs no GDI
    // call.
    for (std::size_t role = 0; role < heights.size(); ++role) {
        const SelectedObject useFont(dc, fonts.For(static_cast<FontRole>(role)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        heights[role] = metrics.tmHeight;
    }
}

// Each measurement has put the context's own font back, so none of the chart's fonts is still
// selected here.
GdiTextMeasure::~GdiTextMeasure() { DeleteDC(dc); }

double GdiTextMeasure::TextWidth(std::string_view text, FontRole role) const {
    // The lambda is how the cache measures a text; `size` starts at zero, so a failed call counts
    // as width 0.
    return widths.Get(text, role, [this](std::string_view newText, FontRole newRole) {
        const SelectedObject useFont(dc, fonts.For(newRole));
        SIZE size{};
        const std::wstring wide = Utf16(newText);
        GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &size);
        return static_cast<double>(size.cx);
    });
}

double GdiTextMeasure::TextHeight(FontRole role) const {
    return heights[static_cast<std::size_t>(role) % heights.size()];
}

void PaintSceneItem(HDC dc, const SceneItem& item, const ChartFontHandles& fonts) {
    // A new item type needs a Paint overload that accepts it, or this call does not compile.
    std::visit([&](const auto& shape) { Paint(dc, shape, fonts); }, item);
}

void PaintChartScene(HDC dc, const ChartScene& scene, const ChartFontHandles& fonts) {
    for (const SceneItem& item : scene.items) PaintSceneItem(dc, item, fonts);
}

}  // namespace halvane
