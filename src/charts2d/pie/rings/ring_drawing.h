#pragma once

#include "charts2d/pie/rings/ring_layout.h"

namespace qelmar {

class CGraph;

void DrawSectors(const CGraph& graph, const CRingTree& tree, const RingLayout& rings);
CPenRecord SectorPen(const CGraph& graph);

// The category pictures of one paint. All have one size: the least room that any of them finds.
class RingPictures {
public:
    RingPictures(const CRingTree& tree, const RingLayout& rings, Size largest)
        : tree_(tree), rings_(rings), size_(largest) {}

    // A node's picture, if it has one and room for it, hangs from `underLabel`, or without a label fills the sector.
    void MeasurePicture(NodeId id, std::optional<PointF> underLabel);
    void DrawAllPictures(const CGraph& graph) const;

private:
    struct Place {
        NodeId node;
        std::optional<PointF> underLabel;
    };

    RectF BoxOf(const Place& place) const;

    const CRingTree& tree_;
    const RingLayout& rings_;
    Size size_;
    std::vector<Place> places_;
};

}  // namespace qelmar
