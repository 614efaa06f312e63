/*
 * Builds one pie slice as a mesh and works out where it lies on the screen. AddSector appends to
 * the mesh through a SectorBuilder: first the faces, which share vertices through vertices_, then
 * the outlines, which add their own. Both turn the cross-sections outer_ and inner_ about the
 * slice's centre. The Sector methods use no mesh: they compute anchors, rim points and a coarse
 * hit polygon from the same centre and radii, so a change of shape must be made on both sides.
 */
#include "render3d/software/sector_mesh.h"

#include <map>
#include <optional>
#include <tuple>

#include "drawing/geometry.h"

namespace qelmar {
namespace {

constexpr Vector3d kPieCentre = {Sector::kRadius, 0, Sector::kRadius - 2};
// At 0.2 the bevel measures 0.5 * 0.2 = 0.1, the full thickness: the shoulder then sits at the
// foot, and a larger ratio would push it below.
constexpr double kLargestBevelRatio = 0.2;

// The outlines have the colour of the slice: they are there to smooth the edges of its triangles.
constexpr int32_t kOutlineWidth = 2;
static_assert(kOutlineReach >= kOutlineWidth / 2 + 1);
constexpr uint8_t kSideLineAlpha = 50;
constexpr double kInnerLineOverhang = 0.0029;  // into the hole

constexpr double kHitStep = kPi / 10;
constexpr double kSameAngle = 0.002;

// A point of a sector's cross-section, which turns about the sector's centre.
struct Ring {
    double radius = 0;
    double height = 0;
};

// The cross-section of the outer or the inner side, from the bottom up. Without a bevel the last three are one.
struct Rim {
    // bevelToward is signed: negative narrows the outer side toward the top, positive widens the
    // hole. A radius of 0.5 with -0.04 gives, as radius and height, 0.5 and 0, 0.5 and 0.06, 0.48
    // and 0.08, 0.46 and 0.1.
    Rim(double radius, double bevelToward)
        : foot{radius, 0},
          shoulder{radius, Sector::kThickness - std::abs(bevelToward)},
          bevel{radius + bevelToward / 2, Sector::kThickness - std::abs(bevelToward) / 2},
          top{radius + bevelToward, Sector::kThickness} {}

    Ring foot, shoulder, bevel, top;
};

// The two bevels of a narrow ring meet at most.
double BevelSize(const Sector& sector) {
    // A hole ratio of 0.8 limits the bevel ratio to 0.1, a bevel of 0.05: the outer top comes in
    // to 0.45 and the inner one moves out from 0.4 to meet it. The hole ratio must not exceed 1,
    // or std::clamp gets an upper bound below its lower one.
    return Sector::kRadius *
           std::clamp(sector.bevelRatio, 0.0, std::min(kLargestBevelRatio, (1 - sector.holeRatio) / 2));
}

Vector3d PointOn(Vector3d centre, Ring ring, double angle) {
    return centre + Vector3d{ring.radius * std::sin(angle), ring.height, ring.radius * std::cos(angle)};
}

double MiddleAngle(const Sector& sector) { return sector.start + sector.sweep / 2; }

// From the start by that step, and then the end.
std::vector<double> ArcAngles(const Sector& sector, double step) {
    std::vector<double> angles = {sector.start};
    // Stopping kSameAngle short of the end avoids a sliver there. A sweep of 0.628 in steps of
    // 0.314 gives the offsets 0, 0.314 and 0.628, the last one only from the line below. Even an
    // empty sweep yields two angles.
    for (int32_t i = 1; i * step < sector.sweep - kSameAngle; ++i) angles.push_back(sector.start + i * step);
    angles.push_back(sector.start + sector.sweep);
    return angles;
}

// Twice the signed area of the triangle.
double Turn(Point centre, Point a, Point b) {
    // The factors of 1.0 make the products doubles, so they cannot overflow an integer. The sign
    // tells on which side of the line from centre to a the point b lies.
    return (1.0 * a.x - centre.x) * (1.0 * b.y - centre.y) - (1.0 * a.y - centre.y) * (1.0 * b.x - centre.x);
}

class SectorBuilder {
public:
    SectorBuilder(CMesh3D& mesh, const Sector& sector) : mesh_(mesh), sector_(sector) {}

    // Faces share the vertices in which they meet, and the last face on a vertex lights it: their order makes the look.
    void AddFaces() {
        AddBand(outer_.foot, outer_.shoulder);
        if (hasHole_) AddBand(inner_.foot, inner_.shoulder);
        AddBevel(outer_);
        if (hasHole_) AddBevel(inner_);
        // Run backwards, the strip has the opposite winding to the top's, so that this face looks
        // down.
        if (sector_.bottomFace) AddBand(outer_.foot, inner_.foot, /*backwards=*/true);
        AddBand(outer_.top, inner_.top);
        if (sector_.endFace) AddCutFace(sector_.rimPoints - 1);
        if (sector_.startFace) AddCutFace(0);
    }

