/*
 * Declares a chart whose polygons are series and whose spokes are categories, built on the layout
 * and painting sequence of its base class. The polygons are what the legend names, so the
 * overrides that serve it count and label series instead of categories.
 */
#pragma once

#include <vector>

#include "charts2d/radial/radial_graph.h"
#include "presentation/markers.h"

namespace qelmar {

// A polygon for each series, with a corner on every spoke.
class CRadarGraph final : public CRadialGraph {
public:
    void Paint() override;
    CPointInfo HitTest(Point pixel, int32_t seriesFilter) override;
    std::optional<int32_t> bGetPointPixelX(bool secondary, int32_t series, int32_t point, CXError* error) override;
    std::optional<int32_t> bGetPointPixelY(bool secondary, int32_t series, int32_t point, CXError* error) override;

    bool bIsWholeChart() const override { return false; }
    int32_t nGetLegendEntryCount() const override { return nGetSeriesCount(); }
    // The argument is a series number, whatever the method's name suggests, as the legend has an
    // entry for each series.
    std::wstring GetVisibleCategoryLabel(int32_t series) const override { return seriesList.Style(series).name; }
    LegendRun GetBlankEntries(int32_t entry, int32_t following) const override {
        return GetBlankSeriesEntries(entry, following);
    }

private:
    struct CRadarElement {
        PlottedPoint at;
        // The value as drawn: the scale's minimum for a point that has none.
        double value = 0;
    };

    Range GetScaleDataRange() const override { return {dGetDataMinimum(), dGetDataMaximum()}; }
    double ScaleLabelIndent() const override { return TickLength(); }
    int32_t TopScaleLabelDrop() const override;
    int32_t RimMarkReach(const RadialLayout& web) const override;

    void DrawAllSeries() override;
    void DrawSpokesAndLabels() const override;
    void DrawGrid() const override;
    void DrawTickMarks() const override;

    void DrawSeries(int32_t series, const ValueLabelStyle& labels);
    void DrawCorner(const CRadarElement& corner, const ValueLabelStyle& labels) const;
    std::optional<Point> PixelOfPoint(int32_t series, int32_t point) const;

    // Emptied at the start of Paint and filled as the series are drawn, then kept for hit tests
    // until the next Paint.
    std::vector<CRadarElement> corners_;  // in the order of drawing
};

}  // namespace qelmar
