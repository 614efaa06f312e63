// Which class draws which chart type.

#include "charts2d/axis/axis_graph.h"
#include "charts2d/pie/pie_graph.h"
#include "charts2d/pie/rings/ring_graph.h"
#include "charts2d/radial/polar_area_graph.h"
#include "charts2d/radial/radar_graph.h"
#include "charts2d/renderers/bars/stacked_bar_renderer.h"
#include "charts2d/renderers/coordinates/bubble_renderer.h"
#include "charts2d/renderers/coordinates/heat_map_renderer.h"
#include "charts2d/renderers/line_renderer.h"
#include "charts2d/renderers/mixed_renderer.h"
#include "charts2d/shapes/circle_graph.h"
#include "charts2d/shapes/column_graph.h"
#include "charts2d/shapes/funnel_graph.h"
#include "charts2d/shapes/waffle_graph.h"
#include "model/factory.h"
#include "render3d/direct3d/charts/area_graph.h"
#include "render3d/direct3d/charts/bar_graph.h"
#include "render3d/direct3d/charts/pie_graph.h"
#include "render3d/direct3d/charts/scatter_graph.h"
#include "render3d/software/mesh_pie_graph.h"
#include "render3d/software/pyramid_graph.h"
#include "render3d/software/spatial_graph.h"