    void AddOutlines() {
        AddCutLines(sector_.start, sector_.startFace);
        AddCutLines(sector_.start + sector_.sweep, sector_.endFace);

        // The point from which ScenePass measures on the screen: the outer outline follows
        // whichever edge, foot or shoulder, appears farther from it, the hole's outline the nearer
        // one.
        const VertexIndex axis = mesh_.AddVertex(centre_ + Vector3d{0, hasHole_ ? outer_.shoulder.height / 2 : 0, 0});
        if (hasHole_) AddSilhouette(inner_, axis, CEdgePair3D::Choice::Nearer);
        AddSilhouette(outer_, axis, CEdgePair3D::Choice::Farther);
    }

private:
    VertexIndex pGetOrAddVertex(Ring ring, int32_t step) {
        // The key compares doubles exactly, which works because the rings take their values from
        // the same two Rims. At radius 0 the angle moves nothing, so all steps share one vertex.
        // Without a bevel the wall shares its upper vertices with the top face.
        const auto [known, isNew] = vertices_.try_emplace({ring.radius, ring.height, ring.radius == 0 ? 0 : step});
        if (isNew) {
            // rimPoints must be at least 2: step 0 is the start and the last step the end, so 60
            // points make 59 gaps.
            const double angle = sector_.start + sector_.sweep * step / (sector_.rimPoints - 1);
            known->second = mesh_.AddVertex(PointOn(centre_, ring, angle));
        }
        return known->second;
    }

    void AddBand(Ring from, Ring to, bool backwards = false) {
        std::vector<VertexIndex> strip;
        for (int32_t i = 0; i < sector_.rimPoints; ++i) {
            const int32_t step = backwards ? sector_.rimPoints - 1 - i : i;
            strip.insert(strip.end(), {pGetOrAddVertex(from, step), pGetOrAddVertex(to, step)});
        }
        mesh_.vAddTriangleStrip(strip, {sector_.colour, sector_.alpha});
    }

    void AddBevel(const Rim& rim) {
        if (bevel_ == 0) return;
        // The three rings lie on one 45-degree slope; the middle one gives the bevel a row of
        // vertices to be lit between its edges.
        AddBand(rim.shoulder, rim.bevel);
        AddBand(rim.bevel, rim.top);
    }

    void AddCutFace(int32_t step) {
        std::vector<VertexIndex> strip;
        const auto addUpright = [&](Ring top) {
            strip.insert(strip.end(), {pGetOrAddVertex({top.radius, 0}, step), pGetOrAddVertex(top, step)});
        };
        // The uprights run from the inside out. With a bevel of 0.04 and a hole of half the radius
        // they stand at 0.25, 0.29, 0.46 and 0.5, the first and last only as high as the shoulder.
        if (bevel_ > 0 && hasHole_) addUpright(inner_.shoulder);
        addUpright(inner_.top);
        addUpright(outer_.top);
        if (bevel_ > 0) addUpright(outer_.shoulder);
        mesh_.vAddTriangleStrip(strip, {sector_.colour, sector_.alpha});
    }

    void AddCutLines(double angle, bool faceShown) {
        const EdgeStyle faint{.colour = sector_.colour,
                              .alpha = std::min(sector_.alpha, kSideLineAlpha),
                              .priority = sector_.linePriority,
                              .width = kOutlineWidth};
        const auto addLine = [&](Ring from, Ring to, const EdgeStyle& style) {
            mesh_.vAddMeshEdge(PointOn(centre_, from, angle), PointOn(centre_, to, angle), style);
        };
        const auto addSide = [&](const Rim& rim, Ring top, bool bevelled) {
            if (bevelled) addLine(rim.foot, rim.shoulder, faint);
            addLine(bevelled ? rim.shoulder : rim.foot, top, faint);
        };

        if (faceShown) {
            EdgeStyle base = faint;
            base.depth = DepthRule::BehindSolids;
            if (!hasHole_) base.alpha = sector_.alpha;
            addLine(inner_.foot, outer_.foot, base);
        }
        const Ring innerTop = {inner_.top.radius - (hasHole_ ? kInnerLineOverhang : 0), inner_.top.height};
        addLine(innerTop, outer_.top, faint);
        // Between closed slices the axis is buried, and its line would show through the slice in front.
        if (faceShown || hasHole_) addSide(inner_, innerTop, bevel_ > 0 && hasHole_);
        addSide(outer_, outer_.top, bevel_ > 0);
    }

