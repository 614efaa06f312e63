// A height field through points of the unit cube.
#pragma once

#include <optional>

#include "model/colour_scale.h"
#include "render3d/software/mesh.h"

namespace qelmar {

// A node on each crossing of the points' x and z values. A node without a point takes after its neighbours.
class SurfaceGrid {
public:
    // Scattered points each bring an x and a z of their own. Beyond this many nodes both sets are thinned evenly, and
    // a point goes to the nearest node that is left.
    static constexpr size_t kMaxNodes = 1'000'000;

    explicit SurfaceGrid(std::span<const Vector3d> points);

    size_t Rows() const { return xs_.size(); }
    size_t Columns() const { return zs_.size(); }
    Vector3d Node(size_t row, size_t column) const {
        return {xs_[row], heights_[row * Columns() + column], zs_[column]};
    }

private:
    double& Height(size_t row, size_t column) { return heights_[row * Columns() + column]; }
    double MeanOfNeighbours(size_t row, size_t column) const;

    std::vector<double> xs_;
    std::vector<double> zs_;
    std::vector<double> heights_;
};

struct SurfaceStyle {
    Colour baseColour = kBlack;
    CColorScale scale = {};  // by the height in the cube; with stops it replaces the base colour
    std::optional<Colour> lineColour = {};
};

void AddSurface(CMesh3D& mesh, const SurfaceGrid& grid, const SurfaceStyle& style);

}  // namespace qelmar
