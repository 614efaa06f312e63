// The codes of the language functions View3D and ChartParameter. The names are ours.
#pragma once

#include <cstdint>

namespace qelmar {

enum class ViewCode : int32_t {
    Transparency = 0,  // percent; it reads back as the opacity
    Rotation = 1,      // degrees
    Elevation = 2,
    Distance = 3,  // hundredths, as are the light's coordinates
    Intro = 4,     // IntroBits
    LightX = 5,
    LightY = 6,
    AutoZoom = 7,
    LegendOverScene = 8,
    PlaneColourX = 9,
    PlaneColourY = 10,
    PlaneColourZ = 11,
    Outlines = 107,  // these two can only be set
    Bevels = 108,
};

enum class ParameterCode : int32_t {
    AutomaticXStep = 0,
    AutomaticYStep = 1,
    Antialiasing = 2,
    ColoursByRank = 3,
    PieBevel = 4,
    CategoryLabelOrientation = 5,
    ValueLabelOrientation = 6,
    PieShininess = 7,  // this and the next six take a real and nothing else
    PieHighlight = 8,
    PieDiffuse = 9,
    PieAmbient = 10,
    PieLightX = 11,
    PieLightY = 12,
    PieLightZ = 13,
    Palette = 15,
    DefaultWidth = 16,
    PieRoomForLabels = 17,
    FunnelMode = 18,
    SmoothAlongX = 19,
    HasNoXStep = 20,  // can only be read
    DrillDown = 21,
    RadialLabels = 22,
    RingsShown = 23,
    ColourScaleMode = 24,
    FirstControlSwitch = 25,
    SecondControlSwitch = 26,
    RingLabelMode = 27,
    ProjectionLines = 28,
    HorizontalGrid = 29,
    VerticalGrid = 30,
    HorizontalZoom = 31,
    VerticalZoom = 32,
    ResetZoom = 33,
    LegendPosition = 34,
    Animation = 35,
    Gradient = 36,
    Smoothing = 37,
    Crosshair = 38,
    CategoriesHorizontal = 39,
    BarGrouping = 40,
    ContextMenu = 41,
    HasMixedTypes = 42,  // can only be read
    ReduceDenseSeries = 43,
    StretchPictures = 44,
};

}  // namespace qelmar
