/*
 * Turns a mesh into painter calls in depth order. A ScenePass first moves the vertices into camera
 * space and projects them, then FarToNear gives each primitive a single depth and sorts, and Run
 * passes the sorted queue to the Draw overloads. These read positions, normals and pixels from
 * seen_, which is indexed like the mesh's vertices. Depth is camera-space z, greater being nearer.
 * As a primitive is painted whole at one depth, its depth rule and priority decide what covers
 * what where primitives touch or cross.
 */
#include "render3d/software/scene.h"

#include <algorithm>
#include <optional>

#include "drawing/colours.h"
#include "drawing/painting.h"
#include "presentation/markers.h"

namespace qelmar {
namespace {

// With z growing toward the viewer, -100 sorts before the primitives that lie nearer than that,
// and -50000 before even those. Both keep their place only while the model's own depths stay above
// -100.
constexpr double kBehindSolidsDepth = -100;
constexpr double kBackdropDepth = -50'000;

constexpr double kVertexDotSize = 3;
// Two edges that are this nearly as far from their reference are both part of the silhouette.
constexpr double kSilhouetteTolerance = 0.45;
// The light on a ball fades over this many of its radii.
constexpr double kBallShadeReach = 1.35;

std::span<const double> GridDashes(PenStyle style) {
    // Static, because Draw puts the bare pointer into the pen, and the lengths must outlive this
    // call.
    static constexpr double kDash[] = {8, 4}, kDot[] = {3, 3}, kDashDot[] = {12, 2, 2, 2};
    switch (style) {
        case PenStyle::Dash: return kDash;
        case PenStyle::Dot: return kDot;
        case PenStyle::DashDot: return kDashDot;
        default: return {};
    }
}

enum class PrimitiveKind : uint8_t { Triangle, Line, EdgePair, Sprite };

// One entry of the drawing order. The index counts within the mesh's vector for that kind, so it
// means nothing without the kind.
struct QueuedPrimitive {
    double depth;
    int32_t priority;
    uint32_t index;
    PrimitiveKind kind;

    // The far come first, and at equal depth the higher priority is painted later and lies on top.
    // A NaN depth would break this ordering, which is why FarToNear keeps it out of the queue.
    friend bool operator<(const QueuedPrimitive& a, const QueuedPrimitive& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.priority < b.priority;
    }
};

// One drawing of a mesh. Each vertex is transformed and projected once, whatever shares it.
class ScenePass {
public:
    ScenePass(const CScene3D& scene, const CMesh3D& mesh, IPainter* target)
        : scene_(scene), mesh_(mesh), target_(target) {
        seen_.reserve(mesh.vertices.size());
        for (const CVertex3D& vertex : mesh.vertices) {
            const Vector3d position = scene.projection.pTransformPoint(vertex.position);
            seen_.push_back(
                {position, scene.projection.TransformDirection(vertex.normal), scene.projection.ptProject(position)});
        }
    }

    // The order of depth jumps about in memory. Asking for the vertices of a whole batch first lets the waits overlap.
    void Run() {
        constexpr size_t kBatch = 64;
        const std::vector<QueuedPrimitive> queue = FarToNear();
        for (size_t first = 0; first < queue.size(); first += kBatch) {
            const auto batch = std::span(queue).subspan(first, std::min(kBatch, queue.size() - first));
            for (const QueuedPrimitive& next : batch) {
                for (const VertexIndex corner : CornersOf(next)) __builtin_prefetch(&seen_[corner].pixel);
            }
            for (const QueuedPrimitive& next : batch) Draw(next);
        }
    }

private:
    struct SeenVertex {
        Vector3d position;  // in camera space
        Vector3d normal;
        Point pixel;
        // The triangles around a vertex mostly have one colour, so the last answer is kept.
        std::optional<Colour> shadedFrom = {};
        Colour shade = kBlack;
    };

    // Of the kinds that come in great numbers.
    std::span<const VertexIndex> CornersOf(const QueuedPrimitive& next) const {
        switch (next.kind) {
            case PrimitiveKind::Triangle: return mesh_.triangles[next.index].corners;
            case PrimitiveKind::Line: return mesh_.lines[next.index].ends;
            case PrimitiveKind::Sprite: return {&mesh_.sprites[next.index].centre, 1};
            default: return {};
        }
    }

