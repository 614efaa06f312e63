/*
 * Gives tests a small axis chart to set up, paint and question without a host control around it. A
 * test writes settings and series through the helpers, calls Paint, and then reads the strokes and
 * fills from the recorder. Paint has to come before those reads and again after every change,
 * since the recorder holds just the last painting. Hit tests and tooltips ask the graph itself.
 * The printers at the end make failed comparisons readable.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "charts2d/axis/axis_graph.h"
#include "devhost/format_object.h"
#include "devhost/painter/painting_service.h"
#include "devhost/painter/recorder.h"
#include "model/factory.h"
#include "model/series/category_list.h"
#include "presentation/paint.h"
#include "runtime/values/dynamic_value.h"
#include "tests/support/engine_test.h"

namespace qelmar {

// A bare axis chart of 400 by 300 pixels, painted into a recorder, for layouts that can be worked out by hand: it has
// no title, legend, strips, grid or markers, and its texts are 10 pixels high and 5 wide for each character.
// Tests write its working settings.
class AxisChartTest : public EngineTest {
protected:
    using Values = std::vector<std::optional<double>>;
    using Boxes = std::vector<CRectXYWH>;
    using Element = std::pair<int32_t, int32_t>;  // series and point
    static constexpr Element kNoElement{kAnySeries, kNoPoint};
    // All different, because LineEnds and FilledBoxes find a series in the recording by its
    // colour.
    static constexpr Colour kSeriesColours[] = {0x0000C0, 0x00C000, 0xC00000, 0x00C0C0};

    AxisChartTest() { NewChart(); }

    // Replaces the chart and deletes the one before, so references taken from Chart(), Axes() or
    // Style() must not be used afterwards.
    void NewChart(ChartType type = ChartType::Line) {
        owner_ = pclCreateGraph(type);
        graph = owner_->pGetAxisGraph();
        graph->working.display.rect = {0, 0, 400, 300};
        Chart().titlePosition = Position::None;
        Chart().stripWidth = Chart().stripHeight = Chart().defaultPointSize = 0;
        Axes().yGrid = false;
        graph->working.Text(TextKind::AxisMask).clear();
        for (CFontRecord& record : graph->working.fonts) record.font.height = -10;
    }

    CParamRecord& Chart() { return graph->working.chart; }
    CAxesRecord& Axes() { return graph->working.axes; }
    const CAxisScale& Scale(Axis axis) const { return graph->Scale(axis); }
    CSeriesStyle& Style(int32_t series) { return *graph->seriesList.pEditStyle(graph->SeriesDefaults(), series); }

    // The values of the next series, from category 1 on.
    CSeriesStyle& AddSeries(const Values& values) {
        const int32_t series = graph->seriesList.nGetCount() + 1;
        // The colours repeat after four: series 5 takes the colour of series 1, and the two can no
        // longer be told apart in the recording.
        Style(series).colour = kSeriesColours[(series - 1) % std::size(kSeriesColours)];
        for (int32_t point = 1; const auto& value : values) {
            // An empty value leaves a gap but still uses up its category: {1, nullopt, 3} fills
            // categories 1 and 3.
            if (value) graph->bSetPointValue(series, point, *value);
            ++point;
        }
        return Style(series);
    }

    void Label(const std::vector<std::wstring>& labels) {
        for (int32_t category = 1; const auto& label : labels)
            graph->seriesList.Categories().bSetLabel(category++, {label});
    }

    void SetTime(int32_t category, const CDynamicValue& time) {
        graph->seriesList.Categories().bSetCategoryLabel(category, time,
                                                         {.host = MakeCounted<devhost::FormatObject>()});
    }

    void FixCategories(double minimum, double maximum) {
        Axes().xMinimumFixed = Axes().xMaximumFixed = true;
        Axes().xMinimum = minimum;
        Axes().xMaximum = maximum;
    }

    // Takes the record as an argument, so it serves any axes record and not just the one that
    // Axes() returns.
    static void FixValues(CAxesRecord& axes, double minimum, double maximum) {
        axes.yBoundsFixed = true;
        axes.yMinimum = minimum;
        axes.yMaximum = maximum;
    }

    // Without labels, the plot is the whole rectangle.
    void HideLabels() { Axes().categoryAxisDisplay = Axes().valueAxisDisplay = AxisDisplay::Nothing; }

    void Paint() {
        // The right and bottom edges serve as width and height, which holds because the rectangle
        // starts at 0, 0.
        const Size size{graph->working.display.rect.right, graph->working.display.rect.bottom};
        const auto service = devhost::MakePaintingService();
        recorder.Clear();
        // The pass is started directly here, so the bounds of the series are brought up to date
        // first.
        graph->seriesList.bComputeBounds(*graph);
        PaintPass(*graph, Adopt(painting_service::pMakeBitmapPainter(service, &size, painting_service::kBitmapFormat,
                                                                     nullptr)));
    }

    // Where the straight pieces of a series' line end.
    std::vector<Point> LineEnds(int32_t series) const {
        // One end for each stroke of that colour, in recorded order, with fractions cut off.
        // `series` indexes the colours without wrapping, so it must lie between 1 and 4.
        std::vector<Point> ends;
        for (const auto& stroke : recorder.Strokes(kSeriesColours[series - 1])) {
            ends.push_back({Truncate(stroke.points.back().x), Truncate(stroke.points.back().y)});
        }
        return ends;
    }

    Boxes FilledBoxes(std::optional<Colour> colour = {}) const {
        Boxes boxes;
        for (const auto& fill : recorder.Fills(colour)) {
            const auto [x, y, width, height] = fill.bounds;
            // Position and size are rounded separately, so the far edge may be a pixel off: x 10.4
            // and width 5.4 give 10 and 5, although the edge at 15.8 is nearer to 16.
            boxes.push_back({Round(x), Round(y), Round(width), Round(height)});
        }
        return boxes;
    }

    Element ElementAt(Point pixel, int32_t seriesFilter = kAnySeries) {
        const CPointInfo hit = graph->HitTest(pixel, seriesFilter);
        return {hit.series, hit.point};
    }

    std::wstring TooltipAt(Point pixel) {
        // Forgets the element found before, so that the answer depends on this pixel alone. A
        // pixel without a tooltip makes value() throw, which fails the test.
        graph->hover = {};
        FindElementAt(*graph, pixel);
        return graph->GetTooltipText().value();
    }

    devhost::Recorder recorder;
    // Borrowed from `owner_`, and replaced with it by NewChart.
    CAxisGraph* graph = nullptr;

private:
    std::unique_ptr<CGraph> owner_;
};

using Texts = std::vector<std::wstring>;
using Points = std::vector<Point>;

// googletest finds these overloads by argument-dependent lookup and uses them to print the values
// of a failed comparison.
inline void PrintTo(const Point& p, std::ostream* out) { *out << '(' << p.x << ", " << p.y << ')'; }
inline void PrintTo(const Range& r, std::ostream* out) { *out << r.minimum << ".." << r.maximum; }
// Prints the size before the position, as in "30x20 at (5, 8)".
inline void PrintTo(const CRectXYWH& r, std::ostream* out) {
    *out << r.width << 'x' << r.height << " at (" << r.x << ", " << r.y << ')';
}
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << '(' << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ')';
}

}  // namespace qelmar
