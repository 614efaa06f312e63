/*
 * Turns scattered points in the cube into a grid of heights, and the grid into triangles and
 * lines. The distinct x values become the rows and the distinct z values the columns, both thinned
 * to cap the number of nodes. Each point sets the height of its nearest node, and nodes without a
 * point are filled from their neighbours. The mesh then gets one vertex per node and two triangles
 * per cell.
 */
#include "render3d/software/surface_mesh.h"

#include <algorithm>

#include "render3d/software/projection.h"
#include "runtime/numeric.h"

namespace qelmar {
namespace {

constexpr size_t kLargestSquareSide = 1000;
static_assert(kLargestSquareSide * kLargestSquareSide == SurfaceGrid::kMaxNodes);

std::vector<double> DistinctValues(std::span<const Vector3d> points, double Vector3d::*coordinate) {
    std::vector<double> sorted(points.size());
    std::ranges::transform(points, sorted.begin(), coordinate);
    std::ranges::sort(sorted);

    std::vector<double> distinct;
    for (const double value : sorted) {
        // Compared with the last value kept, not the one just before, so a chain of close values
        // cannot merge without limit: at 0, 0.6 and 1.2 tolerances, the first and third stay.
        if (distinct.empty() || value - distinct.back() >= kModelTolerance) distinct.push_back(value);
    }
    return distinct;
}

// Keeps the first and the last.
void ThinTo(std::vector<double>& values, size_t count) {
    if (values.size() <= count) return;
    // Works in place because the source index is never below i, so no value is read after it was
    // overwritten. Five values thinned to three keep indices 0, 2 and 4. The count must be at
    // least 2.
    for (size_t i = 0; i < count; ++i) values[i] = values[i * (values.size() - 1) / (count - 1)];
    values.resize(count);
}

// `sorted` must not be empty. A value halfway between two entries goes to the upper one.
size_t IndexOfNearest(std::span<const double> sorted, double value) {
    const size_t above = std::ranges::lower_bound(sorted, value) - sorted.begin();
    if (above == sorted.size()) return above - 1;
    return above > 0 && value - sorted[above - 1] < sorted[above] - value ? above - 1 : above;
}

// Its corners are named by their row and column: `low` has the lower of each.
struct Cell {
    VertexIndex low, nextColumn, nextRow, high;
};

void AddCell(CMesh3D& mesh, const Cell& cell, const SurfaceStyle& style) {
    const auto height = [&](VertexIndex corner) { return mesh.vertices[corner].position.y; };
    const auto [low, nextColumn, nextRow, high] = cell;
    const double mean = (height(low) + height(nextColumn) + height(nextRow) + height(high)) / 4;
    // Both triangles take the colour of the mean height, so a cell has one colour whichever way it
    // is cut.
    const FaceStyle face = {style.scale.bGetColour(mean).value_or(style.baseColour)};

    // The cell is cut along its steeper diagonal.
    if (std::abs(height(low) - height(high)) > std::abs(height(nextColumn) - height(nextRow))) {
        mesh.vAddTriangle(low, nextColumn, high, face);
        mesh.vAddTriangle(low, nextRow, high, face);
    } else {
        mesh.vAddTriangle(low, nextRow, nextColumn, face);
        mesh.vAddTriangle(nextRow, nextColumn, high, face);
    }

    if (!style.lineColour) return;
    const EdgeStyle line{.colour = *style.lineColour, .depth = DepthRule::FarthestVertex, .priority = kEdgePriority};
    // Two of the four sides are enough: the neighbouring cells add the others as their own, and a
    // shared side is not drawn twice.
    mesh.lines.push_back({{low, nextRow}, line});
    mesh.lines.push_back({{nextRow, high}, line});
}

}  // namespace

SurfaceGrid::SurfaceGrid(std::span<const Vector3d> points)
    : xs_(DistinctValues(points, &Vector3d::x)), zs_(DistinctValues(points, &Vector3d::z)) {
    if (points.empty()) return;
    // A side may exceed 1000 if the other is short. With 3000 x and 500 z values the rows are cut
    // to 2000, which makes 1,000,000 nodes. The second call must come after the first, as it
    // relies on the thinned row count.
    ThinTo(xs_, std::max(kLargestSquareSide, kMaxNodes / Columns()));
    ThinTo(zs_, std::max(kLargestSquareSide, kMaxNodes / Rows()));

    heights_.assign(Rows() * Columns(), kMissingValue);
    // Where several points share a node, the last one in the input sets its height.
    for (const auto& [x, y, z] : points) Height(IndexOfNearest(xs_, x), IndexOfNearest(zs_, z)) = y;

    // A node that has been filled in counts for those after it, so that heights spread over wide gaps.
    for (size_t row = 0; row < Rows(); ++row)
        for (size_t column = 0; column < Columns(); ++column)
            if (IsMissing(Height(row, column))) Height(row, column) = MeanOfNeighbours(row, column);
}

// Weighted by the inverse of their distance; the middle of the cube without any.
double SurfaceGrid::MeanOfNeighbours(size_t row, size_t column) const {
    double sum = 0, weights = 0;
    // Subtracting the comparison keeps the unsigned index from wrapping at row 0; the columns do
    // the same.
    for (size_t r = row - (row > 0); r <= std::min(row + 1, Rows() - 1); ++r) {
        for (size_t c = column - (column > 0); c <= std::min(column + 1, Columns() - 1); ++c) {
            const auto [x, height, z] = Node(r, c);
            if (IsMissing(height)) continue;
            // The node itself is missing and was skipped above, so the distance is not 0. Heights
            // 0.2 at distance 0.1 and 0.4 at 0.2 weigh 10 and 5, which gives about 0.27.
            const double weight = 1 / Length(Vector3d{x - xs_[row], 0, z - zs_[column]});
            sum += height * weight;
            weights += weight;
        }
    }
    return weights == 0 ? 0 : std::clamp(sum / weights, -kHalfCube, kHalfCube);
}

void AddSurface(CMesh3D& mesh, const SurfaceGrid& grid, const SurfaceStyle& style) {
    const auto rows = static_cast<VertexIndex>(grid.Rows());
    const auto columns = static_cast<VertexIndex>(grid.Columns());
    // The mesh may already hold vertices, so the grid's indices start after them.
    const auto first = static_cast<VertexIndex>(mesh.vertices.size());
    mesh.vertices.reserve(first + rows * columns);
    mesh.triangles.reserve(mesh.triangles.size() + 2 * rows * columns);

    for (VertexIndex row = 0; row < rows; ++row)
        for (VertexIndex column = 0; column < columns; ++column) mesh.AddVertex(grid.Node(row, column));

    // A grid of a single row or column has no cells and adds only vertices.
    for (VertexIndex row = 0; row + 1 < rows; ++row) {
        for (VertexIndex column = 0; column + 1 < columns; ++column) {
            // Vertices lie row by row: with `first` 10 and 3 columns, the cell at row 1, column 1
            // has the corners 14, 15, 17 and 18.
            const VertexIndex low = first + row * columns + column;
            AddCell(mesh, {low, low + 1, low + columns, low + columns + 1}, style);
        }
    }
}

}  // namespace qelmar
