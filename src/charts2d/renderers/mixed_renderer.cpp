/*
 * Answers a chart's questions in three ways. What concerns one series usually goes to the renderer
 * found by that series' type; ranges, ticks and bar slots are merged over the renderers by union,
 * minimum, maximum or sum; and what has a single answer comes from primary_. BuildRenderers fills
 * renderers_ and primary_, on every Regroup and also on demand from nGetSeriesPerPoint. The other
 * methods only read the two, so with nothing built they give fallbacks: the base class's answer,
 * an all-zero range, an empty text or a plain default.
 */
#include "charts2d/renderers/mixed_renderer.h"

#include <algorithm>

namespace qelmar {
namespace {

// The smallest range that holds each renderer's answer; all zero without renderers.
template <class Ask>
auto UnionOfAll(const std::vector<std::unique_ptr<CSeriesRenderer>>& renderers, Ask ask) {
    using Answer = decltype(ask(*renderers.front()));
    // Starting from no answer keeps zero out of the union: 5..9 and 7..12 give 5..12, not 0..12.
    // The decltype above is never evaluated, so front() does no harm on an empty list.
    std::optional<Answer> all;
    for (const auto& renderer : renderers) {
        const Answer answer = ask(*renderer);
        all = all ? Union(*all, answer) : answer;
    }
    return all.value_or(Answer{});
}

// Moves `series` on to the last of `count` consecutive series of its type, or as far as there are any.
bool SkipGroup(const CAxisGraph& graph, CSeriesIterator& series, int32_t count) {
    // On failure `series` stays on the last member found. With a count of 3 and the types A A B,
    // it moves to the second A and returns false; the caller's vNext then goes on to B.
    const ChartType type = graph.nGetSeriesType(*series);
    for (int32_t member = 1; member < count; ++member) {
        if (!series.bIsValid() || graph.nGetSeriesType(*series + 1) != type) return false;
        series.vNext();
    }
    return true;
}

}  // namespace

// Const, with mutable members, because const queries may need the groups before any layout.
// Pointers to the old renderers dangle after this call.
void CMixedRenderer::BuildRenderers(const CAxisGraph& graph) const {
    primary_ = nullptr;
    renderers_.clear();
    // Set before the walk and even if no renderer results. nGetSeriesPerPoint compares it with the
    // current count, so it neither calls back into here during the walk nor repeats a search that
    // found nothing.
    builtForCount_ = graph.seriesList.nGetCount();

    CSeriesIterator series(graph);
    // The walk goes one series at a time, as the width of a group is known only from the renderers
    // being made here. SkipGroup steps over the rest of a group itself.
    for (series.StepByOne(); series.bIsValid(); series.vNext()) {
        const ChartType type = graph.nGetSeriesType(*series);
        // Keeps one renderer for each type. A type whose first series made no whole group has none
        // yet, so it is tried again at its next series.
        if (pFindRendererByType(type)) continue;
        auto renderer = pCreateSeriesRenderer(type);
        if (renderer && SkipGroup(graph, series, renderer->nGetSeriesPerPoint(graph, *series))) {
            renderers_.push_back(std::move(renderer));
        }
    }
    // primary_ stays null, which the methods below test for; front() further down needs at least
    // one renderer.
    if (renderers_.empty()) return;

    // The types line, bar make the bar renderer primary although the line comes first, so that the
    // bars decide on offset, labels and crossing. Without bars it is the line.
    const auto withBars =
        std::ranges::find_if(renderers_, [&](auto& each) { return each->nGetBarSlotCount(graph) > 0; });
    primary_ = (withBars != renderers_.end() ? *withBars : renderers_.front()).get();
}

CSeriesRenderer* CMixedRenderer::pFindRendererByType(ChartType type) const {
    // Compares with the type that the renderer itself reports, so a renderer has to report the
    // type it was created for, or it would not be found again.
    const auto found = std::ranges::find(renderers_, type, &CSeriesRenderer::nGetChartType);
    return found != renderers_.end() ? found->get() : nullptr;
}

CSeriesRenderer* CMixedRenderer::pRendererForSeries(const CAxisGraph& graph, int32_t series) const {
    return pFindRendererByType(graph.nGetSeriesType(series));
}

// ---- What it is

int32_t CMixedRenderer::nGetSeriesPerPoint(const CAxisGraph& graph, int32_t series) const {
    // A question about no particular series is answered for the first one.
    if (series == kAnySeries) series = 1;
    // Every step of a walk asks this, so a series that no renderer draws must not start the search anew, nor must
    // series that make no whole group, until there are others.
    if (renderers_.empty() && builtForCount_ != graph.seriesList.nGetCount() &&
        pCreateSeriesRenderer(graph.nGetSeriesType(series))) {
        // The trial renderer in the condition is thrown away; it only tells whether the type can
        // be drawn, and is made last because the other tests are cheaper. Once there are
        // renderers, nothing is rebuilt here, even if the count changes: that is left to Regroup.
        BuildRenderers(graph);
    }
    const CSeriesRenderer* renderer = pRendererForSeries(graph, series);
    // For a series without a renderer, 1 lets a walk step on to the next series.
    return renderer ? renderer->nGetSeriesPerPoint(graph, series) : 1;
}

// A series without a renderer is one wide. Renderers not yet made for the series there are may be wider.
bool CMixedRenderer::bIsEverySeriesOneWide(const CAxisGraph& graph) const {
    if (renderers_.empty() && builtForCount_ != graph.seriesList.nGetCount()) return false;
    return std::ranges::all_of(renderers_, [&](const auto& each) { return each->bIsEverySeriesOneWide(graph); });
}

bool CMixedRenderer::bIsBarFamily() const { return primary_ && primary_->bIsBarFamily(); }

double CMixedRenderer::CategorySlotWidth(const CAxisGraph& graph) const {
    return primary_ ? primary_->CategorySlotWidth(graph) : 0;
}

// A chart without series of its types still has axes, ticked as any chart's are, as its steps are.
bool CMixedRenderer::bTicksOnCategories(Axis axis) const {
    if (renderers_.empty()) return CSeriesRenderer::bTicksOnCategories(axis);
    return std::ranges::all_of(renderers_, [&](auto& each) { return each->bTicksOnCategories(axis); });
}

// One renderer that wants the time axis is enough, whereas ticks on categories need the consent of
// all. Without renderers the answer is false.
bool CMixedRenderer::bUsesTimeAxis(const CAxisGraph& graph) const {
    return std::ranges::any_of(renderers_, [&](auto& each) { return each->bUsesTimeAxis(graph); });
}

bool CMixedRenderer::bIsGrouped(const CAxisGraph& graph) const {
    return std::ranges::any_of(renderers_, [&](auto& each) { return each->bIsGrouped(graph); });
}

int32_t CMixedRenderer::nGetBarSlotCount(const CAxisGraph& graph) const {
    int32_t shared = 0;
    int32_t own = 0;
    for (const auto& renderer : renderers_) {
        const int32_t slots = renderer->nGetBarSlotCount(graph);
        // Renderers that share a slot stand on top of each other there, so the widest counts; the
        // others stand side by side and add up. Sharing renderers with 1 and 1 slots beside one
        // with 3 of its own give 1 + 3 = 4.
        renderer->bSharesBarSlot() ? shared = std::max(shared, slots) : own += slots;
    }
    return shared + own;
}

bool CMixedRenderer::bSharesBarSlot() const {
    return std::ranges::all_of(renderers_, &CSeriesRenderer::bSharesBarSlot);
}

// The grouped bars and the shared slot stand in the order of their first series.
int32_t CMixedRenderer::FirstBarSlotOf(const CAxisGraph& graph, const CSeriesRenderer& part) const {
    // With a primary renderer that takes 3 slots of its own, a part that shares its slot starts at
    // slot 3, after 0 to 2. If the primary is the sharing one with 1 slot, the grouped bars start
    // at 1.
    return primary_ && primary_->bSharesBarSlot() != part.bSharesBarSlot() ? primary_->nGetBarSlotCount(graph) : 0;
}

double CMixedRenderer::dGetBarOffset() const { return primary_ ? primary_->dGetBarOffset() : 0; }

bool CMixedRenderer::bDrawsZeroValueLabel() const { return primary_ && primary_->bDrawsZeroValueLabel(); }

bool CMixedRenderer::bRedrawAxesOverSeries(const CAxisGraph& graph) const {
    return primary_ && primary_->bRedrawAxesOverSeries(graph);
}

// ---- The layout

void CMixedRenderer::Regroup(CAxisGraph& graph) { BuildRenderers(graph); }

Range CMixedRenderer::GetValueRange(CAxisGraph& graph, Axis axis) {
    return UnionOfAll(renderers_, [&](CSeriesRenderer& each) { return each.GetValueRange(graph, axis); });
}

TickSteps CMixedRenderer::ComputeTickSteps(CAxisGraph& graph) const {
    std::optional<TickSteps> finest;
    for (const auto& renderer : renderers_) {
        const TickSteps steps = renderer->ComputeTickSteps(graph);
        // For the first renderer this is its own steps, so the minimum leaves them as they are.
        const TickSteps others = finest.value_or(steps);
        // Each axis takes its minimum separately, so the result may match no single renderer: (1,
        // 10, 5) and (2, 4, 5) give (1, 4, 5).
        finest = {std::min(steps.category, others.category), std::min(steps.value, others.value),
                  std::min(steps.secondary, others.secondary)};
    }
    // With no series of its types, a chart still has axes, with the steps of any.
    return finest ? *finest : CSeriesRenderer::ComputeTickSteps(graph);
}

TickRange CMixedRenderer::GetTickRange(const CAxisGraph& graph, Axis axis, Range range) const {
    std::optional<TickRange> all;
    for (const auto& renderer : renderers_) {
        // Each renderer after the first starts from the range widened so far, not from the one
        // passed in: if the first turns 0..10 into 0..12, the second is asked about 0..12. The
        // result can therefore depend on the order of renderers_.
        const TickRange own = renderer->GetTickRange(graph, axis, all ? all->range : range);
        all = all ? TickRange{Union(all->ticks, own.ticks), Union(all->range, own.range)} : own;
    }
    return all ? *all : CSeriesRenderer::GetTickRange(graph, axis, range);
}

double CMixedRenderer::dGetAxisCrossing(const CAxisGraph& graph, Axis axis) const {
    // Without series to draw, an axis still crosses the other within its range.
    return primary_ ? primary_->dGetAxisCrossing(graph, axis) : CSeriesRenderer::dGetAxisCrossing(graph, axis);
}

IndexRange CMixedRenderer::GetDrawnCategoryRange(const CAxisGraph& graph) const {
    return UnionOfAll(renderers_, [&](const CSeriesRenderer& each) { return each.GetDrawnCategoryRange(graph); });
}

void CMixedRenderer::PrepareBars(CAxisGraph& graph) {
    for (const auto& renderer : renderers_) renderer->PrepareBars(graph);
}

std::wstring CMixedRenderer::GetTickLabelText(const CAxisGraph& graph, Axis axis, int32_t tick, int32_t row,
                                              const CNumberFormat& format) const {
    if (!primary_)
        return axis == Axis::Category ? std::wstring()
                                      : CSeriesRenderer::GetTickLabelText(graph, axis, tick, row, format);
    // The primary's text wins; the others, in order, only fill in where it is empty.
    std::wstring text = primary_->GetTickLabelText(graph, axis, tick, row, format);
    // A time axis has the same texts for all: where the bars leave the end of the axis unnamed, it stays so.
    if (axis == Axis::Category && graph.bIsTimeAxis()) return text;
    for (const auto& renderer : renderers_) {
        if (text.empty() && renderer.get() != primary_)
            text = renderer->GetTickLabelText(graph, axis, tick, row, format);
    }
    return text;
}

// Without a primary renderer the categories have no labels at all.
bool CMixedRenderer::bNamesCategoryTicks() const {
    return std::ranges::all_of(renderers_, [&](auto& each) { return each->bNamesCategoryTicks(); });
}

// Without a primary renderer the value passes through unchanged.
double CMixedRenderer::dGetCategoryX(const CAxisGraph& graph, Axis axis, double value, int32_t row) const {
    return primary_ ? primary_->dGetCategoryX(graph, axis, value, row) : value;
}

int32_t CMixedRenderer::nGetTickLabelChars() const { return primary_ ? primary_->nGetTickLabelChars() : 0; }

// ---- Drawing

void CMixedRenderer::Draw(CAxisGraph& graph) {
    // The order is that of each type's first series, so what a later renderer paints comes over
    // the earlier ones, whichever series numbers they hold.
    for (const auto& renderer : renderers_) renderer->Draw(graph);
}

void CMixedRenderer::DrawValueLabels(CAxisGraph& graph) {
    for (const auto& renderer : renderers_) renderer->DrawValueLabels(graph);
}

int32_t CMixedRenderer::nGetSeriesCount(const CAxisGraph& graph) const {
    int32_t count = 0;
    // Counts steps, not series: a step asks for the series per point, so a group drawn as one
    // counts once.
    for (CSeriesIterator series(graph); series.bIsValid(); series.vNext()) ++count;
    return count;
}

// The series of every type in turn, each where the legend of its own type would list it: not one inside the group of
// another. Each type's walk goes along with the whole one, so that the legend costs what it lists.
class CMixedRenderer::MixedLegendWalk final : public CLegendWalk {
public:
    // Keeps references to both arguments, so the walk must not outlive the renderer or the graph.
    MixedLegendWalk(const CMixedRenderer& mixed, const CAxisGraph& graph)
        : mixed_(mixed), graph_(graph), all_(graph, ChartType::Any) {}

