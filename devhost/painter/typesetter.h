// Text through GDI's fonts, always on a bitmap of our own: a metafile cannot measure, and GDI cannot blend.
//
// Most fonts switch GDI's smoothing off at the very sizes that charts use, and snap their widths to pixels. So small
// text is measured and drawn at a multiple of its size, and then reduced.
#pragma once

#include <map>
#include <string>

#include "devhost/painter/backend.h"
#include "devhost/painter/gdi.h"

namespace qelmar::devhost {

class Typesetter {
public:
    Size Measure(const LOGFONTW& font, std::wstring_view line);
    // How much of each pixel of `box` the run covers, row by row.
    std::vector<uint8_t> Render(const TextRun& run, const Rect& box);
    // Writes the run as text, spaced as it was measured.
    void Record(HDC context, const TextRun& run, Colour colour);

private:
    // Valid until the next call.
    HFONT FontFor(LOGFONTW font, int32_t enlargement);
    // On a whole pixel, so that the feet of upright letters are sharp.
    Point BaselineStart(const TextRun& run);
    std::vector<INT> Advances(const TextRun& run);

    std::map<std::string, GdiOwner<HFONT>, std::less<>> fonts_;  // by the bytes of their LOGFONTW
    Canvas canvas_{{1, 1}};
};

// All painters share one, as they use the same few fonts.
Typesetter& TheTypesetter();

}  // namespace qelmar::devhost
