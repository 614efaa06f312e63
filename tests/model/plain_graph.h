/*
 * Gives tests a chart whose axes, links and hit results are plain public fields, set directly and
 * read back through the virtual methods of CGraph. The fixture owns one such graph and gives it a
 * host context only when EnterDesignTime is called.
 */
#pragma once

#include <initializer_list>

#include "model/graph.h"
#include "model/host_context.h"
#include "tests/support/engine_test.h"

namespace qelmar {

// A graph that draws nothing, with axes and a hit test that a test can set.
class PlainGraph : public CGraph {
public:
    int32_t valuesPerPoint = 1;
    bool mixed = false;
    double pixelsPerCategory = 1;
    CGraph* linked = nullptr;
    CPointInfo hit;
    int32_t hitTests = 0;

    void Paint() override {}
    int32_t nGetValuesPerPoint(int32_t) const override { return valuesPerPoint; }
    bool bPointsBelongToSeries() const override { return mixed; }
    bool bIsWholeChart() const override { return !mixed; }
    CGraph* pGetLinkedGraph() const override { return linked; }
    int32_t nValueToPixelX(double x) const override { return RoundPixel(x * pixelsPerCategory); }
    int32_t nValueToPixelY(double value) const override { return RoundPixel(value); }
    std::optional<Range> GetAxisRange(Axis) const override { return Range{stored.axes.yMinimum, 50}; }
    // The comma operator counts the call before handing back the preset result.
    CPointInfo HitTest(Point, int32_t) override { return ++hitTests, hit; }

    void Fill(int32_t series, std::initializer_list<double> values, int32_t first = 1) {
        // Fill(1, {4, 5}, 3) writes points 3 and 4.
        for (const double value : values) bSetPointValue(series, first++, value);
    }
    void Become(ChartType type) { stored.chart.type = working.chart.type = type; }
    // Reading clears the status, so a later check sees only what happened after this one.
    Status TakeStatus() { return std::exchange(status, Status::Ok); }
};

class PlainGraphTest : public EngineTest {
protected:
    void EnterDesignTime() { graph.SetHostContext(std::make_shared<CHostContext>(&services->application, nullptr)); }

    PlainGraph graph;
};

}  // namespace qelmar
