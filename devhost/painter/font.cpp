/*
 * Keeps what a host asks of a font as unscaled settings and turns them into a LOGFONTW on request.
 * The setters write into one FontSettings, whose height and angle are held as doubles beside the
 * LOGFONTW, and ForDevice puts both back into it along with zoom and scale. Each constructor fills
 * a static table of slots on first use and points `table` at it, which is how callers reach the
 * private methods. A TextLayout holds its own copies of text, settings and format, so later
 * changes to the font do not reach it.
 */
#include "devhost/painter/font.h"

#include "devhost/allocator.h"
#include "devhost/painter/painter.h"
#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

constexpr double kPixelsPerPoint = 96.0 / 72;
constexpr double kMaxFontPixels = 1000;
constexpr int32_t kTenthsPerTurn = 3600;

// Clears the whole array first, so that nothing of a longer earlier name stays behind the new one
// and equal fonts compare equal byte by byte. At most LF_FACESIZE - 1 characters are copied, which
// leaves the last one as the terminator.
void SetFace(LOGFONTW& font, std::wstring_view face) {
    std::ranges::fill(font.lfFaceName, L'\0');
    face.substr(0, face.find(L'\0')).copy(font.lfFaceName, LF_FACESIZE - 1);
}

}  // namespace

LOGFONTW FontSettings::ForDevice(double magnification, double deviceAngle) const {
    const double factor = zoom * scale * magnification;
    // GDI reads a height of 0 as a request for its default size, hence the lower limit of 1. The
    // sign is put back afterwards, because a negative height measures the characters and a
    // positive one the whole cell: -12 at a factor of 1.5 becomes -18.
    const int32_t pixels = NearestPixel(Limit(std::abs(height * factor), 1, kMaxFontPixels));
    LOGFONTW font = logFont;
    font.lfHeight = height < 0 ? -pixels : pixels;
    // A width of 0 lets GDI choose one that suits the height, so 0 has to stay 0 here.
    font.lfWidth = NearestPixel(Limit(logFont.lfWidth * factor, 0, kMaxFontPixels));
    // The remainder of a negative number is negative in C++, so a turn is added and the remainder
    // taken again: -90 degrees gives -900, then 2700. A full turn comes out as 0.
    font.lfEscapement = (NearestPixel(deviceAngle * 10) % kTenthsPerTurn + kTenthsPerTurn) % kTenthsPerTurn;
    font.lfOrientation = font.lfEscapement;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;  // a bitmap font can be neither turned nor smoothed
    if (font.lfQuality != NONANTIALIASED_QUALITY) font.lfQuality = ANTIALIASED_QUALITY;
    return font;
}

Font::Font(const FontSettings& settings) : CountedObject("font"), settings_(settings) {
    static const auto kTable = Table<Font, 26>()
                                   .AddCounting<IFont>()
                                   .Add(font::SetLogFont, Method<&Font::SetLogFont>)
                                   .Add(font::pClone, [](Font& self) { return HandOut<Font>(self.settings_); })
                                   .Add(font::SetDescription, Method<&Font::SetDescription>)
                                   .Add(font::GetDescription, Method<&Font::GetDescription>)
                                   .Add(font::SetZoom, [](Font& self, double zoom) { self.settings_.zoom = zoom; })
                                   .Add(font::SetScale, [](Font& self, double scale) { self.settings_.scale = scale; });
    table = kTable.Slots();
}

const FontSettings& Font::SettingsOf(const IFont* font) {
    static constexpr FontSettings kDefault;
    return font ? static_cast<const Font*>(font)->settings_ : kDefault;
}

void Font::SetLogFont(const LOGFONTW* logFont) {
    settings_.logFont = *logFont;
    // The view is of the caller's record, not of the copy just made, since SetFace wipes its
    // target before it reads the name.
    SetFace(settings_.logFont, {logFont->lfFaceName, LF_FACESIZE});
    settings_.height = logFont->lfHeight != 0 ? logFont->lfHeight : FontSettings().height;
    settings_.angle = logFont->lfEscapement / 10.0;
}

void Font::SetDescription(const CHostFontRecord* description) {
    if (description->face) SetFace(settings_.logFont, HostString::ViewOf(description->face));
    // Only the size is taken from the description, while the sign of the old height stays: 9
    // points over a height of -20 give -12.
    settings_.height = std::copysign(description->size * kPixelsPerPoint, settings_.height);
    settings_.angle = description->angle;
    settings_.logFont.lfUnderline = description->underline != 0;
    settings_.logFont.lfStrikeOut = description->strikeOut != 0;
}

void Font::GetDescription(CHostFontRecord* description) const {
    // The new string is handed over to the record before the block it held is released, so `face`
    // has to hold a valid value on entry.
    ReleaseStringBlock(std::exchange(description->face, HostString(settings_.logFont.lfFaceName).Detach()));
    description->size = std::abs(settings_.height) / kPixelsPerPoint;
    description->sizeUnit = FontSizeUnit::Points;
    description->angle = settings_.angle;
    description->underline = settings_.logFont.lfUnderline;
    description->strikeOut = settings_.logFont.lfStrikeOut;
}

TextLayout::TextLayout(std::wstring_view text, const FontSettings& font, const CTextFormatRecord& format, Size size)
    : CountedObject("text layout"), text_(text), font_(font), format_(format), size_(size) {
    static const auto kTable = Table<TextLayout, 8>()
                                   .AddCounting<ITextLayout>()
                                   .Add(text_layout::GetSize,
                                        [](TextLayout& self, SizeF* out) {
                                            *out = {1.0 * self.size_.width, 1.0 * self.size_.height};
                                        })
                                   .Add(text_layout::Draw, Method<&TextLayout::Draw>);
    table = kTable.Slots();
}

void TextLayout::Draw(IPainter* painter, const RectF* box, void*, void*) const {
    // The cast is unchecked: the painter passed in has to be a Painter.
    Painter& target = static_cast<Painter&>(*painter);
    if (!target.IsMuted()) target.WriteInBox(text_, font_, format_, *box);
}

}  // namespace qelmar::devhost
