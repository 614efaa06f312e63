// Text as textured quads: the sheet that GDI draws the glyphs on, and the pen that sets them on the screen.
#pragma once

#include <unordered_map>
#include <utility>

#include "render3d/direct3d/device/pixel_canvas.h"
#include "render3d/direct3d/scene/shape.h"

namespace qelmar {

// With its height multiplied by `scale`.
GdiObject<HFONT> pCreateGdiFont(LogFont font, float scale = 1);

// A square sheet of black glyphs on white, each drawn when it is first asked for.
class GlyphAtlas {
public:
    GlyphAtlas(GdiObject<HFONT> font, int32_t side);

    // False when GDI refused the sheet or the font.
    explicit operator bool() const { return font_ && sheet_; }
    const PixelCanvas& Sheet() const { return sheet_; }
    int32_t LineHeight() const { return Extent(L" ").height; }

    // The cell of one character, which may be a surrogate pair. None when there is no room left for it.
    std::optional<Rect> Find(std::wstring_view character);
    // Forgets all cells, to make room.
    void Restart();
    // The part of the sheet that was drawn on since the last call.
    Rect TakeChanges() { return std::exchange(changed_, {}); }

private:
    Size Extent(std::wstring_view character) const;

    GdiObject<HFONT> font_;
    PixelCanvas sheet_;  // goes first, and so lets go of the font
    std::unordered_map<std::wstring, Rect> cells_;
    Point next_;
    Rect changed_;
};

// In pixels of the back buffer.
struct TextVertex {
    float x = 0;
    float y = 0;
    float z = 0;
    float rhw = 1;
    Argb colour = 0;
    float u = 0;
    float v = 0;
};
static_assert(sizeof(TextVertex) == 28);

struct TextPen {
    Point origin;
    TextDirection direction = TextDirection::Horizontal;
    Argb colour = 0;
    int32_t atlasSide = 1;
    float atlasScale = 1;  // how much smaller than on the screen the atlas has the glyphs
    // Where the next glyph goes: along its line, and from line to line.
    float along = 0;
    float across = 0;

    // The two triangles of the glyph in that cell. The pen moves on.
    std::array<TextVertex, 6> Put(const Rect& cell);
    void NewLine(int32_t cellHeight);
};

}  // namespace qelmar
