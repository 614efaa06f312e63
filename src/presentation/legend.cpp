/*
 * Collects the legend's entries, finds its rectangle and draws it. CollectEntries follows the
 * graph's legend walk and folds numbers that show the same text into runs, so that a huge gap
 * costs one Entry. Place measures these and stores the rectangle in graph.layout.legend.
 * DrawLegend does not rely on an earlier PlaceLegend: it places the legend anew, draws the frame,
 * and then asks the layout for the items and maps each back to its entry number.
 */
#include "presentation/legend.h"

#include <unordered_set>

#include "drawing/colours.h"
#include "presentation/chart_frame.h"
#include "presentation/legend_layout.h"
#include "presentation/placement.h"
#include "presentation/shapes.h"
#include "presentation/text.h"
#include "runtime/errors/messages.h"

namespace qelmar {
namespace {

constexpr int32_t kNoMoreEntries = -1;
constexpr int32_t kCornerRadius = 10;

// Entries in a row that show the same text, `step` apart from `number` on: one for most, many for the numbers
// without a series between two far apart.
struct Entry {
    int32_t number;
    std::wstring text;
    LegendRun run;

    // The index is 64 bits wide, so a long run does not overflow before Saturate clamps the
    // result. From number 5 with step 2, index 3 gives 11.
    int32_t Number(int64_t index) const { return Saturate(number + index * run.step); }
};

struct PlacedLegend {
    std::vector<Entry> entries;
    LegendLayout layout;
    Rect rect;
};

// A legend position other than a side, the top or the bottom means that there is no legend.
bool HasLegend(const CGraph& graph) {
    const Position position = graph.working.chart.legendPosition;
    return IsAtSide(position) || position == Position::Top || position == Position::Bottom;
}

// At design time an entry without a name shows a sample one; but the steps of a scale are meant to have none.
std::wstring EntryText(const CGraph& graph, int32_t entry) {
    std::wstring text = graph.GetVisibleCategoryLabel(entry);
    // Samples appear when the text is empty, the graph is at design time and the legend mode is 0.
    // Other modes keep the blank text.
    if (!text.empty() || !graph.IsDesignTime() || graph.nGetLegendMode() != 0) return text;
    return MessageText(graph.bIsWholeChart() ? message::kSampleCategoryName : message::kSampleSeriesName, {entry});
}

// A run of blank entries counts as one only when its last entry shows what its first does.
LegendRun BlankEntries(const CGraph& graph, int32_t entry, int32_t following, const std::wstring& text) {
    const LegendRun run = graph.GetBlankEntries(entry, following);
    // A run that does not advance, or holds a single entry, is treated as one ordinary entry.
    if (run.count <= 1 || run.step == 0) return {};
    const Entry entries{entry, {}, run};
    // For entry 3 with count 4 and step 1, the text of number 6 is compared. If it differs, the
    // entries are collected one by one instead.
    return EntryText(graph, entries.Number(run.count - 1)) == text ? run : LegendRun{};
}

std::vector<Entry> CollectEntries(const CGraph& graph) {
    std::vector<Entry> entries;
    std::unordered_set<int32_t> seen;
    const std::unique_ptr<CLegendWalk> walk = graph.NewLegendWalk();
    // The walk is asked for what follows 0 to get the first entry. The set of seen numbers ends
    // the loop if the walk comes back to an entry, which would otherwise go on forever.
    for (int32_t entry = walk->nNext(0); entry != kNoMoreEntries && seen.insert(entry).second;) {
        std::wstring text = EntryText(graph, entry);
        const int32_t following = walk->nNext(entry);
        const LegendRun run = BlankEntries(graph, entry, following, text);
        // The text is moved away here, so BlankEntries has to compare it before.
        entries.push_back({entry, std::move(text), run});
        // After a run the walk resumes behind its last number: a run from 3 to 6 goes on with what
        // follows 6.
        entry = run.count > 1 ? walk->nNext(entries.back().Number(run.count - 1)) : following;
    }
    return entries;
}

// The number and the entry of each item, by its place in the legend.
std::vector<std::pair<int32_t, const Entry*>> EntriesInPlace(std::span<const Entry> entries,
                                                             std::span<const LegendItem> items) {
    std::vector<std::pair<int32_t, const Entry*>> found;
    // Entries and items are passed through once, side by side, so the items must come in ascending
    // place. The result points into `entries`, which must outlive it.
    auto entry = entries.begin();
    int64_t first = 0;  // the place of the entry's first number
    for (const LegendItem& item : items) {
        while (entry != entries.end() && item.place >= first + entry->run.count) first += (entry++)->run.count;
        // The result may be shorter than the items, but its first elements still match theirs one
        // to one.
        if (entry == entries.end()) break;
        // With runs of 1 and 4, place 3 lies in the second, whose first place is 1. Its index
        // there is 2, so a run from number 10 with step 1 gives 12.
        found.emplace_back(entry->Number(item.place - first), &*entry);
    }
    return found;
}

LegendLayout MeasureLegend(const CGraph& graph, std::span<const Entry> entries, const Rect& room) {
    const ChartFont font = pSelectFont(graph, FontRole::Legend);
    std::vector<LegendTexts> texts;
    // A run's text is measured once and handed on with its count, however many numbers it covers.
    for (const Entry& entry : entries) texts.push_back({font.Measure(entry.text), entry.run.count});
    const LegendMetrics metrics{.outerMargin = graph.ScaledMargin(Margin::LegendOuter),
                                .symbolWidth = graph.ScaledMargin(Margin::LegendSymbol),
                                .gap = graph.ScaledMargin(Margin::LegendGap),
                                .atSide = IsAtSide(graph.working.chart.legendPosition),
                                .compact = graph.nGetLegendMode() != 0};
    return {metrics, std::move(texts), {room.Width(), room.Height()}};
}

PlacedLegend Place(CGraph& graph, Rect& available, bool inset) {
    const bool floats = graph.working.chart.freePlacement;
    std::vector<Entry> entries = CollectEntries(graph);
    // A floating legend is measured against its own room, not against what the other parts of the
    // chart have left.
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
    // Without a legend the stored rectangle is emptied, so no earlier one stays behind, and
    // `available` is left as it is.
    if (!HasLegend(graph)) return graph.layout.legend = {};
    return Place(graph, available, inset).rect;
}

void DrawLegend(CGraph& graph, Rect& available) {
    if (!HasLegend(graph) || !graph.Painter()) return;
    const auto [entries, layout, rect] = Place(graph, available, /*inset=*/true);
    // A rectangle from 0 to 100 gives a frame from 0 to 99. The stored zone, the clipping and the
    // items all use this smaller frame.
    const Rect frame = {rect.left, rect.top, rect.right - 1, rect.bottom - 1};
    graph.layout[Zone::Legend] = frame;
    DrawLegendFrame(graph, frame);

    const PainterGroup group(graph.Painter());
    // The clip is set just at a horizontal zoom of 1; at other zooms the entries are drawn without
    // it.
    if (graph.working.zoomX == 1) ClipToRect(graph.Painter(), frame);
    const ChartFont font = pSelectFont(graph, FontRole::Legend);
    const std::vector<LegendItem> items = layout.Items(frame, GetDrawingRect(graph, FrameInset::Without));
    const auto placed = EntriesInPlace(entries, items);
    // Counts over `placed`, which may be the shorter list. Equal indexes belong together, so
    // items[i] holds the boxes for placed[i].
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto [number, entry] = placed[i];
        graph.DrawLegendSymbol(number, items[i].symbol);
        DrawTextBox(graph, font, entry->text, {.rect = items[i].text, .align = TextAlign::MiddleLeft, .clipped = true});
    }
}

void CGraph::DrawLegendSymbol(int32_t entry, const Rect& rect) { DrawLegendBoxSymbol(*this, entry, rect); }

void DrawLegendBoxSymbol(CGraph& graph, int32_t entry, const Rect& rect, Colour colour) {
    // An unset colour stands for the entry's own category colour; a caller's colour takes
    // precedence.
    if (colour == kColourNotSet) colour = graph.nGetCategoryColour(entry);
    const bool shaded = graph.UsesGradient();
    // The gradient is laid down first, and the outline below is then drawn without a brush, which
    // would cover it. Without a gradient that one call both fills and outlines.
    if (shaded) FillShadedRect(graph, rect, colour, graph.nGetSeriesAlpha(entry));
    // The automatic outline is a lighter shade of the symbol's own colour, which is resolved first
    // because the lightening works on the resolved value.
    const Colour outline = graph.working.chart.automaticOutline ? nLightenColour(nResolveColor(colour))
                                                                : graph.nGetColourKind(ColourKind::LegendFrame);
    DrawFrameRect(graph, Pen(outline), shaded ? kNoBrush : SolidBrush(colour), rect);
}

}  // namespace qelmar
