// The functions on axes, appearance, parameters and positions.

#include <numbers>

#include "devhost/files.h"
#include "devhost/host_image.h"
#include "qelmar/host_font.h"
#include "qelmar/parameter_codes.h"
#include "qelmar/table.h"
#include "tests/host/function_test.h"

namespace qelmar {
namespace {

using devhost::ToValue;
using devhost::Value;

// Takes the place of a control's zoom object. The chart calls it through the slots of its table,
// and each handler writes to the listener passed as self, so a later call overwrites what an
// earlier one left.
struct RangeListener : IRangeListener {
    RangeListener() {
        // The table is built once and shared by the listeners. That works because the handlers
        // capture nothing and reach their state through self.
        static const auto kTable =
            Table<RangeListener, 5>()
                .Add(range_listener::SetHorizontalZoom, [](RangeListener& self, Bool on) { self.horizontalZoom = on; })
                .Add(range_listener::SetXRange,
                     [](RangeListener& self, double from, double to) {
                         self.x = {from, to};
                     })
                .Add(range_listener::SetYRange, [](RangeListener& self, double from, double to) {
                    self.y = {from, to};
                });
        table = kTable.Slots();
    }

    bool horizontalZoom = false;
    // A default Range means that no call has come in, or none since the test reset it. The tests
    // rely on this to show silence.
    Range x, y;
};

FUNCTION_TEST_SUITE(AxisFunctions);

TEST_P(AxisFunctions, RealBounds) {
    // Held by reference, so the checks below see what later calls have stored.
    const CAxesRecord& axes = Stored().axes;
    // Without an axis the bounds go to the x axis, and the text "8" is taken as the number 8.
    Ok("AxisBounds", 2, "8");
    Ok("AxisBounds", -1.5, 9, Axis::Value);
    EXPECT_EQ(StatusOf("AxisBounds", 10, 5), Status::OutOfRange);
    // The order of 1 and 5 is right, so the refusal here comes from axis 4 alone.
    EXPECT_EQ(StatusOf("AxisBounds", 1, 5, 4), Status::OutOfRange);
    EXPECT_EQ(std::tie(axes.xMinimum, axes.xMaximum, axes.yMinimum, axes.yMaximum), std::tuple(2, 8, -1.5, 9));
    // A minimum alone replaces the old one and frees the maximum: the 8 set above no longer counts
    // as fixed. Time bounds differ, as they keep their maximum.
    Ok("AxisBounds", 3);
    EXPECT_EQ(axes.xMinimum, 3);
    EXPECT_FALSE(axes.xMaximumFixed);
}

TEST_P(AxisFunctions, TimeBounds) {
    const auto bounds = [&] { return std::pair(Stored().timeMinimum, Stored().timeMaximum); };
    const auto both = [](TimeBound from, TimeBound to) { return std::pair(from, to); };
    Ok("AxisBounds", Value::Date(L"20240131"), Value::Date(L"20240229"));
    EXPECT_EQ(bounds(), both(CXDateTime{{31, 1, 2024}}, CXDateTime{{29, 2, 2024}}));
    // The digits are hours, minutes, seconds and milliseconds: 000001500 is 1.5 seconds or 1,500
    // ms, and 010000000 is one hour or 3,600,000 ms. The date part stays empty.
    Ok("AxisBounds", Value::Time(L"000001500"), Value::Time(L"010000000"));
    EXPECT_EQ(bounds(), both(CXDateTime{{}, 1'500}, CXDateTime{{}, 3'600'000}));
    Ok("AxisBounds", Value::Duration(5), Value::Duration(9));
    // A duration alone moves the lower bound and keeps the upper one, which gives 7 to 9.
    Ok("AxisBounds", Value::Duration(7));
    EXPECT_EQ(bounds(), both(int64_t{7}, int64_t{9}));
    // Plain numbers clear both time bounds, so the two kinds do not stay in force side by side.
    Ok("AxisBounds", 1, 2);
    EXPECT_EQ(bounds(), both({}, {}));

    // Bounds in the wrong order, or that are neither times nor numbers, are refused and change nothing.
    Ok("AxisBounds", Value::Date(L"20240131"), Value::Date(L"20240229"));
    // The last pair is refused for mixing kinds, a date with a duration, though each would do
    // beside one of its own kind.
    const std::pair<Value, Value> refused[] = {{Value::Date(L"20240302"), Value::Date(L"20240301")},
                                               {Value::Time(L"010000000"), Value::Time(L"000001500")},
                                               {Value::Duration(9), Value::Duration(-5)},
                                               {3, 2},
                                               {ToValue("soon"), ToValue("later")},
                                               {Value::Date(L"20240301"), Value::Duration(5)}};
    for (const auto& [from, to] : refused) {
        for (const std::string_view function : {"AxisBounds", "AxisBoundsByDate"}) {
            EXPECT_EQ(StatusOf(function, from, to), Status::OutOfRange) << function;
            // A single bound takes another path than a pair, so it is tried as well, and it too
            // must leave the dates from before the loop.
            EXPECT_EQ(StatusOf(function, "soon"), Status::OutOfRange) << function;
            EXPECT_EQ(bounds(), both(CXDateTime{{31, 1, 2024}}, CXDateTime{{29, 2, 2024}})) << function;
        }
    }
}

// Bounds by date take dates and times alone as the others do: a date at its midnight, a time as a time of day.
TEST_P(AxisFunctions, BoundsByDateTakeADateOrATimeAlone) {
    const auto bounds = [&] { return std::pair(Stored().timeMinimum, Stored().timeMaximum); };
    const auto both = [](TimeBound from, TimeBound to) { return std::pair(from, to); };
    Ok("AxisBoundsByDate", Value::Date(L"20240131"), Value::Date(L"20240229"));
    EXPECT_EQ(bounds(), both(CXDateTime{{31, 1, 2024}}, CXDateTime{{29, 2, 2024}}));
    // The lower bound moves to 5 February while the upper one stays at 29 February.
    Ok("AxisBoundsByDate", Value::Date(L"20240205"));
    EXPECT_EQ(bounds(), both(CXDateTime{{5, 2, 2024}}, CXDateTime{{29, 2, 2024}}));
    Ok("AxisBoundsByDate", Value::Time(L"000001500"), Value::Time(L"010000000"));
    EXPECT_EQ(bounds(), both(CXDateTime{{}, 1'500}, CXDateTime{{}, 3'600'000}));
    // AxisBounds continues from what AxisBoundsByDate stored: half an hour, 1,800,000 ms, becomes
    // the lower bound and the hour set before remains the upper one.
    Ok("AxisBounds", Value::Time(L"003000000"));
    EXPECT_EQ(bounds(), both(CXDateTime{{}, 1'800'000}, CXDateTime{{}, 3'600'000}));

    // On a time axis of four days from 1 January, the control hears of the days in milliseconds from the first.
    CParamRecord* record = nullptr;
    // The record is the chart's own and can be written to, so the next line switches the time axis
    // on directly. The assertion ends the test before a null pointer could be used.
    ASSERT_TRUE(chart::bGetParams(handle, &record));
    record->timeAxis = true;
    for (const wchar_t* day : {L"20240101", L"20240102", L"20240103", L"20240104"}) {
        Ok("ValueAtCategoryValue", 1, Value::Date(day), 5.0);
    }
    // Numbers drop the time bounds left from above, so the axis is drawn over its four categories
    // before the listener is set.
    Ok("AxisBounds", 1, 4);
    Paint();
    RangeListener listener;
    chart::SetZoomObject(handle, &listener);
    Ok("AxisBoundsByDate", Value::Date(L"20240102"), Value::Date(L"20240103"));
    // Counted from 1 January as zero, 2 January lies one day on and 3 January two days on.
    EXPECT_EQ(listener.x, (Range{1.0 * kMsPerDay, 2.0 * kMsPerDay}));
    // A refused call tells it nothing.
    listener.x = {};
    EXPECT_EQ(StatusOf("AxisBoundsByDate", "soon", Value::Date(L"20240103")), Status::OutOfRange);
    EXPECT_EQ(StatusOf("AxisBoundsByDate", "soon"), Status::OutOfRange);
    // The listener is a local variable, so the chart has to let go of it before the test returns.
    chart::SetZoomObject(handle, nullptr);
    EXPECT_EQ(listener.x, Range{});
}

TEST_P(AxisFunctions, BoundsByDateTellTheControlsZoomIfThereIsOne) {
    for (int point = 1; point <= 9; ++point) Ok("SeriesValue", 1, point);
    // No listener is set yet, so this call just has to succeed and leave its bounds behind. The 8
    // is needed again below.
    Ok("AxisBoundsByDate", 1, 8);
    Paint();
    RangeListener listener;
    chart::SetZoomObject(handle, &listener);
    // With a lower bound alone the listener still gets a whole range: 3 comes from the call and 8
    // from the bounds stored earlier.
    Ok("AxisBoundsByDate", 3);
    // The value axis reports through its own handler, so x keeps 3 to 8 while y becomes 4 to 6.
    Ok("AxisBoundsByDate", 4, 6, Axis::Value);
    Ok("ChartParameter", ParameterCode::HorizontalZoom, true);
    chart::SetZoomObject(handle, nullptr);
    EXPECT_EQ(listener.x, (Range{3, 8}));
    EXPECT_EQ(listener.y, (Range{4, 6}));
    EXPECT_TRUE(listener.horizontalZoom);
}

// A control takes its listener back through the interface that it was given, which the program may detach while the
// chart goes on by its name. The control may then be freed before the chart, which must not call it again.
TEST_P(AxisFunctions, AListenerGivenThroughADetachedInterfaceHearsNoMore) {
    for (int point = 1; point <= 9; ++point) Ok("SeriesValue", 1, point);
    Paint();
    RangeListener listener;
    chart::SetZoomObject(handle, &listener);
    // Shows that the listener is heard while its interface is attached. Without this, the silence
    // checked below would prove nothing.
    Ok("AxisBoundsByDate", 2, 7);
    EXPECT_EQ(listener.x, (Range{2, 7}));
    chart::Detach(handle);
    // The handle has been detached, so from here the chart is reached by its name. Setting bounds
    // and drawing are both tried, since either could lead to a call.
    Do("AxisBoundsByDate", L"c", 3, 8);
    Do("DrawChart", L"c");
    EXPECT_EQ(listener.x, (Range{2, 7}));
    EXPECT_EQ(listener.y, Range());
    // Given through an interface that stays, it hears.
    const auto again = Adopt(manager::pGetChartByName(devhost::ManagerOf(*host), L"c"));
    chart::SetZoomObject(again, &listener);
    Do("AxisBoundsByDate", L"c", 4, 6);
    chart::SetZoomObject(again, nullptr);
    EXPECT_EQ(listener.x, (Range{4, 6}));
}

TEST_P(AxisFunctions, RestoringUndoesAllZooms) {
    Ok("SeriesValue", 1, 5);
    Ok("AxisBounds", 0, 40, Axis::Value);
    // Two zooms in a row, to 20 and then to 10. Restoring must lead back to 40, the maximum before
    // the first zoom, and not to the 20 in between.
    for (const int top : {20, 10}) {
        Paint();
        Do("ZoomAxisBounds", handle, 0, top, Axis::Value);
        EXPECT_EQ(Stored().axes.yMaximum, top);
    }
    Do("RestoreAxisBounds", handle, Axis::Value);
    EXPECT_EQ(Stored().axes.yMaximum, 40);
}

TEST_P(AxisFunctions, AZoomCanBeUndoneAfterTheTypeChanges) {
    Ok("SeriesValue", 1, 5);
    Ok("AxisBounds", 0, 40, Axis::Value);
    Paint();
    Do("ZoomAxisBounds", handle, -10, 20, Axis::Value);
    // The zoom has to survive two changes of type, each followed by a drawing, and the range from
    // before it has to survive them too.
    for (const ChartType type : {ChartType::GroupedBar, ChartType::Area}) {
        Ok("ChartType", type);
        Paint();
        EXPECT_EQ(Stored().axes.yMaximum, 20);
    }
    Do("RestoreAxisBounds", handle, Axis::Value);
    EXPECT_EQ(std::pair(Stored().axes.yMinimum, Stored().axes.yMaximum), std::pair(0.0, 40.0));
}

// Bounds for an axis that is none are refused before the zoom that the control saved is forgotten.
TEST_P(AxisFunctions, BoundsOfAnUnknownAxisKeepTheSavedZoom) {
    Ok("SeriesValue", 1, 5);
    Ok("AxisBounds", 0, 40, Axis::Value);
    Paint();
    Do("ZoomAxisBounds", handle, -10, 20, Axis::Value);
    // What is saved is the range from before the zoom, 0 to 40, as the check further down shows,
    // and not the zoomed -10 to 20.
    chart::SaveZoomRanges(handle);
    // One code above the known axes and one below zero, so both ends of the check are tried.
    for (const int32_t axis : {4, -1}) {
        EXPECT_EQ(StatusOf("AxisBounds", 1, 5, axis), Status::OutOfRange);
        EXPECT_EQ(StatusOf("AxisBoundsByDate", 1, 5, axis), Status::OutOfRange);
        EXPECT_EQ(Call("ZoomAxisBounds", handle, 1, 5, axis).status, Status::OutOfRange);
    }
    Range saved;
    chart::GetSavedZoomRangeY(handle, &saved.minimum, &saved.maximum);
    EXPECT_EQ(saved, (Range{0, 40}));
    // The zoom in force must be as untouched by the refusals as the saved range is.
    EXPECT_EQ(std::pair(Stored().axes.yMinimum, Stored().axes.yMaximum), std::pair(-10.0, 20.0));
}

TEST_P(AxisFunctions, EachSettingGoesToItsAxis) {
    const CAxesRecord& axes = Stored().axes;
    Ok("GridLines", true, 0);
    // A step is stored by its size, so -5 becomes 5.
    Ok("AxisStep", -5, Axis::Value);
    // The value -2e9 is no step but asks for an automatic one, seen below as xStepAutomatic being
    // 1.
    Ok("AxisStep", -2e9);
    Ok("AxisDisplay", Axis::Category, 0);
    Ok("AxisCrossing", 5, kAtMaximum);
    // Code 1 leads to the floor grid and code 2, through the alias, to the side wall. The back
    // wall must stay at 0.
    Ok("SpatialAxisFlags", 1, 3);
    Ok("SpatialAxisFlagsAlias", 2, 6);
    // Axis 7 is not refused here as it is by AxisBounds: the title goes to the category axis.
    Ok("AxisTitle", "any other", 7);
    Ok("AxisTitle", "depth", Axis::Depth);
    EXPECT_EQ(std::tie(axes.xGrid, axes.yGrid, axes.yStep, axes.xStepAutomatic), std::tuple(1, 0, 5, 1));
    EXPECT_EQ(axes.categoryAxisDisplay, AxisDisplay::Nothing);
    EXPECT_EQ(axes.valueAxisCrossing, kAtMaximum);
    EXPECT_EQ(std::tie(axes.floorGrid, axes.backWallGrid, axes.sideWallGrid), std::tuple(3u, 0u, 6u));
    EXPECT_EQ(Stored().Text(TextKind::CategoryAxisTitle), L"any other");
    EXPECT_EQ(Stored().Text(TextKind::DepthAxisTitle), L"depth");

    const CParamRecord& options = Stored().chart;
    Ok("AxisOrientation", 0, 2, 4);
    // A lone 2 is refused and leaves the three flags as the call before set them. Without
    // arguments, further down, all three turn true.
    EXPECT_EQ(StatusOf("AxisOrientation", 2), Status::OutOfRange);
    EXPECT_FALSE(options.categoriesHorizontal || options.horizontalRunsRight || options.verticalRunsUp);
    Ok("AxisOrientation");
    EXPECT_TRUE(options.categoriesHorizontal && options.horizontalRunsRight && options.verticalRunsUp);
}

TEST_P(AxisFunctions, CustomLabels) {
    const CAxisLabels& labels = Stored().axisLabels;
    Ok("AddAxisLabel", Axis::Value, 2.5, "half");
    Ok("AddXAxisLabel", 1, "x");
    Ok("AddYAxisLabel", 1, "y");
    // With a position, one label goes: the text at 2.5 is lost while "y" at 1 stays.
    Ok("RemoveAxisLabel", Axis::Value, 2.5);
    EXPECT_EQ(labels.bFindText(Axis::Value, 2.5), std::nullopt);
    EXPECT_EQ(labels.bFindText(Axis::Value, 1), L"y");
    // Without a position, the whole value axis is cleared and the category axis keeps its label.
    Ok("RemoveAxisLabelAlias", Axis::Value);
    EXPECT_FALSE(labels.bHasLabels(Axis::Value));
    EXPECT_EQ(labels.bFindText(Axis::Category, 1), L"x");
    Ok("RemoveAxisLabel");
    EXPECT_FALSE(labels.bHasLabels(Axis::Category));
}

TEST_P(AxisFunctions, TimeAxis) {
    Ok("TimeAxisUnits", 2, TimeUnit::Hour);
    // Zero replaces the hour set just before and makes the year the largest unit.
    Ok("TimeAxisUnits", 0);
    Ok("TimeUnitMask", TimeUnit::Year, "YY");
    // Unit 9 is not refused; its mask is stored as the one for categories.
    Ok("TimeUnitMask", 9, "DD");
    // Fifty days are 4,320,000,000 ms, more than the 2,147,483,647 that the field can hold, so the
    // step stops at that limit instead of wrapping round.
    Ok("TimeStep", Value::Duration(50 * kMsPerDay));
    EXPECT_EQ(Stored().chart.largestTimeUnit, TimeUnit::Year);
    EXPECT_EQ(Stored().Text(TextKind::YearMask) + Stored().Text(TextKind::CategoryMask), L"YYDD");
    EXPECT_EQ(Stored().chart.timeStep, INT32_MAX);
}

FUNCTION_TEST_SUITE(AppearanceFunctions);

TEST_P(AppearanceFunctions, TitleAndLegend) {
    Ok("ChartTitle", Position::None);
    // A title given without a position brings a hidden title back to the top.
    Ok("ChartTitle", "Sales");
    EXPECT_EQ(Stored().chart.titlePosition, Position::Top);
    // A refused position leaves the title and its place as they were.
    EXPECT_EQ(StatusOf("ChartTitle", "Costs", Position::Left), Status::OutOfRange);
    EXPECT_EQ(Stored().Text(TextKind::Title), L"Sales");
    Ok("ChartTitle", Position::None);
    // Tried once more with the title hidden, since a refused call must not bring it back to the
    // top as a plain title does.
    EXPECT_EQ(StatusOf("ChartTitle", "Costs", 7), Status::OutOfRange);
    EXPECT_EQ(std::pair(Stored().Text(TextKind::Title), Stored().chart.titlePosition),
              std::pair(std::wstring(L"Sales"), Position::None));
    Ok("ChartTitle", "Costs", Position::Bottom);
    EXPECT_EQ(std::pair(Stored().Text(TextKind::Title), Stored().chart.titlePosition),
              std::pair(std::wstring(L"Costs"), Position::Bottom));
    EXPECT_EQ(StatusOf("LegendPosition", 7), Status::OutOfRange);
    Ok("LegendPosition", Position::Left);
    EXPECT_EQ(Stored().chart.legendPosition, Position::Left);
}

// Each case names the field that its function writes. Depths are stored by size, -10 as 10.
// INT32_MIN has no positive counterpart in 32 bits and becomes INT32_MAX. A point size of 25 is
// cut to 20, while 33 and 40 pass unchanged.
TEST_P(AppearanceFunctions, NumbersAreBroughtIntoTheirRanges) {
    const struct {
        const char* function;
        int32_t given;
        int32_t CParamRecord::*field;
        int32_t stored;
    } cases[] = {
        {"ReliefDepth", -10, &CParamRecord::reliefDepth, 10},
        {"ReliefDepth", INT32_MIN, &CParamRecord::reliefDepth, INT32_MAX},
        {"PointSize", 25, &CParamRecord::defaultPointSize, 20},
        {"Spacing", 33, &CParamRecord::spacing, 33},
        {"DonutHolePercent", 40, &CParamRecord::holePercent, 40},
    };
    for (const auto& [function, given, field, stored] : cases) {
        Ok(function, given);
        EXPECT_EQ(Stored().chart.*field, stored) << function;
    }
    // Angles are brought into one turn, -90 to 270 and 720 to 0. The last case shows that the
    // number is first cut to 16 bits: 65626 - 65536 = 90, whereas whole turns taken off 65626
    // would leave 106.
    for (const auto& [given, degrees] : {std::pair{-90, 270}, {720, 0}, {65626, 90}}) {
        Ok("StartAngle", given);
        EXPECT_NEAR(Stored().chart.startAngle, degrees * std::numbers::pi / 180, 1e-6) << given;
    }
    Ok("RingLevelOption", 1);
    EXPECT_EQ(Stored().chart.ringDirection, RingDirection::CounterClockwise);
    // A negative count is replaced by 10, while the valid 7 beside it is kept.
    Ok("WaffleGrid", 7, -4);
    EXPECT_EQ(std::pair(Stored().chart.waffleColumns, Stored().chart.waffleRows), std::pair(7, 10));
}

TEST_P(AppearanceFunctions, Fonts) {
    EXPECT_EQ(StatusOf("TitleFont", 7), Status::UnknownFont);
    EXPECT_EQ(StatusOf("TitleFont", nullptr), Status::UnknownFont);
    // The style 8 | 4 gives bold and italic without underline. The name of 40 letters is cut to
    // 31, which with its end mark fills the 32 characters of a Windows face name.
    Do("DefineFont", 7, -16, 8 | 4, std::string(40, 'F'), 0x00FF00);
    Ok("LabelFont", 7);
    // One call to LabelFont sets the font of both roles.
    for (const FontRole role : {FontRole::Labels, FontRole::Values}) {
        const CFontRecord& record = Stored().Font(role);
        EXPECT_EQ(std::tie(record.font.height, record.font.weight, record.colour), std::tuple(-16, 700, 0x00FF00u));
        EXPECT_TRUE(record.font.italic && !record.font.underline);
        EXPECT_EQ(record.font.faceName, std::wstring(31, L'F'));
    }

    // The font below lives on the stack, so the slots of its table do nothing when called.
    static const Slot kNeverFreed[] = {[] {}, [] {}};
    HostFontRecord font{.table = kNeverFreed, .faceName = L"Tahoma", .style = 2, .size = 9.9};
    Ok("AxisTitleFont", Value::Of(ValueType::Object, &font));
    const CFontRecord& record = Stored().Font(FontRole::AxisTitles);
    // A height of -12 fits 9 points at 96 dots to the inch, 9 * 96 / 72 = 12. The full 9.9 points
    // would give about 13, so the fraction is dropped.
    EXPECT_EQ(std::tie(record.font.height, record.colour), std::tuple(-12, kBlack));
    EXPECT_STREQ(record.font.faceName, L"Tahoma");
}

TEST_P(AppearanceFunctions, ElementTextsReadBackOnceDrawn) {
    // Written under code 16, this text is read back below under code 2.
    Ok("ElementText", 16, "[%VALEUR%]");
    Ok("ElementText", 0, false);
    Ok("ElementText", 18, 12);
    // Until the chart is drawn, a query answers the old state, here still true.
    EXPECT_TRUE(Ok("ElementText", 0).AsBool());
    Paint();
    EXPECT_FALSE(Ok("ElementText", 0).AsBool());
    EXPECT_EQ(Ok("ElementText", 2).AsText(), L"[%VALEUR%]");
    EXPECT_EQ(Stored().extraText, L"12");
    EXPECT_EQ(StatusOf("ElementText", 8, "text"), Status::ValueNotAllowed);
    // Code 18 can be set, and turns the number 12 into text, but it cannot be read.
    EXPECT_EQ(StatusOf("ElementText", 18), Status::ValueNotAllowed);
}

TEST_P(AppearanceFunctions, Colours) {
    // A call that sets a colour answers the one in force until then. The new one is answered after
    // the next drawing.
    EXPECT_EQ(Ok("ChartColour", ColourKind::Grid, 0x123456).AsInteger(), 0xE1E1E1);
    Paint();
    EXPECT_EQ(Ok("ChartColour", ColourKind::Grid).AsInteger(), 0x123456);
    const auto refused = On("ChartColour", 8, 0);
    EXPECT_EQ(std::pair(refused.status, refused.value.AsInteger()), std::pair(Status::UnknownKind, -1));

    Ok("ChartColour", ColourKind::Outline, kColourAutomatic);
    // A query must not count as setting a colour, so the outline stays automatic. The 0 further
    // down is a real colour, black, and ends that.
    Ok("ChartColour", ColourKind::Outline);
    EXPECT_TRUE(Stored().chart.automaticOutline);
    Ok("ChartColour", ColourKind::Outline, 0);
    EXPECT_FALSE(Stored().chart.automaticOutline);

    Ok("WaterfallColour", 4, 0x654321);
    EXPECT_EQ(StatusOf("WaterfallColour", 5, 0x111111), Status::UnknownKind);
    EXPECT_EQ(Stored().chart.waterfallColours[4], 0x654321u);

    Ok("HeatMapColour", "__grHMCouleurValeursVide__", 0x808080);
    Ok("HeatMapColour", 5, 0xFF);
    Ok("AddColourStop", 7, 0xFF00);
    // The real 5.0 names the same stop as the integer 5, and the automatic colour removes it. The
    // stop at 7 is then the one left, so even the value 0 gets its 0xFF00.
    Ok("HeatMapColour", 5.0, kColourAutomatic);
    EXPECT_EQ(Stored().chart.emptyCellColour, 0x808080u);
    EXPECT_EQ(Stored().colourScale.bGetColour(0), 0xFF00u);
    Ok("RemoveColourStop");
    EXPECT_FALSE(Stored().colourScale.bHasStops());
}

TEST_P(AppearanceFunctions, PicturesAreHeldAndABadOpacityCountsAsZero) {
    auto image = MakeCounted<devhost::HostImage>(devhost::Image({2, 2}));
    Ok("FillImage", image, 40);
    EXPECT_EQ(Stored().imageFill.dGetOpacity(), 0.4);
    EXPECT_EQ(StatusOf("FillImage", image, 150), Status::PercentageTooLarge);
    // Although the call fails, the opacity does change: it drops from 0.4 to 0.
    EXPECT_EQ(Stored().imageFill.dGetOpacity(), 0);
    Ok("CategoryPicture", 1, image);
    // One reference is the test's own, one the fill's and one the category's.
    EXPECT_EQ(image->nGetRefCount(), 3u);
}

TEST_P(AppearanceFunctions, TheRootAnsweredIsTheOneDrawn) {
    EXPECT_EQ(Ok("DrillDownRoot", "A").AsText(), L"");
    Paint();
    EXPECT_EQ(Ok("DrillDownRoot").AsText(), L"A");
}

TEST_P(AppearanceFunctions, ASimplifiedHostNeverHasAMenu) {
    // Switched off first, so that the next call has to bring the menu back by itself.
    Ok("ContextMenu", 0);
    Ok("ContextMenu");
    EXPECT_EQ(Stored().chart.contextMenu, MenuOwner::Engine);
    RestartWith({.flags = 0x200});
    Ok("ContextMenu");
    EXPECT_EQ(Stored().chart.contextMenu, MenuOwner::Nobody);
}

FUNCTION_TEST_SUITE(ParameterFunctions);

TEST_P(ParameterFunctions, EachParameterReadsBackOnceDrawn) {
    // Sets every code, draws once and then reads every code. The type is compared too, so a flag
    // that comes back as a number fails.
    const auto roundTrip = [&](std::initializer_list<int> codes, const Value& value) {
        for (const int code : codes) Ok("ChartParameter", code, value);
        Paint();
        for (const int code : codes) {
            const Value read = Ok("ChartParameter", code);
            EXPECT_EQ(read.Type(), value.Type()) << code;
            EXPECT_EQ(read.AsReal(), value.AsReal()) << code;
        }
    };
    // Both states are tried, so a parameter that ignores what it is given fails in one of the two
    // rounds.
    for (const bool on : {true, false}) roundTrip({2, 3, 17, 19, 21, 22, 25, 26, 29, 30, 36, 37, 39, 43, 44}, on);
    for (const int number : {1, 2}) roundTrip({4, 5, 6, 15, 16, 18, 23, 24, 27, 28, 34, 40, 41}, number);
    // The value 2.5 has an exact binary form, so it compares equal even if it is kept in single
    // precision.
    roundTrip({7, 8, 9, 10, 11, 12, 13}, 2.5);
}

TEST_P(ParameterFunctions, ThePaletteFollowsItsNumberFromOneDrawingToTheNext) {
    Create(ChartType::GroupedBar);
    // Without a gradient a bar has one colour throughout, so a single pixel can stand for it.
    Ok("Gradient", false);
    Ok("SeriesValue", 1, 10.0);
    Ok("SeriesValue", 2, 10.0);
    using Colours = std::array<Colour, 2>;
    const auto coloursOfTheBars = [&] {
        const devhost::Image picture = Draw(Chart(), {200, 150});
        Colours colours{};
        for (const int32_t series : {1, 2}) {
            const int32_t x = Ok("AxisCoordinate", Axis::Category, series, 1).AsInteger();
            const int32_t y = Ok("AxisCoordinate", Axis::Value, series, 1).AsInteger();
            // The coordinate y marks the top of the bar, and five pixels further down lies within
            // it. Series count from 1 and the array from 0.
            colours.at(series - 1) = picture.ColourAt(x, y + 5);
        }
        return colours;
    };
    // The second and third colours of the palettes of twelve and of eleven.
    EXPECT_EQ(coloursOfTheBars(), (Colours{0xFF9999, 0x663399}));
    Ok("ChartParameter", ParameterCode::Palette, 1);
    EXPECT_EQ(coloursOfTheBars(), (Colours{0xF89DD7, 0xE6C365}));
    // Going back to 2 must give the first colours again, so nothing of palette 1 may linger from
    // the drawing before.
    Ok("ChartParameter", ParameterCode::Palette, 2);
    EXPECT_EQ(coloursOfTheBars(), (Colours{0xFF9999, 0x663399}));
}

// A control may let the end user place the legend freely; the program docks it again.
TEST_P(ParameterFunctions, ARefusedLegendPositionLeavesAFloatingLegendAfloat) {
    CParamRecord* record = nullptr;
    ASSERT_TRUE(chart::bGetParams(handle, &record));
    record->freePlacement = 1;
    record->legendPosition = Position::Right;
    for (const int32_t refused : {9, -1}) {
        On("ChartParameter", ParameterCode::LegendPosition, refused);
        EXPECT_EQ(StatusOf("Spacing", 1), Status::OutOfRange) << refused;
        EXPECT_TRUE(record->freePlacement) << refused;
        EXPECT_EQ(record->legendPosition, Position::Right) << refused;
    }
    // A valid position docks the legend: it is stored and also ends the free placement.
    Ok("ChartParameter", ParameterCode::LegendPosition, Position::Bottom);
    EXPECT_FALSE(record->freePlacement);
    EXPECT_EQ(record->legendPosition, Position::Bottom);
}

TEST_P(ParameterFunctions, ParametersDoNotConvertTheirValues) {
    // An integer given for a real parameter and a real given for an integer one both end as 0. An
    // Int8 does widen to -5, but the texts "1" and "0" are not read as numbers.
    Ok("ChartParameter", ParameterCode::PieShininess, 5);
    Ok("ChartParameter", ParameterCode::RingsShown, 5.0);
    Ok("ChartParameter", ParameterCode::DefaultWidth, Value::Of(ValueType::Int8, int8_t{-5}));
    Ok("ChartParameter", ParameterCode::Gradient, "1");
    Ok("ChartParameter", ParameterCode::AutomaticYStep, "0");
    EXPECT_EQ(Stored().meshPie.shininess, 0);
    EXPECT_EQ(Stored().multiLevel.ringsShown, 0);
    EXPECT_EQ(Stored().chart.defaultWidthPercent, -5);
    EXPECT_FALSE(Stored().chart.gradient);
    EXPECT_TRUE(Stored().axes.yStepAutomatic);
    for (const int code : {14, 20, 42, 45}) EXPECT_EQ(StatusOf("ChartParameter", code, 1), Status::InvalidViewSetting);
}

TEST_P(ParameterFunctions, TheViewConvertsItsValues) {
    // Transparency is turned into opacity: 30 percent leaves 255 * 0.7 = 178.5, cut to 178. Values
    // past either end stop at 0 and 255.
    for (const auto& [percent, alpha] : {std::pair{30, 178}, {150, 0}, {-5, 255}}) {
        Ok("View3D", ViewCode::Transparency, percent);
        EXPECT_EQ(Stored().chart.alpha, alpha) << percent;
    }
    // Each setting has its own unit in the record: -90 degrees becomes 270 in radians, the text
    // "250" a distance of 2.5, and a light of 25 becomes 0.75.
    Ok("View3D", ViewCode::Rotation, -90);
    Ok("View3D", ViewCode::Distance, "250");
    Ok("View3D", ViewCode::LightY, 25);
    Ok("View3D", ViewCode::PlaneColourZ, 255.0);
    EXPECT_NEAR(Stored().view.rotation, 1.5 * std::numbers::pi, 1e-6);
    EXPECT_EQ(std::tie(Stored().view.distance, Stored().view.lightY, Stored().view.planeColourZ),
              std::tuple(2.5, 0.75f, 255u));
    EXPECT_EQ(Ok("View3D", ViewCode::Distance).Type(), ValueType::Int32);
    EXPECT_EQ(StatusOf("View3D", 12, 0), Status::InvalidViewSetting);

    Ok("SpatialRotation", kYAxisCode, 12.5);
    Paint();
    EXPECT_EQ(Ok("SpatialRotation", kYAxisCode).AsReal(), 12.5);
    EXPECT_EQ(Ok("SpatialRotation", kXAxisCode).AsReal(), 335);
    EXPECT_EQ(Ok("SpatialRotation", 1).AsReal(), 0);
}

TEST_P(ParameterFunctions, ADirect3DChartAnswersItsView) {
    Create(ChartType::Pie3D);
    const std::pair<ViewCode, double> settings[] = {
        {ViewCode::Rotation, 270}, {ViewCode::Elevation, 30}, {ViewCode::Distance, 250},     {ViewCode::Intro, 5},
        {ViewCode::LightX, 25},    {ViewCode::LightY, -50},   {ViewCode::PlaneColourY, 255}, {ViewCode::AutoZoom, 0}};
    for (const auto& [code, value] : settings) Ok("View3D", code, value);
    // Read back without a drawing in between, unlike the other parameters. The tolerance allows
    // for the conversion to the stored units and back.
    for (const auto& [code, value] : settings) EXPECT_NEAR(Ok("View3D", code).AsReal(), value, 1e-6) << int(code);
    Ok("ChartParameter", ViewCode::Outlines, true);
    // Outlines can be set through ChartParameter, but View3D does not answer them.
    EXPECT_EQ(StatusOf("View3D", ViewCode::Outlines), Status::InvalidViewSetting);
}

// Set before the chart is one that Direct3D draws, the Direct3D options wait for it, and outlive a change of class.
TEST_P(ParameterFunctions, TheDirect3DOptionsWaitForADirect3DChart) {
    const devhost::TemporaryFile file;
    // Sends the drawing to a file, so the chart has no window.
    Ok("DisplayToBMPFile", file.Path());
    Ok("SeriesValue", 1, 4.0);
    Ok("ChartParameter", ViewCode::Outlines, true);
    Ok("ChartParameter", ViewCode::Bevels, false);
    for (const ChartType type : {ChartType::GroupedBar3D, ChartType::Pie3D}) {
        Ok("ChartType", type);
        // Without a window it is drawn in 2D, in a third class.
        EXPECT_EQ(StatusOf("DrawChart"), Status::DrawingFailed);
        EXPECT_TRUE(Graph().direct3DOptions.outlines) << int(type);
        EXPECT_FALSE(Graph().direct3DOptions.bevels) << int(type);
    }
}

TEST_P(ParameterFunctions, PositionQueriesAgreeWithEachOther) {
    for (const double value : {10.0, 30.0, 20.0}) Ok("SeriesValue", 1, value);
    Paint();
    const int32_t x = Ok("AxisCoordinate", Axis::Category, 1, 3).AsInteger();
    const int32_t y = Ok("AxisCoordinate", Axis::Value, 1, 3).AsInteger();
    // Pixel rows count downwards, so the higher point has the smaller coordinate.
    EXPECT_LT(Ok("AxisCoordinate", Axis::Value, 1, kAtMaximum).AsInteger(), y);
    // Pixels are whole numbers, so turning one back into a value comes near 3 and 20 but need not
    // hit them exactly.
    EXPECT_NEAR(Do("PixelToXValue", "c", x).AsReal(), 3, 0.02);
    EXPECT_NEAR(Ok("PointProperty", -2, x, y).AsReal(), 20, 0.5);
    EXPECT_EQ(Ok("PointProperty", PointProperty::Point, x, y).AsInteger(), 3);

    EXPECT_EQ(StatusOf("AxisCoordinate", Axis::Category, 1, kAtMinimum), Status::NotSupported);
    EXPECT_EQ(StatusOf("AxisCoordinate", 5, 1, 1), Status::UnknownKind);
    EXPECT_EQ(StatusOf("PointProperty", PointProperty::Text, x, y), Status::NotSupported);
}

TEST_P(ParameterFunctions, APointWithoutAValueHasNoPosition) {
    for (const ChartType type : {ChartType::Line, ChartType::GroupedBar}) {
        Create(type);
        Ok("SeriesValue", 1, 1, 10.0);
        // Point 2 is left out, which makes a gap between two points that do have values.
        Ok("SeriesValue", 1, 3, -20.0);
        Paint();
        // The value -20 lies below 10 on the chart and so has the larger pixel row.
        EXPECT_GT(Ok("AxisCoordinate", Axis::Value, 1, 3).AsInteger(),
                  Ok("AxisCoordinate", Axis::Value, 1, 1).AsInteger());
        const devhost::Outcome missing = On("AxisCoordinate", Axis::Value, 1, 2);
        EXPECT_EQ(missing.status, Status::NotSupported) << int(type);
        EXPECT_EQ(missing.value.AsInteger(), 0) << int(type);
        EXPECT_NE(missing.message.find(L"has a value"), std::wstring::npos) << devhost::ToUtf8(missing.message);
    }
}

}  // namespace
}  // namespace qelmar
