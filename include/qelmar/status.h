// The status codes of the chart functions. Each has a message and a level in the module's error definitions.
#pragma once

#include <cstdint>

namespace qelmar {

enum class Status : uint32_t {
    Ok = 60000,
    NoTarget = 60001,  // the object or target that an operation needs is missing or unusable
    OutOfRange = 60003,
    NotStored = 60004,
    UnknownChart = 60006,
    UnknownFont = 60007,
    ValueNotAllowed = 60010,
    NegativeIndex = 60011,
    InvalidViewSetting = 60013,
    DrawingFailed = 60014,  // the chart then falls back to its 2D type
    DataUnavailable = 60015,
    NoPointValue = 60023,
    UnknownProperty = 60024,
    WrongChartType = 60025,
    NoElementAtPosition = 60026,
    NoPointInfo = 60027,
    HeldByControl = 60028,
    NotSupported = 60029,
    UnknownKind = 60030,
    NoPaintingService = 60031,
    NeedsColourScaleType = 60032,
    NoDirect3D = 60034,
    Direct3DFailed = 60035,
    PercentageTooLarge = 60036,

    // Warnings. They go to the host's warning channel and leave the chart's status alone.
    DrawingNotAccepted = 60103,
    AntialiasingOff = 60105,
    AutomaticOutlineOff = 60106,
    GradientOn = 60108,
};

}  // namespace qelmar
