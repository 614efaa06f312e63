/*
 * Copies, describes and measures the host's fonts, and draws text with them. Changed fonts go
 * through a clone, whose description is read, altered in one field and written back, so the source
 * font is left alone. Measuring and drawing through a layout share MakeLayout, while the other way
 * of measuring asks the painter directly.
 */
#include "drawing/host_font.h"

#include "drawing/colours.h"
#include "drawing/pens.h"
#include "runtime/numeric.h"
#include "runtime/text/host_string.h"

namespace qelmar {
namespace {

constexpr CRectXYWH kMeasuringRoom = {0, 0, 10'000, 10'000};

// Takes the format by value, because it sets both layout fields and the caller's record must not
// change.
HostRef<ITextLayout> MakeLayout(IPainter* target, IFont* textFont, const wchar_t* text, CTextFormatRecord format) {
    format.layoutOption = format.layoutFlag = true;
    return Adopt(painter::pCreateTextLayout(target, text, nullptr, textFont, &format, nullptr));
}

// The field is a pointer to member, so one function serves both angle and size.
HostRef<IFont> CopyWith(IFont* source, double CHostFontRecord::*field, double value) {
    HostRef<IFont> copy = Adopt(font::pClone(source));
    if (!copy) return nullptr;
    // Reads the whole description first, so that ApplyTo hands back the other fields as they were.
    HostFontDescription description(copy);
    description.*field = value;
    description.ApplyTo(copy);
    return copy;
}

}  // namespace

// The description owns the two strings that it was filled with and frees them here. That is why it
// cannot be copied: two copies would free the same strings.
HostFontDescription::~HostFontDescription() {
    CHostString::Adopt(face).vEmpty();
    CHostString::Adopt(secondText).vEmpty();
}

HostRef<IFont> TurnedFont(IFont* source, double degrees) { return CopyWith(source, &CHostFontRecord::angle, degrees); }

HostRef<IFont> ResizedFont(IFont* source, double points) { return CopyWith(source, &CHostFontRecord::size, points); }

CTextBrushRecord pInitBrushRecordFromStyle(IFont* source, const CTextFormatRecord& format) {
    const HostFontDescription description(source);
    CTextBrushRecord record{.brush = SolidBrush(format.colour, format.alpha),
                            .underline = description.underline != 0,
                            .strikeOut = description.strikeOut != 0};
    // For an invisible background the record keeps its default background fields.
    if (!IsInvisible(format.GetBackground())) {
        record.background = nResolveColor(format.GetBackground());
        record.backgroundAlpha = kOpaque;
    }
    return record;
}

Size nMeasureTextLayout(IPainter* target, IFont* textFont, const wchar_t* text, const CTextFormatRecord& format,
                        bool useLayout) {
    // An empty text goes to the painter even when a layout is asked for.
    if (useLayout && *text) {
        SizeF exact;
        if (const auto layout = MakeLayout(target, textFont, text, {})) text_layout::GetSize(layout, &exact);
        // Rounded up so that the last partial pixel still has room: a width of 10.2 becomes 11.
        return {TruncatePixel(std::ceil(exact.width)), TruncatePixel(std::ceil(exact.height))};
    }
    Size size;
    painter::GetTextExtent(target, textFont, &format, &kMeasuringRoom, text, &size, nullptr);
    return {ClampPixel(size.width), ClampPixel(size.height)};
}

void DrawTextAtPoint(IPainter* target, const CTextFormatRecord& format, IFont* textFont, const RectF& box,
                     const wchar_t* text) {
    // Only the alignment and the colour are carried over; the other fields take their defaults,
    // whatever the caller's format holds.
    const auto layout =
        MakeLayout(target, textFont, text,
                   {.vertical = format.vertical, .horizontal = format.horizontal, .colour = format.colour});
    if (layout) text_layout::Draw(layout, target, &box, nullptr, nullptr);
}

}  // namespace qelmar
