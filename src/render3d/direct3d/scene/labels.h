// The texts that hang on points of a scene, and where they land on the screen.
#pragma once

#include <string>

#include "presentation/text.h"
#include "render3d/direct3d/scene/camera.h"

namespace qelmar {

struct AxisLabel {
    std::wstring text;
    Vector3f at;
    TextAlign align = TextAlign::TopLeft;
};

// It stands midway between the two points as they are seen; or, when it hangs, below the square around `top`, which
// is the end of a bar that reaches down.
struct ValueLabel {
    std::wstring text;
    Vector3f anchor;
    Vector3f top;
    bool hangs = false;
    float halfSide = 0;
};

// Where the first character of a text of that size begins; none when the label's point is not in sight.
std::optional<Point> PlaceLabel(const AxisLabel& label, Size size, const Camera& camera, const Rect& viewport);
std::optional<Point> PlaceLabel(const ValueLabel& label, Size size, TextDirection direction, const Camera& camera,
                                const Rect& viewport);

}  // namespace qelmar
