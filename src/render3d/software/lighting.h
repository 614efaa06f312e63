// How light changes the lightness of a colour. Directions are in camera space, and a zero normal leaves a colour unlit.
#pragma once

#include "qelmar/colour.h"
#include "render3d/vector_math.h"

namespace qelmar {

class Lighting {
public:
    double ambient = 100;  // of 255 in diffuse shading, of 100 with highlights
    double shininess = 32;
    double highlightStrength = 130;
    double diffuseStrength = 0.5;

    // A zero vector is ignored.
    void vSetLightDirection(Vector3d direction);

    // From the full lightness for a face that looks at the light, down to the ambient share for one that it grazes.
    Colour ShadeDiffuse(Colour colour, Vector3d normal) const;
    // `sight` runs from the viewer to the point.
    Colour ShadeWithHighlight(Colour colour, Vector3d normal, Vector3d sight) const;

private:
    Vector3d direction_ = Normalised(Vector3d{-1, -1, -1});
};

}  // namespace qelmar
