/*
 * Draws stock bars and candlesticks and finds the quote under the cursor. Draw has PlaceQuotes
 * read the quotes, drop the unusable ones and turn the rest into pixels in painting order, then
 * hands them to the virtual DrawPoints, which gives each chart type its shape. HitTest keeps no
 * result of Draw: it reads the quote again and measures the cursor's distance to the spans that
 * the virtual Strokes names. DrawPoints and Strokes of one class therefore have to describe the
 * same shape, or quotes are found where nothing is drawn.
 */
#include "charts2d/renderers/stock_renderer.h"

#include "charts2d/axis/strips.h"
#include "charts2d/renderers/series_values.h"
#include "drawing/colours.h"
#include "model/number_format.h"
#include "presentation/shapes.h"
#include "presentation/text.h"

namespace qelmar {

// In pixels along the two axes.
struct PlacedQuote {
    // The value stays beside its pixel because labels print it and the order of two levels is
    // decided by it, not by rounded pixels.
    struct Level {
        double value;
        int32_t pixel;
    };

    // Start and end lie below and above the centre in units of the category axis, so on an axis
    // that runs backwards start may have the larger pixel.
    int32_t start, centre, end;
    Level low, high, open, close;

    // A quote that closes where it opened has not fallen, so it is drawn like a rising one.
    bool Fell() const { return open.value > close.value; }
    const Level& BodyBottom() const { return Fell() ? close : open; }
    const Level& BodyTop() const { return Fell() ? open : close; }
};

namespace {

// Of the distance between two categories, on each side of the centre.
constexpr double kHalfWidth = 0.3;

// Equality is allowed at both ends. With low 10, high 20 and open 12, a close of 20 passes, while
// 21 makes the whole quote vanish from drawing and hit test alike.
std::optional<StockQuote> CompleteQuote(const SeriesValues<4>& values, int32_t category) {
    const auto quote = values.At(category);
    if (!quote) return std::nullopt;
    const auto [low, high, open, close] = *quote;
    return low <= std::min(open, close) && std::max(open, close) <= high ? quote : std::nullopt;
}

// The least distance between two of the categories, in the units of their axis. None when they all have one time.
std::optional<double> CategorySpacing(const CAxisGraph& graph, IndexRange categories) {
    if (!graph.bIsTimeAxis()) return 1;
    std::optional<double> previous;
    double least = HUGE_VAL;
    // The counter has 64 bits so that the step past the greatest 32-bit category cannot overflow.
    for (int64_t at = graph.NextPlacedCategory(categories.first, categories); at <= categories.last;
         at = graph.NextPlacedCategory(at + 1, categories)) {
        const auto x = graph.CategoryX(static_cast<int32_t>(at));
        if (!x) continue;
        // Equal times are passed over, as a distance of 0 would leave the quotes without width.
        // Times 1, 3, 3 and 8 give distances 2 and 5, so the result is 2.
        if (previous && *x != *previous) least = std::min(least, std::abs(*x - *previous));
        previous = x;
    }
    return least == HUGE_VAL ? std::nullopt : std::optional(least);
}

// From left to right or from the bottom up, so that each covers the relief of the one before.
std::vector<PlacedQuote> PlaceQuotes(const CAxisGraph& graph, int32_t series) {
    const SeriesValues<4> values(graph, series);
    // With categories 1 apart a quote reaches 0.3 to each side, which leaves 0.4 free between
    // neighbours. When all have one time there is no distance to go by, and the step of the axis
    // takes its place.
    const double reach =
        kHalfWidth * CategorySpacing(graph, graph.axisLayout.drawn).value_or(graph.Scale(Axis::Category).step);
    const auto level = [&](double value) { return PlacedQuote::Level{value, graph.nValueToPixelY(value)}; };

    std::vector<PlacedQuote> quotes;
    const auto [first, last] = graph.axisLayout.drawn;
    for (int32_t category = values.NextFrom(first, last); category <= last;
         category = values.NextFrom(category + 1, last)) {
        // NextFrom only promises that values may be there, so each quote still needs the full
        // test.
        const auto quote = CompleteQuote(values, category);
        const auto x = graph.CategoryX(category);
        if (!quote || !x) continue;
        const auto [low, high, open, close] = *quote;
        quotes.push_back({graph.nValueToPixelX(*x - reach), graph.nValueToPixelX(*x), graph.nValueToPixelX(*x + reach),
                          level(low), level(high), level(open), level(close)});
    }
    if (!graph.CategoriesRunForward()) std::ranges::reverse(quotes);
    return quotes;
}

// A logarithmic axis places a value by its size, so a level may stand on either side of the one it is joined to.
void DrawLineBetween(CAxisGraph& graph, const PlacedQuote::Level& a, const PlacedQuote::Level& b, int32_t x,
                     const StripColours& colours) {
    // The end that the axis places lower goes first. Were -100 placed at 2 and 10 at 1, the line
    // would start from 10 although -100 is the smaller value.
    const bool inOrder = graph.Linearised(a.value) <= graph.Linearised(b.value);
    DrawLineAlongY(graph, (inOrder ? a : b).pixel, (inOrder ? b : a).pixel, x, colours);
}

// Three parts that lie one after the other along an axis, in the order that their relief needs.
void DrawInOrder(bool forward, const auto& first, const auto& middle, const auto& last) {
    // The middle part is second either way; only the outer two change turns.
    forward ? first() : last();
    middle();
    forward ? last() : first();
}

void DrawCandle(CAxisGraph& graph, const PlacedQuote& quote, BarStyle style) {
    // The style is a copy, so the new fill holds for this candle alone. It must be set before the
    // wick's colours, which take their darker side from it.
    if (!quote.Fell()) style.fill = graph.nGetColourKind(ColourKind::RisingCandle);
    const StripColours wick{style.outline, vDarkerColor(style.fill), style.outline};
    const int32_t bottom = quote.BodyBottom().pixel;
    const int32_t top = quote.BodyTop().pixel;
    DrawInOrder(
        graph.ValuesRunForward(), [&] { DrawLineBetween(graph, quote.low, quote.BodyBottom(), quote.centre, wick); },
        [&] {
            DrawBarRect(graph, {quote.start, bottom, quote.end, top}, style);
        },
        [&] { DrawLineBetween(graph, quote.BodyTop(), quote.high, quote.centre, wick); });
}

// Beside the wick, each on the side of its level that faces the middle of the candle.
void LabelCandle(const CAxisGraph& graph, const PlacedQuote& quote, const ChartFont& font,
                 const CNumberFormat& format) {
    // The pixel to the right of the centre is scaled and keeps the text off the wick.
    const auto label = [&](const PlacedQuote::Level& level, TextAlign align) {
        const Point at = graph.Oriented({quote.centre + graph.ScaleX(1), level.pixel});
        DrawTextInRect(graph, font, format.Format(level.value), at, align);
    };
    // With horizontal categories the texts at low and body bottom stand on their levels and those
    // at high and body top hang from theirs, so none sticks out beyond the candle's ends.
    const TextAlign atLowerEnd = graph.CategoriesHorizontal() ? TextAlign::BottomLeft : TextAlign::TopLeft;
    const TextAlign atUpperEnd = graph.CategoriesHorizontal() ? TextAlign::TopLeft : TextAlign::TopRight;
    label(quote.low, atLowerEnd);
    label(quote.high, atUpperEnd);
    label(quote.BodyBottom(), atLowerEnd);
    label(quote.BodyTop(), atUpperEnd);
}

}  // namespace

// ---- CStockBarRenderer

double CStockBarRenderer::CategorySlotWidth(const CAxisGraph& graph) const {
    return CategorySpacing(graph, GetDrawnCategoryRange(graph)).value_or(1);
}

Range CStockBarRenderer::GetValueRange(CAxisGraph& graph, Axis axis) {
    return axis == Axis::Value ? RangeOfData(graph) : CBarRendererBase::GetValueRange(graph, axis);
}

void CStockBarRenderer::Draw(CAxisGraph& graph) {
    // The iterator is read without a test, so there must be a series of this type. The type comes
    // from a virtual call, which lets candlesticks find their own series here.
    const int32_t series = *CSeriesIterator(graph, nGetChartType());
    const Colour colour = graph.nGetCategoryColour(series);
    // The list of quotes is a temporary that lives until DrawPoints returns, so an override must
    // not keep the span.
    DrawPoints(graph, PlaceQuotes(graph, series),
               {colour, OutlineColour(graph, vLighterColor(colour)), graph.nGetSeriesAlpha(series)});
}

void CStockBarRenderer::DrawPoints(CAxisGraph& graph, std::span<const PlacedQuote> quotes,
                                   const BarStyle& style) const {
    const StripColours tick{style.fill, vLighterColor(style.fill), style.outline};
    const StripColours bar{style.fill, vDarkerColor(style.fill), style.outline};
    for (const PlacedQuote& quote : quotes) {
        // The parts of a stock bar follow one another along the category axis, so its direction
        // sets their order; for a candle it is that of the value axis.
        DrawInOrder(
            graph.CategoriesRunForward(),
            [&] { DrawLineAlongX(graph, quote.start, quote.centre, quote.open.pixel, tick); },
            [&] { DrawLineBetween(graph, quote.low, quote.high, quote.centre, bar); },
            [&] { DrawLineAlongX(graph, quote.centre, quote.end, quote.close.pixel, tick); });
    }
}

CPointInfo CStockBarRenderer::HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t) const {
    const int32_t series = *CSeriesIterator(graph, nGetChartType());
    const auto category = VisibleCategoryAt(graph, cursor);
    const auto quote = category ? CompleteQuote(SeriesValues<4>(graph, series), *category) : std::nullopt;
    if (!quote) return {};

    const auto linear = [&](double value) { return Linear(graph, Axis::Value, value); };
    // The extremes are picked by their place on the axis, since on a logarithmic one low and high
    // need not be the outermost of the four.
    const auto [lowest, highest] = std::ranges::minmax(*quote, {}, linear);
    if (!IsWithinAxis(graph, Axis::Value, lowest, highest)) return {};
    const double at = linear(cursor.value);
    double distance = HUGE_VAL;
    // The nearest stroke counts. For a single stroke from 10 to 20 on a linear axis, a cursor at
    // 21 is 1 away and hits only if the tolerance is at least 1.
    for (const auto& [from, to] : Strokes(*quote))
        distance = std::min(distance, DistanceFromSpan(at, linear(from), linear(to)));
    return distance <= HitTolerance(graph, Axis::Value) ? ElementOf(series, *category, *quote) : CPointInfo{};
}

