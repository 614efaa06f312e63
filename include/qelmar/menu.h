// The items of a chart's context menu: what the control reports when one is chosen, and what a program renames.
#pragma once

#include <cstdint>

namespace qelmar {

// Numbers the menu entries in two levels: top-level values step by ten and stay below 1000, and an
// entry beneath one starts from that value times 100, so TitleFont is 20 * 100 + 10 = 2010.
enum class MenuId : int32_t {
    None = 0,

    Types = 10,
    Pie = 1010,
    Pies = 1011,
    Line = 1020,
    Bars = 1030,
    GroupedBar = 1031,
    StackedBar = 1032,
    DepthBar = 1033,
    HorizontalBar = 1034,
    StackedHorizontalBar = 1035,
    Scatter = 1060,
    Stocks = 1070,
    Candlestick = 1071,
    StockBar = 1072,
    MinMax = 1073,
    Areas = 1080,
    DepthArea = 1081,
    StackedArea = 1082,
    Area = 1083,
    // From here to 1098 the numbers just run on, so a shared tens digit does not mark a family as
    // it does for the bars at 1030 to 1035.
    HalfPie = 1090,
    Donut = 1091,
    Radar = 1092,
    Bubble = 1093,
    Funnel = 1094,
    Surface = 1095,
    Waterfall = 1096,
    MultiLevelPie = 1097,
    HeatMap = 1098,
    // Still counted from Types, as 10 * 100 + 100; dividing by 100 gives 11, which is no entry.
    View3D = 1100,

    Fonts = 20,
    TitleFont = 2010,
    AxisTitleFont = 2020,
    LegendFont = 2030,
    LabelFont = 2040,

    Legend = 30,
    NoLegend = 3010,
    LegendRight = 3020,
    LegendLeft = 3030,
    LegendTop = 3040,
    LegendBottom = 3050,

    Grid = 40,
    HorizontalGrid = 4010,
    VerticalGrid = 4020,

    Print = 50,
    SaveAs = 60,

    Axes = 70,
    CategoriesHorizontal = 7010,
    HorizontalRunsRight = 7020,
    VerticalRunsUp = 7030,

    Style = 80,
    Relief = 8010,
    Gradient = 8020,
    Smoothing = 8030,

    Zoom = 90,
    HorizontalZoom = 9010,
    VerticalZoom = 9020,
    InitialZoom = 9030,

    Animation = 100,
    Crosshair = 110,
};

}  // namespace qelmar
