/*
 * Draws characters with GDI on one square sheet and turns their cells into textured quads. Find
 * answers a character's cell, drawing it on first use, and Put turns such a cell into six vertices
 * and moves the pen on. The cell's place on the sheet becomes the texture coordinates, so the
 * pen's atlasSide has to be the side of the sheet, and its atlasScale the factor between the
 * sheet's pixels and the screen's.
 */
#include "render3d/direct3d/device/glyphs.h"

#include "drawing/geometry.h"

namespace qelmar {

GdiObject<HFONT> pCreateGdiFont(LogFont font, float scale) {
    font.height = TruncatePixel(1.0 * font.height * scale);
    font.width = TruncatePixel(1.0 * font.width * scale);
    *std::rbegin(font.faceName) = L'\0';
    // The face name's last character was set to zero above, so the name that GDI reads ends within
    // its array.
    const auto converted = std::bit_cast<LOGFONTW>(font);
    return GdiObject<HFONT>(CreateFontIndirectW(&converted));
}

GlyphAtlas::GlyphAtlas(GdiObject<HFONT> font, int32_t side) : font_(std::move(font)), sheet_({side, side}) {
    if (*this) SelectObject(sheet_.Context(), font_.get());
}

Size GlyphAtlas::Extent(std::wstring_view character) const {
    SIZE extent = {};
    GetTextExtentPoint32W(sheet_.Context(), character.data(), Saturate(character.size()), &extent);
    return {extent.cx, extent.cy};
}

std::optional<Rect> GlyphAtlas::Find(std::wstring_view character) {
    std::wstring key(character);
    if (const auto known = cells_.find(key); known != cells_.end()) return known->second;

    // All glyphs of a font have one height. A pixel stays free between the cells.
    const Size extent = Extent(character);
    const Rect sheet = RectAt({}, sheet_.GetSize());
    Rect cell = RectAt(next_, extent);
    // A cell that would cross the right edge starts a new row. On a sheet 256 wide, a cell of 20
    // by 16 at (250, 0) would end at 270, so it goes to (0, 17).
    if (cell.right > sheet.right) cell = RectAt({0, cell.bottom + 1}, extent);
    // The union outgrows the sheet when the cell sticks out on any side, which also catches a
    // glyph larger than the sheet. Nothing has been changed yet, so the known cells stay valid.
    if (UnionOfEdges(sheet, cell) != sheet) return std::nullopt;

    // Clipping keeps a glyph's overhang out of the neighbouring cells. The opaque fill wipes what
    // an earlier glyph left in the cell before Restart.
    const RECT clip = ToRECT(cell);
    ExtTextOutW(sheet_.Context(), cell.left, cell.top, ETO_OPAQUE | ETO_CLIPPED, &clip, character.data(),
                character.size(), nullptr);
    next_ = {cell.right + 1, cell.top};
    changed_ = Union(changed_, cell);
    return cells_[std::move(key)] = cell;
}

// Pixels and changed_ stay as they are. Cells handed out earlier will be drawn over, so quads made
// from them must be drawn before the sheet is filled again.
void GlyphAtlas::Restart() {
    cells_.clear();
    next_ = {};
}

std::array<TextVertex, 6> TextPen::Put(const Rect& cell) {
    // The half pixel puts the centres of texels on the centres of pixels.
    const auto corner = [&](int32_t u, int32_t v) {
        const float forward = along + static_cast<float>(u - cell.left) / atlasScale;
        const float down = across + static_cast<float>(v - cell.top) / atlasScale;
        // Turned text runs up the screen: a step along the line lowers y, and a step to the next
        // line raises x.
        const bool upward = direction == TextDirection::Turned;
        return TextVertex{.x = static_cast<float>(origin.x) + (upward ? down : forward) - 0.5f,
                          .y = static_cast<float>(origin.y) + (upward ? -forward : down) - 0.5f,
                          .colour = colour,
                          .u = static_cast<float>(u) / static_cast<float>(atlasSide),
                          .v = static_cast<float>(v) / static_cast<float>(atlasSide)};
    };
    const TextVertex topLeft = corner(cell.left, cell.top), bottomRight = corner(cell.right, cell.bottom);
    const std::array quad = {corner(cell.left, cell.bottom), topLeft,     bottomRight,
                             corner(cell.right, cell.top),   bottomRight, topLeft};
    along += static_cast<float>(cell.Width()) / atlasScale;
    return quad;
}

void TextPen::NewLine(int32_t cellHeight) {
    along = 0;
    across += static_cast<float>(cellHeight) / atlasScale;
}

}  // namespace qelmar