// The ticks are spans of no length. On a linear axis the bar already covers them; they matter
// where the axis places open or close outside it.
std::array<CStockBarRenderer::Stroke, 3> CStockBarRenderer::Strokes(const StockQuote& quote) const {
    const auto [low, high, open, close] = quote;
    return {{{low, high}, {open, open}, {close, close}}};
}

// ---- CCandlestickRenderer

std::array<CStockBarRenderer::Stroke, 3> CCandlestickRenderer::Strokes(const StockQuote& quote) const {
    // Low 10, high 20, open 18 and close 12 give 10 to 12, 12 to 18 and 18 to 20, whichever way
    // the quote went.
    const auto [low, high, open, close] = quote;
    const auto [bottom, top] = std::minmax(open, close);
    return {{{low, bottom}, {bottom, top}, {top, high}}};
}

void CCandlestickRenderer::DrawPoints(CAxisGraph& graph, std::span<const PlacedQuote> quotes,
                                      const BarStyle& style) const {
    // All candles come before the first label, so that no later candle covers the text of an
    // earlier one.
    for (const PlacedQuote& quote : quotes) DrawCandle(graph, quote, style);
    if (!graph.nGetSeriesLabelOption(kAnySeries, LabelPart::Value)) return;

    const ChartFont font = pSelectFont(graph, FontRole::Values);
    const CNumberFormat format(graph, TextKind::ValueMask);
    for (const PlacedQuote& quote : quotes) LabelCandle(graph, quote, font, format);
}

}  // namespace qelmar
