/*
 * Converts a program's percents and degrees to the fractions and radians of the stored settings,
 * and two of the angles back. The setters of the view also mark their value in `chosenView`.
 */
#include "model/view_properties.h"

#include <numbers>

#include "model/graph.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

// Saved views were written with Direct3D's single-precision pi.
constexpr double kPi = std::numbers::pi_v<float>;

double RealOf(const CDynamicValue& value) { return value.AsReal().value_or(0); }

// std::fmod keeps the sign of its first operand, so -30 stays -30 and is lifted to 330, while 725
// gives 5. A tiny negative rest can round up to 360 itself.
double WithinTurn(double degrees) {
    const double rest = std::fmod(degrees, 360);
    return rest < 0 ? rest + 360 : rest;
}

double Radians(const CDynamicValue& degrees) { return WithinTurn(RealOf(degrees)) * kPi / 180; }
double Degrees(double radians) { return WithinTurn(radians * 180 / kPi); }

// 0 percent is stored as 0.5, 50 as 1 and -50 as 0. The clamp comes before the cast, because a
// double beyond the range of float has no defined conversion.
float LightPosition(const CDynamicValue& percent) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(RealOf(percent) / 100 + 0.5, -kLargest, kLargest));
}

}  // namespace

void SetTransparencyPercent(CGraph& graph, const CDynamicValue& percent) {
    const int32_t opacity = 100 - std::clamp(percent.ToInteger().value_or(0), 0, 100);
    // Multiplied before the division, as 75 / 100 would be 0 in integers.
    graph.stored.chart.alpha = static_cast<uint8_t>(opacity * kOpaque / 100);
}

void SetRotationDegrees(CGraph& graph, const CDynamicValue& degrees) {
    graph.stored.view.rotation = Radians(degrees);
    graph.chosenView.Choose(ChosenView::kRotation);
}
void SetElevationDegrees(CGraph& graph, const CDynamicValue& degrees) {
    // Stored with the opposite sign, which GetElevationDegrees turns back: -30 becomes 330, is
    // stored as minus 330 degrees in radians, and reads as 330.
    graph.stored.view.elevation = -Radians(degrees);
    graph.chosenView.Choose(ChosenView::kElevation);
}
void SetDistancePercent(CGraph& graph, const CDynamicValue& percent) {
    graph.stored.view.distance = RealOf(percent) / 100;
    graph.chosenView.Choose(ChosenView::kDistance);
}
void SetLightPositionX(CGraph& graph, const CDynamicValue& percent) {
    graph.stored.view.lightX = LightPosition(percent);
    graph.chosenView.Choose(ChosenView::kLightX);
}
void SetLightPositionY(CGraph& graph, const CDynamicValue& percent) {
    graph.stored.view.lightY = LightPosition(percent);
    graph.chosenView.Choose(ChosenView::kLightY);
}

double GetRotationDegrees(const CGraph& graph) { return Degrees(graph.stored.view.rotation); }
double GetElevationDegrees(const CGraph& graph) { return Degrees(-graph.stored.view.elevation); }

}  // namespace qelmar
