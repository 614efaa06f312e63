#pragma once

#include <cstdint>

namespace qelmar {

enum class ChartType : int32_t {
    Any = -1,  // as a filter: every series; as a series' type: the chart's
    Pie = 0,
    GroupedBar = 1,
    Line = 2,
    ReliefPie = 3,
    ReliefBar = 4,
    Scatter = 5,
    Candlestick = 6,
    StockBar = 7,
    MinMax = 8,
    StackedBar = 9,
    PlainPie = 10,
    GroupedBar3D = 11,
    StackedBar3D = 12,
    DepthBar3D = 13,
    GroupedCylinder3D = 14,
    DepthCylinder3D = 15,
    StackedCylinder3D = 16,
    Pie3D = 17,
    StackedArea3D = 18,
    DepthArea3D = 19,
    Line3D = 20,
    MinMax3D = 21,
    Scatter3D = 22,
    Donut = 23,
    Area = 24,
    Radar = 25,
    HalfPie = 26,
    HorizontalBar = 27,
    StackedHorizontalBar = 28,
    MeshDonut = 29,
    MeshHalfPie = 30,
    MeshPie = 31,
    Bubble = 32,
    Funnel = 33,
    Surface = 34,
    Waterfall = 35,
    MultiLevelPie = 36,
    HeatMap = 37,
    PointCloud = 38,
    Pyramid = 39,
    TwoSidedBar = 40,
    Range = 41,
    Ring = 42,
    PolarArea = 43,
    Waffle = 44,
    StackedColumn = 45,
    Circles = 46,
};

inline constexpr int32_t kChartTypeCount = 47;

constexpr bool IsKnownType(ChartType type) { return static_cast<uint32_t>(type) < kChartTypeCount; }

enum class Axis : int32_t { Value = 0, Category = 1, Secondary = 2, Depth = 3 };

// What a line does at a point without a value. Any other mode leaves the point out.
enum class LineMode : int32_t {
    AsChart = -1,  // of a series
    Break = 0,
    Join = 1,  // and at the ends of what is drawn, it runs on to the next point beyond
    Zero = 2,
};

// Whether the points of a series have markers. Any other mode counts as the last.
enum class MarkerMode : int32_t { AsChart, On, Off };

// Numbers that the language gives a special meaning.
inline constexpr double kAutomaticStep = -2e9;
inline constexpr int32_t kAtMinimum = -20001;  // an axis crossing, or the point of a coordinate query
inline constexpr int32_t kAtMaximum = -20002;
inline constexpr int32_t kXAxisCode = -10001;  // the series of a coordinate query, or a view angle
inline constexpr int32_t kYAxisCode = -10002;
inline constexpr int32_t kZAxisCode = -10003;

// As a series number: no series in particular.
inline constexpr int32_t kAnySeries = -1;

}  // namespace qelmar
