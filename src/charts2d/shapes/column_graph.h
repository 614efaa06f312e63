#pragma once

#include "charts2d/whole/whole_graph.h"

namespace qelmar {

// One column in the shape of the chart's fill image, which the categories tint from the bottom up.
class CStackColumnGraph : public CWholeGraph {
public:
    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    bool bSupportsGradient() const override { return false; }
    // The legend runs as the segments do, from the top one down.
    int32_t nGetNextCategory(int32_t rank) const override;

    // No point has a pixel, and asking for one is no error.
    std::optional<int32_t> bGetPointPixelX(bool, int32_t, int32_t, CXError*) override { return std::nullopt; }
    std::optional<int32_t> bGetPointPixelY(bool, int32_t, int32_t, CXError*) override { return std::nullopt; }

private:
    struct Segment {
        int32_t category;
        double value;
        Rect place;
    };

    void DrawColumn();
    void FillColumn(IPicture* image, const Rect& column);
    std::vector<CategoryItem> ItemsToDraw() const;

    std::vector<Segment> segments_;  // as last drawn
};

}  // namespace qelmar