    int32_t nNext(int32_t entry) override {
        for (int32_t series = all_.nNext(entry); series != kAnySeries; series = all_.nNext(series)) {
            const CSeriesRenderer* renderer = mixed_.pRendererForSeries(graph_, series);
            // Asking the type's own walk for what follows series - 1 tells whether it lists this
            // very series. If it lists 2 and 6, then 2 is answered by 2 and listed, while 3 is
            // answered by 6 and passed over. A series without a renderer is listed as it is.
            if (!renderer || WalkOf(*renderer).nNext(series - 1) == series) return series;
        }
        return kAnySeries;
    }

private:
    // A walk is created when its type first comes up and then kept, so it goes on from where it
    // was. The reference stays valid when walks_ grows, because the walk itself lives on the heap.
    CLegendWalk& WalkOf(const CSeriesRenderer& renderer) {
        const auto found = std::ranges::find(walks_, renderer.nGetChartType(), &Part::type);
        if (found != walks_.end()) return *found->walk;
        return *walks_.emplace_back(renderer.nGetChartType(), renderer.NewLegendWalk(graph_)).walk;
    }

    struct Part {
        ChartType type;
        std::unique_ptr<CLegendWalk> walk;
    };

    const CMixedRenderer& mixed_;
    const CAxisGraph& graph_;
    CSeriesLegendWalk all_;
    std::vector<Part> walks_;
};

std::unique_ptr<CLegendWalk> CMixedRenderer::NewLegendWalk(const CAxisGraph& graph) const {
    return std::make_unique<MixedLegendWalk>(*this, graph);
}

std::wstring CMixedRenderer::GetLegendText(const CAxisGraph& graph, int32_t series) const {
    const CSeriesRenderer* renderer = pRendererForSeries(graph, series);
    return renderer ? renderer->GetLegendText(graph, series) : std::wstring();
}

bool CMixedRenderer::bDrawLegendSymbol(CAxisGraph& graph, int32_t series, const Rect& rect) const {
    const CSeriesRenderer* renderer = pRendererForSeries(graph, series);
    return renderer && renderer->bDrawLegendSymbol(graph, series, rect);
}

// ---- Queries

CPointInfo CMixedRenderer::HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const {
    for (const auto& renderer : renderers_) {
        CPointInfo hit = renderer->HitTest(graph, cursor, seriesFilter);
        // A negative filter accepts any series. The filter is checked again here, so a hit on
        // another series does not end the search, nor does one that lacks a series or a point; the
        // next renderer is asked instead.
        const bool isWanted = seriesFilter < 0 || hit.series == seriesFilter;
        if (hit.series != kAnySeries && hit.point != kNoPoint && isWanted) return hit;
    }
    return {};
}

std::wstring CMixedRenderer::GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const {
    const CSeriesRenderer* renderer = pRendererForSeries(graph, element.series);
    return renderer ? renderer->GetTooltipText(graph, element) : std::wstring();
}

std::optional<Point> CMixedRenderer::bGetCategoryPixel(CAxisGraph& graph, PixelQuery query, int32_t series,
                                                       int32_t point, CXError* error) const {
    const CSeriesRenderer* renderer = pRendererForSeries(graph, series);
    if (!renderer) return NoPosition(error, Status::NotSupported);
    return renderer->bGetCategoryPixel(graph, query, series, point, error);
}

int32_t CMixedRenderer::nGetCategoryAtPixel(const CAxisGraph& graph, const AxisCursor& cursor) const {
    for (const auto& renderer : renderers_) {
        if (const int32_t category = renderer->nGetCategoryAtPixel(graph, cursor); category != kNoPoint)
            return category;
    }
    return kNoPoint;
}

Range CMixedRenderer::GetDataRange(Axis axis) const {
    return UnionOfAll(renderers_, [&](const CSeriesRenderer& each) { return each.GetDataRange(axis); });
}

bool CMixedRenderer::bAnimatesValue(const CAxisGraph& graph, int32_t series, int32_t point) const {
    const CSeriesRenderer* renderer = pRendererForSeries(graph, series);
    // A series without a renderer counts as animated.
    return !renderer || renderer->bAnimatesValue(graph, series, point);
}

Colour CMixedRenderer::nGetSeriesColour(const CAxisGraph& graph, int32_t series, int32_t point) const {
    // Unlike nGetCellColour, this asks the renderers in turn, not just the one for the series'
    // type, and takes the first colour that is set.
    for (const auto& renderer : renderers_) {
        if (const Colour colour = renderer->nGetSeriesColour(graph, series, point); colour != kColourNotSet)
            return colour;
    }
    return kColourNotSet;
}

Colour CMixedRenderer::nGetCellColour(const CAxisGraph& graph, int32_t series, int32_t point) const {
    const CSeriesRenderer* renderer = pRendererForSeries(graph, series);
    return renderer ? renderer->nGetCellColour(graph, series, point) : kColourNotSet;
}

double CMixedRenderer::dGetCategoryTotal(const CAxisGraph& graph, int32_t point) const {
    // The total is the primary renderer's alone; totals of other types are not added.
    return primary_ ? primary_->dGetCategoryTotal(graph, point) : 0;
}

std::wstring CMixedRenderer::GetDefaultLabelMask() const {
    return primary_ ? primary_->GetDefaultLabelMask() : std::wstring();
}

}  // namespace qelmar
