// The markers of a series are one small shape, moved by whole pixels: what it covers is worked out only once.
#pragma once

#include "devhost/painter/paint.h"
#include "devhost/painter/scan_converter.h"

namespace qelmar::devhost {

// Remembers the smoothed coverage of the last shape that it was given.
class Stamp {
public:
    // Becomes the filled shape, or with a pen its line. False for one that is large or dashed.
    bool Become(const Shape& shape, const Pen* pen, ScanConverter& converter);

    const Rect& Box() const { return box_; }
    // How much of each pixel of the box is covered, row by row.
    std::span<const uint8_t> Coverage() const { return coverage_; }

private:
    struct Nib {
        double width = 0;  // 0 for a filled shape
        LineCap cap = {};
        LineJoin join = {};
        double miterLimit = 0;
        bool operator==(const Nib&) const = default;
    };

    std::optional<Point> OffsetTo(const Figure& figure) const;

    Figure figure_;
    Nib nib_;
    Rect figureBox_;  // where the coverage lies for figure_ itself
    Rect box_;
    std::vector<uint8_t> coverage_;
};

}  // namespace qelmar::devhost
