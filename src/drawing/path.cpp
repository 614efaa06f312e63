/*
 * Keeps a path as two streams, the commands and one flat list of numbers, from which a reader must
 * take as many as each command calls for. Every piece goes through Add, which returns the path so
 * that calls can be chained.
 */
#include "drawing/path.h"

#include "drawing/array_record.h"
#include "drawing/geometry.h"

namespace qelmar {

CPath& CPath::vAddLine(PointF from, PointF to) {
    return Add(PathCommand::Line, std::array{from.x, from.y, to.x, to.y});
}

CPath& CPath::vAddCurve(const RectF& box, double start, double sweep) {
    return Add(PathCommand::Arc, std::array{box.x, box.y, box.width, box.height, start, sweep});
}

CPath& CPath::AddEllipse(const RectF& box) { return vAddCurve(box, 0, kFullTurnDegrees); }

CPath& CPath::vAddPolyline(std::span<const PointF> points) {
    // The count goes first because this command has no fixed number of arguments: (1, 2) and (3,
    // 4) are stored as 2, 1, 2, 3, 4.
    std::vector<double> arguments{static_cast<double>(points.size())};
    for (const PointF& point : points) arguments.insert(arguments.end(), {point.x, point.y});
    return Add(PathCommand::Polyline, arguments);
}

CPath& CPath::vCloseFigure() { return Add(PathCommand::CloseFigure, {}); }

CPathRecord CPath::Record() const {
    CPathRecord record;
    Publish(record.commands, commands_);
    Publish(record.arguments, arguments_);
    return record;
}

// The arguments go first: when memory runs out, no command is left without them.
CPath& CPath::Add(PathCommand command, std::span<const double> arguments) {
    arguments_.insert(arguments_.end(), arguments.begin(), arguments.end());
    commands_.push_back(command);
    return *this;
}

}  // namespace qelmar
