// The made-up data that an empty chart shows while its window is being designed.
#include "model/graph.h"

namespace qelmar {
namespace {

constexpr int32_t kGridSide = 10;

constexpr double kRingValues[] = {25, 50, 70, 80};
constexpr double kScatterX[] = {2, 7, 12, 15, 27};
constexpr double kScatterY[] = {18, 5, 8, 14, 11};

// Points count from one. A point outside the table gives `beyond`, so point 5 of the four ring
// values reads 100.
double ValueAt(std::span<const double> values, int32_t point, double beyond) {
    return point >= 1 && point <= std::ssize(values) ? values[point - 1] : beyond;
}

// The three series are the x, y and z of a point on a square grid: a bowl for a heat map, else a wave.
double GridValue(bool heatMap, int32_t series, int32_t point) {
    // For the wave, indices 0 to 9 become -2 to 1.6 in steps of 0.4.
    const auto coordinate = [&](int64_t index) {
        const auto centred = static_cast<double>(index - kGridSide / 2);
        return heatMap ? centred + (centred > 0) : 0.4 * centred;
    };
    // y changes with each point and x after every ten: point 37 has index 36, hence x index 3 and
    // y index 6. Widening before the subtraction keeps the smallest int32 from overflowing.
    const double x = coordinate((int64_t{point} - 1) / kGridSide);
    const double y = coordinate((int64_t{point} - 1) % kGridSide);
    const double squaredRadius = x * x + y * y;
    if (series <= 1) return x;
    if (series == 2) return y;
    if (series == 3) return heatMap ? squaredRadius : x * std::exp(-squaredRadius);
    return 0;
}

}  // namespace

// For the ring and scatter charts this follows the length of their tables, so a value added there
// adds a category.
int32_t CGraph::nGetSampleLastCategory() const {
    switch (Type()) {
        case ChartType::Surface:
        case ChartType::HeatMap:
        case ChartType::PointCloud: return kGridSide * kGridSide;
        case ChartType::Ring: return std::size(kRingValues);
        case ChartType::Scatter: return std::size(kScatterX);
        default: return 11;
    }
}

int32_t CGraph::nGetSampleCategoryCount() const { return nGetSampleLastCategory() - nGetSampleFirstCategory() + 1; }

double CGraph::bGetSampleValue(int32_t series, int32_t point) const {
    // Series 0 reads as the first one, which also keeps the division by the squared series number
    // below away from zero.
    if (series == 0) series = 1;
    if (Type() == ChartType::Ring) return ValueAt(kRingValues, point, 100);
    if (Type() == ChartType::Scatter) return ValueAt(series == 1 ? kScatterX : kScatterY, point, 10);

    const double scale = series, along = point;
    const ChartType seriesType = nGetSeriesType(series);
    // A parabola that touches zero at point 6: series 2 at point 3 gives 2 * 9 = 18.
    if (seriesType == ChartType::Line) return scale * (along - 6) * (along - 6);
    if (seriesType == ChartType::PointCloud || IsOneOf(Type(), ChartType::Surface, ChartType::HeatMap)) {
        return GridValue(Type() == ChartType::HeatMap, series, point);
    }

    // Series 2 at point 3 gives |2 - 12 / 4| = 1. Series 1 at point 11 gives 43, which is over 10
    // and so becomes 10 - 11 = -1; a stacked bar chart turns that into 1.
    double value = std::abs(scale - 4 * along / (scale * scale));
    if (value > 10) value = 10 - along;
    return Type() == ChartType::StackedBar ? std::abs(value) : value;
}

}  // namespace qelmar
