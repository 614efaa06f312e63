#include "charts2d/axis/axis_ticks.h"

#include <cmath>
#include <limits>
#include <optional>

#include "charts2d/renderers/renderer.h"
#include "model/series/category_list.h"
#include "runtime/ticks.h"

namespace qelmar {

Tick TickAt(const CAxisGraph& graph, Axis axis, int32_t index) {
    const double value = graph.TickValue(axis, index);
    return {index, value, graph.ValueToPixel(axis, value)};
}

namespace {

// The first number after `from`, up to `last` + 1, for which `holds` is true, where it is true for every number after
// one that it is true for.
template <class Holds>
int64_t FirstWhere(int64_t from, int64_t last, Holds holds) {
    int64_t low = from + 1;
    int64_t high = last + 1;
    while (low < high) {
        const int64_t middle = low + (high - low) / 2;
        if (holds(Saturate(middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// As `FirstWhere`, for a number that is likely near `from`: the steps widen from there until one holds, and only the
// last of them is halved, so a walk from one to the next costs what lies between them and not what lies ahead.
template <class Holds>
int64_t FirstNearWhere(int64_t from, int64_t last, Holds holds) {
    int64_t below = from;
    for (int64_t reach = 1;; reach *= 2) {
        const int64_t probe = from + reach;
        if (probe > last) return FirstWhere(below, last, holds);
        if (holds(Saturate(probe))) return FirstWhere(below, probe - 1, holds);
        below = probe;
    }
}

// The ticks whose pixels lie beside the drawing. Along the axis the pixels only move one way, so the two ends are found
// by halving, however far the axis runs beyond the drawing.
IndexRange TicksNearDrawing(const CAxisGraph& graph, Axis axis, IndexRange ticks) {
    const auto [low, high] = NearDrawing(graph, axis);
    const auto pixel = [&](int32_t index) { return int64_t{TickAt(graph, axis, index).pixel}; };
    const bool rising = pixel(ticks.first) <= pixel(ticks.last);
    const int64_t before = int64_t{ticks.first} - 1;
    const int64_t first = FirstWhere(
        before, ticks.last, [&](int32_t index) { return rising ? pixel(index) >= low : pixel(index) <= high; });
    const int64_t beyond = FirstWhere(before, ticks.last,
                                      [&](int32_t index) { return rising ? pixel(index) > high : pixel(index) < low; });
    return {Saturate(first), Saturate(beyond - 1)};
}

// The page's pixel that a pixel of the drawing falls on.
class PagePixels {
public:
    PagePixels(const CAxisGraph& graph, Axis axis) : scale_(PageScaleAlong(graph, axis)) {}

    int64_t Of(int32_t pixel) const { return scale_ == 1 ? pixel : static_cast<int64_t>(std::floor(pixel * scale_)); }

private:
    double scale_;
};

// The first tick of the first pixel (of the page), from the one of `from` on, that holds a tick whose value, made
// whole, may be a category that was made. The ticks of the pixels passed over all stand at numbers that hold none, and
// so have no label.
int64_t NextNamedPixel(const CAxisGraph& graph, Axis axis, int64_t from, int64_t last, const PagePixels& page) {
    if (from > last) return from;
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max() - 1;
    const int32_t number = Truncate(graph.TickValue(axis, Saturate(from)));
    const int32_t made = graph.seriesList.Categories().nNextCategory(number, kHighest);
    if (made == number) return from;
    if (made > kHighest) return last + 1;
    const int64_t named =
        FirstNearWhere(from, last, [&](int32_t later) { return Truncate(graph.TickValue(axis, later)) >= made; });
    if (named > last) return named;
    const int64_t pixel = page.Of(TickAt(graph, axis, Saturate(named)).pixel);
    const bool rising = page.Of(TickAt(graph, axis, Saturate(from)).pixel) <= pixel;
    return FirstWhere(from - 1, named, [&](int32_t later) {
        const int64_t at = page.Of(TickAt(graph, axis, later).pixel);
        return rising ? at >= pixel : at <= pixel;
    });
}

}  // namespace

std::vector<int32_t> SeenTickIndices(const CAxisGraph& graph, Axis axis, IndexRange ticks, TickUse use) {
    std::vector<int32_t> indices;
    if (axis != Axis::Category || graph.bIsTimeAxis() || int64_t{ticks.last} - ticks.first <= kMaxTicks) {
        for (int64_t index = ticks.first; index <= ticks.last; ++index) indices.push_back(Saturate(index));
        return indices;
    }
    const CCategoryList& categories = graph.seriesList.Categories();
    const int32_t lastCategory = graph.nGetLastVisibleCategory();
    const auto [first, last] = TicksNearDrawing(graph, axis, ticks);
    const bool labelsOnly = use == TickUse::Labelled && graph.Renderer().bNamesCategoryTicks();
    const PagePixels page(graph, axis);
    // The tick that the last search stopped at is most often the next one taken.
    std::optional<Tick> found;
    // The next category that was made lies ahead of many pixels: it is looked for again only once they are passed.
    std::optional<int32_t> labelled;
    for (int64_t index = first; index <= last;) {
        indices.push_back(Saturate(index));
        const Tick tick = found && found->index == index ? *found : TickAt(graph, axis, Saturate(index));
        const int64_t nextPixel = FirstNearWhere(index, last, [&](int32_t later) {
            found = TickAt(graph, axis, later);
            return page.Of(found->pixel) != page.Of(tick.pixel);
        });
        // A label stands at the tick whose value, made whole, is its category's number.
        const int32_t after = Saturate(int64_t{Truncate(tick.value)} + 1);
        if (!labelled || *labelled < after) labelled = categories.nNextCategory(after, lastCategory);
        const auto isLabelled = [&](int64_t later) {
            return Truncate(graph.TickValue(axis, Saturate(later))) >= *labelled;
        };
        // Of the labels that share a pixel the first is enough: the others would stand on it, and a few pixels could
        // otherwise hold millions of categories. The last tick of the pixel tells whether it holds one at all.
        if (*labelled <= lastCategory && nextPixel - 1 > index && isLabelled(nextPixel - 1)) {
            indices.push_back(Saturate(FirstNearWhere(index, nextPixel - 1, isLabelled)));
        }
        index = labelsOnly ? NextNamedPixel(graph, axis, nextPixel, last, page) : nextPixel;
    }
    return indices;
}

std::vector<Tick> AxisTicks(const CAxisGraph& graph, Axis axis, TickUse use) {
    const CAxisScale& scale = graph.Scale(axis);
    const bool mayStray = axis == Axis::Category || graph.bIsLogScale();
    std::vector<Tick> ticks;
    for (const int32_t index : SeenTickIndices(graph, axis, scale.ticks, use)) {
        const Tick tick = TickAt(graph, axis, index);
        const bool repeats = !ticks.empty() && tick.value == ticks.back().value;
        const bool isOutside = tick.value < scale.range.minimum || tick.value > scale.range.maximum;
        if (!mayStray || !(repeats || isOutside)) ticks.push_back(tick);
    }
    return ticks;
}

std::vector<Tick> ContinuedTicks(const CAxisGraph& graph, Axis axis) {
    const auto [first, last] = graph.Scale(axis).ticks;
    std::vector<Tick> ticks;
    const bool continues = graph.working.chart.equalUnits == EqualUnits::CategoryAndValue && axis != Axis::Secondary;
    if (!continues || last < 2 || first >= last) return ticks;

    int32_t previous = TickAt(graph, axis, last).pixel;
    for (int32_t beyond = 1; beyond <= kMaxTicks; ++beyond) {
        const Tick tick = TickAt(graph, axis, Saturate(int64_t{last} + beyond));
        if (tick.pixel == previous || !IsInPlot(graph, axis, tick.pixel)) break;
        ticks.push_back(tick);
        previous = tick.pixel;
    }
    return ticks;
}

std::vector<Tick> MarkedTicks(const CAxisGraph& graph, Axis axis, TickUse use) {
    std::vector<Tick> ticks = AxisTicks(graph, axis, use);
    if (!graph.bHasFixedXMinimum() && !graph.bHasFixedXMaximum()) {
        for (const Tick& tick : ContinuedTicks(graph, axis)) ticks.push_back(tick);
    }
    return ticks;
}

double PageScaleAlong(const CAxisGraph& graph, Axis axis) {
    const SizeF page = graph.display.pageScale;
    const double scale = IsHorizontal(graph, axis) ? page.width : page.height;
    return scale > 0 && scale < 1 ? scale : 1;
}

PixelSpan DrawingSpan(const CAxisGraph& graph, Axis axis) {
    const Rect& drawing = graph.axisLayout.drawing;
    return IsHorizontal(graph, axis) ? PixelSpan{drawing.left, drawing.right} : PixelSpan{drawing.top, drawing.bottom};
}

PixelSpan NearDrawing(const CAxisGraph& graph, Axis axis) {
    const auto [low, high] = DrawingSpan(graph, axis);
    return {2 * low - high, 2 * high - low};
}

IndexRange CategoriesNearDrawing(const CAxisGraph& graph, IndexRange categories) {
    if (graph.bIsTimeAxis() || graph.Scale(Axis::Category).pixelScale == 0) return categories;
    const auto [low, high] = NearDrawing(graph, Axis::Category);
    const double one = graph.dPixelToValueX(ClampPixel(low)), other = graph.dPixelToValueX(ClampPixel(high));
    // A column reaches half a category to either side of its place.
    const double from = std::floor(std::min(one, other)) - 1, to = std::ceil(std::max(one, other)) + 1;
    return {std::max(categories.first, Truncate(from)), std::min(categories.last, Truncate(to))};
}

bool IsInPlot(const CAxisGraph& graph, Axis axis, int32_t pixel) {
    const Rect& plot = graph.layout.plot;
    return IsHorizontal(graph, axis) ? plot.left <= pixel && pixel <= plot.right
                                     : plot.top <= pixel && pixel <= plot.bottom;
}

}  // namespace qelmar
