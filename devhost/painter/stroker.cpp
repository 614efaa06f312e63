/*
 * Turns a line drawn with a pen into an outline to be filled. VisibleDashes first cuts the line to
 * the parts near the visible area and splits it into dashes; StrokeOutline then gives each part
 * its width, caps and joins. StrokeOutline doesn't look at the dash pattern, so a dashed line has
 * to pass through VisibleDashes before it. The pieces of an outline may overlap, which is why it
 * needs the non-zero fill rule.
 */
#include "devhost/painter/stroker.h"

#include <agg_math_stroke.h>

#include <numeric>
#include <utility>

namespace qelmar::devhost {
namespace {

// Distances along an edge.
struct Stretch {
    double from;
    double to;
};

// The stretch of an edge inside a box; `direction` has length 1.
Stretch StretchInside(PointF start, PointF direction, double length, const RectF& box) {
    Stretch inside = {0, length};
    const auto narrow = [&](double position, double step, double low, double size) {
        if (step == 0) {
            // Parallel to these sides and outside them: an end before the start marks the stretch
            // as empty, and the other axis can't undo that.
            if (position < low || position > low + size) inside.to = -1;
            return;
        }
        // The distances at which the edge meets the two sides, in either order. From x = -10 going
        // right, a box from 0 to 50 is entered at 10 and left at 60.
        const double first = (low - position) / step, second = (low + size - position) / step;
        inside = {std::max(inside.from, std::min(first, second)), std::min(inside.to, std::max(first, second))};
    };
    narrow(start.x, direction.x, box.x, box.width);
    narrow(start.y, direction.y, box.y, box.height);
    return inside;
}

// Calls `draw` with each part of a stretch that a dash covers. `phase` is the pattern's at distance 0.
template <class Draw>
void ForEachDash(Stretch stretch, const std::vector<double>& dashes, double phase, Draw draw) {
    if (dashes.empty()) return draw(stretch);
    const double period = std::accumulate(dashes.begin(), dashes.end(), 0.0);
    // Goes back to the start of the pattern's period at stretch.from, without walking through the
    // part before it. With dashes {4, 2}, phase 3 and a stretch from 10, that is 10 - 13 mod 6 =
    // 9, and the first dash is 10 to 13.
    double start = stretch.from - std::fmod(phase + stretch.from, period);
    for (size_t i = 0; start < stretch.to; i = (i + 2) % dashes.size()) {
        const Stretch dash = {std::max(start, stretch.from), std::min(start + dashes[i], stretch.to)};
        if (dash.from < dash.to) draw(dash);
        // Dashes and gaps alternate, so the list must have an even count.
        start += dashes[i] + dashes[i + 1];
    }
}

void AddVisibleDashes(Shape& dashes, const Figure& figure, const Pen& pen, const RectF& box) {
    double phase = pen.dashPhase;
    bool reachedCorner = false;
    for (size_t edge = 0; edge < figure.EdgeCount(); ++edge) {
        const PointF start = figure.points[edge], along = figure.EndOfEdge(edge) - start;
        const double length = Length(along);
        // Too short to have a direction; the division below needs a length.
        if (length < agg::vertex_dist_epsilon) continue;
        const PointF direction = along * (1 / length);
        const bool continues = std::exchange(reachedCorner, false);
        const Stretch inside = StretchInside(start, direction, length, box);
        if (inside.from < inside.to) {
            ForEachDash(inside, pen.dashes, phase, [&](Stretch dash) {
                // A dash that ran up to the corner goes on in the same figure, so the corner gets
                // a join instead of two caps.
                if (!continues || dash.from > 0) dashes.push_back({{start + direction * dash.from}, false});
                dashes.back().points.push_back(start + direction * dash.to);
                // The exact comparison works because std::min hands the length through unchanged
                // when nothing cuts the dash short.
                reachedCorner = dash.to == length;
            });
        }
        // Advances by the whole edge, seen or not, so the pattern stays in place when the visible
        // area changes.
        phase += length;
    }
}

// Without smoothing, a line of width 1 has exactly one pixel for each step along its longer side.
void AddHairline(Shape& outline, const Figure& figure) {
    const auto isFlat = [](PointF along) { return std::abs(along.x) >= std::abs(along.y); };
    for (size_t edge = 0; edge < figure.EdgeCount(); ++edge) {
        const PointF from = figure.points[edge], to = figure.EndOfEdge(edge), along = to - from;
        PointF side = isFlat(along) ? PointF{0, 0.5} : PointF{0.5, 0};
        if (Cross(along, side) < 0) side = side * -1;  // all pieces wind the same way, or they would cancel
        // Half a pixel to either side across the shorter direction holds one pixel centre per
        // step: from (0.5, 2.5) to (4.5, 2.5) it covers columns 0 to 3 of row 2.
        outline.push_back({{from - side, to - side, to + side, from + side}});

        if (edge == 0 && !figure.closed) continue;
        const PointF before = from - figure.points[(edge > 0 ? edge : figure.points.size()) - 1];
        // Where the line turns between flat and steep, or turns back, the slanted ends of the two
        // pieces may miss the corner's pixel.
        if (isFlat(before) != isFlat(along) || Dot(before, along) <= 0) {
            outline.push_back(RectangleShape(SquareAround(from, 0.5))[0]);
        }
    }
}

// Walks along one side of a figure and back along the other, with Anti-Grain's caps and joins.
class Outliner {
public:
    Outliner(const Pen& pen, Shape& outline) : outline_(outline) {
        math_.width(pen.width);
        math_.miter_limit(pen.miterLimit);
        math_.inner_join(agg::inner_miter);
        math_.line_cap(pen.cap == LineCap::Round    ? agg::round_cap
                       : pen.cap == LineCap::Square ? agg::square_cap
                                                    : agg::butt_cap);
        math_.line_join(pen.join == LineJoin::Round   ? agg::round_join
                        : pen.join == LineJoin::Bevel ? agg::bevel_join
                                                      : agg::miter_join_revert);
    }

