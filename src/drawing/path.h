#pragma once

#include <span>
#include <vector>

#include "qelmar/painter_records.h"

namespace qelmar {

// Records a path. Each piece is joined to the end of the open figure; a figure inside another is a hole.
class CPath {
public:
    CPath& vAddLine(PointF from, PointF to);
    // An arc of the ellipse in `box`. Degrees, clockwise from 3 o'clock.
    CPath& vAddCurve(const RectF& box, double start, double sweep);
    CPath& AddEllipse(const RectF& box);
    CPath& vAddPolyline(std::span<const PointF> points);
    CPath& vCloseFigure();

    // The path as the painter reads it. It holds until the path next changes.
    CPathRecord Record() const;

private:
    CPath& Add(PathCommand command, std::span<const double> arguments);

    std::vector<PathCommand> commands_;
    std::vector<double> arguments_;
};

}  // namespace qelmar
