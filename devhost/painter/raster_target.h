// The pixels behind a device context.
#pragma once

#include "devhost/painter/gdi.h"

namespace qelmar::devhost {

// The engine also draws on the context with GDI, and reads it back, without telling the painter. So nothing is held
// back: a 32-bit DIB section is changed in place, and anything else through a copy of just the pixels concerned.
class RasterTarget {
public:
    explicit RasterTarget(HDC context);

    const Rect& Bounds() const { return bounds_; }

    // Pixels of `box`, which lies inside the bounds, may be used between these two.
    void Open(const Rect& box);
    void Close(const Rect& box);
    Pixel* At(Point point) const { return corner_ + (point.y - bounds_.top) * stride_ + (point.x - bounds_.left); }

private:
    bool UseOwnPixels();

    HDC context_;
    Rect bounds_;
    Pixel* corner_ = nullptr;
    ptrdiff_t stride_ = 0;
    std::optional<Canvas> copy_;
};

}  // namespace qelmar::devhost