    // NaN when a vertex is not finite.
    double DepthOf(std::span<const VertexIndex> corners, DepthRule rule) const {
        double nearest = -HUGE_VAL, farthest = HUGE_VAL, sum = 0;
        for (const VertexIndex corner : corners) {
            const double depth = seen_[corner].position.z;
            nearest = std::max(nearest, depth);
            farthest = std::min(farthest, depth);
            sum += depth;
        }
        // std::max and std::min, called with the running value first, pass over a NaN, so nearest
        // and farthest would not show it. The sum does: one NaN or infinite z makes it non-finite,
        // and the primitive is dropped whatever its rule.
        if (!std::isfinite(sum)) return kMissingValue;
        switch (rule) {
            case DepthRule::NearestVertex: return nearest;
            case DepthRule::MeanOfVertices: return sum / static_cast<double>(corners.size());
            case DepthRule::FarthestVertex: return farthest;
            case DepthRule::BehindSolids: return kBehindSolidsDepth;
            case DepthRule::Backdrop: break;
        }
        return kBackdropDepth;
    }

    std::vector<QueuedPrimitive> FarToNear() const {
        std::vector<QueuedPrimitive> queue;
        queue.reserve(mesh_.triangles.size() + mesh_.lines.size() + mesh_.edgePairs.size() + mesh_.sprites.size());
        const auto add = [&](PrimitiveKind kind, uint32_t index, double depth, int32_t priority) {
            if (!std::isnan(depth)) queue.push_back({depth, priority, index, kind});
        };
        // The argument i++ is evaluated even for a triangle that add drops, so the indexes stay in
        // step with the mesh.
        for (uint32_t i = 0; const auto& [corners, style] : mesh_.triangles)
            add(PrimitiveKind::Triangle, i++, DepthOf(corners, style.depth), kFacePriority);
        for (uint32_t i = 0; const auto& [ends, style] : mesh_.lines)
            add(PrimitiveKind::Line, i++, DepthOf(ends, style.depth), style.priority);
        for (uint32_t i = 0; const CEdgePair3D& pair : mesh_.edgePairs) {
            const auto& [first, second] = pair.edges;
            const std::array ends = {first[0], first[1], second[0], second[1]};
            add(PrimitiveKind::EdgePair, i++, DepthOf(ends, pair.style.depth), pair.style.priority);
        }
        for (uint32_t i = 0; const CPointSprite3D& sprite : mesh_.sprites)
            add(PrimitiveKind::Sprite, i++, DepthOf({&sprite.centre, 1}, DepthRule::NearestVertex), kEdgePriority);
        // Stable, so that primitives equal in depth and priority keep the order of the loops
        // above: triangles, lines, edge pairs, sprites.
        std::stable_sort(queue.begin(), queue.end());
        return queue;
    }

    Colour Shade(Colour colour, Vector3d normal, Vector3d position) const {
        if (scene_.shadingMode == ShadingMode::Flat || scene_.shadingMode == ShadingMode::Smooth) {
            return scene_.lighting.ShadeDiffuse(colour, normal);
        }
        return scene_.lighting.ShadeWithHighlight(colour, normal, position - scene_.projection.Camera().pGetPosition());
    }

    Colour ShadeCorner(VertexIndex corner, Colour colour) {
        SeenVertex& vertex = seen_[corner];
        // The colour alone can be the key, because normal, position and lighting stay fixed during
        // the pass. A corner shared by triangles of two colours is shaded again at each change of
        // colour.
        if (vertex.shadedFrom != colour) {
            vertex.shadedFrom = colour;
            vertex.shade = Shade(colour, vertex.normal, vertex.position);
        }
        return vertex.shade;
    }

    void Fill(const CTriangle3D& triangle, const std::array<Point, 3>& pixels) {
        const auto [a, b, c] = triangle.corners;
        const auto [colour, alpha, depth] = triangle.style;
        // The smooth modes light the three corners by their vertex normals and leave the blending
        // to the painter. The flat ones take the normal from the triangle's own corners, so vertex
        // normals have no say there, and the order of the corners decides which way it faces.
        if (scene_.shadingMode == ShadingMode::Smooth || scene_.shadingMode == ShadingMode::SmoothWithHighlights) {
            const std::array shades = {ShadeCorner(a, colour), ShadeCorner(b, colour), ShadeCorner(c, colour)};
            return painter::FillShadedTriangle(target_, pixels.data(), shades.data(), alpha);
        }
        const Vector3d p = seen_[a].position, q = seen_[b].position, r = seen_[c].position;
        const CBrushRecord brush = SolidBrush(Shade(colour, pTriangleNormal(p, q, r), (p + q + r) / 3), alpha);
        painter::FillPolygon(target_, &brush, nullptr, pixels.data(), Saturate(pixels.size()));
    }

