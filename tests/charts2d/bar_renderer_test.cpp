/*
 * Paints small bar charts into a recorder, compares the fills and texts it caught with exact pixel
 * rectangles, and asks the hit test whether it agrees with what was drawn. A test makes its chart
 * with Prepare or PrepareFreeAxis, which start afresh and so have to come before series and
 * settings; then it adds series, paints, and reads the result through Bars, Position and
 * ElementAt. These helpers share the graph and the recorder of the base fixture, so their answers
 * describe the latest painting. The expected numbers rest on a plot of 400 by 300 pixels wherever
 * labels or a legend take no room from it.
 */
#include <filesystem>

#include "devhost/call_interface.h"
#include "drawing/gdi.h"
#include "model/host_context.h"
#include "presentation/image_files.h"
#include "runtime/errors/error.h"
#include "runtime/scope_exit.h"
#include "tests/charts2d/axis_chart_test.h"

namespace qelmar {
namespace {

using ChartType::GroupedBar, ChartType::ReliefBar, ChartType::HorizontalBar, ChartType::StackedBar,
    ChartType::StackedHorizontalBar, ChartType::TwoSidedBar, ChartType::MinMax, ChartType::Waterfall, ChartType::Line;
using Rects = std::vector<Rect>;
using Kind = devhost::DrawnItem::Kind;

// Rounds the two edges, not the position and the size, so that bars sharing a fractional edge
// still meet. A box from 49.6 with a width of 50.6 ends at 100.2 and gives 50 to 100; rounding the
// width by itself would give 101.
Rect BoundsOf(const devhost::DrawnItem& item) {
    const RectF& box = item.bounds;
    return {Round(box.x), Round(box.y), Round(box.x + box.width), Round(box.y + box.height)};
}

// Whole-number division drops a half: 50 to 65 gives 57. That is one reason why comparisons with
// computed positions allow a pixel.
Point Middle(const Rect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// The plot is the whole rectangle. Prepare gives it values from 0 to 30 at 10 pixels each, in steps of 10.
class BarTest : public AxisChartTest {
protected:
    // GoogleTest builds a new fixture for each test, so a test that prepares nothing itself starts
    // with this grouped chart.
    BarTest() { Prepare(GroupedBar); }

    // Leaves the bounds of the value axis to the chart. Tests of the automatic range depend on
    // NewChart dropping the bounds that the constructor fixed.
    void PrepareFreeAxis(ChartType type) {
        NewChart(type);
        HideLabels();
        Axes().xStep = 1;
        // These three kinds lay their bars down, so their categories run along the vertical axis.
        Chart().categoriesHorizontal = !IsOneOf(type, HorizontalBar, StackedHorizontalBar, TwoSidedBar);
        // The two panels of a two-sided chart then touch in the middle of the plot, at x = 200,
        // with no column of labels between them.
        Chart().secondaryAxisMode = SecondaryMode::BackToBack;
    }

    // The span stays 30 whatever the minimum, so a unit stays 10 pixels and the minimum only moves
    // the zero line: 0 puts it at y = 300, -10 at y = 200.
    void Prepare(ChartType type, double minimum = 0) {
        PrepareFreeAxis(type);
        FixValues(Axes(), minimum, minimum + 30);
        Axes().yStep = 10;
    }

    void EnterDesignTime() { graph->SetHostContext(std::make_shared<CHostContext>(&services->application, nullptr)); }
    // A default for every series; labelOptions[0] of a single series overrides it in either
    // direction.
    void ShowValues() { graph->working.labelDefaults[static_cast<size_t>(LabelPart::Value)] = true; }
    void Mark(int32_t category, int32_t attribute) {
        graph->seriesList.Categories().bSetCategoryAttribute(category, attribute);
    }

    // A time axis with a category at the start of each of these days.
    void SetDays(const std::vector<CXDate>& days) {
        Chart().timeAxis = true;
        // Replaces the step of one category that PrepareFreeAxis set, so SetDays has to follow it.
        Axes().xStep = 0;
        for (int32_t category = 1; const CXDate& day : days) SetTime(category++, CDynamicValue::FromDateTime({day, 0}));
    }

    // In the order of drawing.
    Rects Bars(std::optional<int32_t> series = {}) const {
        // Series are told apart by fill colour, so a point with a colour of its own is not found
        // under its series number. Without a number every fill counts, including those of a
        // legend.
        Rects bars;
        for (const auto& fill : recorder.Fills(series ? std::optional(kSeriesColours[*series - 1]) : std::nullopt)) {
            bars.push_back(BoundsOf(fill));
        }
        return bars;
    }

    // Oriented brings the pair into the coordinates of the painted rectangles, which matters where
    // the categories run vertically. A point without a position makes value() throw, which fails
    // the test.
    Point Position(int32_t series, int32_t point) {
        return graph->Oriented({graph->bGetPointPixelX(true, series, point, nullptr).value(),
                                graph->bGetPointPixelY(true, series, point, nullptr).value()});
    }
};

// ---- All kinds

TEST_F(BarTest, TheMiddleOfEachBarIsItsPositionAndHitsItHoweverTheAxesLie) {
    for (const ChartType type : {GroupedBar, ReliefBar, HorizontalBar, StackedBar, StackedHorizontalBar, TwoSidedBar}) {
        // The two lowest bits are the two directions: 1 runs right and down, 2 runs left and up.
        for (const int directions : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << ", directions " << directions);
            PrepareFreeAxis(type);
            Chart().horizontalRunsRight = directions & 1;
            Chart().verticalRunsUp = directions >> 1;
            AddSeries({3, 5, 4});
            // The second axis fills the other panel of the two-sided chart.
            AddSeries({6, 2, 7}).axis = 1;
            AddSeries({4, -3, 2});
            Paint();
            for (const int32_t series : {1, 2, 3}) {
                const Rects bars = Bars(series);
                ASSERT_EQ(bars.size(), 3u);
                for (const int32_t point : {1, 2, 3}) {
                    // Bars are recorded from one side of the plot to the other, not by category
                    // number. Where the categories run backwards, point 1 of 3 is therefore the
                    // last rectangle, at index 2.
                    const Point middle = Middle(bars[graph->CategoriesRunForward() ? point - 1 : 3 - point]);
                    EXPECT_EQ(ElementAt(middle), Element(series, point));
                    EXPECT_NEAR(Position(series, point).x, middle.x, 1);
                    EXPECT_NEAR(Position(series, point).y, middle.y, 1);
                }
            }
        }
    }
}

TEST_F(BarTest, DegenerateDataAndSettingsDrawWithoutHarm) {
    // No points, one point, two points without values, zeros, values that are not finite, and
    // values whose sum 1e308 + 1e308 overflows a double.
    const Values data[] = {{}, {7}, {{}, {}}, {0, 0}, {NAN, HUGE_VAL, -HUGE_VAL}, {1e308, 1e308, -1e308}};
    for (const ChartType type : {GroupedBar, HorizontalBar, MinMax, StackedBar, Waterfall, TwoSidedBar}) {
        for (const Values& values : data) {
            for (const int32_t extreme : {0, INT32_MIN, INT32_MAX}) {
                // A new chart for each of the 6 x 6 x 3 combinations, so that no extreme setting
                // carries over into the next.
                NewChart(type);
                ShowValues();
                Chart().spacing = Chart().reliefDepth = extreme;
                Chart().barGrouping = static_cast<Grouping>(extreme);
                AddSeries(values);
                // A minimum and maximum chart needs a pair of series to have a bar at all.
                AddSeries(values);
                // A hit test may come before there is a layout, and must then find nothing even in
                // the middle of the plot.
                EXPECT_EQ(ElementAt({200, 150}), kNoElement) << "before the first paint";
                Paint();
                // Coordinates at the limits of their type would overflow in a plain subtraction
                // from the edge of the plot.
                EXPECT_EQ(ElementAt({INT32_MIN, INT32_MAX}), kNoElement);
                EXPECT_FALSE(graph->bGetPointPixelY(false, 1, INT32_MAX, nullptr));
            }
        }
    }
}

TEST_F(BarTest, AnEmptyChartShowsSampleBarsAtDesignTime) {
    for (const ChartType type : {GroupedBar, HorizontalBar, MinMax, StackedBar, Waterfall, TwoSidedBar}) {
        PrepareFreeAxis(type);
        // No series is added, so whatever is filled must be sample data.
        EnterDesignTime();
        Paint();
        EXPECT_FALSE(Bars().empty()) << static_cast<int>(type);
    }
}

// ---- Grouped bars

TEST_F(BarTest, TheSpacingSharesOutACategory) {
    // The four categories are 100 pixels wide. A spacing of 10 on both sides leaves 80, so 40 for
    // each of two bars. At 46 only 100 - 92 = 8 would be left, and at 80 less than nothing; the
    // spacing is then dropped and each bar gets 50. Running backwards mirrors the rectangles: 34
    // becomes 400 - 34 = 366.
    const struct {
        int32_t spacing;
        bool forward;
        Rect first, second;  // of category 1
    } cases[] = {
        {kSpacingNotSet, true, {34, 200, 50, 300}, {50, 100, 65, 300}},
        {kSpacingNotSet, false, {350, 200, 366, 300}, {335, 100, 350, 300}},
        {10, true, {10, 200, 50, 300}, {50, 100, 90, 300}},
        {46, true, {0, 200, 50, 300}, {50, 100, 100, 300}},  // would leave 4 pixels for each
        {80, true, {0, 200, 50, 300}, {50, 100, 100, 300}},
    };
    AddSeries({10, {}, {}, {}});
    // The fourth value keeps the chart at four categories and shows the order of drawing: running
    // backwards, category 4 lies at the left and is recorded first, so category 1 is at index 1.
    AddSeries({20, {}, {}, 5});
    for (const auto& c : cases) {
        Chart().spacing = c.spacing;
        Chart().horizontalRunsRight = c.forward;
        Paint();
        EXPECT_EQ(Bars(1), Rects{c.first});
        EXPECT_EQ(Bars(2).at(c.forward ? 0 : 1), c.second);
    }
}

TEST_F(BarTest, TheLastOfManyBarsStandsOverItsCategory) {
    for (const ChartType type : {GroupedBar, StackedBar}) {
        Prepare(type);
        // Twenty categories take 20 pixels each, the last from 380 to 400. An error of a fraction
        // of a pixel in the category width would have grown to several pixels here.
        AddSeries(Values(20, 10.0));
        Paint();
        EXPECT_EQ(Bars(1).back(), (Rect{386, 200, 392, 300}));
    }
}

TEST_F(BarTest, ABarIsHitWithinHalfAStepOfItsEndsAndNotInTheGap) {
    // From -10 the zero line is at y = 200. The value 10 ends at y = 100, and half a step is 5
    // units or 50 pixels, so the hit range reaches up to 51 but not to 50. The bar of -5 ends at
    // 250 and is found down to 299.
    Prepare(GroupedBar, -10);
    Chart().spacing = 20;
    AddSeries({10, -5});
    Paint();
    EXPECT_EQ(Bars(), (Rects{{20, 100, 180, 200}, {220, 200, 380, 250}}));
    EXPECT_EQ(ElementAt({20, 51}), Element(1, 1));
    EXPECT_EQ(ElementAt({300, 299}), Element(1, 2));
    // In turn: left of the bar, on its right edge, which no longer belongs to it, half a step
    // above its end, below zero under a positive bar, and above zero over a negative one.
    for (const Point miss : Points{{19, 150}, {180, 150}, {100, 50}, {100, 250}, {300, 150}}) {
        EXPECT_EQ(ElementAt(miss), kNoElement) << miss.x << ", " << miss.y;
    }
}

TEST_F(BarTest, LabelsStayOnTheirOwnBarsAndWithinTheAxis) {
    Prepare(GroupedBar, -10);
    Chart().spacing = 50;
    AddSeries({10}).labelOptions[0] = 1;
    AddSeries({15});
    AddSeries({-5, 99}).labelOptions[0] = 1;
    // Two categories of 200 pixels with 50 free on both sides leave 100 for three bars, 33.3 each.
    // The first bar has its middle at 66.7, the third at 133.3, and the labels are centred there,
    // 2 pixels beyond the ends at y = 100 and y = 250. The value 99 is above the axis, which ends
    // at 20, and gets no label.
    FixCategories(1, 2);
    Paint();
    EXPECT_EQ(recorder.Texts(), (Texts{L"10", L"-5"}));
    EXPECT_EQ(BoundsOf(recorder.Text(L"10")), (Rect{62, 88, 72, 98}));
    EXPECT_EQ(BoundsOf(recorder.Text(L"-5")), (Rect{128, 252, 138, 262}));
}

TEST_F(BarTest, APointWithoutAValueHasNoPosition) {
    // The gap lies between two values, so the refusal comes from the missing value and not from a
    // number past the end.
    AddSeries({10, {}, 10});
    Paint();
    CXError error;
    EXPECT_FALSE(graph->bGetPointPixelX(false, 1, 2, &error));
    EXPECT_EQ(error.id, CXError(Status::NoPointValue).id);
}

TEST_F(BarTest, APointsOwnColoursReplaceThoseOfItsSeries) {
    AddSeries({10, 10});
    graph->seriesList.Categories().bSetPointColour(1, 2, 0x101010);
    graph->seriesList.Categories().bSetPointColour2(1, 1, 0x202020);
    Paint();
    // The second bar takes its own fill, the first its own outline; the second, given no outline
    // colour, keeps another one.
    EXPECT_EQ(recorder.Fills().at(1).colour, 0x101010u);
    EXPECT_EQ(recorder.Strokes().at(0).colour, 0x202020u);
    EXPECT_EQ(recorder.Strokes().at(1).colour, 0x505050u);
}

TEST_F(BarTest, TheLegendOfLyingBarsListsThemFromTheTop) {
    Prepare(HorizontalBar);
    Chart().legendPosition = Position::Right;
    for (const wchar_t* name : {L"a", L"b", L"c"}) AddSeries({10}).name = name;
    Paint();
    // Texts are recorded in the order of drawing, so the last series is written first.
    EXPECT_EQ(recorder.Texts(), (Texts{L"c", L"b", L"a"}));
}

TEST_F(BarTest, APictureFillsTheBarsAndColoursTheLegend) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "qelmar-black-bar.bmp";
    // Nothing is drawn on the bitmap, which is black as created; the count of black fills below
    // depends on that. The screen's context is used because a new memory context would yield a
    // monochrome bitmap.
    const GdiObject<HBITMAP> black(CreateCompatibleBitmap(GetScreenDC().get(), 8, 4));
    ASSERT_TRUE(SaveFile(file, BitmapFileBytes(black.get(), GetScreenDC().get()).value()));
    // Removes the file on every way out, including a failed assertion that returns early.
    const ScopeExit remove([&] { std::filesystem::remove(file); });

