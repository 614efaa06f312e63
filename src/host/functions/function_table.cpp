// The language functions. This table is the only place that ties a name, a signature and a body together.

#include "host/functions/function_table.h"

#include "host/functions/appearance.h"
#include "host/functions/axes.h"
#include "host/functions/life_cycle.h"
#include "host/functions/output.h"
#include "host/functions/overloads.h"
#include "host/functions/parameters.h"
#include "host/functions/positions.h"
#include "host/functions/series.h"
#include "host/functions/values.h"

namespace qelmar::functions {
namespace {

using namespace type_code;

// This goes with bodies that take a C++ bool. Next reads the argument as the host's wider Bool and
// compares it with 0, so any nonzero value arrives as true. CreateChart and the setters of the
// source options use the plain kBoolean instead, and their bodies receive the same bool.
constexpr TypeCode kMarkedBoolean = kMarked | kBoolean;
// Takes accepts any scalar of up to four bytes for an integer code, so a body may declare int32_t,
// uint32_t, an enumeration such as Axis, or bool. The row looks the same in each case. Changing
// such a parameter to a wider type in the body breaks the match with this code.
constexpr TypeCode kMarkedInteger = kMarked | kInteger;
// The body must declare exactly double for this code. A real is also too wide to be optional:
// Parameter keeps its fallback in an int32_t, and Next would copy eight bytes from that field.
constexpr TypeCode kMarkedReal = kMarked | kReal;
// The body receives a std::wstring_view. FormRules uses this same code for the chart's name by
// default, and NamedBy replaces it in the forms that need another one.
constexpr TypeCode kMarkedText = kMarked | kText;
// Takes treats a file name as text, so the body sees a std::wstring_view here too. The three
// functions that display to a file use this code, while SaveAsWMF, SaveAsEMF and SaveAsBMP declare
// their path as kMarkedText. The difference is visible to the host but not to the bodies.
constexpr TypeCode kMarkedFile = kMarked | kFileName;
// Another flag of the host's, with as little effect on how the argument is passed.
constexpr TypeCode kSelector = 0x200 | kInteger;
// AxisBounds and ZoomAxisBounds use this for the maximum, which follows a plain kDynamic minimum.
// AxisBoundsByDate declares both of its bounds as plain kDynamic. The bodies take const
// CDynamicValue& in either case.
constexpr TypeCode kSecondDynamic = 0x200 | kDynamic;

// Optional stores its fallback as a number, hence the cast; Next later copies that number back
// into the body's Axis parameter. AxisStep called with a step alone therefore works on the
// category axis, and so does AxisBounds called with two bounds and no axis.
constexpr auto kCategoryAxis = static_cast<int32_t>(Axis::Category);
// For a body with a dynamic result, Substitute applies the type alone, so an unknown name gives a
// value of type Int32 instead of one of type None. A body with a scalar result gets number, which
// is left at 0 here. The rows pass it to ForUnknownName, so an empty handle still gets the default
// Fallback.
constexpr Fallback kZero = {.type = ValueType::Int32};
// Both forms of PointProperty use this for an unknown name. It differs from kZero in the type of a
// dynamic result only, since number is 0 in both.
constexpr Fallback kFalse = {.type = ValueType::Boolean};

// Each of these serves two functions.
constexpr auto& kStartAngle = Overloads<Checked<StartAngle>(kMarkedInteger)>;
// ChartRectangle and ChartRectangleAlias share these two overloads, one by name and one by handle,
// with all four integers required. The rows differ in id, name, flag word and class word, so those
// stay in the rows. The constant is a reference, so both rows view the same entries and a change
// to the form here reaches both functions at once.
constexpr auto& kChartRectangle =
    Overloads<Checked<ChartRectangle>(kMarkedInteger, kMarkedInteger, kMarkedInteger, kMarkedInteger)>;
// The number and the codes of the arguments tell these forms apart. One integer goes to
// DefaultWidth. Two arguments go to SeriesWidth if the first is an integer and to CategoryWidth if
// it is text, so the codes of those first parameters must stay different. Three forms of one
// length each, by name and by handle, make six overloads, which count once for SeriesWidth and
// again for SeriesWidthAlias.
constexpr auto& kSeriesWidth =
    Overloads<Checked<DefaultWidth>(kMarkedInteger), Checked<SeriesWidth>(kInteger, kMarkedInteger),
              Checked<CategoryWidth>(kText, kMarkedInteger)>;
// The second integer arrives in the body as the uint32_t gridBits. Both are four bytes wide, so
// the bits are copied unchanged. The form is unchecked: a status left in the chart by the body is
// not reported after this call but waits for a later one that checks.
constexpr auto& kSpatialAxisFlags = Overloads<Unchecked<SpatialAxisFlags>(kSelector, kInteger)>;
// Without an argument the first form runs, and with a real the second. They are two bodies rather
// than one with an optional parameter, because a fallback holds only an int32_t and could not
// stand in for a missing real. By name and by handle this gives four overloads.
constexpr auto& kRemoveColourStop = Overloads<Unchecked<RemoveColourStops>(), Unchecked<RemoveColourStop>(kReal)>;
// The codes follow the parameters of AddAxisLabel after its CGraph&: the axis, the value, then the
// text. Next reads them strictly in that order, so a reordering in the body has to be repeated
// here. AddXAxisLabel and AddYAxisLabel have rows of their own, with an integer position and no
// axis.
constexpr auto& kAddAxisLabel = Overloads<Unchecked<AddAxisLabel>(kInteger, kReal, kText)>;
// The number of arguments decides what is removed. With none, RemoveAxisLabels runs with the
// fallback kEveryAxis, which is -1; with one, it runs for the axis given; with an axis and a real,
// RemoveAxisLabel runs. That is three lengths by two locators, six overloads in all. The body
// declares its axis as int32_t rather than Axis, so that it can also receive the -1.
constexpr auto& kRemoveAxisLabel =
    Overloads<Unchecked<RemoveAxisLabels>(Optional(kInteger, kEveryAxis)), Unchecked<RemoveAxisLabel>(kInteger, kReal)>;
// Three integers are required and the fourth may be left out, in which case the body receives
// kColourNotSet. PointColours and PointColoursAlias each get the resulting four overloads: three
// or four integers, by name or by handle.
constexpr auto& kPointColours =
    Overloads<Unchecked<PointColours>(kInteger, kInteger, kInteger, Optional(kInteger, kColourNotSet))>;
// NamedBy changes only the code under which the chart's name is declared, here kName instead of
// kMarked | kText. FindChart reads the name as a pointer to wide characters whichever code is
// declared, and the overload by handle is not affected. PercentOption and PercentOptionAlias share
// the form but carry different flag words.
constexpr auto& kPercentOption = Overloads<Checked<PercentOption>(kReal).NamedBy(kName)>;

// Within a row the forms differ in locator, length or the code of a parameter. A form yields its
// locators times its permitted lengths: AxisOrientation has three optional parameters, so zero to
// three may be given, by name or by handle, which makes 4 x 2 = 8 overloads. Given only a first
// argument, it uses 1 and 3 for the others. Optional parameters stand at the end of a form and are
// integers or booleans, which fit the int32_t fallback. CreateChart has no locator, so its leading
// text is an ordinary argument that FindChart does not look up.
constexpr FunctionRow kRows[] = {
    {1, "CreateChart",
     Overloads<Unchecked<CreateChart>(kMarkedText, kMarkedInteger, Optional(kBoolean, true)).WithoutLocator()>},
    {2, "ChartType",
     Overloads<Checked<SetChartType>(kMarkedInteger),
               Unchecked<GetChartType>().ForEmptyHandle({static_cast<int32_t>(ChartType::Line)})>},
    {3, "ChartTitle",
     Overloads<Checked<TitlePosition>(kInteger), Checked<ChartTitle>(kText, Optional(kMarkedInteger, kKeepPosition))>},
    {4, "DisplayInImageControl", Overloads<Checked<DisplayInImageControl>(kImageControl)>},
    {5, "DisplayInWindow", Overloads<Checked<DisplayInWindow>(kMarked | kWindow, kMarkedText)>, 0xC302A418, 0x48081},
    {6, "DisplayToWMFFile", Overloads<Checked<DisplayToWMFFile>(kMarkedFile)>, 0xC302A402, 0x48081},
    {7, "SeriesValue",
     Overloads<Checked<AppendValue>(kMarkedInteger, kMarkedReal),
               Checked<StoreValue>(kMarkedInteger, kMarkedInteger, kMarkedReal)>},
    {8, "SeriesColour", Overloads<Checked<SeriesColour>(kMarkedInteger, kMarkedInteger)>},
    {9, "SeriesName", Overloads<Checked<SeriesName>(kMarkedInteger, kMarked | kName)>},
    {10, "CategoryLabel",
     Overloads<Checked<SetCategoryLabel>(kMarkedInteger, kDynamic), Checked<GetCategoryLabel>(kMarkedInteger)>},
    {11, "DefaultLabelOption", Overloads<Checked<DefaultLabelOption>(kMarkedInteger, kMarkedBoolean)>},
    {12, "LegendPosition", Overloads<Checked<LegendPosition>(kMarkedInteger)>},
    {13, "GridLines", Overloads<Checked<GridLines>(kMarkedBoolean, kMarkedInteger)>},
    {14, "AxisTitle", Overloads<Checked<AxisTitle>(kMarkedText, kMarkedInteger)>},
    {15, "AxisStep", Overloads<Checked<AxisStep>(kMarkedReal, Optional(kMarkedInteger, kCategoryAxis))>},
    {16, "Spacing", Overloads<Checked<Spacing>(kMarkedInteger)>},
    {17, "ReliefDepth", Overloads<Checked<ReliefDepth>(kMarkedInteger)>},
    {18, "ShowMarkers",
     Overloads<Checked<ShowMarkers>(kMarkedBoolean), Checked<ShowPairMarkers>(kInteger, kMarkedBoolean)>},
    {19, "PointSize", Overloads<Checked<PointSize>(kMarkedInteger)>},
    {20, "PairValue",
     Overloads<Checked<AppendPair>(kMarkedInteger, kMarkedReal, kMarkedReal),
               Checked<StorePair>(kMarkedInteger, kMarkedInteger, kMarkedReal, kMarkedReal)>},
    {21, "StartAngle", kStartAngle},
    {22, "DrawChart", Overloads<Unchecked<DrawChart>()>},
    {23, "ContextMenu", Overloads<Checked<ContextMenu>(Optional(kMarkedInteger, true))>, 0xC302A418, 0x4A081},
    {24, "MenuItemText", Overloads<Checked<MenuItemText>(kMarkedInteger, kMarkedText)>, 0xC302A418, 0x4A081},
    {25, "DeleteSeries",
     Overloads<Checked<DeleteAllSeries>(), Checked<DeleteSeries>(kMarkedInteger),
               Checked<DeleteSeriesInMode>(kMarkedInteger, kMarkedInteger)>},
    {26, "DeleteChart",
     Overloads<Unchecked<DeleteChartByName>().ByNameOnly(), Unchecked<DeleteChartByHandle>().ByHandleOnly()>},
    {27, "CloseDisplay", Overloads<Checked<CloseDisplay>()>},
    {28, "ChartRectangle", kChartRectangle, 0xC302A418, 0x4A081},
    {29, "PrintChart",
     Overloads<Checked<PrintChart>(),
               Checked<PrintChartInArea>(kMarkedInteger, kMarkedInteger, kMarkedInteger, kMarkedInteger)>,
     0xC302A418, 0x48081},
    {30, "SeriesWidth", kSeriesWidth},
    {31, "DefineFont",
     Overloads<Unchecked<DefineFont>(kMarkedInteger, kMarkedInteger, kMarkedInteger, kMarkedText,
                                     Optional(kMarkedInteger, kBlack))
                   .WithoutLocator()>,
     0xC1028002},
    {32, "TitleFont",
     Overloads<Unchecked<NumberedFont<FontRole::Title>>(kMarkedInteger), Unchecked<HostFont<FontRole::Title>>(kFont)>},
    {33, "AxisTitleFont",
     Overloads<Unchecked<NumberedFont<FontRole::AxisTitles>>(kMarkedInteger),
               Unchecked<HostFont<FontRole::AxisTitles>>(kFont)>},
    {34, "LegendFont",
     Overloads<Unchecked<NumberedFont<FontRole::Legend>>(kMarkedInteger),
               Unchecked<HostFont<FontRole::Legend>>(kFont).ByNameOnly()>},
    {35, "LabelFont",
     Overloads<Unchecked<NumberedFont<FontRole::Labels>>(kMarkedInteger),
               Unchecked<HostFont<FontRole::Labels>>(kFont)>},
    {36, "AxisBounds",
     Overloads<Checked<AxisMinimum>(kDynamic),
               Checked<AxisBounds>(kDynamic, kSecondDynamic, Optional(kMarkedInteger, kCategoryAxis))>},
    {37, "ChartExists", Overloads<Unchecked<ChartExists>().AcceptingUnknownName()>},
    {38, "AddToValue", Overloads<Checked<AddToValue>(kInteger, kInteger, kReal)>},
    {39, "SaveAsEMF", Overloads<Unchecked<SaveAsEMF>(kMarkedText)>, 0xC302A400, 0x48081},
    {40, "StockValue",
     Overloads<Checked<AppendStock>(kMarkedInteger, kMarkedReal, kMarkedReal, kMarkedReal, kMarkedReal),
               Checked<StoreStock>(kMarkedInteger, kMarkedInteger, kMarkedReal, kMarkedReal, kMarkedReal,
                                   kMarkedReal)>},
    {41, "DisplayToEMFFile", Overloads<Checked<DisplayToEMFFile>(kMarkedFile)>, 0xC302A400, 0x48081},
    {42, "Smoothing",
     Overloads<Checked<Smoothing>(kMarkedBoolean), Checked<SeriesSmoothing>(kInteger, kMarkedBoolean)>},
    {43, "DisplayToBMPFile", Overloads<Checked<DisplayToBMPFile>(kMarkedFile)>},
    {44, "SaveAsWMF", Overloads<Unchecked<SaveAsWMF>(kMarkedText)>, 0xC302A400, 0x48081},
    {45, "SaveAsBMP", Overloads<Unchecked<SaveAsBMP>(kMarkedText)>},
    {46, "Gradient", Overloads<Checked<Gradient>(kMarkedBoolean)>},
    {47, "AxisOrientation",
     Overloads<Checked<AxisOrientation>(Optional(kMarkedInteger, 1), Optional(kMarkedInteger, 1),
                                        Optional(kMarkedInteger, 3))>},
    {48, "PairSeriesName", Overloads<Checked<PairSeriesName>(kMarkedInteger, kMarked | kName)>},
    {49, "PairSeriesColour", Overloads<Checked<PairSeriesColour>(kMarkedInteger, kMarkedInteger)>},
    {50, "LabelMask", Overloads<Checked<LabelMask>(kSelector, kText)>},
    {51, "ElementText",
     Overloads<Checked<SetElementText>(kInteger, kDynamic), Checked<GetElementText>(kInteger),
               Unchecked<PointText>(kInteger, kInteger, kText)>,
     0xC102A000, 0x2081},
    {52, "ChartRectangleAlias", kChartRectangle, 0xC302A004, 0x48081},
    {53, "LineWidth", Overloads<Unchecked<SetLineWidth>(kInteger, kInteger), Unchecked<GetLineWidth>(kInteger)>},
    {54, "View3D",
     Overloads<Unchecked<SetView3D>(kInteger, kDynamic), Unchecked<GetView3D>(kInteger).ForUnknownName(kZero)>,
     0xC302A418, 0x48081},
    {55, "ChartXML", Overloads<Unchecked<ChartXML>()>, 0xC3028000, 0x48081},
    {56, "LoadChartXML", Overloads<Unchecked<LoadChartXML>(kMarked | kText8)>, 0xC3028000, 0x48081},
    {57, "SeriesSourceOption",
     Overloads<Unchecked<GetSeriesSourceOption>(kMarkedInteger),
               Unchecked<SetSeriesSourceOption>(kMarkedInteger, kBoolean)>},
    {58, "SeriesSource", Overloads<Unchecked<SeriesSource>(kMarkedInteger, kInteger).TakingMore()>},
    {59, "LinkChart", Overloads<Unchecked<LinkChart>(kText)>},
    {60, "PointProperty",
     Overloads<Unchecked<PropertyAtPixel>(kInteger, kInteger, kInteger).ForUnknownName(kFalse),
               Unchecked<PropertyUnderCursor>(kInteger).ForUnknownName(kFalse)>},
    {61, "CategorySource", Overloads<Unchecked<CategorySource>(kInteger).TakingMore()>},
    {62, "CategorySourceOption",
     Overloads<Unchecked<GetCategorySourceOption>(), Unchecked<SetCategorySourceOption>(kBoolean)>},
    {63, "PixelToXValue", Overloads<Unchecked<PixelToXValue>(kInteger).ByNameOnly().ForUnknownName({-1})>, 0xC3028419,
     0x48081},
    {64, "ChartColour", Overloads<Checked<ChartColour>(kSelector, Optional(kInteger, kColourNotSet))>},
    {65, "DonutHolePercent", Overloads<Checked<DonutHolePercent>(kMarkedInteger)>},
    {66, "AxisCoordinate",
     Overloads<Unchecked<AxisCoordinate>(kMarkedInteger, kMarkedInteger, kMarkedInteger).ForUnknownName(kZero)>,
     0xC1028418},
    {67, "ChartParameter",
     Overloads<Unchecked<SetChartParameter>(kInteger, kDynamic),
               Unchecked<GetChartParameter>(kInteger).ForUnknownName(kZero)>},
    {68, "SeriesOnSecondaryAxis", Overloads<Checked<SeriesOnSecondaryAxis>(kMarkedInteger, kMarkedBoolean)>},
    {69, "XYZValue", Overloads<Checked<XYZValue>(kReal, kReal, kReal)>, 0xC3028418, 0x48081},
    {70, "SpatialRotation",
     Overloads<Unchecked<SetSpatialRotation>(kSelector, kReal), Unchecked<GetSpatialRotation>(kSelector)>, 0xC3028418,
     0x48081},
    {71, "AddColourStop", Overloads<Unchecked<AddColourStop>(kReal, kInteger)>, 0xC3028418, 0x48081},
    {72, "SpatialAxisFlags", kSpatialAxisFlags, 0xC3028418, 0x48081},
    {73, "SurfaceMesh", Overloads<Unchecked<SurfaceMesh>(kBoolean, Optional(kInteger, kBlack)).NamedBy(kHostString)>,
     0xC3028418, 0x48081},
    {74, "RemoveColourStop", kRemoveColourStop, 0xC3028418, 0x48081},
    {75, "AddAxisLabel", kAddAxisLabel, 0xC3028418, 0x48081},
    {76, "RemoveAxisLabel", kRemoveAxisLabel, 0xC3028418, 0x48081},
    {77, "CategoryColour", Overloads<Checked<CategoryColour>(kMarkedInteger, kMarkedInteger)>},
    {78, "CategoryAttribute", Overloads<Checked<CategoryAttribute>(kMarkedInteger, kMarkedInteger)>},
    {79, "DisplayInImage", Overloads<Checked<DisplayInImage>(kDrawingObject)>},
    {80, "WaterfallColour", Overloads<Checked<WaterfallColour>(kMarkedInteger, kMarkedInteger)>},
    {81, "AxisDisplay", Overloads<Checked<SetAxisDisplay>(kMarkedInteger, kMarkedInteger)>},
    {82, "ValueAt", Overloads<Checked<ValueAt>(kMarkedInteger, kMarkedInteger)>},
    {83, "StockValueAt", Overloads<Checked<StockValueAt>(kMarkedInteger, kMarkedInteger, kInteger)>},
    {84, "PairValueAt", Overloads<Checked<PairValueAt>(kMarkedInteger, kMarkedInteger, kInteger)>},
    {85, "XYZValueAt", Overloads<Checked<XYZValueAt>(kMarkedInteger, kInteger)>, 0xC3028000, 0x48081},
    {86, "ValueByCategoryName", Overloads<Unchecked<ValueByCategoryName>(kText, kReal)>, 0xC302A000, 0x48081},
    {87, "ValueByCategoryNameAt", Overloads<Unchecked<ValueByCategoryNameAt>(kText)>, 0xC302A000, 0x48081},
    {88, "ColourByCategoryName", Overloads<Unchecked<ColourByCategoryName>(kText, kInteger)>, 0xC302A000, 0x48081},
    {89, "DrillDownRoot", Overloads<Unchecked<GetDrillDownRoot>(), Unchecked<SetDrillDownRoot>(kText)>, 0xC302A000,
     0x48081},
    {90, "AxisBoundsByDate",
     Overloads<Checked<AxisMinimumByDate>(kDynamic),
               Checked<AxisBoundsByDate>(kDynamic, kDynamic, Optional(kInteger, kCategoryAxis))>,
     0xC103A418, 0x2081},
    {91, "HeatMapValue", Overloads<Checked<HeatMapValue>(kInteger, kInteger, kReal)>},
    {92, "HeatMapColour", Overloads<Unchecked<HeatMapColour>(kDynamic, kInteger)>},
    {93, "AddXAxisLabel", Overloads<Unchecked<AddXAxisLabel>(kInteger, kText)>},
    {94, "AddYAxisLabel", Overloads<Unchecked<AddYAxisLabel>(kInteger, kText)>},
    {95, "HeatMapValueAt", Overloads<Unchecked<HeatMapValueAt>(kInteger, kInteger)>},
    {96, "RemoveColourStopAlias", kRemoveColourStop},
    {97, "SeriesWidthAlias", kSeriesWidth, 0xC302A000, 0x48081},
    {98, "StartAngleAlias", kStartAngle, 0xC302A001, 0x48081},
    {99, "AxisCrossing", Overloads<Unchecked<AxisCrossing>(kInteger, kInteger)>, 0xC1038000},
    {100, "SeriesOpacity", Overloads<Unchecked<SeriesOpacity>(kInteger, kInteger)>, 0xC1038000},
    {101, "SeriesKind",
     Overloads<Unchecked<SeriesKind>(kInteger, kInteger), Unchecked<SeriesKindWith>(kInteger, kInteger, kDynamic)>,
     0xC1038000},
    {102, "SeriesMarkerShape", Overloads<Unchecked<SeriesMarkerShape>(kInteger, kInteger)>, 0xC1038000},
    {103, "PointMarkerShape",
     Overloads<Unchecked<CategoryMarkerShape>(kInteger, kInteger),
               Unchecked<PointMarkerShape>(kInteger, kInteger, kInteger)>,
     0xC1038000},
    {104, "SeriesLineStyle", Overloads<Unchecked<SeriesLineStyle>(kInteger, kInteger)>, 0xC1038000},
    {105, "PointColours", kPointColours, 0xC1038000},
    {106, "PointColoursAlias", kPointColours, 0xC1038000},
    {107, "PointMarkerSize", Overloads<Unchecked<PointMarkerSize>(kInteger, kInteger, kInteger)>, 0xC1038000},
    {108, "TripleValue",
     Overloads<Unchecked<AppendTriple>(kInteger, kReal, kReal, kReal, Optional(kInteger, kColourNotSet),
                                       Optional(kInteger, kMarkerNotSet))>,
     0xC303A418, 0x48081},
    {109, "SeriesColourStop", Overloads<Unchecked<SeriesColourStop>(kInteger, kInteger, kReal)>, 0xC303A418, 0x48081},
    {110, "RemoveSeriesColourStop",
     Overloads<Unchecked<RemoveSeriesColourStops>(kInteger), Unchecked<RemoveSeriesColourStop>(kInteger, kReal)>,
     0xC303A418, 0x48081},
    {111, "TripleSeriesMarkers", Overloads<Unchecked<TripleSeriesMarkers>(kInteger, Optional(kInteger, 1))>, 0xC303A418,
     0x48081},
    {112, "TripleSeriesLineStyle",
     Overloads<Unchecked<TripleSeriesLineStyle>(kInteger, kInteger, Optional(kInteger, 1))>, 0xC303A418, 0x48081},
    {113, "AddAxisLabelAlias", kAddAxisLabel, 0xC302A418, 0x48081},
    {114, "RemoveAxisLabelAlias", kRemoveAxisLabel, 0xC302A418, 0x48081},
    {115, "SpatialAxisFlagsAlias", kSpatialAxisFlags, 0xC302A418, 0x48081},
    {116, "BarTimeOption", Overloads<Unchecked<BarTimeOption>(kInteger)>, 0xC1038000},
    {117, "TimeAxisUnits",
     Overloads<Unchecked<TimeAxisUnits>(kInteger, Optional(kInteger, static_cast<int32_t>(TimeUnit::Year)))>,
     0xC1038000},
    {118, "TimeUnitMask", Overloads<Unchecked<TimeUnitMask>(kInteger, kText)>, 0xC1038000},
    {119, "TimeStep", Overloads<Unchecked<TimeStep>(kDuration)>, 0xC103A418},
    {120, "ValueAtCategoryValue", Overloads<Unchecked<ValueAtCategoryValue>(kInteger, kDynamic, kReal)>, 0xC103A000},
    {121, "SeriesAxis", Overloads<Checked<SeriesAxis>(kInteger, kInteger)>, 0xC1038418},
    {122, "ChartPicture", Overloads<Unchecked<ChartPicture>(), Unchecked<ChartPictureOfSize>(kInteger, kInteger)>,
     0xC103A418, 0x4A081},
    {123, "RingLevelOption", Overloads<Checked<RingLevelOption>(kInteger)>, 0xC1028418, 0x1081},
    {124, "ValueByCategoryNameAlias", Overloads<Unchecked<ValueByCategoryName>(kText, kReal).NamedBy(kName)>,
     0xC1028418, 0x1081},
    {125, "PercentOption", kPercentOption, 0xC1028418, 0x1081},
    {126, "ZoomAxisBounds", Overloads<Checked<ZoomAxisBounds>(kDynamic, kSecondDynamic, kMarkedInteger).ByHandleOnly()>,
     0xC1028001},
    {127, "RestoreAxisBounds", Overloads<Unchecked<RestoreAxisBounds>(kMarkedInteger).ByHandleOnly()>, 0xC1028001},
    {128, "WaffleGrid", Overloads<Checked<WaffleGrid>(kInteger, kInteger).NamedBy(kName)>, 0xC1028000, 0x1081},
    {129, "WaffleLayout", Overloads<Checked<SetWaffleLayout>(kSelector).NamedBy(kName)>, 0xC1028000, 0x1081},
    {130, "BarShape", Overloads<Checked<SetBarShape>(kInteger).NamedBy(kName)>, 0xC1038400, 0x1081},
    {131, "CategoryPicture", Overloads<Checked<CategoryPicture>(kInteger, kPicture)>, 0xC1028000, 0x1081},
    {132, "FillImage", Overloads<Checked<FillImage>(kPicture, Optional(kInteger, 0))>, 0xC1038000, 0x2081},
    {133, "PercentOptionAlias", kPercentOption, 0xC1028000, 0x1081},
};

// This runs during compilation and guards against slips in a long table: a row lost, doubled or
// out of order, or an overload gained or dropped by accident. It does not look at names, codes or
// host words, so swapping two bodies with equally many overloads goes unnoticed.
constexpr bool IsComplete(std::span<const FunctionRow> rows) {
    size_t overloads = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Ids start at 1 and leave no gaps, so the row at index 0 has id 1 and the last of the 133
        // rows, at index 132, has id 133. A new function therefore goes at the end; inserting one
        // in the middle would renumber every row after it.
        if (rows[i].id != i + 1) return false;
        // A shared set counts once for each row that uses it. Making the integer of kStartAngle
        // optional, for example, would add two overloads to StartAngle and two to StartAngleAlias,
        // raising the sum by four.
        overloads += rows[i].overloads.size();
    }
    // A deliberate change to the table has to be repeated in these numbers. One more function with
    // a single required parameter, offered by name and by handle, raises kFunctionCount to 134 and
    // the sum to 382.
    return rows.size() == kFunctionCount && overloads == 380;
}
// A mismatch stops the build here, before a faulty table can reach the host.
static_assert(IsComplete(kRows));

}  // namespace

// The extent is part of the span's type, so this conversion compiles only while kRows has exactly
// kFunctionCount rows. The table has static storage, so callers may keep the span for as long as
// the program runs.
std::span<const FunctionRow, kFunctionCount> FunctionTable() { return kRows; }

}  // namespace qelmar::functions
