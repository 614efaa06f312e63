#pragma once

#include "charts2d/shapes/waffle_layout.h"
#include "charts2d/whole/whole_graph.h"

namespace qelmar {

// A grid of cells, of which each category colours as many as its share of the total.
class CWaffleGraph : public CWholeGraph {
public:
    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    std::optional<std::wstring> GetTooltipText() override;

    // No point has a pixel, and asking for one is no error.
    std::optional<int32_t> bGetPointPixelX(bool, int32_t, int32_t, CXError*) override { return std::nullopt; }
    std::optional<int32_t> bGetPointPixelY(bool, int32_t, int32_t, CXError*) override { return std::nullopt; }

private:
    std::wstring BuildTooltip(const CPointInfo& element) const override;
    void DrawCells();
    void DrawCategoryCells(const CellRun& run, double opacity);
    void DrawTouchingCells(const CellRun& run, const BarStyle& style);

    // As last drawn.
    WaffleGrid grid_;
    WaffleShares shares_;
};

}  // namespace qelmar
