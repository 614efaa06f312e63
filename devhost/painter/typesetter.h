// Text through GDI's fonts, always on a bitmap of our own: a metafile cannot measure, and GDI cannot blend.
#pragma once

#include <map>
#include <string>

#include "devhost/painter/backend.h"
#include "devhost/painter/gdi.h"

namespace qelmar::devhost {

class Typesetter {
public:
    // Valid until the next call.
    HFONT FontFor(const LOGFONTW& font);
    Size Measure(const LOGFONTW& font, std::wstring_view line);
    // The part of a run inside `box`, white on black, in the canvas's top left corner. Valid until the next call.
    const Canvas& Render(const TextRun& run, const Rect& box);

private:
    std::map<std::string, GdiOwner<HFONT>, std::less<>> fonts_;  // by the bytes of their LOGFONTW
    Canvas canvas_{{1, 1}};
};

// All painters share one, as they use the same few fonts.
Typesetter& TheTypesetter();

// Writes a run with GDI, its origin at `at`.
void WriteRun(HDC context, const TextRun& run, Point at, Colour colour);

}  // namespace qelmar::devhost
