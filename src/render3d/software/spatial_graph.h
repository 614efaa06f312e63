#pragma once

#include "render3d/software/series_set.h"
#include "render3d/software/spatial_scene.h"

namespace qelmar {

// Surfaces and point clouds, in a cube with three walls. Between paints it answers for the picture that it last drew.
class CSpatialGraph final : public CGraph {
public:
    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    std::optional<std::wstring> GetTooltipText() override;
    intptr_t OnWindowMessage(const WindowMessage& message, Bool* handled) override;
    void OnClick(Point pixel) override;

    int32_t nGetSceneState() const override { return scene_.bIsButtonDown(); }
    bool bIsWholeChart() const override { return false; }
    bool bPointsBelongToSeries() const override { return true; }
    int32_t nGetValuesPerPoint(int32_t series) const override;
    bool bIsEverySeriesOneWide() const override { return false; }
    // A cloud takes three series: its colour follows its own number among the clouds.
    int32_t nGetSeriesPerColour() const override { return kValuesPerSpatialPoint; }

    int32_t nGetLegendEntryCount() const override;
    std::wstring GetVisibleCategoryLabel(int32_t entry) const override { return seriesList.Style(entry).name; }
    LegendRun GetBlankEntries(int32_t entry, int32_t following) const override {
        return GetBlankSeriesEntries(entry, following);
    }
    std::optional<Range> GetAxisRange(Axis axis) const override;

private:
    SpatialView View() const { return {axes_, scene_.projection}; }
    void AddWalls(CMesh3D& mesh) const;

    CSpatialScene scene_;
    SpatialAxes axes_;
    C3DSeriesSet drawn_;
    CPointInfo selected_;
};

}  // namespace qelmar
