#pragma once

#include "charts2d/whole/whole_graph.h"
#include "render3d/software/mesh_pie_labels.h"
#include "render3d/software/scene.h"

namespace qelmar {

// A pie of lit, solid slices, tilted toward the viewer. A flat pie that is converted to it is seen from above.
class CMeshPieGraph final : public CWholeGraph {
public:
    enum class Form { Pie, Donut, HalfPie };

    explicit CMeshPieGraph(Form form);

    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    bool bIs3DView() const override { return !working.chart.convertedPie; }
    // In the sectors' own angles, which start at 6 o'clock.
    double dGetStartAngle() const override;
    int32_t nGetNextCategory(int32_t rank) const override { return NextRankWithValue(*this, rank); }
    // The legend lists only the categories with a value: no run of its entries stands for nothing.
    LegendRun GetBlankEntries(int32_t, int32_t) const override { return {}; }

private:
    std::wstring BuildTooltip(const CPointInfo& element) const override;

    void ReportIgnoredOptions();
    std::vector<MeshSlice> CutSlices() const;
    Sector CommonSector() const;
    void ShowCutFaces(std::span<MeshSlice> slices) const;

    bool FillsRoom() const { return working.meshPie.roomForLabels; }
    bool IsFlatHalfDisc() const;
    double SizeFactor(const Rect& room) const;
    Matrix4d Placement() const;
    void SetUpScene(const Rect& room, std::span<const MeshSlice> slices);
    void DrawSlices(std::span<MeshSlice> slices, const Rect& room);

    bool half_;
    int32_t holePercent_;
    CScene3D scene_;
    std::vector<MeshSlice> slices_;  // as last drawn
};

}  // namespace qelmar
