// The series of a spatial chart, as one paint reads them. Three consecutive series hold the X, Y and Z of one.
#pragma once

#include "render3d/software/mesh.h"
#include "render3d/software/projection.h"
#include "render3d/software/spatial_axes.h"

namespace qelmar {

inline constexpr int32_t kValuesPerSpatialPoint = 3;

inline bool IsSpatialType(ChartType type) { return IsOneOf(type, ChartType::Surface, ChartType::PointCloud); }

// How the data lie in the picture.
struct SpatialView {
    const SpatialAxes& axes;
    const Projection& projection;
};

class C3DSeriesSet {
public:
    C3DSeriesSet() = default;
    // A series ends at its first point that lacks a finite value.
    explicit C3DSeriesSet(const CGraph& graph);

    // No maximum is below 0. All zero without a point.
    DataBox GetValueBounds() const;
    // One surface through the points of all surface series, and the markers of each point cloud. Points outside the
    // axes are left out. `selected` is the point that was last clicked.
    void BuildMeshes(CMesh3D& mesh, const CGraph& graph, const SpatialView& view, const CPointInfo& selected) const;
    // Of the points of a cloud around the pixel, the nearest to the viewer.
    CPointInfo HitTest(const SpatialView& view, Point pixel) const;

private:
    struct Series {
        int32_t number;
        std::vector<Vector3d> points;  // from the first visible category on
    };

    void BuildSurface(CMesh3D& mesh, const CGraph& graph, const SpatialAxes& axes) const;
    void BuildCloud(CMesh3D& mesh, const CGraph& graph, const Series& cloud, const SpatialView& view,
                    const CPointInfo& selected) const;

    int32_t firstCategory_ = 1;
    std::vector<Series> surfaces_;
    std::vector<Series> clouds_;
};

}  // namespace qelmar
