/*
 * Translates between directions on the screen and the chart's category and value axes. ScreenAxis
 * works out which axis lies in a direction and reads its current range; ZoomBetween narrows that
 * range, and ShownPart compares it with the data. Both need a chart that has settings, because
 * ScreenAxis dereferences them; HasAxes tells beforehand.
 */
#include "devhost/control/zoom.h"

#include <algorithm>
#include <cmath>

#include "qelmar/settings.h"

namespace qelmar::devhost {
namespace {

const CParamRecord* SettingsOf(IChart* chart) {
    CParamRecord* settings = nullptr;
    return chart && chart::bGetParams(chart, &settings) ? settings : nullptr;
}

bool IsAnyOf(ChartType type, std::initializer_list<ChartType> types) { return std::ranges::count(types, type) > 0; }

// One axis, through the operations of the category axis (X) or of the value axis (Y).
struct ScreenAxis {
    ScreenAxis(IChart* chart, Direction direction) : chart(chart) {
        using enum ChartType;
        const CParamRecord& settings = *SettingsOf(chart);
        const bool lying = IsAnyOf(settings.type, {HorizontalBar, StackedHorizontalBar, TwoSidedBar});
        // Horizontal bars swap the axes. With categoriesHorizontal set, a column chart has X in
        // the horizontal direction; a HorizontalBar chart gives false == true there, so Y, and
        // false == false in the vertical one, so X.
        isX = (settings.categoriesHorizontal && !lying) == (direction == Direction::Horizontal);
        countsCategories = isX && !IsAnyOf(settings.type, {Scatter, Bubble}) && !settings.timeAxis;
        isX ? chart::GetAxisRangeX(chart, &minimum, &maximum) : chart::GetAxisRangeY(chart, &minimum, &maximum);
    }

    double ValueAt(int32_t pixel) const {
        return isX ? chart::dPixelToValueX(chart, pixel) : chart::dPixelToValueY(chart, pixel);
    }

    std::pair<double, double> DataRange() const {
        if (countsCategories) return {chart::nGetFirstCategory(chart), chart::nGetLastCategory(chart)};
        if (isX) return {chart::dGetDataMinX(chart), chart::dGetDataMaxX(chart)};
        return {chart::dGetDataMinY(chart), chart::dGetDataMaxY(chart)};
    }

    IChart* chart;
    bool isX = false;
    bool countsCategories = false;
    double minimum = 0;
    double maximum = 0;
};

}  // namespace

bool HasAxes(IChart* chart) {
    const CParamRecord* settings = SettingsOf(chart);
    return settings && chart::bIsAxisType(chart, settings->type);
}

void ZoomBetween(IChart* chart, Direction direction, int32_t firstPixel, int32_t secondPixel) {
    const ScreenAxis axis(chart, direction);
    const double first = axis.ValueAt(firstPixel), second = axis.ValueAt(secondPixel);
    // The pixels may come in either order, and values may fall as pixels rise, so the two are
    // sorted first. Clamping to the current range means that this can only zoom in.
    double from = std::max(std::min(first, second), axis.minimum);
    double to = std::min(std::max(first, second), axis.maximum);
    if (axis.countsCategories) {
        // Bounds fall on whole categories: 2.3 to 5.6 becomes 2 to 6. A drag from 2.1 to 2.4
        // becomes 2 to 2, and the test below drops it.
        from = std::round(from);
        to = std::round(to);
    }
    if (from < to) chart::SetAxisBounds(chart, from, to, axis.isX ? Axis::Category : Axis::Value);
}

std::pair<double, double> ShownPart(IChart* chart, Direction direction) {
    const ScreenAxis axis(chart, direction);
    const auto [dataMinimum, dataMaximum] = axis.DataRange();
    // The axis may reach beyond the data, so the whole is the union of both. With data from 0 to
    // 200 and an axis from 50 to 100, the part is 0.25 to 0.5.
    const double least = std::min(axis.minimum, dataMinimum), most = std::max(axis.maximum, dataMaximum);
    const double from = (axis.minimum - least) / (most - least), to = (axis.maximum - least) / (most - least);
    // Written as a negation so that NaN, from 0 / 0 when the whole has no length, also counts as
    // showing everything.
    if (!(from < to)) return {0, 1};
    constexpr int32_t kFarPixel = 1000;
    // Two sample pixels tell which way the values run. If they fall with rising pixels, as on an
    // upright value axis, the part is mirrored: 0.25 to 0.5 becomes 0.5 to 0.75.
    return axis.ValueAt(0) < axis.ValueAt(kFarPixel) ? std::pair(from, to) : std::pair(1 - to, 1 - from);
}

}  // namespace qelmar::devhost