    void AddSilhouette(const Rim& rim, VertexIndex axis, CEdgePair3D::Choice choice) {
        const EdgeStyle style{
            .colour = sector_.colour, .alpha = sector_.alpha, .priority = kEdgePriority, .width = kOutlineWidth};
        std::optional<Edge> last;
        // Each piece is a pair of its own, so that the outline can pass from foot to shoulder
        // along the arc. A resolution of 500 gives 250 pairs for a quarter turn.
        for (const double angle : ArcAngles(sector_, kPi / sector_.outlineResolution)) {
            const Edge upright = {mesh_.AddVertex(PointOn(centre_, rim.foot, angle)),
                                  mesh_.AddVertex(PointOn(centre_, rim.shoulder, angle))};
            if (last) {
                const Edge lower = {last->front(), upright.front()}, upper = {last->back(), upright.back()};
                mesh_.edgePairs.push_back({{lower, upper}, axis, choice, style});
            }
            last = upright;
        }
    }

    CMesh3D& mesh_;
    const Sector& sector_;
    // Members are initialised in the order of declaration, and those below read the ones above, so
    // this order must stay.
    const Vector3d centre_ = sector_.Centre();
    const bool hasHole_ = sector_.holeRatio > 0;
    const double bevel_ = BevelSize(sector_);
    const Rim outer_{Sector::kRadius, -bevel_};
    const Rim inner_{sector_.holeRatio * Sector::kRadius, hasHole_ ? bevel_ : 0};  // without a hole, the axis
    std::map<std::tuple<double, double, int32_t>, VertexIndex> vertices_;          // by radius, height and step
};

}  // namespace

Vector3d Sector::Centre() const { return PointOn(kPieCentre, {pushOut, 0}, MiddleAngle(*this)); }

Vector3d Sector::ptLabelAnchor(double inward) const {
    return PointOn(Centre(), {kRadius * (1 + holeRatio) / 2 - inward, kThickness}, MiddleAngle(*this));
}

Vector3d Sector::RimAnchor(double height) const { return PointOn(Centre(), {kRadius, height}, MiddleAngle(*this)); }

std::vector<Vector3d> Sector::OuterRim(double step) const {
    const Vector3d base = Centre();
    std::vector<Vector3d> rim;
    for (const double angle : ArcAngles(*this, step))
        for (const double height : {0.0, kThickness}) rim.push_back(PointOn(base, {kRadius, height}, angle));
    return rim;
}

SectorTop Sector::HitFan(const Projection& projection) const {
    const Vector3d base = Centre();
    // At the height of the shoulder the slice has its full radius, so the bevels count as part of
    // the target.
    const double height = kThickness - BevelSize(*this);
    const auto onScreen = [&](double radius, double angle) {
        return projection.ptProjectThrough(PointOn(base, {radius, height}, angle));
    };
    // The rim's chords cut across the slice, and the hole's run round it, so that neither reaches beyond the face.
    const double holeRadius = holeRatio > 0 ? holeRatio * kRadius / std::cos(kHitStep / 2) : 0;
    SectorTop top;
    for (const double angle : ArcAngles(*this, kHitStep)) {
        top.rim.push_back(onScreen(kRadius, angle));
        if (holeRadius > 0 || top.hole.empty()) top.hole.push_back(onScreen(holeRadius, angle));
    }
    return top;
}

bool Sector::bHitTest(const Projection& projection, Point pixel) const { return bHitsFan(HitFan(projection), pixel); }

bool bHitsFan(const SectorTop& top, Point pixel) {
    const std::vector<Point>& rim = top.rim;
    const std::vector<Point>& hole = top.hole;
    if (rim.size() < 2 || (hole.size() != 1 && hole.size() != rim.size())) return false;
    const auto inner = [&](size_t i) { return hole[hole.size() == 1 ? 0 : i]; };
    // Pieces between the hole, or the centre, and the rim. The edges between two of them belong to the slice; its
    // outline does not.
    for (size_t i = 1; i < rim.size(); ++i) {
        const Point innerFrom = inner(i - 1), from = rim[i - 1], to = rim[i], innerTo = inner(i);
        // Multiplying by area makes the tests work for either winding, and a piece seen edge-on
        // has area 0 and is never hit. With the centre at (0,0) and the rim from (10,0) to (0,10)
        // the area is 100. Pixel (3,3) turns by 30 and 30 against the sides and 40 against the
        // rim, a hit; (8,8) turns by -60 against the rim and misses.
        const double area = Turn(innerFrom, from, to);
        const double pastFrom = Turn(innerFrom, from, pixel) * area, beforeTo = Turn(to, innerTo, pixel) * area;
        const bool withinRim = Turn(from, to, pixel) * area > 0;
        const bool outsideHole = innerFrom == innerTo || Turn(innerTo, innerFrom, pixel) * area > 0;
        if (withinRim && outsideHole && (i > 1 ? pastFrom >= 0 : pastFrom > 0) &&
            (i + 1 < rim.size() ? beforeTo >= 0 : beforeTo > 0)) {
            return true;
        }
    }
    return false;
}

void AddSector(CMesh3D& mesh, const Sector& sector) {
    SectorBuilder builder(mesh, sector);
    builder.AddFaces();
    builder.AddOutlines();
}

}  // namespace qelmar
