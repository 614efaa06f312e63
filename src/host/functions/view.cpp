/*
 * Sets and reads the 3D view of a chart by numeric codes. SetView3D converts a loosely typed value
 * and then writes the stored view record or calls a setter that does the scaling, and GetView3D
 * turns the kept numbers back into the units of the language. The spatial angles take a separate
 * path: they are written to the stored chart record and read from the working one.
 */
#include "host/functions/parameters.h"
#include "model/view_properties.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar::functions {
namespace {

// The caller chooses the record, and the pointer leads straight into it, so it is valid only as
// long as that record. An unknown axis code gives null, which both callers test.
double* ViewAngle(CParamRecord& options, int32_t axisCode) {
    switch (axisCode) {
        case kXAxisCode: return &options.viewAngleX;
        case kYAxisCode: return &options.viewAngleY;
        case kZAxisCode: return &options.viewAngleZ;
        default: return nullptr;
    }
}

// Maps the range 0 to 1 onto -50 to 50 with the middle at 0: a coordinate of 0.75 reads as 25.
double LightPercent(float coordinate) { return (coordinate - 0.5) * 100; }

}  // namespace

void SetView3D(Call& call, CGraph& chart, ViewCode code, const CDynamicValue& value) {
    // Each conversion runs only in the case that needs it. A value that cannot be converted counts
    // as 0 or false and is not reported.
    const auto integer = [&] { return value.ToInteger().value_or(0); };
    const auto real = [&] { return CDynamicValue::FromReal(value.ToReal().value_or(0)); };
    const auto on = [&] { return value.ToBool().value_or(false); };
    CViewRecord& view = chart.stored.view;

    switch (code) {
        case ViewCode::Transparency: SetTransparencyPercent(chart, CDynamicValue::FromInteger(integer())); break;
        case ViewCode::Rotation: SetRotationDegrees(chart, real()); break;
        case ViewCode::Elevation: SetElevationDegrees(chart, real()); break;
        case ViewCode::Distance: SetDistancePercent(chart, real()); break;
        case ViewCode::Intro: view.intro = integer(); break;
        case ViewCode::LightX: SetLightPositionX(chart, real()); break;
        case ViewCode::LightY: SetLightPositionY(chart, real()); break;
        case ViewCode::AutoZoom: view.autoZoom = on(); break;
        case ViewCode::LegendOverScene: view.legendOverScene = on(); break;
        case ViewCode::PlaneColourX: view.planeColourX = integer(); break;
        case ViewCode::PlaneColourY: view.planeColourY = integer(); break;
        case ViewCode::PlaneColourZ: view.planeColourZ = integer(); break;
        // Outlines and bevels are options of the Direct3D drawing and are not kept in the view
        // record.
        case ViewCode::Outlines: chart.SetDirect3DOption(Direct3DOption::Outlines, on()); break;
        case ViewCode::Bevels: chart.SetDirect3DOption(Direct3DOption::Bevels, on()); break;
        default: call.Report(Status::InvalidViewSetting, {static_cast<int32_t>(code)});
    }
}

CDynamicValue GetView3D(Call& call, CGraph& chart, ViewCode code) {
    using Value = CDynamicValue;
    // Without a Direct3D graph every code reads as integer 0, even an unknown one, and nothing is
    // reported.
    if (!chart.pGetDirect3DGraph()) return Value::FromInteger(0);
    const CViewRecord& view = chart.stored.view;

    switch (code) {
        // This comes from the working chart record, not from the view record; an alpha equal to
        // kOpaque reads as 100.
        case ViewCode::Transparency: return Value::FromInteger(chart.working.chart.alpha * 100 / kOpaque);
        case ViewCode::Rotation: return Value::FromReal(GetRotationDegrees(chart));
        case ViewCode::Elevation: return Value::FromReal(GetElevationDegrees(chart));
        // The distance is kept as a factor and read as a percentage: 1.5 gives 150.
        case ViewCode::Distance: return Value::FromReal(view.distance * 100);
        case ViewCode::Intro: return Value::FromInteger(view.intro);
        case ViewCode::LightX: return Value::FromReal(LightPercent(view.lightX));
        case ViewCode::LightY: return Value::FromReal(LightPercent(view.lightY));
        case ViewCode::AutoZoom: return Value::FromBool(view.autoZoom);
        case ViewCode::LegendOverScene: return Value::FromBool(view.legendOverScene);
        case ViewCode::PlaneColourX: return Value::FromInteger(view.planeColourX);
        case ViewCode::PlaneColourY: return Value::FromInteger(view.planeColourY);
        case ViewCode::PlaneColourZ: return Value::FromInteger(view.planeColourZ);
        // Outlines and Bevels end up here too, because they can be set but not read.
        default: call.Report(Status::InvalidViewSetting, {static_cast<int32_t>(code)}); return Value::FromInteger(0);
    }
}

void SetSpatialRotation(CGraph& chart, int32_t axisCode, double degrees) {
    // An unknown axis code changes nothing and is not reported.
    if (double* angle = ViewAngle(chart.stored.chart, axisCode)) *angle = degrees;
}

double GetSpatialRotation(CGraph& chart, int32_t axisCode) {
    // Reads the angle of the working record, so a value just written to the stored one does not
    // show here until the working record has it too.
    const double* angle = ViewAngle(chart.working.chart, axisCode);
    return angle ? *angle : 0;
}

}  // namespace qelmar::functions
