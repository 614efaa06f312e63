// The automatic fit: the camera comes as near as leaves all that is drawn inside the viewport, and the picture is
// centred in it.
#pragma once

#include <map>

#include "render3d/direct3d/scene/scene.h"
#include "render3d/direct3d/scene/view_control.h"

namespace qelmar {

// All that a scene draws, with the size of each text.
struct SceneExtent {
    using Measure = std::function<Size(const std::wstring&)>;

    SceneExtent(const Scene& scene, TextDirection valueDirection, const Measure& measure);

    // What it covers in the viewport; none when some of it is not in sight.
    std::optional<Rect> Bounds(const Camera& camera, const Rect& viewport) const;

private:
    const Scene& scene_;
    TextDirection valueDirection_;
    std::vector<Vector3f> points_;
    std::vector<std::pair<ValueLabel, Size>> valueLabels_;
    std::map<std::wstring, Size> axisLabelSizes_;
};

// Inside `viewport` less `margin` on each side. The rig takes the shift that centres the picture. False when no
// distance brings it whole inside, and the viewport's edge would cut it.
bool FitScene(CViewRecord& view, CameraRig& rig, const SceneExtent& extent, const Rect& viewport, int32_t margin);

}  // namespace qelmar