namespace qelmar {
namespace {

// Each set of arguments yields a plain function without parameters, so its address fits into the
// table below. The arguments are template parameters and must therefore be known at compile time.
template <class Graph, auto... Arguments>
std::unique_ptr<CGraph> Make() {
    return std::make_unique<Graph>(Arguments...);
}

// The axis graph takes ownership of the renderer, and only the renderer differs between the types
// made this way.
template <class Renderer, auto... Arguments>
std::unique_ptr<CGraph> AxesWith() {
    return std::make_unique<CAxisGraph>(std::make_unique<Renderer>(Arguments...));
}

// One maker serves several line, bar and stock types, so the object itself does not say which was
// asked for; pclCreateGraph sets the type afterwards.
constexpr auto kMixed = AxesWith<CMixedRenderer>;
// Used for a code that has no row in the table, so that the caller still gets a chart.
constexpr auto kForUnknownType = AxesWith<CLineRenderer, CLineRenderer::Form::Line>;

using BarLayout = C3DBarGraph::Layout;
// Boxes and cylinders share one class and differ only in the body; the layout is left open for the
// rows of the table.
template <BarLayout Layout>
constexpr auto kBoxes3D = Make<C3DBarGraph, Layout, C3DBarGraph::Body::Box>;
template <BarLayout Layout>
constexpr auto kCylinders3D = Make<C3DBarGraph, Layout, C3DBarGraph::Body::Cylinder>;

// The maker is a bare function pointer, which allows the whole table to be a compile-time
// constant. The type is there for the check below; creating a chart looks only at the position.
struct ChartClass {
    ChartType type;
    std::unique_ptr<CGraph> (*make)();
};

// The position of a row is the code of its type, so the order matters. A new type needs its row at
// exactly its code; a row put elsewhere would shift all later ones, and the check below would stop
// the build.
constexpr ChartClass kChartClasses[] = {
    {ChartType::Pie, Make<CPieGraph>},
    {ChartType::GroupedBar, kMixed},
    {ChartType::Line, kMixed},
    {ChartType::ReliefPie, Make<CPieGraph>},
    {ChartType::ReliefBar, AxesWith<CBarRenderer>},
    {ChartType::Scatter, kMixed},
    {ChartType::Candlestick, kMixed},
    {ChartType::StockBar, kMixed},
    {ChartType::MinMax, kMixed},
    {ChartType::StackedBar, kMixed},
    {ChartType::PlainPie, Make<CPieVariantGraph>},
    {ChartType::GroupedBar3D, kBoxes3D<BarLayout::SideBySide>},
    {ChartType::StackedBar3D, kBoxes3D<BarLayout::Stacked>},
    {ChartType::DepthBar3D, kBoxes3D<BarLayout::DepthRows>},
    {ChartType::GroupedCylinder3D, kCylinders3D<BarLayout::SideBySide>},
    {ChartType::DepthCylinder3D, kCylinders3D<BarLayout::DepthRows>},
    {ChartType::StackedCylinder3D, kCylinders3D<BarLayout::Stacked>},
    {ChartType::Pie3D, Make<C3DPieGraph>},
    {ChartType::StackedArea3D, Make<C3DAreaGraph, C3DAreaGraph::Form::Stacked>},
    {ChartType::DepthArea3D, Make<C3DAreaGraph, C3DAreaGraph::Form::DepthRows>},
    {ChartType::Line3D, Make<C3DAreaGraph, C3DAreaGraph::Form::Lines>},
    {ChartType::MinMax3D, Make<C3DMinMaxGraph>},
    {ChartType::Scatter3D, Make<C3DScatterGraph>},
    {ChartType::Donut, Make<CPieGraph, CPieGraph::Form::Donut>},
    {ChartType::Area, kMixed},
    {ChartType::Radar, Make<CRadarGraph>},
    {ChartType::HalfPie, Make<CPieGraph, CPieGraph::Form::Half>},
    {ChartType::HorizontalBar, AxesWith<CBarRenderer>},
    {ChartType::StackedHorizontalBar, AxesWith<CStackedBarRenderer>},
    {ChartType::MeshDonut, Make<CMeshPieGraph, CMeshPieGraph::Form::Donut>},
    {ChartType::MeshHalfPie, Make<CMeshPieGraph, CMeshPieGraph::Form::HalfPie>},
    {ChartType::MeshPie, Make<CMeshPieGraph, CMeshPieGraph::Form::Pie>},
    {ChartType::Bubble, AxesWith<CBubbleRenderer>},
    {ChartType::Funnel, Make<CFunnelGraph>},
    {ChartType::Surface, Make<CSpatialGraph>},
    {ChartType::Waterfall, kMixed},
    {ChartType::MultiLevelPie, Make<CMultiLevelPieGraph>},
    {ChartType::HeatMap, AxesWith<CHeatMapRenderer>},
    {ChartType::PointCloud, Make<CSpatialGraph>},
    {ChartType::Pyramid, Make<CPyramidGraph>},
    {ChartType::TwoSidedBar, AxesWith<CStackedBarRenderer>},
    {ChartType::Range, kMixed},
    {ChartType::Ring, Make<CRingGraph>},
    {ChartType::PolarArea, Make<CPolarAreaGraph>},
    {ChartType::Waffle, Make<CWaffleGraph>},
    {ChartType::StackedColumn, Make<CStackColumnGraph>},
    {ChartType::Circles, Make<CCircleGraph>},
};

constexpr bool HoldsEveryTypeAtItsCode() {
    for (int32_t code = 0; const ChartClass& row : kChartClasses) {
        // Row 0 must hold the type with code 0, row 1 the one with code 1, and so on. Two swapped
        // rows or a duplicate fail here.
        if (row.type != ChartType{code++}) return false;
    }
    // The loop cannot notice rows missing at the end, since those present would still match; the
    // count does.
    return std::size(kChartClasses) == kChartTypeCount;
}
// Runs at compile time, so a table out of step does not build and pclCreateGraph can index it
// without comparing types.
static_assert(HoldsEveryTypeAtItsCode());

}  // namespace

// Does not return null for an unknown type. The caller owns the chart, whose stored and working
// types already agree.
std::unique_ptr<CGraph> pclCreateGraph(ChartType type) {
    // The table is indexed only after the type is known to be valid; any other code would read
    // outside it.
    const auto make = IsKnownType(type) ? kChartClasses[static_cast<size_t>(type)].make : kForUnknownType;
    std::unique_ptr<CGraph> graph = make();
    // Has to come before the next step, which copies whatever type the chart has accepted into the
    // working record.
    graph->SetType(type);
    // A type that is refused leaves the line chart that is drawn in its place.
    graph->working.chart.type = graph->stored.chart.type;
    // Keeps the type that was asked for, which differs from the stored one if SetType refused it.
    graph->builtFor = type;
    return graph;
}

}  // namespace qelmar
