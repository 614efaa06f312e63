// The stock charts. Four internal series hold the low, the high, the open and the close of each category. Only the
// first series of the type is shown, and of that only the quotes whose open and close lie between low and high.
#pragma once

#include <array>
#include <span>
#include <utility>

#include "charts2d/renderers/renderer.h"

namespace qelmar {

struct PlacedQuote;

// Low, high, open and close.
using StockQuote = std::array<double, 4>;

// A line from low to high, with a tick before it at the open and one after it at the close.
class CStockBarRenderer : public CBarRendererBase {
public:
    ChartType nGetChartType() const override { return ChartType::StockBar; }
    int32_t nGetSeriesPerPoint(const CAxisGraph&, int32_t) const override { return 4; }
    bool bSharesBarSlot() const override { return true; }
    // On a time axis too the first and the last quote are whole.
    double CategorySlotWidth(const CAxisGraph& graph) const override;

    Range GetValueRange(CAxisGraph& graph, Axis axis) override;

    void Draw(CAxisGraph& graph) override;

    // A quote is found along what is drawn of it, which a logarithmic axis may fold over itself or part.
    CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const override;
    std::wstring GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const override {
        return BuildMultiValueText(graph, element);
    }

protected:
    // The ends of a line or body, in values.
    using Stroke = std::pair<double, double>;

    // What is drawn of a quote along the value axis: here the bar and the two ticks, each where it meets the bar.
    virtual std::array<Stroke, 3> Strokes(const StockQuote& quote) const;

private:
    bool Floats() const override { return true; }
    // `style` is that of a body in the series' colour.
    virtual void DrawPoints(CAxisGraph& graph, std::span<const PlacedQuote> quotes, const BarStyle& style) const;
};

// A body from open to close, in the series' colour when the quote fell, with wicks to low and high.
class CCandlestickRenderer final : public CStockBarRenderer {
public:
    ChartType nGetChartType() const override { return ChartType::Candlestick; }

protected:
    // The two wicks and the body.
    std::array<Stroke, 3> Strokes(const StockQuote& quote) const override;

private:
    void DrawPoints(CAxisGraph& graph, std::span<const PlacedQuote> quotes, const BarStyle& style) const override;
};

}  // namespace qelmar
