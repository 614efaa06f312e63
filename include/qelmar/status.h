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
    UnknownSourceElement = 60016,  // also: an array source without a name
    UnknownDataFile = 60017,
    UnknownDataItem = 60018,
    UnknownArrayMember = 60020,  // or column
    InvalidArrayColumn = 60021,
    UnknownArray = 60022,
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
    SeriesNumberNotPositive = 60033,
    NoDirect3D = 60034,
    Direct3DFailed = 60035,
    PercentageTooLarge = 60036,

    // Warnings. They go to the host's warning channel and leave the chart's status alone.
    FrameOff = 60100,
    AutomaticCategoryStep = 60101,
    AutomaticValueStep = 60102,
    DrawingNotAccepted = 60103,
    NegativeValue = 60104,
    AntialiasingOff = 60105,
    AutomaticOutlineOff = 60106,
    RankColouringOn = 60107,
    GradientOn = 60108,
    LabelHidingOn = 60109,
    LabelKeepingOn = 60110,
    ReliefOn = 60111,
    ChartCreatedByName = 60112,
    CategoryNotTemporal = 60113,  // a value that is no date, time or duration was given as a category
};

}  // namespace qelmar
