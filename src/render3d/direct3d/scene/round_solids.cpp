// The solids that are turned about a vertical axis: cylinder, pie sector and sphere.
#include "render3d/direct3d/scene/solids.h"

namespace qelmar {
namespace {

// Both ends of the sweep are among these points, so there are 59 steps between them, and a strip
// has 120 vertices.
constexpr size_t kRimPoints = 60;
constexpr size_t kSideParts = 10;
constexpr float kBevelShare = 0.2f;
constexpr float kWidestBevel = 0.008f;

constexpr float kSmallSphere = 0.05f;
constexpr int kSmallSphereBands = 4;
constexpr int kSphereBands = 10;

// A closed ring starts at the silhouette, so that its far half is drawn before its near half.
float SeamAngle(Vector3f eye) {
    // The angle is square to a level line of sight, and growing angles lead away from the eye
    // first. Looking along +z, acos(0) is a quarter turn, negated: the ring starts at -x and
    // passes +z, the far side, before it comes back. The clamp keeps a rounding error beyond 1
    // from making acos return NaN.
    const Vector3f sight = Normalised(kSceneCentre - eye);
    const float angle = std::acos(std::clamp(sight.x, -1.0f, 1.0f));
    return sight.z > 0 ? -angle : angle;
}

// A point of the profile that is swept around the axis.
struct ProfilePoint {
    float radius;
    float height;
    float normalOut;
    float normalUp;
    Argb diffuse;
    Argb specular = diffuse;
};

// Builds a cylinder, or a slice of one, from the middle of its base.
class Lathe {
public:
    // The solid's position is a corner of its bounding box, so the axis lies one radius further
    // along x and z. Shape and solid are held by reference and must outlive the lathe.
    Lathe(Shape3D& shape, const CD3DSolid& solid, Vector3f offset, float start, float sweep)
        : shape_(shape),
          solid_(solid),
          radius_(solid.width / 2),
          bevel_(solid.bevel ? std::min(kBevelShare * radius_, kWidestBevel) : 0),
          base_(solid.position + offset + Vector3f{radius_, 0, radius_}),
          rimColour_(solid.bevel ? solid.bottomColour : solid.topColour),
          start_(start),
          sweep_(sweep) {}

    void AddSide() {
        const size_t first = Sweep({radius_, 0, 1, 0, solid_.bottomColour, rimColour_}, Shoulder());
        // The side of a wide slice faces several ways, so its parts are sorted apart.
        const size_t parts = sweep_ > kHalfTurn / 8 && sweep_ < kWholeTurn ? kSideParts : 1;
        // 120 vertices in 10 parts make 12 for a part. Later parts start one pair earlier and take
        // 14, as part 1 does from 10 to 23; without that pair a gap would show between neighbours.
        // Going back by an even number also keeps the winding of the strip.
        const size_t length = 2 * kRimPoints / parts;
        for (size_t part = 0; part < parts; ++part) {
            const size_t overlap = part == 0 ? 0 : 2;
            shape_.AddRecord(Primitive::TriangleStrip, first + part * length - overlap, length + overlap);
        }
    }

    void AddBevel() {
        if (!solid_.bevel) return;
        constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2;
        // This point lies on the straight line from shoulder to top rim, so the bevel is flat in
        // shape. Its diagonal normal, between the outward one of the side and the upward one of
        // the top, is what makes it look round.
        const ProfilePoint edge = {radius_ - bevel_ / 2, solid_.height - bevel_ / 2, kDiagonal, kDiagonal, rimColour_};
        AddStrip(Shoulder(), edge);
        AddStrip(edge, TopRim());
    }

    void AddBottom() { AddStrip({radius_, 0, 0, -1, solid_.bottomColour}, {0, 0, 0, -1, solid_.topColour}); }
    void AddTop() { AddStrip(TopRim(), {0, solid_.height, 0, 1, solid_.topColour}); }

    // The normals point out of the slice, a quarter turn past its end and a quarter turn before
    // its start. A slice from 0 to a quarter turn, from +z to +x, gets -z at its end and -x at its
    // start.
    void AddCutFaces() {
        AddCutFace(start_ + sweep_, Radial(start_ + sweep_ + kHalfTurn / 2));
        AddCutFace(start_, Radial(start_ - kHalfTurn / 2));
    }

private:
    ProfilePoint Shoulder() const { return {radius_, solid_.height - bevel_, 1, 0, rimColour_}; }
    ProfilePoint TopRim() const { return {radius_ - bevel_, solid_.height, 0, 1, rimColour_}; }

    // Answers the first of the new vertices.
    size_t Sweep(const ProfilePoint& from, const ProfilePoint& to) {
        const size_t first = shape_.surface.size();
        for (size_t i = 0; i < kRimPoints; ++i) {
            // Dividing by one less than the number of points puts the last one exactly at the end
            // of the sweep; in a whole turn it meets the first and closes the ring.
            const Vector3f out = Radial(start_ + static_cast<float>(i) * sweep_ / (kRimPoints - 1));
            // The two profile points alternate, which is the zigzag that a triangle strip needs. A
            // profile point of radius 0 repeats the centre, and the strip becomes a fan.
            for (const ProfilePoint& point : {from, to}) {
                shape_.surface.push_back({base_ + out * point.radius + kSceneUp * point.height,
                                          out * point.normalOut + kSceneUp * point.normalUp, point.diffuse,
                                          point.specular});
            }
        }
        return first;
    }

