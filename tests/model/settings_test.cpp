/*
 * Checks how a graph stores, refuses and reads back its settings, and how masks, image fills,
 * colour scales and axis labels behave. Setters write to graph.stored, while what is drawn or
 * formatted is read from graph.working, so a test assigns one to the other or fills working
 * directly. For masks, currency and zoom, a host object or control is attached first, and the
 * graph asks it while formatting or measuring.
 */
#include <numbers>

#include "devhost/call_interface.h"
#include "devhost/host_image.h"
#include "devhost/painter/painting_service.h"
#include "drawing/font_desc.h"
#include "model/number_format.h"
#include "model/time_masks.h"
#include "model/view_properties.h"
#include "qelmar/painter.h"
#include "qelmar/table.h"
#include "runtime/masks/regional_settings.h"
#include "runtime/scope_exit.h"
#include "runtime/values/dynamic_value.h"
#include "tests/model/plain_graph.h"
#include "tests/support/call_slot.h"

namespace qelmar {
namespace {

using SettingsTest = PlainGraphTest;

// The assignment copies texts, widths and the start angle, but not the rotation and distance of
// the view: 1 and 5 in stored leave 0 and 1.89 in working.
TEST_F(SettingsTest, AnAssignmentKeepsTheCamera) {
    graph.stored.view = {.rotation = 1, .distance = 5, .autoZoom = 0};
    graph.stored.vSetElementText(16, L"slice");
    graph.stored.vSetSeriesWidthPercent(INT32_MIN, INT32_MIN);
    graph.stored.chart.defaultWidthPercent = 30;
    graph.stored.nSetStartAngle(-450);
    graph.working = graph.stored;

    EXPECT_EQ(graph.working.view.rotation, 0);
    EXPECT_EQ(graph.working.view.distance, 1.89);
    EXPECT_FALSE(graph.working.view.autoZoom);
    EXPECT_EQ(*graph.working.pszGetElementText(2), L"slice");
    EXPECT_EQ(graph.working.pszGetElementText(8), nullptr);
    EXPECT_EQ(graph.nGetSeriesWidthPercent(INT32_MIN), 100);
    EXPECT_EQ(graph.nGetSeriesWidthPercent(3), 30);
    // Angles are brought into one turn and read in radians: -450 + 2 * 360 = 270 degrees, or 1.5
    // pi.
    EXPECT_DOUBLE_EQ(graph.dGetStartAngle(), 1.5 * std::numbers::pi);
}

TEST_F(SettingsTest, ARefusedSettingChangesNothing) {
    // The last two rows report Ok and still must leave the records alone, so a value can be
    // ignored without being an error.
    const struct {
        void (*set)(CGraph&);
        Status status;
    } cases[] = {
        {[](CGraph& g) { g.SetType(ChartType{47}); }, Status::OutOfRange},
        {[](CGraph& g) { g.SetTitlePosition(Position::Left); }, Status::OutOfRange},
        {[](CGraph& g) { g.SetLegendPosition(Position{-1}); }, Status::OutOfRange},
        {[](CGraph& g) { g.SetAxisOrientation(0, 2, 5); }, Status::OutOfRange},
        {[](CGraph& g) { g.SetAxisBounds(5, 1, Axis::Value); }, Status::OutOfRange},
        {[](CGraph& g) { g.SetAxisBounds(1, 5, Axis{4}); }, Status::OutOfRange},
        {[](CGraph& g) { g.SetColourKind(ColourKind{8}, 7); }, Status::UnknownKind},
        {[](CGraph& g) { g.SetWaterfallColour(WaterfallStep{5}, 7); }, Status::UnknownKind},
        {[](CGraph& g) { g.SetWaterfallColour(WaterfallStep{-1}, 7); }, Status::UnknownKind},
        {[](CGraph& g) { g.SetFont({}, FontRole{5}); }, Status::UnknownKind},
        {[](CGraph& g) { g.SetColourKind(ColourKind::AxisLine, kNoColour); }, Status::Ok},
        {[](CGraph& g) { g.SetGridLayoutMode(WaffleLayout{5}); }, Status::Ok},
    };
    graph.stored.timeMinimum = int64_t{5};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        c.set(graph);
        EXPECT_EQ(graph.TakeStatus(), c.status);
        // Nothing here assigns working, so it serves as the untouched original. The rows share one
        // graph, and a change left by one also fails those after it.
        EXPECT_EQ(std::memcmp(&graph.stored.chart, &graph.working.chart, sizeof(CParamRecord)), 0);
        EXPECT_EQ(std::memcmp(&graph.stored.axes, &graph.working.axes, sizeof(CAxesRecord)), 0);
        EXPECT_TRUE(std::holds_alternative<int64_t>(graph.stored.timeMinimum));
    }
}

TEST_F(SettingsTest, EachAxisHasItsOwnBoundsAndStep) {
    // The axis number doubles as the minimum, so a write to the wrong axis shows as a wrong digit.
    // Steps are kept as magnitudes: -20 - 2 is stored as 22 for the secondary axis, in the y
    // fields of its own record.
    for (const Axis axis : {Axis::Value, Axis::Category, Axis::Secondary, Axis::Depth}) {
        graph.SetAxisBounds(static_cast<int>(axis), 10, axis);
        graph.SetAxisStep(axis, -20.0 - static_cast<int>(axis));
    }
    const CAxesRecord &axes = graph.stored.axes, &secondary = graph.stored.secondaryAxes;
    EXPECT_EQ(std::tuple(axes.yMinimum, axes.xMinimum, secondary.yMinimum, axes.zMinimum), std::tuple(0, 1, 2, 3));
    EXPECT_EQ(std::tuple(axes.yStep, axes.xStep, secondary.yStep, axes.zStep), std::tuple(20, 21, 22, 23));

    graph.ResetAxisBounds(Axis::Secondary);
    graph.SetAxisStep(Axis::Category, kAutomaticStep);
    EXPECT_EQ(std::tuple(axes.yBoundsFixed, secondary.yBoundsFixed, axes.xStepAutomatic, axes.xStep),
              std::tuple(1, 0, 1, 0));
}

TEST_F(SettingsTest, AZoomGoesBackToTheFirstSavedRange) {
    // The second save comes while 10 to 30 is set. It must not replace the saved 0 to 50, or the
    // restore would end at 10 to 30.
    for (const double minimum : {10, 20}) {
        graph.SaveAxisRange(Axis::Value);
        graph.SetAxisBounds(minimum, 30, Axis::Value);
    }
    graph.RestoreAxisRange(Axis::Value);
    EXPECT_EQ(std::tuple(graph.stored.axes.yMinimum, graph.stored.axes.yMaximum), std::tuple(0, 50));
}

TEST_F(SettingsTest, ColoursHaveDefaultsAndShowOnPaper) {
    EXPECT_EQ(graph.SetColourKind(ColourKind::Grid, kWhite), 0xE1E1E1u);
    graph.working = graph.stored;
    // Printing changes what is read, not what is stored: a white grid would vanish on paper and
    // reads as black, while a white wall stays white.
    graph.display.printing = true;
    EXPECT_EQ(graph.nGetColourKind(ColourKind::Grid), kBlack);
    EXPECT_EQ(graph.nGetColourKind(ColourKind::Wall), kWhite);
    graph.SetColourKind(ColourKind::Grid, kColourDefault);
    EXPECT_EQ(graph.stored.chart.colours[2], 0xE1E1E1u);
}

TEST_F(SettingsTest, TakesAProgramsFont) {
    CFontDesc font;
    font.vSetFaceName(L"Courier");
    font.size = -9.9;
    font.style = CFontDesc::kBold | CFontDesc::kUnderline;
    graph.SetFontFromHost(font, FontRole::Legend);
    const LogFont& set = graph.stored.Font(FontRole::Legend).font;
    // The sign and the fraction of -9.9 are dropped: 9 points at 96 dots per inch are 9 * 96 / 72
    // = 12, and 9.9 would give 13.
    EXPECT_EQ(std::tuple(set.height, set.weight, set.italic, set.underline), std::tuple(-12, 700, 0, 1));
    EXPECT_STREQ(set.faceName, L"Courier");
}

TEST_F(SettingsTest, ConvertsTheViewFromAProgramsUnits) {
    // Alpha runs against transparency and is cut to a whole number: 50 percent of 255 is 127.5 and
    // gives 127. Percentages outside 0 to 100 count as the nearer end.
    for (const auto& [percent, alpha] : {std::pair(0, 255), {50, 127}, {150, 0}, {-5, 255}}) {
        SetTransparencyPercent(graph, CDynamicValue::FromInteger(percent));
        EXPECT_EQ(graph.stored.chart.alpha, alpha) << percent;
    }
    SetRotationDegrees(graph, CDynamicValue::FromReal(-90));
    SetElevationDegrees(graph, CDynamicValue::FromReal(20));
    SetLightPositionX(graph, CDynamicValue::FromReal(30));
    SetDistancePercent(graph, CDynamicValue::FromInteger(300));
    EXPECT_NEAR(GetRotationDegrees(graph), 270, 1e-9);
    // Elevation is kept in radians with the opposite sign, so the getter has to turn the sign back
    // to answer 20.
    EXPECT_NEAR(graph.stored.view.elevation, -0.349, 1e-3);
    EXPECT_NEAR(GetElevationDegrees(graph), 20, 1e-9);
    EXPECT_EQ(graph.stored.view.lightX, 0.8f);
    EXPECT_EQ(graph.stored.view.distance, 0);
}

TEST_F(SettingsTest, NumbersTakeTheChartsMaskThenTheHostsThenNone) {
    SetProfileReader([](const wchar_t* key, const wchar_t* fallback) {
        return std::wstring(key == std::wstring_view(L"sDecimal") ? L"," : fallback);
    });
    const ScopeExit restore([] { SetProfileReader(nullptr); });
    const auto host = MakeCounted<devhost::CallInterface>();
    graph.SetHostObject(host);
    // The chart's mask wins over the host's 9, which has no decimals. A space in it asks for
    // thousands separators and a comma for decimals. The percent sign is written without
    // multiplying by 100, and -0.2 rounded to 0 loses its minus.
    const struct {
        const wchar_t *chartMask, *hostMask;
        double value;
        const wchar_t* text;
    } cases[] = {
        {L"999 999,99", L"9", 1234.5, L"1,234.50"},
        {L"999%", L"9", 25.4, L"25%"},
        {L"999", L"9", -0.2, L"0"},
        {L"", L"999,00", 100, L"100"},
        {L"", L"999,99", 2.5, L"2.5"},
        {L"", L"9999", 1000, L"1000"},
        {L"", L"", 2.5, L"2,5"},
        {L"", L"", 10, L"10"},
    };
    // Under the host's mask, zeros after the decimal sign go, 2.50 to 2.5, but the zeros of 1000
    // must stay. Without a mask the decimal sign comes from the profile reader, hence 2,5.
    for (const auto& c : cases) {
        graph.working.Text(TextKind::ValueMask) = c.chartMask;
        host->format->numberMask = c.hostMask;
        EXPECT_EQ(nFormatNumberAsKind(graph, c.value, TextKind::ValueMask), c.text);
    }
    EXPECT_EQ(CNumberFormat(graph, TextKind::ValueMask, L"9,99").Format(1.239), L"1,24");

    // The last zero belongs to the exponent; trimming it would leave 1.5E+1.
    std::wstring exponent = L"1.5E+10";
    vTrimTrailingZeros(exponent, L'.');
    EXPECT_EQ(exponent, L"1.5E+10");
}

TEST_F(SettingsTest, AmountsAreWrittenInTheProgramsCurrentCurrency) {
    const IExchangeRate::Symbol symbols[] = {{L"EUR"}, {L"CHF"}};
    EnterDesignTime();
    graph.SetHostObject(MakeCounted<devhost::CallInterface>());
    graph.AttachExchangeRate();
    graph.working.Text(TextKind::ValueMask) = L"$999,99";
    EXPECT_EQ(nFormatNumberAsKind(graph, 125, TextKind::ValueMask), L"$125.00");
    // Index 1 of the two symbols is CHF. The list changes after AttachExchangeRate, so the symbol
    // must not be remembered from the time of attaching.
    services->exchangeRate = {{}, symbols, 2, 1};
    EXPECT_EQ(nFormatNumberAsKind(graph, 125, TextKind::ValueMask), L"CHF125.00");
}

TEST_F(SettingsTest, PixelSettingsAreZoomedOnlyForAControlThatAsks) {
    struct Control : IHostControl {
        int32_t zoomMode = 0;
    } host;
    const auto table = Table<Control, 27>().Add(control::nGetZoomMode, [](Control& self) { return self.zoomMode; });
    host.table = table.Slots();
    graph.working.display.control = Share<IHostControl>(&host);
    // graph belongs to the fixture and outlives host and table. Declared after them, letGo runs
    // before they are destroyed and drops the pointer in time.
    const ScopeExit letGo([&] { graph.working.display.control.Reset(); });
    graph.working.zoomX = 2;
    graph.working.zoomY = 3;
    graph.working.chart.reliefDepth = 3;
    graph.working.chart.margins = {.right = 7, .top = 7};
    graph.working.chart.legendRect = {.top = 1, .left = 2, .bottom = 3, .right = 4};

    const auto lengths = [&] {
        return std::tuple(graph.nGetSpacing(), graph.nGetReliefDepth(), graph.GetMargins().right,
                          graph.GetMargins().top, graph.nGetSeriesLineWidth(1), graph.nGetStripHeight());
    };
    EXPECT_EQ(lengths(), std::tuple(10, 3, 7, 7, 1, 15));
    host.zoomMode = control::kZoomPixelSettings;
    // Margins of 7 become 14 across and 21 down. Relief 3 becomes 7, between 6 by one zoom and 9
    // by the other, and the strip height is not zoomed.
    EXPECT_EQ(lengths(), std::tuple(20, 7, 14, 21, 2, 15));
    EXPECT_EQ(graph.GetFloatingLegendRect(), (Rect{4, 3, 8, 9}));

    graph.Become(ChartType::Funnel);
    EXPECT_EQ(graph.nGetReliefDepth(), 3);
    // kSpacingNotSet is a marker and must come back unmultiplied, although the control still asks
    // for zooming.
    graph.Become(ChartType::GroupedBar);
    EXPECT_EQ(graph.nGetSpacing(), kSpacingNotSet);
}

TEST_F(SettingsTest, TooltipMasksKeepMonthsMinutesAndHalfDaysApart) {
    EXPECT_FALSE(pszGetDateMask(graph).empty());
    const auto host = MakeCounted<devhost::CallInterface>();
    host->format->time.mask = L"HH:MM AM";
    graph.SetHostObject(host);
    // Next to a date MM means months, so the host's minutes are rewritten as mm, while the M of AM
    // must stay.
    EXPECT_EQ(sGetTimeAxisTooltipMask(graph), L"DD/MM/YYYY HH:mm AM");
    graph.working.Text(TextKind::CategoryMask) = L"MMMM";
    EXPECT_EQ(sGetTimeAxisTooltipMask(graph), L"MMMM");
}

TEST_F(SettingsTest, AnImageFillLoadsOncePerImage) {
    using devhost::HostImage;
    const auto service = devhost::MakePaintingService();
    CGraphImageFill fill;
    // One fill takes both images in turn, so vSet must drop the one loaded before; the widths 3
    // and 5 tell them apart.
    for (const auto& [form, width] : {std::pair(HostImage::Form::Picture, 3), {HostImage::Form::Bitmap, 5}}) {
        fill.vSet(MakeCounted<HostImage>(devhost::Image({width, 1}), form), 40);
        const auto loaded = fill.pGetImage(service, nullptr);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(picture::nGetWidth(loaded), width);
        EXPECT_EQ(fill.pGetImage(service, nullptr).Get(), loaded.Get());
    }
    EXPECT_EQ(fill.dGetOpacity(), 0.4);

    fill.vSet(MakeCounted<HostImage>(std::vector<uint8_t>{1, 2, 3}), 0);
    EXPECT_FALSE(fill.pGetImage(service, nullptr));
}

TEST_F(SettingsTest, AColourScaleColoursBetweenAndBeyondItsStops) {
    CColorScale scale;
    EXPECT_FALSE(scale.bGetColour(1));
    scale.vAddStop(10, 0x0000FF);
    scale.vAddStop(0, 0x640000);
    scale.vRemoveStop(5);
    using enum ColourScaleMode;
    // Halfway between the stops each channel is cut to a whole number: 0x64 gives 0x32, and 255
    // gives 127, or 0x7F. Beyond the ends the nearest stop counts.
    const std::tuple<ColourScaleMode, double, Colour> cases[] = {
        {Interpolate, 5, 0x32007F}, {Interpolate, -3, 0x640000}, {Interpolate, 12, 0x0000FF},
        {UpperStop, 5, 0x0000FF},   {LowerStop, 5, 0x640000},    {LowerStop, 10, 0x0000FF},
    };
    for (const auto& [mode, value, colour] : cases) {
        scale.mode = mode;
        EXPECT_EQ(scale.bGetColour(value), colour) << value;
    }

    // The shift comes before the factor: (10 + 1) * 2 = 22, not 21. Index 1 is the higher stop
    // although it was added first, so stops are kept sorted.
    scale.RescaleStops(2, 1);
    CScaleStop stop;
    EXPECT_EQ(CallSlot(&scale, 2), 2);
    EXPECT_EQ(CallSlot<ColourScaleMode>(&scale, 4), LowerStop);
    EXPECT_EQ(CallSlot<CScaleStop*>(&scale, 3, 1, &stop)->value, 22);
    EXPECT_EQ(CallSlot<CScaleStop*>(&scale, 3, 2, &stop), nullptr);
}

TEST_F(SettingsTest, TheEarliestMatchingAxisLabelWins) {
    CAxisLabels labels;
    // A lookup allows a small difference: 1.000001 matches 1, but 1.0001 does not. Category
    // lookups also find secondary labels, so N comes before S until vRemove takes it out.
    labels.vAdd(Axis::Secondary, 1.000001, L"N");
    labels.vAdd(Axis::Category, 1, L"S");
    labels.vAdd(Axis::Value, 1, L"");
    const CAxisLabels copy = labels;
    EXPECT_FALSE(labels.bHasLabels(Axis::Value));
    EXPECT_FALSE(labels.bFindText(Axis::Category, 1.0001));
    labels.vRemove(Axis::Category, 1);
    EXPECT_EQ(labels.bFindText(Axis::Category, 1), L"S");
    EXPECT_EQ(copy.bFindText(Axis::Category, 1), L"N");

    CAxisLabelRecord entry;
    EXPECT_EQ(CallSlot(&labels, 2, Axis::Category), 1);
    EXPECT_EQ(CallSlot<CAxisLabelRecord*>(&labels, 3, Axis::Category, 1, &entry), nullptr);
    EXPECT_EQ(CallSlot<CAxisLabelRecord*>(&labels, 3, Axis::Category, 0, &entry)->value, 1);
    // Cleared before the text is read, because the record must hold its own copy.
    labels.vClearAll();
    EXPECT_EQ(CHostString::Adopt(entry.text).Text(), L"S");
}

}  // namespace
}  // namespace qelmar
