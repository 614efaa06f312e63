#include "presentation/title.h"

#include "drawing/geometry.h"
#include "model/graph.h"
#include "presentation/chart_frame.h"
#include "presentation/placement.h"
#include "presentation/text.h"

namespace qelmar {

void DrawTitle(CGraph& graph) {
    const CParamRecord& chart = graph.working.chart;
    if (chart.titlePosition == Position::None) return;

    const ChartFont font = pSelectFont(graph, FontRole::Title);
    const std::wstring& text = graph.working.Text(TextKind::Title);
    GraphLayout& layout = graph.layout;
    layout[Zone::Chart] = layout.plot;
    // A title placed by hand in a chart since made smaller keeps to what is left of its place inside the chart.
    layout.title = chart.freePlacement
                       ? Intersection(PlaceFloatingTitle(graph), GetDrawingRect(graph, FrameInset::Without))
                       : PlaceTitleRect(graph, font.Measure(text).height, layout.plot);

    // A title taller than the chart cannot be shown in part, and is left out.
    const auto widthOf = [&](std::wstring_view line) { return font.Measure(line).width; };
    const std::wstring fitted = FittedLines(text, layout.title.Width(), widthOf);
    if (font.Measure(fitted).height > layout.title.Height()) return;
    const TextAlign align = chart.titlePosition == Position::Bottom ? TextAlign::BottomCentre : TextAlign::TopCentre;
    DrawTextBox(graph, font, fitted, {layout.title, align});
}

}  // namespace qelmar
