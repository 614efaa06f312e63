// Short ways to fill the painter's records, for the test card and the tests, which call it without the engine.
#pragma once

#include <vector>

#include "qelmar/host_ref.h"
#include "qelmar/painter.h"

namespace qelmar::devhost {

// The address of a temporary record, good until the end of the full expression.
template <class Record>
const Record* Ptr(const Record& record) {
    return &record;
}

template <class Element, int32_t GrowthStep>
void PointAt(CArrayRecord<Element, GrowthStep>& array, const std::vector<Element>& elements) {
    array.data = elements.data();
    array.count = array.capacity = static_cast<int32_t>(elements.size());
}

class SketchedPath {
public:
    SketchedPath& Add(PathCommand command, std::initializer_list<double> arguments = {}) {
        commands_.push_back(command);
        arguments_.insert(arguments_.end(), arguments);
        return *this;
    }
    SketchedPath& Arc(PointF centre, double radius, double start = 0, double sweep = 360) {
        return Add(PathCommand::Arc, {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius, start, sweep});
    }
    SketchedPath& Close() { return Add(PathCommand::CloseFigure); }

    operator const CPathRecord*() {
        PointAt(record_.commands, commands_);
        PointAt(record_.arguments, arguments_);
        return &record_;
    }

private:
    std::vector<PathCommand> commands_;
    std::vector<double> arguments_;
    CPathRecord record_;
};

struct SketchedFill {
    CFillRecord record;
    std::vector<CColourStop> stops;

    operator const CFillRecord*() {
        PointAt(record.stops, stops);
        return &record;
    }
};

inline CPenRecord SmoothPen(Colour colour, int32_t width = 1, PenStyle style = PenStyle::Solid) {
    return {.style = style, .width = width, .colour = colour, .antialias = true};
}

// Arial; a negative height is that of the letters, in pixels, and the angle is counter-clockwise.
HostRef<IFont> SketchFont(IPainter* painter, int32_t height, int32_t degrees = 0);

}  // namespace qelmar::devhost
