#pragma once

#include "render3d/direct3d/device/vertex_stream.h"

namespace qelmar {

// A GDI font as a device draws it. One whose atlas could not be made still measures, and draws nothing.
class CD3DFont {
public:
    CD3DFont(IDirect3DDevice9& device, const LogFont& font);

    bool IsMadeFrom(const LogFont& font) const;
    // By GDI, so that layouts match those of the 2D charts.
    Size vMeasureText(std::wstring_view text) const;
    // The device must be in the state for text.
    // Nothing is written of what starts outside a target of that size.
    void nDrawText(VertexStream& stream, std::wstring_view text, Point at, Argb colour, TextDirection direction,
                   Size target);

private:
    bool UploadNewGlyphs();

    IDirect3DDevice9& device_;
    LogFont source_;
    GdiObject<HFONT> measuringFont_;
    int32_t side_;
    float scale_;
    GlyphAtlas atlas_;
    HostRef<IDirect3DTexture9> texture_;
};

}  // namespace qelmar
