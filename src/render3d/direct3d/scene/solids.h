// The bodies that stand for values.
#pragma once

#include "render3d/direct3d/scene/scene.h"

namespace qelmar {

// Unless a class says otherwise, `position` is the lowest corner of a bounding box that is as deep as it is wide.
class CD3DSolid : public CD3DDrawable {
public:
    Shape3D Build(Vector3f eye) const final;
    std::optional<ValueLabel> GetLabel() const final;

    // Up from `position`, or down for a negative height. A bar that reaches down keeps its colours at its ends, has
    // no bevel, and its label below it.
    void vSetHeight(float reach);

    float width = 0;
    float height = 0;
    Argb bottomColour = 0;  // its alpha decides whether the solid is blended
    Argb topColour = 0;
    bool bevel = false;
    bool hidden = false;  // only its label is drawn
    bool labelInside = false;
    bool reachesDown = false;
    std::wstring label;

protected:
    virtual void vBuildGeometry(Shape3D& shape, Vector3f eye) const = 0;
    // The middle of the face at the value's end.
    virtual Vector3f LabelBase() const { return position + Vector3f{width / 2, reachesDown ? 0 : height, width / 2}; }
    // Half the side of the square at that end.
    virtual float LabelClearance() const { return width / 2; }
};

class CD3DBox : public CD3DSolid {
    void vBuildGeometry(Shape3D& shape, Vector3f eye) const override;
};

class CD3DCylinder : public CD3DSolid {
    void vBuildGeometry(Shape3D& shape, Vector3f eye) const override;
};

// `position` is its centre and `width` its diameter.
class CD3DSphere : public CD3DSolid {
public:
    void AddExtent(std::vector<Vector3f>& points) const override;

private:
    void vBuildGeometry(Shape3D& shape, Vector3f eye) const override;
};

// The unit vector in the floor's plane at an angle from +z towards +x.
inline Vector3f Radial(float angle) { return {std::sin(angle), 0, std::cos(angle)}; }

// `position` is the corner of the whole pie.
class CD3DPieSector : public CD3DSolid {
public:
    float fGetDepthKey(Vector3f eye) const override;

    float start = 0;
    float sweep = 0;
    float explode = 0;

private:
    void vBuildGeometry(Shape3D& shape, Vector3f eye) const override;
    Vector3f LabelBase() const override;
    Vector3f Outward() const { return Radial(start + sweep / 2); }
};

// A slab between two categories, whose top and bottom slope. "Left" is the end at `position`, with `height`.
class CRibbonDrawable : public CD3DSolid {
public:
    float fGetDepthKey(Vector3f eye) const override;

    float depth = 0;
    float rightBase = 0;
    float rightHeight = 0;
    bool hasLeftEnd = false;
    bool hasRightEnd = false;
    bool hasSides = true;  // without them only the top is left, whatever the ends say
    bool hasBottom = false;
    bool outlined = false;

private:
    void vBuildGeometry(Shape3D& shape, Vector3f eye) const override;
    Vector3f LabelBase() const override { return position + Vector3f{0, height, depth / 2}; }
    float LabelClearance() const override { return depth / 2; }
};

}  // namespace qelmar
