// The stock charts. Four internal series hold the low, the high, the open and the close of each category. Only the
// first series of the type is shown, and of that only the quotes whose open and close lie between low and high.
#pragma once

#include <span>

#include "charts2d/renderers/renderer.h"

namespace qelmar {

struct PlacedQuote;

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

    CPointInfo HitTest(CAxisGraph& graph, const AxisCursor& cursor, int32_t seriesFilter) const override;
    std::wstring GetTooltipText(CAxisGraph& graph, const CPointInfo& element) const override {
        return BuildMultiValueText(graph, element);
    }

private:
    bool Floats() const override { return true; }
    // `style` is that of a body in the series' colour.
    virtual void DrawPoints(CAxisGraph& graph, std::span<const PlacedQuote> quotes, const BarStyle& style) const;
};

// A body from open to close, in the series' colour when the quote fell, with wicks to low and high.
class CCandlestickRenderer final : public CStockBarRenderer {
public:
    ChartType nGetChartType() const override { return ChartType::Candlestick; }

private:
    void DrawPoints(CAxisGraph& graph, std::span<const PlacedQuote> quotes, const BarStyle& style) const override;
};

}  // namespace qelmar
