// The camera of a Direct3D chart, in Direct3D's conventions: row vectors and a left-handed space.
//
// A scene lies in the unit square of x and y. The camera looks down -z, so x grows to the left of the screen.
#pragma once

#include <numbers>
#include <optional>

#include "qelmar/geometry.h"
#include "qelmar/settings.h"
#include "render3d/vector_math.h"

namespace qelmar {

inline constexpr Vector3f kSceneCentre = {0.5f, 0.5f, 0};
inline constexpr Vector3f kSceneUp = {0, 1, 0};

// In Direct3D's single precision, which saved views rely on.
inline constexpr float kHalfTurn = std::numbers::pi_v<float>;
inline constexpr float kWholeTurn = 2 * kHalfTurn;

// What the chart decides about its camera. The user's part is the view record.
struct CameraRig {
    bool axesSwapped = false;
    bool upsideDown = false;  // overrules the swap
    float aspect = 1;         // 1 stretches the scene to the viewport
    bool staysLevel = true;   // seen from the front, the eye keeps the height of the scene's centre
    // Moves the whole picture across, in halves of the viewport: the automatic fit centres the scene so.
    float shiftX = 0;
    float shiftY = 0;
};

struct Camera {
    Vector3f eye;
    Matrix4f world;
    Matrix4f view;
    Matrix4f projection;
};

// Held far outside any picture, and never NaN: what is computed from it stays finite and can be sorted.
float ToScene(double value);

Matrix4f pMatrix4fLookAt(Vector3f eye, Vector3f target, Vector3f up);
Matrix4f pMatrix4fPerspective(float fieldOfView, float aspect, float nearest, float farthest);

Camera SetupCamera(const CViewRecord& view, const CameraRig& rig);

// None for a point that is not in front of the eye.
std::optional<Point> ProjectToScreen(const Camera& camera, const Rect& viewport, Vector3f point);

}  // namespace qelmar
