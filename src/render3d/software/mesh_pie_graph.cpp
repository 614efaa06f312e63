/*
 * Draws a pie, donut or half pie as solid, lit sectors and answers the mouse for it. Each painting
 * cuts the categories into slices, fits a camera to the room, gathers the sectors in one mesh and
 * then places the labels through the same projection. The slices are kept only at the end, each
 * with its hit fan, and hit tests and tooltips look up their slice among these. The order of the
 * steps matters: drawing still alters the sectors, and the labels and hit fans need the final
 * sectors and projection.
 */
#include "render3d/software/mesh_pie_graph.h"

#include <algorithm>

#include "charts2d/whole/pie_options.h"
#include "charts2d/whole/slice_text.h"
#include "drawing/geometry.h"
#include "presentation/chart_frame.h"

namespace qelmar {
namespace {

constexpr double kPercent = 100;
constexpr int32_t kLargestHolePercent = 99;

// A single slice laps over its own start, so that no seam shows.
constexpr double kClosedSweep = kFullTurn + 0.04;
constexpr double kClosedTolerance = 0.0001;

// The focal length of a pie in a square of the given side. Slices that are pushed out need more room.
struct Sizing {
    double side;
    double focalLength;
    double explodedFocalLength;
};
constexpr Sizing kWithMargin = {271, 620, 510};
// A room of 200 by 300 pixels that is to be filled has the size factor 2, and so a focal length of
// 480, or 460 with a slice pushed out.
constexpr Sizing kFillingRoom = {100, 240, 230};

// The camera, and how far a half pie that is seen from above moves down to be centred.
constexpr Vector3d kTiltedEye = {0.5, 0.5, 2.5};
constexpr double kTiltedEyePitch = ToRadians(-20);
constexpr Vector3d kOverheadEye = {0.5, 1.5, 2.5};
constexpr double kHalfPieDrop = 0.3;
constexpr double kFillingHalfPieDrop = 0.25;

constexpr double kShrinkStep = 0.97;

constexpr double kTiltedHighlight = 3;
constexpr Vector3d kTiltedLight = {-1, 0, 0};

// Curves get finer with the pie's size factor.
void SetDetail(Sector& sector, double size) {
    constexpr double kWideSweep = 1.5 * kPi;
    constexpr int32_t kWideRimPoints = 150;
    constexpr int32_t kFewestRimPoints = 30;
    constexpr int32_t kRimPointStep = 10;
    constexpr int32_t kFinestOutline = 600;
    // The count goes in tens: a size of 1 gives 40 points and 1.5 gives 50, while 0.5 would give
    // 20 and is raised to 30.
    const double rimPoints = kRimPointStep * (1 + std::floor(kFewestRimPoints * size / kRimPointStep));
    sector.rimPoints = sector.sweep > kWideSweep
                           ? kWideRimPoints
                           : std::clamp(Truncate(rimPoints), kFewestRimPoints, 2 * kFewestRimPoints);
    sector.outlineResolution = std::clamp(Truncate(kFinestOutline * size), kFinestOutline / 2, kFinestOutline);
}

Lighting PieLighting(const MeshPieSettings& settings, bool tilted) {
    Lighting lighting;
    lighting.ambient = settings.ambient;
    lighting.shininess = settings.shininess;
    // A tilted pie has a fixed highlight and light direction; the settings for these two count
    // only in the view from above.
    lighting.highlightStrength = tilted ? kTiltedHighlight : settings.highlightStrength;
    lighting.diffuseStrength = settings.diffuseStrength;
    lighting.vSetLightDirection(tilted ? kTiltedLight : Vector3d{settings.lightX, settings.lightY, settings.lightZ});
    return lighting;
}

bool IsExploded(const MeshSlice& slice) { return slice.item.offset > 0; }

// Whether the rims of the slices, and the outlines drawn on them, lie within the room.
bool RimsWithin(const Rect& room, std::span<const MeshSlice> slices, const Projection& projection) {
    // The rims are tested at steps of 1/64 of a full turn, and one point outside is enough to
    // refuse the projection.
    constexpr double kRimStep = kPi / 32;
    const Rect inside = Inset(room, kOutlineReach, kOutlineReach);
    for (const MeshSlice& slice : slices) {
        for (const Vector3d& point : slice.sector.OuterRim(kRimStep)) {
            const Point pixel = projection.ptProjectThrough(point);
            if (pixel.x < inside.left || pixel.x >= inside.right || pixel.y < inside.top || pixel.y >= inside.bottom)
                return false;
        }
    }
    return true;
}

}  // namespace

CMeshPieGraph::CMeshPieGraph(Form form)
    : half_(form == Form::HalfPie), holePercent_(form == Form::Donut ? kDefaultHolePercent : 0) {}

// Half a turn from 6 o'clock puts the start of a full pie at 12 o'clock. A half pie starts a
// quarter turn earlier, so that with a start angle of 0 its sweep of half a turn is centred on 12
// o'clock.
double CMeshPieGraph::dGetStartAngle() const { return working.chart.startAngle + (half_ ? kPi / 2 : kPi); }

void CMeshPieGraph::Paint() {
    ReportIgnoredOptions();
    // Cleared before the frame can fail, so that no hit test finds slices of an earlier painting.
    slices_.clear();
    if (!BeginChartFrame(*this)) return;

    const CParamRecord& chart = working.chart;
    // Only a form that already has a hole takes the chart's size for it: a pie or half pie stays
    // at 0. A setting of 100 becomes 99, which leaves a ring to draw.
    if (holePercent_ > 0 && chart.holePercent > 0) holePercent_ = std::min(chart.holePercent, kLargestHolePercent);
    std::vector<MeshSlice> slices = CutSlices();
    const Rect room =
        chart.convertedPie && chart.classicPie ? RoomInsideLabels(*this, slices, layout.plot, half_) : layout.plot;
    if (!room.IsEmpty()) {
        SetUpScene(room, slices);
        DrawSlices(slices, room);
        DrawMeshPieLabels(*this, slices, scene_.projection);
        // The mouse asks far more often than the chart is drawn.
        for (MeshSlice& slice : slices) slice.hitFan = slice.sector.HitFan(scene_.projection);
        slices_ = std::move(slices);
    }
    DrawFloatingTitleAndLegend(*this);
}

void CMeshPieGraph::ReportIgnoredOptions() {
    if (working.chart.coloursByRank) ReportError(Status::RankColouringOn);
    ReportLabelOptions(*this);
}

// ---- The slices

Sector CMeshPieGraph::CommonSector() const {
    const CParamRecord& chart = working.chart;
    const uint8_t alpha = nGetSeriesAlpha(kShownSeries);
    // What all slices have in common; the caller fills in angles, colour and offset for each. The
    // bottom face is built only for a tilted pie that is not opaque.
    return {.holeRatio = holePercent_ / kPercent,
            .bevelRatio = std::max(chart.pieBevelPercent, chart.convertedPie ? nGetReliefDepth() : 0) / kPercent,
            .alpha = alpha,
            .bottomFace = !chart.convertedPie && alpha != kOpaque};
}

std::vector<MeshSlice> CMeshPieGraph::CutSlices() const {
    std::vector<CategoryItem> items = ViewCategoriesWithValue(*this);
    // Drops zero, infinite and NaN values, which would spoil the sum or the shares. Each value
    // left can be read without a check from here on, also in the hit test.
    std::erase_if(items, [](const CategoryItem& item) { return !std::isnormal(*item.value); });
    const double sum = ComputeValueSum(items);

    std::vector<MeshSlice> slices;
    Sector sector = CommonSector();
    sector.start = dGetStartAngle();
    for (CategoryItem& item : items) {
        // A negative value counts by its size: where the sizes add up to 100, -25 has a share of
        // 0.25 and sweeps a quarter turn, or an eighth in a half pie.
        const double share = std::abs(*item.value) / sum;
        sector.sweep = share * (half_ ? kPi : kFullTurn);
        sector.pushOut = item.offset / kPercent;
        sector.colour = item.colour;
        sector.linePriority = item.category;
        // The item is moved away here, so whatever the sector needs from it has to be copied
        // before.
        slices.push_back({std::move(item), share, sector});
        sector.start += sector.sweep;
    }
    ShowCutFaces(slices);
    return slices;
}

// Only those that no neighbour hides.
void CMeshPieGraph::ShowCutFaces(std::span<MeshSlice> slices) const {
    for (size_t i = 0; i < slices.size(); ++i) {
        const bool last = i + 1 == slices.size();
        MeshSlice& next = slices[last ? 0 : i + 1];
        // The end of a slice and the start of the next face each other, so both are shown or
        // neither, and the last slice meets the first. In a half pie these two do not touch: they
        // form the straight edge and always show. A single slice is its own neighbour.
        slices[i].sector.endFace = next.sector.startFace = IsExploded(slices[i]) || IsExploded(next) || (half_ && last);
    }
}

// ---- The scene

// The upper half of a circle, twice as wide as high.
bool CMeshPieGraph::IsFlatHalfDisc() const {
    return half_ && working.chart.convertedPie && working.chart.startAngle == 0;
}

double CMeshPieGraph::SizeFactor(const Rect& room) const {
    if (!FillsRoom()) return std::min(room.Width(), room.Height()) / kWithMargin.side;
    // The height of a flat half disc counts double: a room of 400 by 200 gives the factor 4, as a
    // square of 400 would.
    return std::min<double>(room.Width(), room.Height() * (IsFlatHalfDisc() ? 2.0 : 1.0)) / kFillingRoom.side;
}

Matrix4d CMeshPieGraph::Placement() const {
    // Tilted, the pie leans back by 45 degrees; converted, it is turned by 90 degrees to face the
    // camera.
    if (!working.chart.convertedPie) return Matrix4d::RotationX(-kPi / 4);
    Matrix4d placement = Matrix4d::RotationX(-kPi / 2);
    if (half_ && !FillsRoom()) placement.SetOffset({0, -kHalfPieDrop, 0});
    if (IsFlatHalfDisc() && FillsRoom()) placement.SetOffset({0, -kFillingHalfPieDrop, 0});
    return placement;
}

// The margin that the focal length leaves is a share of the room, while the outlines keep their width in pixels: in a
// small room the pie is made smaller until its rims and their outlines lie within it.
void CMeshPieGraph::SetUpScene(const Rect& room, std::span<const MeshSlice> slices) {
    const bool tilted = bIs3DView();
    const Sizing& sizing = FillsRoom() ? kFillingRoom : kWithMargin;
    const bool exploded = std::ranges::any_of(slices, IsExploded);
    CCamera3D camera = {tilted ? Matrix4d::Translation(kTiltedEye) * Matrix4d::RotationX(kTiltedEyePitch)
                               : Matrix4d::Translation(kOverheadEye),
                        Truncate(SizeFactor(room) * (exploded ? sizing.explodedFocalLength : sizing.focalLength))};
    const Point origin = pRectCentre(ToBox(room));
    scene_.projection = {Placement(), camera, origin};
    // The projection holds its own copy of the camera, so each shorter focal length needs a new
    // one. The loop ends at a focal length of 1 even if the rims still do not fit.
    for (int32_t reduced = camera.focalLength; reduced > 1 && !RimsWithin(room, slices, scene_.projection);) {
        // About 3 percent less each time, as from 100 to 97 and then 94, and at least 1 less, so
        // that the loop must end.
        reduced = std::min(reduced - 1, Truncate(reduced * kShrinkStep));
        camera.focalLength = reduced;
        scene_.projection = {Placement(), camera, origin};
    }
    scene_.lighting = PieLighting(working.meshPie, tilted);
    scene_.shadingMode = ShadingMode::SmoothWithHighlights;
}

void CMeshPieGraph::DrawSlices(std::span<MeshSlice> slices, const Rect& room) {
    CMesh3D mesh;
    for (MeshSlice& slice : slices) {
        Sector& sector = slice.sector;
        // Compared with a tolerance because the sweep is a computed product. The wider sweep is
        // written back into the slice, so the labels and the hit fan see it too.
        if (std::abs(sector.sweep - kFullTurn) < kClosedTolerance) sector.sweep = kClosedSweep;
        SetDetail(sector, SizeFactor(room));
        AddSector(mesh, sector);
    }
    // One mesh for all slices, so that their faces are ordered by depth among each other and not
    // slice by slice.
    scene_.vDraw(mesh, Painter());
}

// ---- The mouse

CPointInfo CMeshPieGraph::HitTest(Point pixel, int32_t) {
    for (const auto& [item, share, sector, hitFan] : slices_) {
        // The first slice whose fan holds the pixel wins, and its value is reported with its sign.
        if (bHitsFan(hitFan, pixel)) return CategoryHit(item.category, *item.value);
    }
    return {};
}

std::wstring CMeshPieGraph::BuildTooltip(const CPointInfo& element) const {
    // The element names a category, not a place in the list: categories without a slice leave
    // gaps, so the slice has to be searched for.
    const auto slice = std::ranges::find(slices_, element.point, [](const MeshSlice& s) { return s.item.category; });
    if (slice == slices_.end()) return {};
    return BuildSliceText(*this, element.point, *slice->item.value, slice->share * kPercent);
}

}  // namespace qelmar
