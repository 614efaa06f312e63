/*
 * Sets up the light, camera and rotation of a chart's cube, and turns left-button messages into
 * new view angles or a click. A press records the position, moves are measured from it, and the
 * release counts as a click if no turn came between. The button state also reaches the set-up,
 * which drops line smoothing while the button is down.
 */
#include "render3d/software/spatial_scene.h"

#include "drawing/gdi.h"
#include "drawing/geometry.h"
#include "model/graph_slot.h"
#include "presentation/hover.h"
#include "presentation/paint.h"

namespace qelmar {
namespace {

constexpr CCamera3D kCamera = {Matrix4d::Translation({0, 0, 3.36})};
constexpr Vector3d kLightDirection = {1, 1, 1};
constexpr double kAmbient = 200;
constexpr double kShininess = 48;

constexpr int kUsualMouseSpeed = 10;
constexpr double kUsualDegreesPerPixel = 0.5;
constexpr double kSmallestTurn = 5;  // degrees

// The chart's Z axis is the scene's vertical y, and its Y axis the scene's depth z.
Matrix4d ViewRotation(const CParamRecord& settings) {
    return Matrix4d::RotationX(ToRadians(settings.viewAngleX)) * Matrix4d::RotationY(ToRadians(settings.viewAngleZ)) *
           Matrix4d::RotationZ(ToRadians(settings.viewAngleY));
}

// Scales with the system's mouse speed: 10 gives 0.5 degrees per pixel, 20 gives 1. The usual
// speed is preset in case the query fails.
double DegreesPerPixel() {
    int speed = kUsualMouseSpeed;
    SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &speed, 0);
    return speed * kUsualDegreesPerPixel / kUsualMouseSpeed;
}

double WithinOneTurn(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    // 370 becomes 10 and -30 becomes 330, while exactly 360 stays as it is.
    if (degrees > kFullTurnDegrees) return std::fmod(degrees, kFullTurnDegrees);
    return degrees < 0 ? std::fmod(degrees, kFullTurnDegrees) + kFullTurnDegrees : degrees;
}

void Repaint(CGraph& graph) {
    // Held across the paint, which may replace the graph. From here on the graph is reached
    // through the slot, not through the parameter.
    const HostRef<CGraphSlot> slot = Share(graph.slot);
    nPaint(*slot);
    if (!slot->Graph()) return;
    if (const auto host = Share(slot->Graph()->pGetHostControl())) control::Refresh(host, Redraw::Now);
}

}  // namespace

void CSpatialScene::vSetUpForSpatialGraph(const CParamRecord& settings, const Rect& rect) {
    lighting.ambient = kAmbient;
    lighting.shininess = kShininess;
    lighting.vSetLightDirection(kLightDirection);
    shadingMode = ShadingMode::Smooth;
    smoothLines = !buttonDown_;
    projection = {ViewRotation(settings), kCamera, pRectCentre(ToBox(rect))};
    projection.FitCube(rect);
}

void CSpatialScene::nOnMouseMessage(CGraph& graph, const WindowMessage& message, Bool* handled) {
    const Point mouse = MousePixel(message.lParam);
    switch (message.id) {
        case WM_LBUTTONDOWN:
            lastMouse_ = mouse;
            turned_ = false;
            buttonDown_ = true;
            return;
        case WM_LBUTTONUP:
            buttonDown_ = false;
            // Without a turn, `lastMouse_` is still the pixel where the button went down.
            if (!turned_) graph.OnClick(lastMouse_);
            return Repaint(graph);
        case WM_MOUSEMOVE:
            if (!buttonDown_ || !TurnTo(graph, mouse)) return;
            *handled = true;
            return Repaint(graph);
        default: return;
    }
}

bool CSpatialScene::TurnTo(CGraph& graph, Point mouse) {
    const double rate = DegreesPerPixel();
    const double down = (mouse.y - lastMouse_.y) * rate;
    const double across = (mouse.x - lastMouse_.x) * rate;
    // `lastMouse_` stays put on a refusal, so slow moves add up. At 0.5 degrees per pixel a turn
    // needs 10 pixels down or across; once one direction gets there, both are applied.
    if (std::abs(down) < kSmallestTurn && std::abs(across) < kSmallestTurn) return false;

    graph.stored.chart.viewAngleX = WithinOneTurn(graph.working.chart.viewAngleX - down);
    graph.stored.chart.viewAngleY = WithinOneTurn(graph.working.chart.viewAngleY + across);
    turned_ = true;
    lastMouse_ = mouse;
    return true;
}

}  // namespace qelmar
