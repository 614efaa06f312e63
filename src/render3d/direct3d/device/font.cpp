/*
 * Draws text on a device from a texture of glyphs, while measuring goes through GDI. nDrawText
 * looks up a cell in the atlas for each character and gathers its vertices. Before a batch is
 * drawn, UploadNewGlyphs copies the changed part of the atlas sheet into the texture. When a glyph
 * finds no room, the batch is drawn first and the atlas starts again.
 */
#include "render3d/direct3d/device/font.h"

#include <cstring>

#include "drawing/geometry.h"
#include "runtime/scope_exit.h"

namespace qelmar {
namespace {

// Of the atlas: room for a few hundred glyphs.
int32_t WantedSide(const LogFont& font) {
    // At 96 dots per inch, a height of 16 is 16 * 72 / 96 = 12 points, which gives a side of 512.
    // The sign of the height is dropped first.
    constexpr int32_t kPointsPerInch = 72;
    const int32_t height = std::abs(ClampPixel(font.height));
    const int32_t points = MulDiv(height, kPointsPerInch, GetDeviceCaps(GetScreenDC().get(), LOGPIXELSY));
    return points < 10 ? 256 : points < 21 ? 512 : 1024;
}

int32_t WidestTexture(IDirect3DDevice9& device) {
    D3DCAPS9 capabilities = {};
    device.GetDeviceCaps(&capabilities);
    return Saturate(capabilities.MaxTextureWidth);
}

// White, and as opaque as the pixel is dark.
uint16_t TexelOf(uint32_t pixel) {
    // Only the lowest byte counts, cut to four bits: 0x40 inverts to 0xBF, leaves 0xB and gives
    // 0xBFFF. A nearly white 0xF8 comes out as 0, fully transparent.
    const uint32_t alpha = (~pixel & 0xFF) >> 4;
    return alpha == 0 ? 0 : static_cast<uint16_t>(alpha << 12 | 0x0FFF);
}

// A surrogate pair is taken whole, so that it is looked up as one glyph. The text must not be
// empty.
std::wstring_view TakeCharacter(std::wstring_view& text) {
    const std::wstring_view character = text.substr(0, text.size() > 1 && IS_SURROGATE_PAIR(text[0], text[1]) ? 2 : 1);
    text.remove_prefix(character.size());
    return character;
}

}  // namespace

// Where the device allows only smaller textures, the glyphs shrink with the atlas: a wanted side
// of 1024 and a limit of 512 give a scale of 0.5. The measuring font stays unscaled. The atlas
// depends on side_ and scale_, so they must stay declared before it.
CD3DFont::CD3DFont(IDirect3DDevice9& device, const LogFont& font)
    : device_(device),
      source_(font),
      measuringFont_(pCreateGdiFont(font)),
      side_(std::min(WantedSide(font), WidestTexture(device))),
      scale_(static_cast<float>(side_) / static_cast<float>(WantedSide(font))),
      atlas_(pCreateGdiFont(font, scale_), side_) {
    IDirect3DTexture9* made = nullptr;
    if (atlas_) device.CreateTexture(side_, side_, 1, 0, D3DFMT_A4R4G4B4, D3DPOOL_MANAGED, &made, nullptr);
    texture_ = Adopt(made);
}

bool CD3DFont::IsMadeFrom(const LogFont& font) const { return std::memcmp(&font, &source_, sizeof font) == 0; }

Size CD3DFont::vMeasureText(std::wstring_view text) const {
    const ScreenDC screen = GetScreenDC();
    if (!screen || text.empty()) return {};
    const GdiSelection selection(screen.get(), measuringFont_.get());
    RECT box = {};
    // DT_CALCRECT only measures, and DT_NOPREFIX keeps an ampersand as a character of its own.
    DrawTextW(screen.get(), text.data(), Saturate(text.size()), &box, DT_CALCRECT | DT_NOPREFIX);
    return {ClampPixel(box.right), ClampPixel(box.bottom)};
}

void CD3DFont::nDrawText(VertexStream& stream, std::wstring_view text, Point at, Argb colour, TextDirection direction,
                         Size target) {
    if (!texture_) return;
    device_.SetTexture(0, texture_);
    TextPen pen{at, direction, colour, side_, scale_};
    std::vector<TextVertex> pending;
    const auto flush = [&] {
        if (UploadNewGlyphs()) stream.Draw(Primitive::TriangleList, pending);
        pending.clear();
    };

    // How far along its line, and across the lines, a glyph may start and still be seen.
    const bool upward = direction == TextDirection::Turned;
    // Upward text runs towards y = 0 and puts its next line further right. In a target of 400 by
    // 300, text at 50, 200 has 350 along and 100 across when level, but 200 and 350 when turned.
    // The 64-bit subtraction cannot overflow.
    const auto along = static_cast<float>(upward ? at.y : int64_t{target.width} - at.x);
    const auto across = static_cast<float>(upward ? int64_t{target.width} - at.x : int64_t{target.height} - at.y);
    while (!text.empty() && pen.across <= across) {
        if (pen.along > along) {
            // The rest of this line is out of sight. The line break itself stays in the text, so
            // that the code below still moves the pen to the next line.
            const size_t end = text.find(L'\n');
            if (end == text.npos) break;
            text.remove_prefix(end);
        }
        const std::wstring_view character = TakeCharacter(text);
        if (character[0] == L'\n') pen.NewLine(atlas_.LineHeight());
        if (character[0] < L' ') continue;
        std::optional<Rect> cell = atlas_.Find(character);
        if (!cell) {
            // The waiting vertices point at cells of the present atlas, so they must be drawn
            // before it restarts. A character that still finds no cell is left out.
            flush();
            atlas_.Restart();
            cell = atlas_.Find(character);
        }
        if (cell) std::ranges::copy(pen.Put(*cell), std::back_inserter(pending));
    }
    flush();
}

bool CD3DFont::UploadNewGlyphs() {
    const RECT changed = ToRECT(atlas_.TakeChanges());
    if (IsRectEmpty(&changed)) return true;
    D3DLOCKED_RECT locked;
    // The locked bits begin at the top left of the changed rectangle, so rows are written without
    // adding its left edge.
    if (FAILED(texture_->LockRect(0, &locked, &changed, 0))) {
        // The changes were already taken but did not reach the texture, so the atlas starts over,
        // and the caller drops its batch.
        atlas_.Restart();
        return false;
    }
    const ScopeExit unlock([&] { texture_->UnlockRect(0); });
    // GDI may hold back its drawing, which must be in the sheet before the pixels are read.
    GdiFlush();
    auto* row = static_cast<std::byte*>(locked.pBits);
    for (int32_t y = changed.top; y < changed.bottom; ++y, row += locked.Pitch) {
        const auto pixels = atlas_.Sheet().Row(y).subspan(changed.left, changed.right - changed.left);
        std::ranges::transform(pixels, reinterpret_cast<uint16_t*>(row), TexelOf);
    }
    return true;
}

}  // namespace qelmar
