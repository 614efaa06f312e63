#pragma once

#include "charts2d/whole/whole_graph.h"
#include "render3d/software/funnel_mesh.h"
#include "render3d/software/spatial_scene.h"

namespace qelmar {

struct PyramidLevel {
    size_t item;  // its index among the categories
    FunnelSegment segment;
};

// Thinner segments could not be told apart: beyond this many, neighbouring categories share one.
inline constexpr size_t kMostPyramidSegments = 2000;

// A segment for each category, the first at the base, sized by height or by volume. A missing value counts as 1.
// Beyond `most` segments, neighbouring categories share one.
std::vector<PyramidLevel> LayOutPyramid(std::span<const CategoryItem> items, FunnelMode mode, bool skipFirst,
                                        size_t most = kMostPyramidSegments);

// Series 1 as the segments of a solid pyramid, which the mouse can always turn.
class CPyramidGraph final : public CWholeGraph {
public:
    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    intptr_t OnWindowMessage(const WindowMessage& message, Bool* handled) override;
    int32_t nGetSceneState() const override { return scene_.bIsButtonDown(); }

    // A point has no pixel here, and asking for one is no error.
    std::optional<int32_t> bGetPointPixelX(bool, int32_t, int32_t, CXError*) override { return std::nullopt; }
    std::optional<int32_t> bGetPointPixelY(bool, int32_t, int32_t, CXError*) override { return std::nullopt; }

private:
    // Where a segment is labelled, and hit.
    struct Anchor {
        CategoryItem item;
        Point pixel;
        double depth;
        // A segment without height shows only by its label: where that gave way to another, nothing of it is drawn,
        // and nothing there is hit.
        bool shown;
    };

    void vPlaceFunnelLabels(std::span<const CategoryItem> items, std::span<const PyramidLevel> levels);
    void DrawLabels(double base);

    CSpatialScene scene_;
    std::vector<Anchor> anchors_;  // of the last paint, the nearest first
};

}  // namespace qelmar
