/*
 * Translates a font description into the fields of a GDI logical font, with its size converted
 * from points to pixels at the screen's resolution.
 */
#include "drawing/log_font.h"

#include <windows.h>

#include "runtime/numeric.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

constexpr int kPointsPerInch = 72;

int ScreenPixelsPerInch() {
    const HDC screen = GetDC(nullptr);
    // Without a screen context the size is still computed, at the default resolution of 96.
    if (!screen) return USER_DEFAULT_SCREEN_DPI;
    const int resolution = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return resolution;
}

}  // namespace

LogFont vFontDescToLogFont(const CFontDesc& font) {
    const auto has = [&](CFontDesc::StyleBits bit) { return (font.style & bit) != 0; };
    // A negative height asks GDI for the height of the characters, not of the whole cell. The size
    // loses its fraction first: at 96 pixels per inch, 12 points give -16, and 10.5 points count
    // as 10 and give -13.
    LogFont result{
        .height = -MulDiv(TruncatePixel(std::abs(font.size)), ScreenPixelsPerInch(), kPointsPerInch),
        .weight = has(CFontDesc::kBold) ? FW_BOLD : FW_NORMAL,
        .italic = has(CFontDesc::kItalic),
        .underline = has(CFontDesc::kUnderline),
        .strikeOut = has(CFontDesc::kStrikeOut),
    };
    nWcsCopyBounded(result.faceName, font.FaceName());
    return result;
}

}  // namespace qelmar
