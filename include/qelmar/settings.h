// The four records of settings that the host's chart control reads and writes whole.
//
// The host holds pointers to them and may write anything: a reader checks what it uses as an index, a divisor or
// a bound. Lengths are in pixels before the control's zoom.
#pragma once

#include <cstddef>

#include "qelmar/chart_types.h"
#include "qelmar/colour.h"
#include "qelmar/interface.h"
#include "qelmar/painter_records.h"

namespace qelmar {

// Windows' LOGFONTW.
struct LogFont {
    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t characterSet = 0;
    uint8_t outputPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    wchar_t faceName[32] = {};
};

enum class FontRole : int32_t { Title, AxisTitles, Legend, Labels, Values };
inline constexpr size_t kFontRoleCount = 5;

struct CFontRecord {
    uint32_t size = sizeof(CFontRecord);
    LogFont font;
    Colour colour = kBlack;
};
static_assert(sizeof(CFontRecord) == 100 && offsetof(CFontRecord, font) == 4 && offsetof(CFontRecord, colour) == 96);

enum class LabelOrientation : int32_t { Automatic = 0, Horizontal = 1, Turned = 2 };

// Any other value shows the labels alone.
enum class AxisDisplay : int32_t { Nothing = 0, Full = 1, LabelsOnly = 2 };

// The lines that a wall of a spatial chart carries.
enum WallGridBits : uint32_t { kWallGridX = 1, kWallGridY = 2, kWallGridZ = 4 };

// X is the category axis, Y the value axis, Z the depth axis. The secondary value axis is the Y of a second record.
// A step of 0 is automatic; its `StepAutomatic` flag then also allows ten times the base step.
struct CAxesRecord {
    uint32_t size = sizeof(CAxesRecord);
    Bool xStepAutomatic = 1;
    double xStep = 0;
    Bool yStepAutomatic = 1;
    uint32_t reserved1 = 0;
    double yStep = 0;
    Bool xMinimumFixed = 0;
    uint32_t reserved2 = 0;
    double xMinimum = 0;
    Bool xMaximumFixed = 0;
    uint32_t reserved3 = 0;
    double xMaximum = 0;
    Bool yBoundsFixed = 0;
    uint32_t reserved4 = 0;
    double yMinimum = 0;
    double yMaximum = 0;
    Bool xGrid = 0;  // vertical lines
    Bool yGrid = 1;  // horizontal lines
    Bool roundLastTickUp = 1;
    LabelOrientation categoryLabelOrientation = LabelOrientation::Automatic;
    LabelOrientation valueLabelOrientation = LabelOrientation::Automatic;
    Bool zStepAutomatic = 1;
    double zStep = 0;
    Bool zBoundsFixed = 0;
    uint32_t reserved5 = 0;
    double zMinimum = 0;
    double zMaximum = 0;
    uint32_t floorGrid = 0;  // WallGridBits, as are the next two
    uint32_t backWallGrid = 0;
    uint32_t sideWallGrid = 0;
    AxisDisplay categoryAxisDisplay = AxisDisplay::LabelsOnly;
    AxisDisplay valueAxisDisplay = AxisDisplay::LabelsOnly;
    int32_t categoryAxisCrossing = 0;  // kAtMinimum or kAtMaximum of the other axis; otherwise the renderer's choice
    int32_t valueAxisCrossing = 0;
    PenStyle xGridStyle = PenStyle::Solid;
    PenStyle yGridStyle = PenStyle::Solid;
    PenStyle zGridStyle = PenStyle::Solid;
};
static_assert(sizeof(CAxesRecord) == 184 && offsetof(CAxesRecord, yStep) == 24);
static_assert(offsetof(CAxesRecord, yMinimum) == 72 && offsetof(CAxesRecord, xGrid) == 88);
static_assert(offsetof(CAxesRecord, zStep) == 112 && offsetof(CAxesRecord, floorGrid) == 144);
static_assert(offsetof(CAxesRecord, categoryAxisCrossing) == 164 && offsetof(CAxesRecord, xGridStyle) == 172);

// Where the title or the legend is docked. A title is never at a side.
enum class Position : int32_t { None = 0, Right = 1, Left = 2, Top = 3, Bottom = 4 };

enum class ColourKind : int32_t {
    AxisLine,
    AxisRelief,  // the strip that an axis line becomes in relief
    Grid,        // also the edges of the walls
    Wall,        // behind and beside the plot
    LegendFrame,
    LegendFill,
    Outline,
    RisingCandle,
};
inline constexpr size_t kColourKindCount = 8;

enum class WaterfallStep : int32_t { Plain, Total, Subtotal, Increase, Decrease };
inline constexpr size_t kWaterfallStepCount = 5;

enum class EqualUnits : int32_t { Off, CategoryAndValue, AllAxes };
enum class Grouping : int32_t { None, Sum, Average, Minimum, Maximum };
enum class TimeUnit : int32_t { Millisecond, Second, Minute, Hour, Day, Month, Year };
enum class FunnelMode : int32_t { ByHeight, ByArea };
enum class ProjectionLines : int32_t { None, EveryPoint, SelectedPoint };
enum class WaffleLayout : int32_t { Squares, Stretched, Discs, RoundedSquares, RoundedStretched };
enum class BarShape : int32_t { Square, Rounded };
enum class RingDirection : int32_t { Clockwise, CounterClockwise };
enum class TimeDisplay : int32_t { Normal, Countdown };

// Who shows the context menu. Any other value counts as the last.
enum class MenuOwner : int32_t { Nobody, Engine, Control };

// What is in proportion to a bubble's Z. Any other mode means the radius.
enum class BubbleSizeMode : int32_t { Radius, Area, Volume };

// How the series on the secondary axis are shown.
enum class SecondaryMode : int32_t {
    None,
    FarSide,       // an axis at the other end of the same plot
    BackToBack,    // a panel of their own, in which values grow the other way
    AroundLabels,  // the same, with the category labels between the two panels
};

// A floating title or legend, in pixels at the reference size.
struct FloatingRect {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
};

struct Margins {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
};

inline constexpr int32_t kSpacingNotSet = -1;

struct CParamRecord {
    uint32_t size = sizeof(CParamRecord);
    ChartType type = ChartType::Line;
    Position titlePosition = Position::Top;
    Position legendPosition = Position::None;
    int32_t reliefDepth = 0;
    Bool gradient = 0;
    Bool categoriesHorizontal = 1;
    Bool horizontalRunsRight = 1;
    Bool verticalRunsUp = 1;
    MenuOwner contextMenu = MenuOwner::Control;
    Bool tooltips = 1;
    Bool logarithmic = 0;
    int32_t spacing = kSpacingNotSet;
    int32_t defaultPointSize = 4;
    Bool defaultMarkers = 1;
    Bool smoothing = 0;
    double startAngle = 0;  // radians
    Colour colours[kColourKindCount] = {kBlack, 0xFFF0F0, 0xE1E1E1, kWhite, 0xC0C0C0, kTransparent, kBlack, kWhite};
    Bool antialiasing = 1;
    Bool saveUserSettings = 1;
    uint8_t alpha = kOpaque;
    uint8_t reserved1[3] = {};
    int32_t stripHeight = 5;  // the scroll strips of a zoomed chart
    int32_t stripWidth = 5;
    Bool freePlacement = 0;  // the title and the legend float over the chart, which lies inside the margins
    FloatingRect legendRect;
    FloatingRect titleRect;
    Margins margins;
    int32_t referenceHeight = 0;  // the chart's size when the floating rectangles were placed
    int32_t referenceWidth = 0;
    int32_t holePercent = -1;   // below 1: the type's own hole
    Bool automaticOutline = 1;  // outlines are a shade of their fill, not ColourKind::Outline
    LineMode defaultLineMode = LineMode::Break;
    Bool frame = 1;
    Bool gradientFollowsBars = 1;
    Bool timeAxis = 0;
    Bool coloursByRank = 0;       // with a custom palette; also turns a flat pie into a mesh pie
    int32_t pieBevelPercent = 0;  // also turns a flat pie into a mesh pie
    Bool convertedPie = 0;        // set by the paint entry: a flat pie that is drawn in relief
    int32_t paletteNumber = 1;
    int32_t defaultWidthPercent = 0;  // a bar's width, or a slice's offset
    Bool legendAutoSize = 1;
    Bool roundedLegend = 1;
    BubbleSizeMode bubbleSizeMode = BubbleSizeMode::Area;
    int32_t bubbleSizePercent = 100;
    Bool keepOverlappingLabels = 0;
    Bool classicPie = 0;  // off: a flat pie is drawn as a multi-level pie; on: colliding labels hide at once
    Bool contrastingLabels = 1;
    int32_t funnelNeckHeightPercent = 10;
    int32_t funnelNeckWidthPercent = 10;
    FunnelMode funnelMode = FunnelMode::ByHeight;
    Bool smoothsAlongY = 1;     // the coordinate in which a smooth, solid scatter line does not overshoot; off: X
    Bool firstPointIsBase = 0;  // funnel and pyramid: the first point is left out of the total
    Bool surfaceLines = 0;
    Colour surfaceLineColour = 0xC0C0C0;
    uint32_t reserved2 = 0;
    double viewAngleX = 335;  // degrees, for the software 3D charts
    double viewAngleY = 0;
    double viewAngleZ = 40;
    ProjectionLines projectionLines = ProjectionLines::EveryPoint;
    uint32_t reserved3 = 0;
    Colour waterfallColours[kWaterfallStepCount] = {kColourDefault, 0xBD814F, kColourDefault, 0x59BB9B, 0x0000FF};
    Colour emptyCellColour = kColourNotSet;
    EqualUnits equalUnits = EqualUnits::Off;
    Bool mouseRotation = 0;
    Bool firstControlSwitch = 1;  // these two are for the control alone: a program sets them, and no drawing reads them
    Bool secondControlSwitch = 1;
    Grouping barGrouping = Grouping::None;
    int32_t timeLabelRows = 3;  // one for each unit; with a single row the labels follow the categories' type
    TimeUnit largestTimeUnit = TimeUnit::Year;
    Bool labelsInside = 1;
    TimeDisplay timeDisplay = TimeDisplay::Normal;
    int32_t timeStep = 0;  // milliseconds; above 0 the time axis shows a window that moves by steps
    SecondaryMode secondaryAxisMode = SecondaryMode::None;  // of a two-sided chart
    RingDirection ringDirection = RingDirection::Clockwise;
    double fullValue = 100;  // what fills a whole ring, or the single column
    Bool reverseDepth = 1;
    uint8_t largestTimeUnitGiven = 1;
    uint8_t textLayouts = 0;  // texts go through the painter's layout objects
    uint8_t reserved4[2] = {};
    int32_t waffleRows = 10;
    int32_t waffleColumns = 10;
    WaffleLayout waffleLayout = WaffleLayout::RoundedSquares;
    BarShape barShape = BarShape::Square;
};
static_assert(sizeof(CParamRecord) == 424 && offsetof(CParamRecord, contextMenu) == 36);
static_assert(offsetof(CParamRecord, startAngle) == 64 && offsetof(CParamRecord, alpha) == 112);
static_assert(offsetof(CParamRecord, legendRect) == 128 && offsetof(CParamRecord, holePercent) == 184);
static_assert(offsetof(CParamRecord, convertedPie) == 216 && offsetof(CParamRecord, classicPie) == 248);
static_assert(offsetof(CParamRecord, viewAngleX) == 288 && offsetof(CParamRecord, waterfallColours) == 320);
static_assert(offsetof(CParamRecord, barGrouping) == 360 && offsetof(CParamRecord, timeStep) == 380);
static_assert(offsetof(CParamRecord, fullValue) == 392 && offsetof(CParamRecord, waffleRows) == 408);

// What the introduction of a Direct3D chart animates.
enum IntroBits : uint32_t { kIntroDistance = 1, kIntroRotation = 2, kIntroGrowth = 4, kIntroTransparency = 8 };

// The view of a Direct3D chart.
struct CViewRecord {
    uint32_t size = sizeof(CViewRecord);
    uint32_t reserved1 = 0;
    double rotation = 0;  // radians
    double elevation = -0.349;
    double distance = 1.89;
    Bool autoZoom = 1;
    uint8_t controlByte = 70;  // the control's own; the engine only keeps it
    uint8_t reserved2[3] = {};
    float lightX = 1.28f;
    float lightY = 0.8f;
    uint32_t intro = kIntroDistance | kIntroRotation | kIntroGrowth | kIntroTransparency;
    Bool legendOverScene = 0;
    Colour planeColourX = 0xD0D0D0;
    Colour planeColourY = 0xD0D0D0;
    Colour planeColourZ = 0xD0D0D0;
    uint32_t reserved3 = 0;
};
static_assert(sizeof(CViewRecord) == 72 && offsetof(CViewRecord, lightX) == 40);
static_assert(offsetof(CViewRecord, planeColourX) == 56);

// The texts and masks of a chart, by the index under which the control exchanges them.
enum class TextKind : int32_t {
    Title = 0,
    CategoryAxisTitle = 1,
    ValueAxisTitle = 2,
    PointTooltip = 3,    // element 1
    SliceTooltip = 4,    // elements 2 and 16
    MinMaxTooltip = 5,   // element 3
    ScatterTooltip = 6,  // element 4
    ValueMask = 7,
    PercentMask = 8,
    AxisMask = 9,
    SecondaryAxisTitle = 10,
    BubbleTooltip = 11,  // element 5
    DepthAxisTitle = 12,
    CategoryTooltip = 13,  // element 6
    HeatMapTooltip = 14,   // element 7
    CategoryMask = 15,
    MillisecondMask = 16,  // the tick masks of the time axis follow in the order of TimeUnit
    YearMask = 22,
    RangeTooltip = 23,   // element 15
    WaffleTooltip = 25,  // element 17
    CircleTooltip = 26,
};
inline constexpr size_t kTextKindCount = 27;

}  // namespace qelmar
