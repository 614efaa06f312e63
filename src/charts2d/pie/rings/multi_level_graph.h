#pragma once

#include "charts2d/pie/rings/ring_layout.h"
#include "charts2d/whole/whole_graph.h"

namespace qelmar {

// Rings around a hole, one for each level of the categories' paths; a click drills into a node and out again.
// It also draws a flat pie, donut or half pie, as a single ring.
class CMultiLevelPieGraph : public CWholeGraph {
public:
    void Paint() override;
    void OnTypeChanged(ChartType requested) override { nChartType_ = requested; }
    Colour nGetCategoryColour(int32_t category) const override;
    // The animation is in the angles.
    double dGetAnimatedValue(int32_t, int32_t, double value) const override { return value; }

    // A label may also be the path of an inner node.
    std::optional<double> bGetValueByCategoryName(std::wstring_view label, int32_t series) override;
    std::optional<Colour> bGetColourByCategoryName(std::wstring_view label, int32_t series) override;

    // ---- The mouse and the drill-down (drill_down.cpp)

    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    std::optional<std::wstring> GetTooltipText() override;
    intptr_t OnWindowMessage(const WindowMessage& message, Bool* handled) override;
    void SnapshotValues() override;
    std::wstring GetDrillDownRoot() const override;

protected:
    // With its values summed; none when the data cannot be shown.
    virtual std::optional<CRingTree> bBuildRingTree();
    virtual double dGetFullSweep() const;

    // The visible categories that have a value. None, and a warning, when one is negative.
    std::optional<std::vector<NodeContent>> ReadCategories();

private:
    bool bRebuildTree();
    const CRingNode* FindNode(std::wstring_view path);
    ArcAngle dGetRingStartDegrees() const;
    int32_t nGetHolePercent() const;
    std::optional<RingPlan> ComputeLayout();

    std::wstring BuildTooltip(const CPointInfo& element) const override;
    bool IsSettled() const;
    void AnimateDrillDown(double progress);
    std::optional<NodeId> pNodeAt(Point pixel) const;
    void ShowCursorFor(Point pixel) const;
    void DrillAt(Point pixel);
    void RequestRedraw();

    ChartType nChartType_ = ChartType::MultiLevelPie;
    // Of the last paint. A look-up by name may build a tree that has no layout.
    std::optional<CRingTree> tree_;
    RingFocus focus_;
    std::optional<RingLayout> rings_;
    std::optional<NodeId> hoverNode_;

    std::wstring appliedRootPath_;  // where a drill-down animation starts
    bool buttonDown_ = false;
};

}  // namespace qelmar
