#include "presentation/title.h"

#include "model/graph.h"
#include "presentation/placement.h"
#include "presentation/text.h"

namespace qelmar {
namespace {

// Each line of a title wider than its room is cut to that room, so that no title reaches past the chart's edges.
std::wstring FittedLines(const ChartFont& font, std::wstring_view text, int32_t width) {
    std::wstring fitted;
    for (size_t start = 0;;) {
        const size_t end = text.find(L"\r\n", start);
        fitted += FittedText(font, text.substr(start, end - start), width);
        if (end == text.npos) return fitted;
        fitted += L"\r\n";
        start = end + 2;
    }
}

}  // namespace

void DrawTitle(CGraph& graph) {
    const CParamRecord& chart = graph.working.chart;
    if (chart.titlePosition == Position::None) return;

    const ChartFont font = pSelectFont(graph, FontRole::Title);
    const std::wstring& text = graph.working.Text(TextKind::Title);
    GraphLayout& layout = graph.layout;
    layout[Zone::Chart] = layout.plot;
    layout.title =
        chart.freePlacement ? PlaceFloatingTitle(graph) : PlaceTitleRect(graph, font.Measure(text).height, layout.plot);

    // A title taller than the chart cannot be shown in part, and is left out.
    const std::wstring fitted = FittedLines(font, text, layout.title.Width());
    if (font.Measure(fitted).height > layout.title.Height()) return;
    const TextAlign align = chart.titlePosition == Position::Bottom ? TextAlign::BottomCentre : TextAlign::TopCentre;
    DrawTextBox(graph, font, fitted, {layout.title, align});
}

}  // namespace qelmar
