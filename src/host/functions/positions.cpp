/*
 * Converts between the program's pixels and the chart's, and reads properties or axis positions at
 * them. Incoming pixels are multiplied by the control's zoom and outgoing ones divided by it.
 * Failures answer 0 and leave their reason with the manager's error holder or the call where there
 * is one.
 */
#include "host/functions/positions.h"

#include <cmath>

#include "host/graph_manager.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar::functions {
namespace {

// A zoom this close to 1 is taken as none: 1.00005 leaves the pixel as it is, 1.25 does not.
constexpr double kNegligibleZoom = 1e-4;

// Without a host control, or when it gives no factors, the zoom is 1.
double ZoomOf(const CGraph& chart) {
    double x = 1, y = 1;
    IHostControl* host = chart.pGetHostControl();
    return host && control::GetScaleFactors(host, 1, &x, &y) ? x : 1;
}

}  // namespace

CDynamicValue PropertyAtPixel(Call& call, CGraph& chart, int32_t property, int32_t x, int32_t y) {
    const double zoom = ZoomOf(chart);
    // At a zoom of 1.25, the program's pixel 100 is the chart's pixel 125.
    const Point pixel = {TruncatePixel(x * zoom), TruncatePixel(y * zoom)};
    // The integer 0 remains the answer when nothing can be read.
    auto result = CDynamicValue::FromInteger(0);
    if (property >= 0) {
        bReadPointProperty(chart, pixel, static_cast<PointProperty>(property), result, &call.manager.ErrorHolder());
    } else if (const auto coordinate = chart.dGetSpecialCoordinate(pixel, property)) {
        result.SetReal(*coordinate);
    }
    return result;
}

CDynamicValue PropertyUnderCursor(Call& call, CGraph& chart, PointProperty property) {
    auto result = CDynamicValue::FromInteger(0);
    bReadCurrentProperty(chart, property, result, &call.manager.ErrorHolder());
    return result;
}

double PixelToXValue(const CGraph& chart, int32_t pixel) { return chart.dPixelToValueX(pixel); }

CDynamicValue AxisCoordinate(Call& call, CGraph& chart, Axis axis, int32_t series, int32_t point) {
    CXError error;
    const auto pixel = chart.nGetAxisCoordinate(axis, /*secondary=*/false, series, point, &error);
    if (!pixel) {
        // An error with details is moved to the manager. Without one, the missing pixel means that
        // the chart has no such coordinate to give.
        error.bIsSet() ? call.manager.ErrorHolder().vMoveFrom(error) : call.Report(Status::NotSupported);
        return CDynamicValue::FromInteger(0);
    }
    const double zoom = ZoomOf(chart);
    // The test for a positive zoom also keeps the division away from 0. Chart pixel 125 at zoom
    // 1.25 comes back as 100.
    return CDynamicValue::FromInteger(zoom > 0 && std::abs(zoom - 1) > kNegligibleZoom ? Truncate(*pixel / zoom)
                                                                                       : *pixel);
}

}  // namespace qelmar::functions
