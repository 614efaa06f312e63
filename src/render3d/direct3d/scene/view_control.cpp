#include "render3d/direct3d/scene/view_control.h"

#include <algorithm>

#include "runtime/numeric.h"

namespace qelmar {
namespace {

// Saved views hold sums of these, so they keep Direct3D's single precision.
constexpr double kKeyAngle = 0.03490658476948738;  // 2 degrees
constexpr double kKeyDistance = 0.03;
constexpr double kNearestDistance = 0.3f;
constexpr float kDragPixelsPerUnit = 100;

constexpr double kNearestFit = 1;
constexpr double kFarthestFit = 3;
constexpr double kFitPrecision = 1e-5;

constexpr uint32_t kIntroMilliseconds = 1500;
constexpr double kIntroRetreat = 5;

void SetDistance(CViewRecord& view, const CameraRig& rig, double distance) {
    view.distance = distance > kNearestDistance ? distance : kNearestDistance;
    if (!rig.staysLevel || view.rotation != 0) return;
    // An eye on the vertical would not know which way is up.
    constexpr double kSteepestSine = 0.999;
    view.elevation = std::acos(std::min(kSceneCentre.y / view.distance, kSteepestSine)) - kHalfTurn / 2;
}

// `remaining` falls from 1 to 0.
IntroFrame IntroFrameAt(IntroFrame frame, double remaining) {
    const uint32_t moves = frame.view.intro;
    if (moves & kIntroDistance) frame.view.distance += kIntroRetreat * remaining;
    if (moves & kIntroRotation) frame.view.rotation += remaining;
    if (moves & kIntroGrowth) frame.finish.growth = ToScene(1 - remaining);
    if (moves & kIntroTransparency) {
        frame.finish.alpha = Truncate<uint8_t>(std::lerp(frame.finish.alpha, kOpaque, remaining));
    }
    return frame;
}

}  // namespace

void ChangeDistance(CViewRecord& view, const CameraRig& rig, double delta) {
    SetDistance(view, rig, view.distance + delta);
}

void SteerByKey(CViewRecord& view, const CameraRig& rig, Arrow arrow, Steering steering) {
    const double sign = arrow == Arrow::Right || arrow == Arrow::Up ? 1 : -1;
    if (arrow == Arrow::Left || arrow == Arrow::Right) {
        view.rotation += sign * kKeyAngle;
    } else if (steering == Steering::Zoom) {
        ChangeDistance(view, rig, -sign * kKeyDistance);
    } else {
        view.elevation += sign * kKeyAngle;
    }
}

void CameraDrag::Steer(CViewRecord& view, const CameraRig& rig, Point to, int32_t windowHeight,
                       Steering steering) const {
    const auto right = static_cast<float>(to.x - from.x);
    const auto down = static_cast<float>(to.y - from.y);
    if (steering == Steering::Zoom) {
        SetDistance(view, rig, start.distance + down / kDragPixelsPerUnit);
    } else if (windowHeight > 0) {
        view.rotation = start.rotation + right * kHalfTurn / static_cast<float>(windowHeight);
        view.elevation = start.elevation - down * kHalfTurn / static_cast<float>(windowHeight);
    }
}

bool FitDistance(CViewRecord& view, const CameraRig& rig, const std::function<bool(const Camera&)>& fits) {
    double tooNear = kNearestFit;
    double farEnough = kFarthestFit;
    bool fitted = false;
    while (farEnough - tooNear >= kFitPrecision) {
        SetDistance(view, rig, (tooNear + farEnough) / 2);
        const bool holds = fits(SetupCamera(view, rig));
        fitted = fitted || holds;
        (holds ? farEnough : tooNear) = view.distance;
    }
    return fitted;
}

void FitDistance(CViewRecord& view, const CameraRig& rig, std::span<const Vector3f> outline, const Rect& viewport,
                 const Rect& bounds) {
    FitDistance(view, rig, [&](const Camera& camera) {
        return std::ranges::all_of(outline, [&](Vector3f point) {
            const auto pixel = ProjectToScreen(camera, viewport, point);
            return pixel && bounds.Contains(*pixel);
        });
    });
}

void PlayIntroAnimation(const IntroFrame& atRest, const MillisecondClock& now,
                        const std::function<bool(const IntroFrame&)>& show,
                        const std::function<void(uint32_t milliseconds)>& wait) {
    // The eye needs no more for a turn of a second and a half; more would only keep the host's thread busy, and with
    // software rendering that is all the time. Frames that take long, as large multisampled ones do without a graphics
    // card, come less often: drawing them takes no more than a third of the intro, whatever each costs.
    constexpr uint32_t kFrameMilliseconds = 33;
    constexpr uint32_t kRestPerDrawing = 2;
    const uint32_t start = now();
    for (uint32_t elapsed = 0; elapsed < kIntroMilliseconds; elapsed = now() - start) {
        if (!show(IntroFrameAt(atRest, 1 - 1.0 * elapsed / kIntroMilliseconds))) return;
        if (!wait) continue;
        const uint32_t shown = std::min(now() - start - elapsed, kIntroMilliseconds);
        const uint32_t rest =
            std::max(kFrameMilliseconds - std::min(shown, kFrameMilliseconds), kRestPerDrawing * shown);
        const uint32_t left = kIntroMilliseconds - std::min(elapsed + shown, kIntroMilliseconds);
        if (const uint32_t pause = std::min(rest, left); pause > 0) wait(pause);
    }
}

}  // namespace qelmar