    EnterDesignTime();
    graph->SetHostObject(MakeCounted<devhost::CallInterface>());
    Chart().spacing = 0;
    AddSeries({10}).image = file.wstring();
    // A picture that cannot be loaded leaves the bar with its ordinary fill.
    AddSeries({20}).image = L"no such picture";
    Paint();
    EXPECT_EQ(BoundsOf(recorder.Items(Kind::Picture).at(0)), (Rect{0, 200, 200, 300}));
    // The first bar was recorded as a picture, not as a fill, so it is absent here.
    EXPECT_EQ(Bars(), (Rects{{200, 100, 400, 300}}));

    Chart().legendPosition = Position::Right;
    Paint();
    // The first painting had a single fill, that of the second series, so the black ones come from
    // the legend, which takes its colour from the picture.
    EXPECT_EQ(recorder.Fills(kBlack).size(), 3u);
    EXPECT_EQ(Bars(2).size(), 4u);
}

// ---- Groups of categories, and the time axis

TEST_F(BarTest, NarrowCategoriesShareABarThatTheAxisHoldsAndTheCursorFinds) {
    const struct {
        ChartType type;
        Grouping grouping;
        double each, group;
        Range range;
    } cases[] = {
        {GroupedBar, Grouping::Sum, 2, 100, {0, 100}},
        {GroupedBar, Grouping::Average, -20, -20, {-20, 0}},
        {StackedBar, Grouping::Sum, 2, 100, {0, 100}},
    };
    // 200 categories on 400 pixels are 2 pixels wide. A step of 50 joins them into four bars of
    // 100 pixels, and each bar carries the sum 50 x 2 = 100 or the average -20.
    for (const auto& c : cases) {
        PrepareFreeAxis(c.type);
        Chart().barGrouping = c.grouping;
        Axes().xStep = 50;
        Axes().yStep = 10;
        AddSeries(Values(200, c.each));
        Paint();
        // The range has to come from the joined values; single values of 2 would never reach 100.
        EXPECT_EQ(Scale(Axis::Value).range, c.range);
        EXPECT_EQ(Bars(), (Rects{{0, 0, 100, 300}, {100, 0, 200, 300}, {200, 0, 300, 300}, {300, 0, 400, 300}}));
        // The second bar holds the categories 51 to 100. Anywhere in it the hit names the middle
        // one, (51 + 100 + 1) / 2 = 76, although pixel 199 lies over category 100.
        EXPECT_EQ(ElementAt({199, 150}), Element(1, 76));
        EXPECT_EQ(graph->HitTest({101, 150}, kAnySeries).values[0], c.group);
    }
}

TEST_F(BarTest, TheLastGroupCoversTheCategoriesThatWereLeftOver) {
    Chart().barGrouping = Grouping::Maximum;
    // The first 80 categories take 160 pixels. After the next 80 only 40 are left, too few for a
    // bar, so the second bar covers 81 to 200, whose middle is 141.
    Axes().xStep = 80;
    FixCategories(1, 200);
    AddSeries(Values(200, 10.0));
    Paint();
    EXPECT_EQ(Bars(), (Rects{{0, 200, 160, 300}, {160, 200, 400, 300}}));
    EXPECT_EQ(ElementAt({390, 250}), Element(1, 141));
}

TEST_F(BarTest, OnATimeAxisBarsAndLabelsBeginAtTheirTime) {
    for (const ChartType type : {GroupedBar, StackedBar, MinMax}) {
        Prepare(type);
        ShowValues();
        AddSeries({5, 6, 7});
        // The upper series stays the same in all three categories, so the texts 5, 6 and 7 still
        // identify the points.
        if (type == MinMax) AddSeries({20, 20, 20});
        SetDays({{1, 3, 2024}, {2, 3, 2024}, {7, 3, 2024}});
        Paint();
        const Rects bars = Bars(1);
        ASSERT_EQ(bars.size(), 3u);
        for (const int32_t point : {1, 2, 3}) {
            const Rect& bar = bars[point - 1];
            EXPECT_EQ(bar.left, graph->nValueToPixelX(graph->CategoryX(point).value()));
            EXPECT_NEAR(recorder.Text(std::to_wstring(4 + point)).Centre().x, Middle(bar).x, 1.5);
            EXPECT_EQ(ElementAt(Middle(bar)), Element(1, point));
        }
        // Between 2 and 7 March, at a height where a bar would be hit if one stood there.
        EXPECT_EQ(ElementAt({200, 250}), kNoElement);
    }
}

TEST_F(BarTest, EachMonthKeepsItsOwnWholeBarOverItsName) {
    // About 100 pixels for each month, so that none has to share a bar.
    graph->working.display.rect.right = 1200;
    Axes().categoryAxisDisplay = AxisDisplay::LabelsOnly;
    std::vector<CXDate> months;
    for (uint8_t month = 1; month <= 12; ++month) months.push_back({1, month, 2023});
    AddSeries(Values(12, 10.0));
    SetDays(months);
    Paint();
    ASSERT_EQ(Bars().size(), 12u);
    // A month's bar extends to the right of its start, so the axis must leave room after the first
    // of December.
    EXPECT_LE(Bars().back().right, graph->layout.plot.right);
    EXPECT_NEAR(recorder.Text(L"February").Centre().x, Middle(Bars()[1]).x, 10);
    EXPECT_NEAR(recorder.Text(L"December").Centre().x, Middle(Bars().back()).x, 10);
}

// ---- Stacks

TEST_F(BarTest, AStackPilesEachSignFromZero) {
    Prepare(StackedBar, -10);
    ShowValues();
    Chart().spacing = 100;
    for (const double value : {3, -2, 4, 0, -5}) AddSeries({value});
    Style(1).labelOptions[0] = 0;
    Paint();
    // Zero is at y = 200. The positive parts 3 and 4 are drawn outwards, the negative ones from
    // the outer end inwards: -5 lies from -2 to -7 and comes before -2. The value 0 has no bar.
    EXPECT_EQ(Bars(), (Rects{{100, 170, 300, 200}, {100, 130, 300, 170}, {100, 220, 300, 270}, {100, 200, 300, 220}}));
    // The 3 is missing because its series turned labels off, and the 0 because zeros are not
    // written by default. The last two are the totals of each sign, 3 + 4 and -2 - 5.
    EXPECT_EQ(recorder.Texts(), (Texts{L"-2", L"4", L"-5", L"7", L"-7"}));
    EXPECT_EQ(recorder.Text(L"4").Centre().y, 150);
    // The total adds magnitudes: 3 + 2 + 4 + 0 + 5.
    EXPECT_EQ(graph->dGetCategoryTotal(1), 14);
    EXPECT_FALSE(graph->bGetPointPixelY(false, 4, 1, nullptr));

    graph->working.labelDefaults[static_cast<size_t>(LabelPart::ZeroValues)] = true;
    Paint();
    EXPECT_TRUE(recorder.HasText(L"0"));
}

TEST_F(BarTest, AStackIsHitJustBeyondItsEndButNotAcrossZero) {
    Prepare(StackedBar, -10);
    AddSeries({3, -4});
    AddSeries({4, {}});
    Paint();
    // The stack of 3 + 4 ends at y = 130. Half a step of 50 pixels beyond that reaches 80, so 81
    // hits the topmost part and 79 misses.
    EXPECT_EQ(ElementAt({100, 81}), Element(2, 1));
    for (const Point miss : Points{{100, 79}, {100, 205}, {300, 195}, {10, 190}})
        EXPECT_EQ(ElementAt(miss), kNoElement);
}

TEST_F(BarTest, TheAxisHoldsTheFinishedStacksAndStepsDuringAnAnimation) {
    for (const ChartType type : {StackedBar, Waterfall}) {
        PrepareFreeAxis(type);
        Axes().yStep = 10;
        AddSeries({10, 20});
        if (type == StackedBar) AddSeries({10, 10});
        // Halfway through, the bars have half their size while the axis already fits the end. The
        // last stack is 20 + 10 = 30, as is the last level 10 + 20 of the waterfall; half of it is
        // 15, at y = 150.
        graph->animation = {.stepCount = 2, .step = 1};
        Paint();
        EXPECT_EQ(Scale(Axis::Value).range, (Range{0, 30}));
        EXPECT_EQ(Bars().back().top, 150);
    }
}

TEST_F(BarTest, ATwoSidedChartGrowsBothWaysOnOneScale) {
    PrepareFreeAxis(TwoSidedBar);
    Axes().yStep = graph->working.secondaryAxes.yStep = 10;
    AddSeries({5});
    AddSeries({15}).axis = 1;
    Paint();
    // Both panels take the larger range, 0 to 20, on 200 pixels: 10 pixels a unit. The 5 reaches
    // from 200 to 250 and the 15 from 200 back to 50.
    EXPECT_EQ(Bars(), (Rects{{200, 0, 250, 300}, {50, 0, 200, 300}}));

    ShowValues();
    Paint();
    EXPECT_EQ(recorder.Texts(), (Texts{L"5", L"15"})) << "only the totals";
    EXPECT_EQ(BoundsOf(recorder.Text(L"5")).left, 256);
    EXPECT_EQ(BoundsOf(recorder.Text(L"15")).right, 44);
}

// Each panel's axis holds the negative range too, from the middle outwards: a negative bar reaches from the zero line
// towards the middle and ends at its panel's inner edge, not in the other panel or between the two.
TEST_F(BarTest, ANegativeTwoSidedBarGrowsTowardsTheMiddleInsideItsPanel) {
    PrepareFreeAxis(TwoSidedBar);
    FixValues(Axes(), -10, 30);
    Axes().yStep = graph->working.secondaryAxes.yStep = 10;
    AddSeries({-6});
    AddSeries({-4}).axis = 1;
    // The second pass starts from the state that the first painting left in the graph and must
    // give the same result.
    for (int drawing = 0; drawing < 2; ++drawing) {
        Paint();
        // 200 pixels for 40 units on each side: the zero lines at 250 and 150, -10 at 200.
        EXPECT_EQ(Bars(1), (Rects{{220, 0, 250, 300}}));
        EXPECT_EQ(Bars(2), (Rects{{150, 0, 170, 300}}));
        EXPECT_EQ(ElementAt({235, 150}), Element(1, 1));
        EXPECT_EQ(ElementAt({160, 150}), Element(2, 1));
        EXPECT_EQ(ElementAt({300, 150}), kNoElement);
    }

    // With the labels between the panels, nothing reaches into their column.
    Chart().secondaryAxisMode = SecondaryMode::AroundLabels;
    Label({L"sixteen letters."});
    Paint();
    // The panels are 156 pixels wide, beside a column of 80 + 2 x 4: 3.9 pixels a unit.
    EXPECT_EQ(Bars(1), (Rects{{260, 0, 283, 300}}));
    // On the right 0 is at 244 + 39 = 283, and -6 reaches 23.4 pixels back to 260. On the left 0
    // is at 156 - 39 = 117, and -4 reaches 15.6 pixels forward to 133.
    EXPECT_EQ(Bars(2), (Rects{{117, 0, 133, 300}}));
    EXPECT_EQ(ElementAt({200, 150}), kNoElement);

    // Nor do the totals. One that has room before the column stands there, the other beyond 0 instead.
    for (const auto& [value, text, beyondZero] : {std::tuple{-6, L"-6", false}, {-9, L"-9", true}}) {
        PrepareFreeAxis(TwoSidedBar);
        FixValues(Axes(), -10, 30);
        AddSeries({static_cast<double>(value)});
        AddSeries({5}).axis = 1;
        Chart().secondaryAxisMode = SecondaryMode::AroundLabels;
        Label({L"sixteen letters."});
        ShowValues();
        Paint();
        const Rect label = BoundsOf(recorder.Text(text));
        EXPECT_GE(label.left, 244) << value;
        // The bar of -6 ends at 260 and leaves 16 pixels before the column, enough for its label.
        // The bar of -9 ends at 248 and leaves 4, so its label moves past the zero line at 283.
        EXPECT_EQ(label.left > 283, beyondZero) << value;
    }
}

// The plot holds both panels, so its clip does not keep a bar beyond its bounds out of the other panel.
TEST_F(BarTest, ATwoSidedBarBeyondTheBoundsStaysOutOfTheOtherPanel) {
    PrepareFreeAxis(TwoSidedBar);
    Axes().yStep = graph->working.secondaryAxes.yStep = 10;
    AddSeries({-5});
    AddSeries({10}).axis = 1;
    FixValues(Axes(), -2, 30);
    Paint();
    // 6.25 pixels a unit from -2 at the middle: -5 is cut at -2. The left side keeps the same scale, for the two to be
    // read against each other: its 10 reaches from 0 at 187.5 to 125.
    EXPECT_EQ(Bars(1), (Rects{{200, 0, 213, 300}}));
    EXPECT_EQ(Bars(2), (Rects{{125, 0, 188, 300}}));
    EXPECT_EQ(ElementAt({206, 150}), Element(1, 1));
    // Uncut, the bar of -5 would reach from 213 to 181 and cover this point in the left panel.
    EXPECT_EQ(ElementAt({194, 150}), kNoElement);
    EXPECT_EQ(ElementAt({150, 150}), Element(2, 1));

    // Bounds that leave out the whole bar: it is neither drawn nor found.
    FixValues(Axes(), 5, 35);
    Paint();
    EXPECT_EQ(Bars(1), Rects());
    for (int32_t x = 0; x < 400; x += 5) EXPECT_NE(ElementAt({x, 150}), Element(1, 1)) << x;
}

// ---- Mixed charts

TEST_F(BarTest, BarsOfTwoKindsAndALineShareTheCategories) {
    Prepare(StackedBar);
    // Two categories of 200 pixels less the spacing leave 160, shared by the stack and the grouped
    // bar. The line takes no width and runs through the middles of the categories, at 100 and 300.
    Chart().spacing = 20;
    AddSeries({10, 10});
    AddSeries({5, 15}).type = Line;
    AddSeries({20, 20}).type = GroupedBar;
    Paint();
    EXPECT_EQ(Bars(1), (Rects{{20, 200, 100, 300}, {220, 200, 300, 300}}));
    EXPECT_EQ(Bars(3), (Rects{{100, 100, 180, 300}, {300, 100, 380, 300}}));
    EXPECT_EQ(LineEnds(2), (Points{{300, 150}}));
    EXPECT_EQ(ElementAt({340, 280}), Element(3, 2));
}

TEST_F(BarTest, AStackAfterGroupedBarsStandsBesideThem) {
    Chart().spacing = 50;
    AddSeries({10});
    AddSeries({10});
    AddSeries({20}).type = StackedBar;
    Paint();
    // The 300 pixels inside the spacing are split into three places: two for the grouped bars and
    // one for the whole stack.
    EXPECT_EQ(Bars(), (Rects{{50, 200, 150, 300}, {150, 200, 250, 300}, {250, 100, 350, 300}}));
    EXPECT_EQ(ElementAt({300, 250}), Element(3, 1));
}

// ---- Minimum and maximum

TEST_F(BarTest, AMinMaxBarSpansItsPairAndAMisorderedOneIsOnlyHit) {
    Prepare(MinMax);
    Chart().spacing = 10;
    // The line comes first, so the pair is made of series 2 and 3. Its fourth value also makes
    // four categories of 100 pixels.
    AddSeries({{}, {}, {}, 29}).type = Line;
    AddSeries({5, 15, 10}).labelOptions[0] = 1;
    AddSeries({20, 12, {}});
    Label({L"May"});
    Paint();
    EXPECT_EQ(Bars(2), (Rects{{10, 100, 90, 250}}));
    // Labels are switched on for the lower series alone, yet both ends of the bar are written.
    EXPECT_EQ(recorder.Texts(), (Texts{L"5", L"20"}));
    EXPECT_EQ(BoundsOf(recorder.Text(L"5")).top, 252);
    EXPECT_EQ(BoundsOf(recorder.Text(L"20")).bottom, 98);
    EXPECT_EQ(Position(2, 1), (Point{50, 175}));
    // The minimum 15 is above the maximum 12, so no bar is drawn, but the span between y = 150 and
    // 180 still answers. The third category has no maximum and answers nowhere.
    EXPECT_EQ(ElementAt({150, 165}), Element(2, 2));
    EXPECT_EQ(ElementAt({250, 200}), kNoElement);

    // The tooltip describes the element found last, so the search has to come first.
    FindElementAt(*graph, {50, 175});
    EXPECT_EQ(graph->GetTooltipText(), L"May\r\nMinimum: 5\r\nMaximum: 20");
}

TEST_F(BarTest, TheAxisOfAMinMaxChartNeedNotHoldZero) {
    PrepareFreeAxis(MinMax);
    Axes().yStep = 10;
    AddSeries({22});
    AddSeries({48});
    Paint();
    // Other bars grow from zero and pull it into the range; here 22 to 48 is only widened to whole
    // steps.
    EXPECT_EQ(Scale(Axis::Value).range, (Range{20, 50}));
}

// ---- Waterfalls

TEST_F(BarTest, AWaterfallStepsFromLevelToLevel) {
    // The attributes are bits, so 3 marks both. A subtotal adds the changes after the start or the
    // last total: 5 - 8 = -3, drawn from level 10 to 7. A total stands on zero with the level 7.
    // The stored 99 of such a category is ignored. The last step has both marks and still adds its
    // 5, from 7 to 12, but its label is the total 12. Subtotals right after the start or a total
    // are 0 and lie flat on the zero line.
    constexpr int32_t kTotal = 1, kSubtotal = 2;
    constexpr Colour kBlue = 0xBD814F, kGreen = 0x59BB9B, kRed = 0x0000FF;
    const struct {
        double value;
        int32_t attribute;
        int32_t top, bottom;
        const wchar_t* label;
        Colour colour;
    } steps[] = {
        {10, 0, 200, 300, L"10", kBlue},        {0, kSubtotal, 300, 300, L"0", kRed},
        {5, 0, 150, 200, L"5", kGreen},         {-8, 0, 150, 230, L"-8", kRed},
        {99, kSubtotal, 200, 230, L"-3", kRed}, {99, kTotal, 230, 300, L"7", kBlue},
        {0, kSubtotal, 300, 300, L"0", kRed},   {5, 3, 180, 230, L"12", kGreen},
    };
    Prepare(Waterfall);
    ShowValues();
    Chart().spacing = 5;
    AddSeries({});
    for (int32_t category = 1; const auto& step : steps) {
        graph->bSetPointValue(1, category, step.value);
        Mark(category++, step.attribute);
    }
    Paint();

    for (int32_t category = 1; const auto& step : steps) {
        SCOPED_TRACE(category);
        const Rect bar{50 * category - 45, step.top, 50 * category - 5, step.bottom};
        // Looks for the rectangle anywhere in the recording, so the order in which the steps are
        // drawn does not matter.
        EXPECT_EQ(std::ranges::count(Bars(), bar), 1);
        EXPECT_EQ(recorder.Texts().at(category - 1), step.label);
        EXPECT_EQ(graph->nGetSeriesColourOverride(1, category), step.colour);
        EXPECT_EQ(Position(1, category), Middle(bar));
        // The hit reports the amount shown, so -3 for the subtotal whose stored value is 99.
        EXPECT_EQ(graph->HitTest(Middle(bar), kAnySeries).values[0], std::stod(step.label));
        ++category;
    }
    // One past the last category has no colour of its own.
    EXPECT_EQ(graph->nGetSeriesColourOverride(1, 9), kColourNotSet);

    Chart().waterfallColours[kSubtotal] = 0x123456;
    Paint();
    // The attribute is the index of the colour. The flat subtotal of category 2 is the first fill
    // in it, so the one of category 5 is at index 1.
    EXPECT_EQ(BoundsOf(recorder.Fills(0x123456).at(1)), (Rect{205, 200, 245, 230}));
}

}  // namespace
}  // namespace qelmar
