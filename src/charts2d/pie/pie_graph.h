#pragma once

#include "charts2d/pie/pie_geometry.h"
#include "charts2d/whole/whole_graph.h"

namespace qelmar {

// The flat pie, the donut and the half pie, with their labels around the rim.
class CPieGraph : public CWholeGraph {
public:
    enum class Form { Disc, Donut, Half };

    explicit CPieGraph(Form form = Form::Disc) : form_(form) {}

    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    double dGetStartAngle() const override;
    int32_t nGetSeriesWidthPercent(int32_t category) const override;
    // A pie animates its angles, not its values.
    double dGetAnimatedValue(int32_t, int32_t, double value) const override { return value; }
    int32_t nGetNextCategory(int32_t rank) const override;
    // The legend lists only the categories with a value: no run of its entries stands for nothing.
    LegendRun GetBlankEntries(int32_t, int32_t) const override { return {}; }

protected:
    std::wstring BuildTooltip(const CPointInfo& element) const override;
    // Answers where the slices stand, which a drawing by GDI may change.
    virtual PieGeometry DrawSlices(const PieGeometry& pie);
    // The plain drawing knows only a full disc from the top.
    virtual bool DrawsPlainly() const;

private:
    bool bIsAnimating() const;
    bool IsHalf() const;
    void MakeRoomForReliefAndOutline();
    void FitCircle(PieGeometry& pie) const;
    int32_t ComputeHoleRadius(int32_t radius) const;

    Form form_;
    PieGeometry pie_;  // as last drawn, for the hit test; without slices when nothing was
};

// The same pie, always drawn by GDI.
class CPieVariantGraph final : public CPieGraph {
protected:
    PieGeometry DrawSlices(const PieGeometry& pie) override;
    // Its GDI pie follows the start angle in every mode.
    bool DrawsPlainly() const override { return false; }
};

}  // namespace qelmar