    void AddStrip(const ProfilePoint& from, const ProfilePoint& to) {
        shape_.AddRecord(Primitive::TriangleStrip, Sweep(from, to), 2 * kRimPoints);
    }

    void AddCutFace(float angle, Vector3f normal) {
        std::vector<SurfaceVertex> face;
        const auto addUpright = [&](float radius, float height) {
            const Vector3f foot = base_ + Radial(angle) * radius;
            face.push_back({foot, normal, solid_.bottomColour});
            face.push_back({foot + kSceneUp * height, normal, solid_.bottomColour});
        };
        addUpright(0, solid_.height);
        addUpright(radius_ - bevel_, solid_.height);
        // The last upright is shorter, so that the face's upper edge follows the bevel: with
        // radius 0.1, bevel 0.008 and height 0.5, the uprights stand at 0 and 0.092 with 0.5, and
        // at 0.1 with 0.492.
        if (solid_.bevel) addUpright(radius_, solid_.height - bevel_);
        shape_.AddSurface(Primitive::TriangleStrip, face);
    }

    Shape3D& shape_;
    const CD3DSolid& solid_;
    float radius_;
    float bevel_;
    Vector3f base_;
    Argb rimColour_;
    float start_;
    float sweep_;
};

}  // namespace

void CD3DCylinder::vBuildGeometry(Shape3D& shape, Vector3f eye) const {
    Lathe lathe(shape, *this, {}, SeamAngle(eye), kWholeTurn);
    lathe.AddSide();
    lathe.AddBevel();
    lathe.AddTop();
}

void CD3DPieSector::vBuildGeometry(Shape3D& shape, Vector3f) const {
    Lathe lathe(shape, *this, Outward() * explode, start, sweep);
    lathe.AddSide();
    lathe.AddBevel();
    lathe.AddBottom();
    lathe.AddTop();
    lathe.AddCutFaces();
}

// The base class gives the middle of the whole pie; a quarter of the width is half the radius, so
// the label stands halfway out on the moved sector.
Vector3f CD3DPieSector::LabelBase() const { return CD3DSolid::LabelBase() + Outward() * (explode + width / 4); }

// The nearest point of the rim decides. A sector whose rim is still coming nearer at its end lies behind its
// successor, however near it is.
float CD3DPieSector::fGetDepthKey(Vector3f eye) const {
    constexpr float kStep = kHalfTurn / 360;
    constexpr float kBehindSuccessor = 100;
    const float radius = width / 2;
    const auto rimDistance = [&](float turn) {
        return fDistanceSquared3f(eye, position + Vector3f{radius, 0, radius} + Radial(start + turn) * radius);
    };
    // A sweep of 0 takes no sample in the loop. This value then equals the one compared at the
    // end, and the plain distance is returned.
    float last = rimDistance(kStep);
    float nearest = last;
    // Samples are half a degree apart and stop at a whole turn. They follow the rim of the pie
    // before `explode` moves the sector.
    for (float steps = 0; steps * kStep < std::min(sweep, kWholeTurn); ++steps) {
        last = rimDistance(steps * kStep);
        nearest = std::min(nearest, last);
    }
    return last > rimDistance(sweep + kStep) ? nearest + kBehindSuccessor * last : nearest;
}

void CD3DSphere::vBuildGeometry(Shape3D& shape, Vector3f eye) const {
    const int bands = width < kSmallSphere ? kSmallSphereBands : kSphereBands;
    const float step = kHalfTurn / static_cast<float>(bands);
    const float seam = SeamAngle(eye);
    // With 10 bands a ring has 21 meridians, 42 vertices. The first record takes 0 to 21 and the
    // second 20 to 41, sharing the middle meridian. As the ring starts at the seam, these are the
    // far and the near half, which can be sorted apart.
    const size_t half = 2 * bands;
    for (int band = 0; band < bands; ++band) {
        const size_t first = shape.surface.size();
        for (int meridian = 0; meridian <= 2 * bands; ++meridian) {
            const Vector3f out = Radial(seam + static_cast<float>(meridian) * step);
            for (const int parallel : {band, band + 1}) {
                const float latitude = static_cast<float>(parallel) * step;
                // Latitude counts from the top pole: 0 gives straight up, a half turn straight
                // down. At the poles the sine is 0 and the meridians meet in one point.
                const Vector3f normal = out * std::sin(latitude) + kSceneUp * std::cos(latitude);
                shape.surface.push_back({position + normal * (width / 2), normal, bottomColour});
            }
        }
        shape.AddRecord(Primitive::TriangleStrip, first, half + 2);
        shape.AddRecord(Primitive::TriangleStrip, first + half, half + 2);
    }
}

// The corners of the cube around the sphere enclose it from whatever side it is seen, at the price
// of a slightly loose fit.
void CD3DSphere::AddExtent(std::vector<Vector3f>& points) const {
    const float radius = width / 2;
    for (const float x : {-radius, radius})
        for (const float y : {-radius, radius})
            for (const float z : {-radius, radius}) points.push_back(position + Vector3f{x, y, z});
}

}  // namespace qelmar
