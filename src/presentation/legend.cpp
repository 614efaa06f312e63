#include "presentation/legend.h"

#include <unordered_set>

#include "drawing/colours.h"
#include "presentation/legend_layout.h"
#include "presentation/placement.h"
#include "presentation/shapes.h"
#include "presentation/text.h"
#include "runtime/errors/messages.h"

namespace qelmar {
namespace {

constexpr int32_t kNoMoreEntries = -1;
constexpr int32_t kCornerRadius = 10;

struct Entry {
    int32_t number;
    std::wstring text;
};

struct PlacedLegend {
    std::vector<Entry> entries;
    LegendLayout layout;
    Rect rect;
};

bool HasLegend(const CGraph& graph) {
    const Position position = graph.working.chart.legendPosition;
    return IsAtSide(position) || position == Position::Top || position == Position::Bottom;
}

// At design time an entry without a name shows a sample one; but the steps of a scale are meant to have none.
std::wstring EntryText(const CGraph& graph, int32_t entry) {
    std::wstring text = graph.GetVisibleCategoryLabel(entry);
    if (!text.empty() || !graph.IsDesignTime() || graph.nGetLegendMode() != 0) return text;
    return MessageText(graph.bIsWholeChart() ? message::kSampleCategoryName : message::kSampleSeriesName, {entry});
}

std::vector<Entry> CollectEntries(const CGraph& graph) {
    std::vector<Entry> entries;
    std::unordered_set<int32_t> seen;
    for (int32_t entry = graph.nGetNextCategory(0); entry != kNoMoreEntries && seen.insert(entry).second;
         entry = graph.nGetNextCategory(entry)) {
        entries.push_back({entry, EntryText(graph, entry)});
    }
    return entries;
}

LegendLayout MeasureLegend(const CGraph& graph, std::span<const Entry> entries, const Rect& room) {
    const ChartFont font = pSelectFont(graph, FontRole::Legend);
    std::vector<Size> sizes;
    for (const Entry& entry : entries) sizes.push_back(font.Measure(entry.text));
    const LegendMetrics metrics{.outerMargin = graph.ScaledMargin(Margin::LegendOuter),
                                .symbolWidth = graph.ScaledMargin(Margin::LegendSymbol),
                                .gap = graph.ScaledMargin(Margin::LegendGap),
                                .atSide = IsAtSide(graph.working.chart.legendPosition),
                                .compact = graph.nGetLegendMode() != 0};
    return {metrics, std::move(sizes), {room.Width(), room.Height()}};
}

PlacedLegend Place(CGraph& graph, Rect& available, bool inset) {
    const bool floats = graph.working.chart.freePlacement;
    std::vector<Entry> entries = CollectEntries(graph);
    LegendLayout layout = MeasureLegend(graph, entries, floats ? FloatingLegendRoom(graph) : available);
    const Size size = layout.MeasuredSize();
    graph.layout.legend =
        floats ? PlaceFloatingLegend(graph, size, available) : PlaceLegendRect(graph, size, available, inset);
    return {std::move(entries), std::move(layout), graph.layout.legend};
}

void DrawLegendFrame(const CGraph& graph, const Rect& frame) {
    const Colour fill = graph.nGetColourKind(ColourKind::LegendFill);
    DrawFrameRect(graph, ChartPen(graph, graph.nGetColourKind(ColourKind::LegendFrame)),
                  IsInvisible(fill) ? kNoBrush : SolidBrush(fill), frame,
                  graph.working.chart.roundedLegend ? graph.ScaleX(kCornerRadius) : 0);
}

}  // namespace

Rect PlaceLegend(CGraph& graph, Rect& available, bool inset) {
    if (!HasLegend(graph)) return graph.layout.legend = {};
    return Place(graph, available, inset).rect;
}

void DrawLegend(CGraph& graph, Rect& available) {
    if (!HasLegend(graph) || !graph.Painter()) return;
    const auto [entries, layout, rect] = Place(graph, available, /*inset=*/true);
    const Rect frame = {rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    graph.layout[Zone::Legend] = frame;
    DrawLegendFrame(graph, frame);

    const PainterGroup group(graph.Painter());
    if (graph.working.zoomX == 1) ClipToRect(graph.Painter(), frame);
    const ChartFont font = pSelectFont(graph, FontRole::Legend);
    const std::vector<LegendItem> items = layout.Items(frame);
    for (size_t i = 0; i < items.size(); ++i) {
        graph.DrawLegendSymbol(entries[i].number, items[i].symbol);
        DrawTextBox(graph, font, entries[i].text,
                    {.rect = items[i].text, .align = TextAlign::MiddleLeft, .clipped = true});
    }
}

void CGraph::DrawLegendSymbol(int32_t entry, const Rect& rect) { DrawLegendBoxSymbol(*this, entry, rect); }

void DrawLegendBoxSymbol(CGraph& graph, int32_t entry, const Rect& rect, Colour colour) {
    if (colour == kColourNotSet) colour = graph.nGetCategoryColour(entry);
    const bool shaded = graph.UsesGradient();
    if (shaded) FillShadedRect(graph, rect, colour, graph.nGetSeriesAlpha(entry));
    const Colour outline = graph.working.chart.automaticOutline ? nLightenColour(nResolveColor(colour))
                                                                : graph.nGetColourKind(ColourKind::LegendFrame);
    DrawFrameRect(graph, Pen(outline), shaded ? kNoBrush : SolidBrush(colour), rect);
}

}  // namespace qelmar
