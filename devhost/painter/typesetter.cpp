#include "devhost/painter/typesetter.h"

namespace qelmar::devhost {

HFONT Typesetter::FontFor(const LOGFONTW& font) {
    constexpr size_t kMaxFonts = 64;
    const std::string_view key(reinterpret_cast<const char*>(&font), sizeof font);
    if (const auto known = fonts_.find(key); known != fonts_.end()) return known->second.get();
    if (fonts_.size() == kMaxFonts) fonts_.clear();
    return fonts_.emplace(key, GdiOwner<HFONT>(CreateFontIndirectW(&font))).first->second.get();
}

Size Typesetter::Measure(const LOGFONTW& font, std::wstring_view line) {
    const Selection selected(canvas_.Context(), FontFor(font));
    // An empty line is as high as any other.
    const std::wstring_view measured = line.empty() ? L" " : line;
    SIZE size = {};
    GetTextExtentPoint32W(canvas_.Context(), measured.data(), static_cast<int>(measured.size()), &size);
    return {line.empty() ? 0 : size.cx, size.cy};
}

const Canvas& Typesetter::Render(const TextRun& run, const Rect& box) {
    const Size size = canvas_.GetSize();
    if (box.Width() > size.width || box.Height() > size.height) {
        canvas_ = Canvas({std::max(box.Width(), size.width), std::max(box.Height(), size.height)});
    }
    for (int32_t y = 0; y < box.Height(); ++y) std::fill_n(canvas_.Row(y), box.Width(), 0);
    WriteRun(canvas_.Context(), run, {NearestPixel(run.origin.x) - box.left, NearestPixel(run.origin.y) - box.top},
             kWhite);
    GdiFlush();
    return canvas_;
}

Typesetter& TheTypesetter() {
    static Typesetter typesetter;
    return typesetter;
}

void WriteRun(HDC context, const TextRun& run, Point at, Colour colour) {
    const Selection selected(context, TheTypesetter().FontFor(run.font));
    SetBkMode(context, TRANSPARENT);
    SetTextAlign(context, TA_LEFT | TA_TOP);
    SetTextColor(context, colour);
    ExtTextOutW(context, at.x, at.y, 0, nullptr, run.text.data(), static_cast<UINT>(run.text.size()), nullptr);
}

Size Backend::Measure(const LOGFONTW& font, std::wstring_view line) const {
    return TheTypesetter().Measure(font, line);
}

}  // namespace qelmar::devhost
