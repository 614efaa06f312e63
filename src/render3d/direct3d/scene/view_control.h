// What moves the camera: the keys, the mouse, the automatic fit and the intro.
#pragma once

#include <functional>
#include <span>

#include "render3d/direct3d/scene/camera.h"

namespace qelmar {

enum class Arrow { Left, Up, Right, Down };

// With Shift, the vertical keys and the mouse move the camera nearer or farther instead of turning it.
enum class Steering { Turn, Zoom };

// Never nearer than 0.3.
void ChangeDistance(CViewRecord& view, const CameraRig& rig, double delta);
void SteerByKey(CViewRecord& view, const CameraRig& rig, Arrow arrow, Steering steering);

// Every move of the mouse starts from the view at the button's press, so that the view cannot drift.
struct CameraDrag {
    Point from;
    CViewRecord start;

    // A drag over the window's height is half a turn.
    void Steer(CViewRecord& view, const CameraRig& rig, Point to, int32_t windowHeight, Steering steering) const;
};

// Brings the camera as near, between 1 and 3, as `fits` allows; it must hold from some distance on. False when it
// holds at none of them.
bool FitDistance(CViewRecord& view, const CameraRig& rig, const std::function<bool(const Camera&)>& fits);
// As near as leaves all of `outline` inside `bounds`.
void FitDistance(CViewRecord& view, const CameraRig& rig, std::span<const Vector3f> outline, const Rect& viewport,
                 const Rect& bounds);

// How a scene's solids are made, which the intro changes from frame to frame.
struct SceneFinish {
    uint8_t alpha = kOpaque;
    float growth = 1;
    bool bevels = true;
    bool outlines = false;
};

struct IntroFrame {
    CViewRecord view;
    SceneFinish finish;
};

using MillisecondClock = std::function<uint32_t()>;

// Shows frames for a second and a half, or until `show` answers false. The frame at rest is left to the caller.
// `wait`, when given, passes the rest of a frame's time: no more than 30 frames a second are shown, and no more
// than one for each thrice its drawing time.
void PlayIntroAnimation(const IntroFrame& atRest, const MillisecondClock& now,
                        const std::function<bool(const IntroFrame&)>& show,
                        const std::function<void(uint32_t milliseconds)>& wait = {});

}  // namespace qelmar