    void Add(const Figure& figure) {
        const auto coincide = [](PointF a, PointF b) { return Length(a - b) < 1e-6; };
        std::vector<PointF> points = figure.points;
        // Repeated points have no direction to compute a join from.
        points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
        // A line that comes back to its start is joined there, closed or not.
        bool closed = figure.closed;
        for (; points.size() > 2 && coincide(points.front(), points.back()); closed = true) points.pop_back();
        if (points.size() < 2) return;
        // Two points enclose nothing, so they are drawn as an open line with caps.
        closed = closed && points.size() > 2;

        for (const bool returning : {false, true}) {
            // A closed figure gets two outlines that wind in opposite ways, which leaves its
            // middle empty. An open one gets a single outline, up one side and down the other,
            // with a cap at the start of each pass.
            if (closed || !returning) outline_.emplace_back();
            AddSide(points, closed);
            std::ranges::reverse(points);
        }
    }

private:
    // The container that math_stroke writes one cap or join into.
    struct Sink {
        using value_type = agg::point_d;
        std::vector<PointF>& points;
        // math_stroke calls this before it writes a cap or a join. Doing nothing keeps the points
        // that came before.
        void remove_all() {}
        void add(const value_type& point) { points.push_back({point.x, point.y}); }
    };

    void AddSide(const std::vector<PointF>& points, bool closed) {
        const size_t count = points.size();
        const auto vertex = [&](size_t i) { return agg::vertex_dist(points[i % count].x, points[i % count].y); };
        const auto length = [&](size_t i) { return Length(points[(i + 1) % count] - points[i % count]); };
        Sink sink = {outline_.back().points};
        if (!closed) math_.calc_cap(sink, vertex(0), vertex(1), length(0));
        // An open line has joins at its inner points alone: 4 points give 2, where a closed figure
        // of 4 gives 4. The indices wrap round for the closed one.
        for (size_t i = 0; i < (closed ? count : count - 2); ++i) {
            math_.calc_join(sink, vertex(i), vertex(i + 1), vertex(i + 2), length(i), length(i + 1));
        }
    }

    agg::math_stroke<Sink> math_;
    Shape& outline_;
};

}  // namespace

Shape VisibleDashes(Shape line, const Pen& pen, const Rect& visible) {
    // Wide enough that a cap on an end cut here stays out of sight.
    const RectF box = Inflated(Real(visible), pen.width + 1);
    const Rect reach = PixelsOf(box);
    // An undashed line that lies within reach is left whole, as cutting would turn closed figures
    // into open ones.
    if (pen.dashes.empty() && Hull(PixelsOf(BoundsOf(line)), reach) == reach) return line;
    Shape dashes;
    for (const Figure& figure : line) AddVisibleDashes(dashes, figure, pen, box);
    return dashes;
}

Shape StrokeOutline(const Shape& line, const Pen& pen) {
    Shape outline;
    if (pen.width <= 1 && !pen.antialias) {
        for (const Figure& figure : line) AddHairline(outline, figure);
    } else {
        Outliner outliner(pen, outline);
        for (const Figure& figure : line) outliner.Add(figure);
    }
    return outline;
}

}  // namespace qelmar::devhost
