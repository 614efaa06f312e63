/*
 * Measures text, renders it to coverage bytes or records it as text in a metafile, with GDI fonts
 * selected into a canvas of its own. Small text is measured and rendered at four times its size
 * and then scaled back. Render and Record both take their starting point from BaselineStart, so a
 * run lies in the same place either way. The calls share one font cache and one canvas, so they
 * must come one at a time.
 */
#include "devhost/painter/typesetter.h"

#include <numeric>

namespace qelmar::devhost {
namespace {

constexpr int32_t kEnlargement = 4;

// A height of -13 is worked on at 52 pixels, while one of -41 is used as it is. Text that asks for
// no smoothing also stays at its own size, since reducing it would smooth it.
int32_t EnlargementOf(const LOGFONTW& font) {
    constexpr int32_t kSmallFont = 40;
    return std::abs(font.lfHeight) <= kSmallFont && font.lfQuality != NONANTIALIASED_QUALITY ? kEnlargement : 1;
}

LOGFONTW Unturned(LOGFONTW font) {
    font.lfEscapement = font.lfOrientation = 0;
    return font;
}

// `start` is the left end of the baseline, and turned text pivots on it. Null `advances` leave the
// spacing to the font.
void WriteOnBaseline(HDC context, HFONT font, std::wstring_view text, Point start, Colour colour, const INT* advances) {
    const Selection selected(context, font);
    SetBkMode(context, TRANSPARENT);
    SetTextAlign(context, TA_LEFT | TA_BASELINE);
    SetTextColor(context, colour);
    ExtTextOutW(context, start.x, start.y, 0, nullptr, text.data(), static_cast<UINT>(text.size()), advances);
}

// The mean brightness of each square of pixels in the canvas's top left corner.
template <int32_t kSide>
std::vector<uint8_t> Reduced(const Canvas& canvas, Size size) {
    std::vector<uint8_t> means;
    means.reserve(static_cast<size_t>(size.width) * size.height);
    for (int32_t y = 0; y < size.height; ++y) {
        for (int32_t x = 0; x < size.width; ++x) {
            uint32_t sum = 0;
            for (int32_t row = 0; row < kSide; ++row) {
                for (const Pixel pixel : Elements(canvas.Row(y * kSide + row) + x * kSide, kSide))
                    sum += pixel >> 8 & 0xFF;
            }
            // Thin stems spread over two pixels and would look pale: a part of a pixel counts for a little more.
            const uint32_t mean = sum / (kSide * kSide);
            // The gain is greatest in the middle and nothing at the ends: 128 becomes 159, while 0
            // and 255 stay, so the result always fits in a byte.
            means.push_back(static_cast<uint8_t>(mean + mean * (255 - mean) / 512));
        }
    }
    return means;
}

}  // namespace

HFONT Typesetter::FontFor(LOGFONTW font, int32_t enlargement) {
    constexpr size_t kMaxFonts = 64;
    font.lfHeight *= enlargement;
    font.lfWidth *= enlargement;
    const std::string_view key(reinterpret_cast<const char*>(&font), sizeof font);
    if (const auto known = fonts_.find(key); known != fonts_.end()) return known->second.get();
    // Deletes every cached font, which is why a handle must not be kept, or left selected, across
    // calls.
    if (fonts_.size() == kMaxFonts) fonts_.clear();
    return fonts_.emplace(key, GdiOwner<HFONT>(CreateFontIndirectW(&font))).first->second.get();
}

Size Typesetter::Measure(const LOGFONTW& font, std::wstring_view line) {
    const int32_t enlargement = EnlargementOf(font);
    const Selection selected(canvas_.Context(), FontFor(font, enlargement));
    // An empty line is as high as any other.
    const std::wstring_view measured = line.empty() ? L" " : line;
    SIZE size = {};
    GetTextExtentPoint32W(canvas_.Context(), measured.data(), static_cast<int>(measured.size()), &size);
    // Rounds up, so that the text fits: 101 enlarged pixels become 26, not 25.
    return {line.empty() ? 0 : CeilPixel(1.0 * size.cx / enlargement), CeilPixel(1.0 * size.cy / enlargement)};
}

Point Typesetter::BaselineStart(const TextRun& run) {
    const int32_t enlargement = EnlargementOf(run.font);
    const Selection selected(canvas_.Context(), FontFor(Unturned(run.font), enlargement));
    TEXTMETRICW metrics = {};
    GetTextMetricsW(canvas_.Context(), &metrics);
    // The way from the top of the line to its baseline, before the turn. GDI counts lfEscapement
    // in tenths of a degree, anticlockwise: at 900 an ascent of 12 becomes 12 pixels to the right.
    const PointF down = {0, std::round(1.0 * metrics.tmAscent / enlargement)};
    const PointF start = run.origin + Rotation(-run.font.lfEscapement / 10.0 * kRadiansPerDegree) * down;
    return {NearestPixel(start.x), NearestPixel(start.y)};
}

std::vector<INT> Typesetter::Advances(const TextRun& run) {
    const int32_t enlargement = EnlargementOf(run.font);
    const Selection selected(canvas_.Context(), FontFor(Unturned(run.font), enlargement));
    std::vector<INT> ends(run.text.size());
    SIZE size = {};
    // Gives the distance from the start of the text to the end of each character. The limit of 0
    // has no effect, as no count of fitting characters is asked for.
    GetTextExtentExPointW(canvas_.Context(), run.text.data(), static_cast<int>(ends.size()), 0, nullptr, ends.data(),
                          &size);
    // Rounding the ends and not the widths keeps errors from adding up: four characters of 21
    // enlarged pixels end at 21, where four rounded widths would give only 20.
    for (INT& end : ends) end = NearestPixel(1.0 * end / enlargement);
    std::adjacent_difference(ends.begin(), ends.end(), ends.begin());
    return ends;
}

std::vector<uint8_t> Typesetter::Render(const TextRun& run, const Rect& box) {
    const auto enlarged = [&](int32_t by) { return Size{box.Width() * by, box.Height() * by}; };
    // A box too large for an enlarged bitmap is rendered at its plain size.
    const int32_t enlargement = IsBitmapSize(enlarged(EnlargementOf(run.font))) ? EnlargementOf(run.font) : 1;
    const Size size = enlarged(enlargement);
    if (size.width > canvas_.GetSize().width || size.height > canvas_.GetSize().height) {
        constexpr int32_t kUsualSide = 640;
        canvas_ = Canvas({std::max(size.width, kUsualSide), std::max(size.height, kUsualSide)});
    }
    // The canvas still holds the run before; only the corner in use is cleared.
    for (int32_t y = 0; y < size.height; ++y) std::fill_n(canvas_.Row(y), size.width, 0);

    const Point start = BaselineStart(run);
    const PointF inCanvas = (Real(start) - Real(Point{box.left, box.top})) * enlargement;
    WriteOnBaseline(canvas_.Context(), FontFor(run.font, enlargement), run.text,
                    {NearestPixel(inCanvas.x), NearestPixel(inCanvas.y)}, kWhite, nullptr);
    // GDI may hold drawing back in a batch, so it has to finish before the pixels are read.
    GdiFlush();
    return enlargement == 1 ? Reduced<1>(canvas_, enlarged(1)) : Reduced<kEnlargement>(canvas_, enlarged(1));
}

void Typesetter::Record(HDC context, const TextRun& run, Colour colour) {
    const Point start = BaselineStart(run);
    // A run that starts outside the drawable area is left out as a whole.
    if (!kDrawableArea.Contains(start)) return;
    const std::vector<INT> advances = Advances(run);
    // The font has its plain size here, but the advances come from the enlarged one, so the
    // recorded text keeps the width that Measure gave.
    WriteOnBaseline(context, FontFor(run.font, 1), run.text, start, colour, advances.data());
}

Typesetter& TheTypesetter() {
    static Typesetter typesetter;
    return typesetter;
}

Size Backend::Measure(const LOGFONTW& font, std::wstring_view line) const {
    return TheTypesetter().Measure(font, line);
}

}  // namespace qelmar::devhost
