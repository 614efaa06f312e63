// The funnel's geometry: a body that narrows to a straight neck, cut into horizontal segments.
#pragma once

#include "charts2d/shapes/funnel_stages.h"
#include "drawing/path.h"

namespace qelmar {

// Depths are measured from the top of the box.
struct FunnelBody {
    CRectXYWH box;
    int32_t neckHeight = 0;  // both are 0 for a funnel that ends in a point
    int32_t neckWidth = 0;

    int32_t SlopeHeight() const { return box.height - neckHeight; }
    int32_t Axis() const { return pRectCentre(box).x; }
};

// Its sloped part lies above its part in the neck. One that is thinner than the gap has a negative height.
struct CFunnelSegment {
    CategoryItem stage;
    double top = 0;  // on the screen
    double slopeHeight = 0;
    double neckHeight = 0;
    double topWidth = 0;
    double bottomWidth = 0;

    double Height() const { return slopeHeight + neckHeight; }
};

struct Funnel {
    FunnelBody body;
    int32_t reliefDepth = 0;
    std::vector<CFunnelSegment> segments;  // from the top down

    CPath Outline(const CFunnelSegment& segment) const;
    // The ellipse that a segment in relief shows of its top.
    RectF Opening(const CFunnelSegment& segment) const;
    Point LabelCentre(const CFunnelSegment& segment) const;
    // The most that a label centred there may be high and stay within its segment. In relief it stands lower.
    double LabelHeight(const CFunnelSegment& segment) const;
    // As wide as the segment's top.
    Rect HitBox(const CFunnelSegment& segment) const;
};

struct FunnelOptions {
    int32_t neckHeightPercent = 0;
    int32_t neckWidthPercent = 0;
    FunnelMode mode = FunnelMode::ByHeight;  // an unknown one leaves every segment without a size
    int32_t spacing = 0;                     // half of it lies above each segment
    int32_t reliefDepth = 0;
};

// Has no segments when the stages' total is 0 or not finite, or when the plot leaves no room for a body.
Funnel LayOutFunnel(std::span<const CategoryItem> stages, const Rect& plot, const FunnelOptions& options);

}  // namespace qelmar
