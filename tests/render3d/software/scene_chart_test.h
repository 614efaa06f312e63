#pragma once

#include "devhost/painter/recorder.h"
#include "drawing/geometry.h"
#include "model/point_info.h"
#include "qelmar/chart.h"
#include "qelmar/settings.h"
#include "tests/support/control_test.h"

namespace qelmar {

// A chart named "c" in a control, and what its last paint drew.
class SceneChartTest : public ControlTest {
protected:
    void Create(ChartType type) {
        Do("CreateChart", "c", type);
        control->Show(L"c");
    }

    void Paint() {
        Do("DrawChart", "c");
        recorder.Clear();
        control->Paint();
    }

    std::vector<devhost::DrawnItem> Triangles() const {
        auto fills = recorder.Fills();
        std::erase_if(fills, [](const auto& fill) { return fill.shades.size() != 3; });
        return fills;
    }

    RectF SceneBounds() const {
        Rect bounds;
        for (const auto& triangle : Triangles()) {
            const auto [x, y, width, height] = triangle.bounds;
            bounds = Union(bounds, {Truncate(x), Truncate(y), Truncate(x + width), Truncate(y + height)});
        }
        return ToRectF(bounds);
    }

    // The point of the element at a pixel, or kNoPoint.
    int32_t PointAt(PointF pixel) {
        return Do("PointProperty", "c", PointProperty::Point, Truncate(pixel.x), Truncate(pixel.y)).AsInteger();
    }

    std::wstring TooltipAt(PointF pixel) {
        control->Hover(TruncatePoint(pixel));
        return control->tooltipText;
    }

    devhost::Recorder recorder;
};

}  // namespace qelmar
