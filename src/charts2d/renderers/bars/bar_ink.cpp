#include "charts2d/renderers/bars/bar_ink.h"

#include "charts2d/axis/axis_drawing.h"
#include "charts2d/axis/strips.h"
#include "drawing/colours.h"
#include "qelmar/host_objects.h"

namespace qelmar {

namespace {
// Under this many pixels across, a bar's two edges leave at most one pixel of fill between them.
constexpr int32_t kThinnestOutlinedBar = 4;

// A bar's fill is shaded from one end of it to the other, and a bar may run far past a bound, millions of pixels for
// a large enough value: the plot would show only the slice of the shading at one end, the palest where the bar hangs
// from the top. The bar is cut a little beyond the room its series are clipped to, so that its shading spans what
// shows, and its outline and the slanted end of its relief at the cut stay out of sight.
BarSpan InView(const CAxisGraph& graph, BarSpan span) {
    constexpr int32_t kBeyondClip = 2;
    const auto room = SeriesClip(graph);
    if (!room) return span;
    const bool upright = graph.CategoriesHorizontal();
    const int32_t beyond = kBeyondClip + graph.nGetReliefDepth();
    const int32_t low = (upright ? room->top : room->left) - beyond;
    const int32_t high = (upright ? room->bottom : room->right) + beyond;
    return {span.categoryStart, std::clamp(span.valueStart, low, high), span.categoryEnd,
            std::clamp(span.valueEnd, low, high)};
}
}  // namespace

BarInk::BarInk(CAxisGraph& graph, Corners corners)
    : graph_(graph),
      rounded_(corners == Corners::AsChart && graph.working.chart.barShape == BarShape::Rounded &&
               graph.nGetReliefDepth() == 0) {}

void BarInk::DrawBarShape(const Bar& bar) {
    const Colour own = graph_.nGetPointOwnColour(bar.series, bar.category);
    if (graph_.seriesList.Style(bar.series).image.empty()) {
        return DrawPlainBar(bar, own, graph_.seriesList.nGetPointColour2(bar.series, bar.category));
    }
    const auto [x1, y1, x2, y2] = bar.Span(graph_);
    DrawBarImage(graph_, x1, y1, x2, y2, bar.series, OrSeriesColour(own, bar.series));
}

void BarInk::DrawPlainBar(const Bar& bar, Colour fill, Colour outline) {
    fill = OrSeriesColour(fill, bar.series);
    const BarSpan span = InView(graph_, bar.Span(graph_));
    if (outline == kColourNotSet) {
        // A bar only a few pixels across is all outline: in the chart's one outline colour a row of them would
        // read as one mass of it, with nothing of the series' colours left. Such a bar is drawn in its fill alone.
        // So is one only a few pixels long, which an outline of the background's colour would hide; a bar of no length
        // keeps its outline, the one line it shows.
        const int32_t length = std::abs(span.valueEnd - span.valueStart);
        const bool thin = std::abs(span.categoryEnd - span.categoryStart) < kThinnestOutlinedBar ||
                          (length > 0 && length < kThinnestOutlinedBar);
        outline = thin ? fill : OutlineColour(graph_, nLightenColour(fill));
    }
    const double radius =
        rounded_ ? std::min<double>(std::abs(bar.width), std::abs(span.valueEnd - span.valueStart)) : 0;
    DrawBarRect(graph_, span, {fill, outline, graph_.nGetSeriesAlpha(bar.series), radius});
}

Colour BarInk::OrSeriesColour(Colour own, int32_t series) {
    if (own != kColourNotSet) return own;
    const auto [known, isNew] = seriesColours_.try_emplace(series);
    if (isNew) known->second = graph_.nGetCategoryColour(series);
    return known->second;
}

Colour nGetLegendColour(CAxisGraph& graph, int32_t series) {
    const std::wstring& source = graph.seriesList.Style(series).image;
    ICallInterface* host = graph.HostObject();
    if (!source.empty() && host && call::pGetPictureContext(host)) {
        if (const auto image = LoadPicture(graph.pGetMainPainter(), graph.Painter(), host, source)) {
            const auto tools = Adopt(picture::pGetImageTools(image, PictureEffect::None, false, nullptr));
            if (tools) return picture_tools::nGetMainColour(tools);
        }
    }
    return graph.nGetCategoryColour(series);
}

}  // namespace qelmar