    void Draw(const QueuedPrimitive& next) {
        switch (next.kind) {
            case PrimitiveKind::Triangle: return Draw(mesh_.triangles[next.index]);
            case PrimitiveKind::Line: return Draw(mesh_.lines[next.index]);
            case PrimitiveKind::EdgePair: return Draw(mesh_.edgePairs[next.index]);
            case PrimitiveKind::Sprite: return Draw(mesh_.sprites[next.index]);
        }
    }

    void Draw(const CTriangle3D& triangle) {
        const auto [a, b, c] = triangle.corners;
        const std::array pixels = {seen_[a].pixel, seen_[b].pixel, seen_[c].pixel};
        if (scene_.renderMode == RenderMode::Solid) return Fill(triangle, pixels);

        // Neither of these modes uses the triangle's colour or alpha, and a corner shared by
        // several triangles gets its dot once for each.
        const CPenRecord pen{.antialias = true};
        if (scene_.renderMode == RenderMode::Wire) return DrawPolygonOutline(target_, pen, pixels);
        for (const Point pixel : pixels) {
            const RectF dot = {1.0 * pixel.x, 1.0 * pixel.y, kVertexDotSize, kVertexDotSize};
            painter::DrawEllipseOutline(target_, &pen, &dot);
        }
    }

    void Draw(const CLine3D& line) const {
        const EdgeStyle& style = line.style;
        CPenRecord pen = Pen(style.colour, style.width, style.pen);
        pen.antialias = scene_.smoothLines;
        pen.alpha = style.alpha;
        // A style for which GridDashes has no pattern stays as it is, even with gridDashes set.
        if (const auto dashes = GridDashes(pen.nGetEffectiveStyle()); style.gridDashes && !dashes.empty()) {
            pen.style = PenStyle::Custom;
            pen.dashes = dashes.data();
            pen.dashCount = Saturate<uint32_t>(dashes.size());
        }
        DrawLine(target_, pen, seen_[line.ends[0]].pixel, seen_[line.ends[1]].pixel);
    }

    void Draw(const CEdgePair3D& pair) const {
        const auto& [first, second] = pair.edges;
        const Point reference = seen_[pair.reference].pixel;
        // Only the first end of each edge is measured, so the two edges must start at matching
        // points, such as a foot and the shoulder above it.
        const double firstFartherBy =
            PixelDistance(reference, seen_[first[0]].pixel) - PixelDistance(reference, seen_[second[0]].pixel);
        // Positive when the first edge is the wanted one. With Choice::Farther, distances of 80
        // and 78 give a lead of 2, and only the first edge is drawn; 80 and 79.8 give 0.2, within
        // the tolerance, and both are. For finite distances at least one is drawn.
        const double lead = pair.choice == CEdgePair3D::Choice::Farther ? firstFartherBy : -firstFartherBy;
        if (lead > -kSilhouetteTolerance) Draw(CLine3D{first, pair.style});
        if (lead < kSilhouetteTolerance) Draw(CLine3D{second, pair.style});
    }

    void Draw(const CPointSprite3D& sprite) const {
        const Point centre = seen_[sprite.centre].pixel;
        if (sprite.shape == kBallMarker) return DrawBall(centre, sprite.halfSize, sprite.colour);
        DrawMarkerShape(target_, sprite.shape, {Pen(sprite.colour), SolidBrush(sprite.colour)}, centre,
                        sprite.halfSize);
    }

    void DrawBall(Point centre, double radius, Colour colour) const {
        // For a radius of 10 the gradient starts 5 pixels toward smaller x and y from the centre
        // and ends 13.5 pixels out. The opposite rim is about 17.1 away, so the darkest tones lie
        // on that side.
        const PointF shine = {centre.x - radius / 2, centre.y - radius / 2};
        const Colour darker = vDarkerColor(colour);
        CFillDesc fill;
        fill.vSetRadialGradient(shine, 0, shine, kBallShadeReach * radius)
            .SetAntialias(scene_.smoothLines)
            .vAddColorStop(0, vLighterColor(colour))
            .vAddColorStop(0.25, colour)
            .vAddColorStop(0.75, darker)
            .vAddColorStop(1, vDarkerColor(darker));
        FillPath(target_, fill, CPath().AddEllipse(SquareAround(ToPointF(centre), radius)));
    }

    const CScene3D& scene_;
    const CMesh3D& mesh_;
    IPainter* target_;
    std::vector<SeenVertex> seen_;
};

}  // namespace

// The pass lives for this call alone, so a changed projection or mesh needs no invalidation.
void CScene3D::vDraw(const CMesh3D& mesh, IPainter* target) const { ScenePass(*this, mesh, target).Run(); }

}  // namespace qelmar
