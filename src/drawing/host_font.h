// Fonts and text layouts of the host's painter.
#pragma once

#include "qelmar/host_ref.h"
#include "qelmar/painter.h"

namespace qelmar {

// What a font says of itself. Change the fields, then apply them to a font.
class HostFontDescription : public CHostFontRecord {
public:
    explicit HostFontDescription(IFont* source) { font::GetDescription(source, this); }
    HostFontDescription(const HostFontDescription&) = delete;
    HostFontDescription& operator=(const HostFontDescription&) = delete;
    ~HostFontDescription();

    void ApplyTo(IFont* target) const { font::SetDescription(target, this); }
};

// A copy that writes at an angle, counter-clockwise, or in another size; null when the host makes none.
HostRef<IFont> TurnedFont(IFont* source, double degrees);
HostRef<IFont> ResizedFont(IFont* source, double points);

// The brush that painter::DrawTextInBox needs for this font and format.
CTextBrushRecord pInitBrushRecordFromStyle(IFont* source, const CTextFormatRecord& format);

// The size of a text: by a layout object, rounded up, or by the painter itself.
Size nMeasureTextLayout(IPainter* target, IFont* textFont, const wchar_t* text, const CTextFormatRecord& format,
                        bool useLayout);

// Draws through a layout object, with the alignment and the colour of `format`.
void DrawTextAtPoint(IPainter* target, const CTextFormatRecord& format, IFont* textFont, const RectF& box,
                     const wchar_t* text);

}  // namespace qelmar
