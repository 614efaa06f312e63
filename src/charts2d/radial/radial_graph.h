#pragma once

#include "charts2d/radial/radial_layout.h"
#include "model/graph.h"
#include "model/number_format.h"
#include "presentation/text.h"

namespace qelmar {

// What the radar and the polar area chart share: a spoke for each category, and one scale from the centre outward.
// The scale takes the bounds and the step of the X axis.
class CRadialGraph : public CGraph {
public:
    void Paint() override;
    std::optional<std::wstring> GetTooltipText() override;
    std::optional<int32_t> bGetAxisEndPixelX(int32_t end) override;
    std::optional<int32_t> bGetAxisEndPixelY(int32_t end) override;

protected:
    // As last drawn; all at 0 when nothing was.
    const RadialLayout& Web() const { return web_; }
    // A point without a value lies at the centre.
    double ValueOrMinimum(int32_t series, int32_t category) const;
    bool ShowsCategoryLabels() const;
    double TickLength() const;
    CPenRecord GridPen(PenStyle style) const;

    virtual Range GetScaleDataRange() const = 0;
    // The longest radius that leaves a label at that angle in the plot, when the rim may go `room` from the centre.
    virtual double FitRadiusToLabel(SizeF room, ClockAngle angle) const { return DistanceWithin(room, angle); }
    // The rim's radius, less where a category label would leave the plot.
    virtual int32_t FitRadiusToLabels(const RadialLayout& web) const;
    // The radius with nothing around the rim.
    int32_t WholeRadius(const RadialLayout& web) const;
    // How far to the right of the upward spoke the scale's labels start, and how far down the outermost one moves.
    virtual double ScaleLabelIndent() const = 0;
    virtual int32_t TopScaleLabelDrop() const { return 0; }
    // How far the marks at the rim reach past it: the rim keeps that far inside the plot.
    virtual int32_t RimMarkReach(const RadialLayout&) const { return 0; }
    // The value of a ring as its label writes it.
    std::wstring ScaleLabelText(const CNumberFormat& format, int32_t ring) const;

    virtual void DrawAllSeries() = 0;
    virtual void DrawSpokesAndLabels() const = 0;
    virtual void DrawGrid() const = 0;
    virtual void DrawTickMarks() const {}

    // The values written in this paint. A number of the scale that would run into one gives way to it.
    LabelBoxes valuesWritten;

private:
    std::optional<RadialLayout> Layout() const;
    std::optional<RadialScale> ChooseScale(int32_t radius) const;
    bool HasTranslucentSeries() const;
    void DrawScaleLabels() const;

    RadialLayout web_;
};

}  // namespace qelmar
