// Text: broken into lines, aligned, and turned with its font and the transform.

#include "devhost/painter/painter.h"

namespace qelmar::devhost {
namespace {

// More than any picture can show. These keep a text's size within 32 bits.
constexpr size_t kMaxLineLength = 4096;
constexpr size_t kMaxLines = 4096;

// A null text counts as an empty one, which has no lines.
std::wstring_view ViewOf(const wchar_t* text) { return text ? text : L""; }

// A CR, an LF or a CR LF pair ends a line. "a\r\n\r\nb" gives "a", an empty line and "b", while a
// break at the very end adds no further line. The views point into `text`, which must outlive
// them.
std::vector<std::wstring_view> LinesOf(std::wstring_view text) {
    std::vector<std::wstring_view> lines;
    while (!text.empty() && lines.size() < kMaxLines) {
        const size_t end = std::min(text.find_first_of(L"\r\n"), text.size());
        // What exceeds the limit is dropped, not wrapped, since the whole line is removed from the
        // text below.
        lines.push_back(text.substr(0, std::min(end, kMaxLineLength)));
        text.remove_prefix(end);
        if (text.starts_with(L'\r')) text.remove_prefix(1);
        if (text.starts_with(L'\n')) text.remove_prefix(1);
    }
    return lines;
}

PointF AlignmentOf(const CTextFormatRecord& format) {
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    return {format.horizontal == H::Right    ? 1
            : format.horizontal == H::Centre ? 0.5
                                             : 0,
            format.vertical == V::Bottom   ? 1
            : format.vertical == V::Middle ? 0.5
                                           : 0};
}

}  // namespace

// The widest line and the sum of the heights, for a font neither magnified nor turned, so the
// result is in logical units and does not depend on the transform.
Size Painter::Measure(std::wstring_view text, const FontSettings& font) const {
    const LOGFONTW upright = font.ForDevice(1, 0);
    Size whole;
    for (const std::wstring_view line : LinesOf(text)) {
        const Size size = backend_->Measure(upright, line);
        whole = {std::max(whole.width, size.width), whole.height + size.height};
    }
    return whole;
}

void Painter::Write(std::wstring_view text, const FontSettings& font, const CTextFormatRecord& format, PointF anchor,
                    PointF alignment) {
    // Text is laid out around the origin, then turned, moved to the anchor and transformed. The
    // angle for the device is read back from the finished matrix, so that a turn in transform_
    // counts too.
    const Matrix3 toDevice = transform_ * Translation(anchor) * Rotation(-font.angle * kRadiansPerDegree);
    const double deviceAngle = std::atan2(-toDevice.m[3], toDevice.m[0]) / kRadiansPerDegree;
    // Places are worked out with the upright font in logical units; the glyphs are drawn with the
    // other, which has the transform's size and angle.
    const LOGFONTW upright = font.ForDevice(1, 0), onDevice = font.ForDevice(MagnificationOf(toDevice), deviceAngle);
    const Ink ink = InkOf(format.colour, format.alpha), background = InkOf(format.GetBackground(), kOpaque);

    const std::vector<std::wstring_view> lines = LinesOf(text);
    // In line heights from the anchor. Three lines start at -3, -2 and -1 for bottom alignment,
    // and at -1.5, -0.5 and 0.5 for the middle.
    double linesAbove = -alignment.y * static_cast<double>(lines.size());
    for (const std::wstring_view line : lines) {
        const Size size = backend_->Measure(upright, line);
        const RectF place = {-alignment.x * size.width, linesAbove++ * size.height, 1.0 * size.width,
                             1.0 * size.height};
        const Shape box = Transformed(RectangleShape(place), toDevice);
        // Comes after linesAbove has been advanced, so an empty line still takes up its height.
        // The test of the box also guards box[0] below.
        if (line.empty() || box.empty()) continue;
        if (background.alpha > 0) backend_->Fill(box, background, false);
        if (ink.alpha > 0) backend_->Write({line, onDevice, box[0].points[0], box, ink});
    }
}

void Painter::WriteInBox(std::wstring_view text, const FontSettings& font, const CTextFormatRecord& format,
                         const RectF& box) {
    // The alignments of turned text do not run along the sides of the box.
    const PointF alignment = font.angle == 0 ? AlignmentOf(format) : PointF{0.5, 0.5};
    // Anchor and text use the same shares: in a box at x = 10 of width 100, right-aligned text has
    // its right edge at 110 and centred text its middle at 60.
    Write(text, font, format, {box.x + alignment.x * box.width, box.y + alignment.y * box.height}, alignment);
}

void Painter::DrawTextBlock(IFont* font, Format format, const wchar_t* text, Box box) {
    WriteInBox(ViewOf(text), Font::SettingsOf(font), *format, Real(*box));
}

void Painter::DrawTextInBox(const wchar_t* text, IFont* font, const CTextBrushRecord* brush, Format format,
                            const RectF* box, void*) {
    // A copy, so that the brush does not alter the engine's record.
    CTextFormatRecord brushed = *format;
    if (brush) {
        brushed.colour = brush->brush.colour;
        // The more transparent of the two wins: 200 and 128 give 128.
        brushed.alpha = std::min(format->alpha, brush->brush.alpha);
        brushed.background = brush->background;
    }
    WriteInBox(ViewOf(text), Font::SettingsOf(font), brushed, *box);
}

void Painter::DrawTextAt(IFont* font, Format format, const wchar_t* text, const Point* anchor, Box clip) {
    PointF alignment = AlignmentOf(*format);
    // There is no box height to centre in, so the text hangs down from the anchor as it does for
    // top alignment.
    if (format->vertical == VerticalAlignment::Middle) alignment.y = 0;
    // An empty clip box means no clipping here; handed to SetClipRect it would become an empty
    // shape.
    const bool clipped = format->clipped && clip && clip->width > 0 && clip->height > 0;
    if (clipped) {
        BeginGroup();
        SetClipRect(clip, ClipMode::Intersect);
    }
    Write(ViewOf(text), Font::SettingsOf(font), *format, Real(*anchor), alignment);
    // Has to follow the same flag as BeginGroup, or it would close a group of the engine's.
    if (clipped) EndGroup();
}

void Painter::GetTextExtent(IFont* font, Format, Box, const wchar_t* text, Size* size, void*) const {
    *size = Measure(ViewOf(text), Font::SettingsOf(font));
}

// The extent is measured now, with this painter's backend, and handed to the layout together with
// the text.
ITextLayout* Painter::NewTextLayout(const wchar_t* text, void*, IFont* font, Format format, void*) const {
    const FontSettings& settings = Font::SettingsOf(font);
    return HandOut<TextLayout>(ViewOf(text), settings, *format, Measure(ViewOf(text), settings));
}

}  // namespace qelmar::devhost
