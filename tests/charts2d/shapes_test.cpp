// The funnel, the waffle, the single stacked column and the nested circles.

#include <chrono>
#include <climits>

#include "charts2d/shapes/circle_layout.h"
#include "charts2d/shapes/column_layout.h"
#include "devhost/work_time.h"
#include "drawing/geometry.h"
#include "tests/charts2d/round_chart_test.h"

namespace qelmar {
namespace {

using devhost::DrawnItem;
using enum ChartType;
using Boxes = std::vector<std::array<double, 4>>;  // x, y, width, height

Boxes BoundsOf(const std::vector<DrawnItem>& items) {
    const auto tidy = [](double pixels) { return std::round(pixels * 100) / 100; };
    Boxes boxes;
    for (const DrawnItem& item : items) {
        boxes.push_back({tidy(item.bounds.x), tidy(item.bounds.y), tidy(item.bounds.width), tidy(item.bounds.height)});
    }
    return boxes;
}

double AreaOf(const DrawnItem& shape) {
    double twice = 0;
    for (PointF from = shape.points.back(); const PointF& to : shape.points) {
        twice += from.x * to.y - to.x * from.y;
        from = to;
    }
    return std::abs(twice) / 2;
}

// In a control of 600 by 420 pixels. The funnel's body is then 400 high and starts at y = 20; the waffle's cells lie
// 42 apart from x = 90; the largest circle has a radius of 210; the column's picture stands from y = 310 up to 110.
class ShapesTest : public RoundChartTest {
protected:
    explicit ShapesTest(const devhost::HostSettings& settings = {}) : RoundChartTest(settings) {
        control->Resize({600, 420});
    }

    void Start(ChartType type, const Values& values, int32_t first = 1) {
        NewChart(type, values, first);
        if (type == StackedColumn) FillImage(0);
        Record();
    }

    // The shapes or the pieces of picture in a category's colour.
    std::vector<DrawnItem> Drawn(int32_t category) const {
        const auto pictures = recorder->Items(DrawnItem::Kind::Picture, ColourOf(category));
        return pictures.empty() ? recorder->Fills(ColourOf(category)) : pictures;
    }

    Boxes Pictures() const { return BoundsOf(recorder->Items(DrawnItem::Kind::Picture)); }
};

// ---- All four

TEST_F(ShapesTest, WhatIsDrawnForACategoryHitsItWhereverTheDataStarts) {
    for (const ChartType type : {Funnel, Waffle, StackedColumn, Circles}) {
        for (const int32_t first : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << " from " << first);
            Start(type, {10, 30, 50}, first);
            for (int32_t category = first; category < first + 3; ++category) {
                ASSERT_FALSE(Drawn(category).empty());
                for (const DrawnItem& item : Drawn(category)) {
                    EXPECT_EQ(Hit(TruncatePoint({item.Centre().x, item.bounds.y + 5})), category);
                }
            }
        }
    }
}

TEST_F(ShapesTest, TheLegendPairsEachLabelWithItsPresentColour) {
    constexpr Colour kNewColour = 0x123456;
    for (const ChartType type : {Funnel, Waffle, StackedColumn, Circles}) {
        SCOPED_TRACE(static_cast<int>(type));
        Start(type, {10, 30}, 3);
        Params().legendPosition = Position::Right;
        Do("CategoryColour", "c", 4, kNewColour);
        Record();
        EXPECT_EQ(recorder->Texts(), (type == StackedColumn ? Texts{L"D", L"C"} : Texts{L"C", L"D"}));
        EXPECT_NEAR(recorder->Fills(ColourOf(3)).at(0).Centre().y, recorder->Text(L"C").Centre().y, 2);
        EXPECT_NEAR(recorder->Fills(kNewColour).at(0).Centre().y, recorder->Text(L"D").Centre().y, 2);
    }
}

TEST_F(ShapesTest, AChartThatHasBecomeBlankIsNoLongerHit) {
    constexpr Point kInside{300, 300};
    for (const ChartType type : {Funnel, Waffle, StackedColumn, Circles}) {
        SCOPED_TRACE(static_cast<int>(type));
        Start(type, {80});
        EXPECT_NE(TooltipAt(kInside), L"");
        Do("SeriesValue", "c", 1, 1, 0.0);
        Record();
        EXPECT_EQ(Hit(kInside), kNoPoint);
        EXPECT_EQ(TooltipAt(kInside), L"");
    }
}

TEST_F(ShapesTest, ExtremeValuesAndSettingsDoNoHarm) {
    const Values data[] = {{}, {1e300, 1e-300}, {1e308, 1e308, 1e308}, {-5, 10, 1}, {1, HUGE_VAL}, Values(300, 1.0)};
    for (const ChartType type : {Funnel, Waffle, StackedColumn, Circles}) {
        for (const Values& values : data) {
            Start(type, values);
            ShowAllLabels();
            for (const int32_t extreme : {INT_MIN, 0, INT_MAX}) {
                CParamRecord& chart = Params();
                chart.spacing = chart.reliefDepth = chart.waffleColumns = chart.waffleRows = extreme;
                chart.funnelNeckHeightPercent = chart.funnelNeckWidthPercent = extreme;
                chart.startAngle = chart.fullValue = extreme == 0 ? NAN : extreme * 1e290;
                Record();
                TooltipAt({300, 300});
                EXPECT_EQ(Hit({INT_MIN, INT_MAX}), kNoPoint);
                EXPECT_TRUE(std::ranges::all_of(recorder->Items(), [](const DrawnItem& item) {
                    return std::isfinite(item.Centre().x + item.Centre().y);
                }));
            }
        }
    }
}

// ---- Funnel

TEST_F(ShapesTest, FunnelSegmentsFollowTheSlopeIntoAStraightNeck) {
    Start(Funnel, {50, 30, 15, 0, 5});
    EXPECT_EQ(BoundsOf(Drawn(1)), (Boxes{{3.75, 25, 592.5, 195}}));
    EXPECT_EQ(BoundsOf(Drawn(2)), (Boxes{{153.75, 225, 292.5, 115}}));
    EXPECT_EQ(BoundsOf(Drawn(3)), (Boxes{{243.75, 345, 112.5, 55}}));
    EXPECT_EQ(BoundsOf(Drawn(5)), (Boxes{{273.75, 405, 52.5, 15}}));

    EXPECT_EQ(Hit({10, 210}), 1) << "beside the slope, within the top's width";
    EXPECT_EQ(Hit({300, 222}), kNoPoint) << "in a gap";
    EXPECT_EQ(TooltipAt({300, 230}), L"B\r\n30");
}

TEST_F(ShapesTest, FunnelSharesOutItsHeightOrAreaWhateverTheNeck) {
    const struct {
        int32_t heightPercent, widthPercent;
        double area;
    } necks[] = {{10, 10, 121'200},  {50, 50, 150'000}, {0, 10, 120'000},
                 {10, 100, 240'000}, {100, 10, 24'000}, {900, 900, 240'000}};
    // The missing value counts as 1, and the negative one by its magnitude.
    Start(Funnel, {4, {}, -2, 1});
    const double shares[] = {0.5, 0.125, 0.25, 0.125};
    Params().spacing = 0;
    for (const auto& neck : necks) {
        SCOPED_TRACE(testing::Message() << neck.heightPercent << ", " << neck.widthPercent);
        Params().funnelNeckHeightPercent = neck.heightPercent;
        Params().funnelNeckWidthPercent = neck.widthPercent;
        Params().funnelMode = FunnelMode::ByArea;
        Record();
        for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(AreaOf(Drawn(i + 1).at(0)), shares[i] * neck.area, 0.01);

        Params().funnelMode = FunnelMode::ByHeight;
        Record();
        double area = 0;
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(Drawn(i + 1).at(0).bounds.height, shares[i] * 400, 0.01);
            area += AreaOf(Drawn(i + 1).at(0));
        }
        EXPECT_NEAR(area, neck.area, 0.01);
    }
}

TEST_F(ShapesTest, FunnelLabelsGivePercentagesOfTheFirstValue) {
    const struct {
        Values values;
        bool firstIsBase;
        Texts texts;  // from the last segment to the first
    } cases[] = {
        {{8, 2}, false, {L"D", L"2", L"25%", L"C", L"8", L"100%"}},
        {{8, {}, 2}, true, {L"E", L"2", L"25%", L"D", L"1", L"13%"}},
        {{0, 2}, true, {L"D", L"2"}},
        {{8}, true, {}},
        {{8, -8}, false, {}},
        {{8, HUGE_VAL}, false, {}},
    };
    for (const auto& c : cases) {
        Start(Funnel, c.values, 3);
        ShowAllLabels();
        Params().firstPointIsBase = c.firstIsBase;
        Record();
        EXPECT_EQ(recorder->Texts(), c.texts);
    }
}

TEST_F(ShapesTest, FunnelInReliefHasOpeningsAndCurvedBottoms) {
    constexpr Colour kDarkened = 0x103000;
    Start(Funnel, {1, 1});
    Show(LabelPart::Category);
    Params().spacing = 0;
    Params().reliefDepth = 5;
    Record();
    // The body leaves room below for half the neck's curve, 1 of its 2 pixels at this depth: the lower half, curve and
    // all, is half a pixel less than 205.
    EXPECT_NEAR(Drawn(1).at(0).bounds.height, 204.5, 0.1);
    const DrawnItem opening = recorder->Fills(kDarkened).back();
    EXPECT_NEAR(opening.bounds.y, 10, 1);
    EXPECT_NEAR(opening.bounds.height, 20, 1);
    EXPECT_NEAR(recorder->Text(L"A").Centre().x, 300, 1);
    EXPECT_NEAR(recorder->Text(L"A").Centre().y, 140, 1);
}

// Boxes that share no more than the half pixel where smoothed edges meet do not cover each other.
constexpr double kTouch = 0.5;

// Thin segments between thick ones have no room for their labels: none of them covers another label, nor is a label
// hidden by a segment painted after it. The thick segments keep theirs.
TEST_F(ShapesTest, FunnelLabelsOfThinSegmentsGiveWay) {
    const struct {
        Size size;
        FunnelMode mode;
        int32_t reliefDepth;
    } cases[] = {
        {{400, 260}, FunnelMode::ByHeight, 0},
        {{900, 500}, FunnelMode::ByHeight, 0},
        {{900, 500}, FunnelMode::ByArea, 0},
        {{400, 260}, FunnelMode::ByHeight, 20},
    };
    Start(Funnel, {500, 400, 20, 15, 10, 8, 300, 5, 4, 3, 200, 2});
    ShowAllLabels();
    for (const auto& [size, mode, reliefDepth] : cases) {
        SCOPED_TRACE(testing::Message() << size.width << " " << static_cast<int>(mode) << " " << reliefDepth);
        control->Resize(size);
        Params().funnelMode = mode;
        Params().reliefDepth = reliefDepth;
        Record();
        const std::vector<DrawnItem>& items = recorder->Items();
        for (auto text = items.begin(); text != items.end(); ++text) {
            if (text->kind != DrawnItem::Kind::Text) continue;
            for (auto later = text + 1; later != items.end(); ++later) {
                if (later->kind == DrawnItem::Kind::Stroke || !devhost::Overlap(text->bounds, later->bounds, kTouch))
                    continue;
                ADD_FAILURE() << (later->kind == DrawnItem::Kind::Text ? "written over" : "hidden") << ": \""
                              << std::string(text->text.begin(), text->text.end()) << "\" at " << text->bounds.y;
            }
        }
        for (const std::wstring_view thick : {L"A", L"B", L"G", L"K"}) EXPECT_TRUE(recorder->HasText(thick));
        EXPECT_TRUE(recorder->HasText(L"40%")) << "the label of K whole";
    }
}

// In a font taller than the thinner segments' labels, a label keeps to its own segment, with as many of its lines as
// fit there, the name first: one that ran over its neighbours would read as theirs. In relief it stands lower, below
// the segment's opening, and has less room.
TEST_F(ShapesTest, FunnelLabelsInALargeFontKeepToTheirOwnSegments) {
    // Flat, the segments are 122, 90, 65, 52 and 46 pixels high; the lines 40.
    const struct {
        Texts lines;
        size_t kept;
    } stages[] = {
        {{L"A", L"480", L"100%"}, 3}, {{L"B", L"360", L"75%"}, 2}, {{L"C", L"264", L"55%"}, 1},
        {{L"D", L"216", L"45%"}, 1},  {{L"E", L"192", L"40%"}, 1},
    };
    Start(Funnel, {480, 360, 264, 216, 192});
    ShowAllLabels();
    Do("DefineFont", 1, 40, 0, "Arial");
    Do("LabelFont", "c", 1);
    for (const int32_t depth : {0, 3}) {
        SCOPED_TRACE(depth);
        Params().reliefDepth = depth;
        Record();
        EXPECT_TRUE(recorder->HasText(L"A"));
        for (int32_t category = 1; const auto& [lines, kept] : stages) {
            const RectF segment = Drawn(category++).at(0).bounds;
            for (size_t i = 0; i < lines.size(); ++i) {
                const std::string line(lines[i].begin(), lines[i].end());
                if (depth == 0) {
                    EXPECT_EQ(recorder->HasText(lines[i]), i < kept) << line;
                }
                if (!recorder->HasText(lines[i])) continue;
                const RectF text = recorder->Text(lines[i]).bounds;
                EXPECT_GE(text.y, segment.y) << line;
                EXPECT_LE(text.y + text.height, segment.y + segment.height + 1) << line;
            }
        }
    }
}

// ---- Waffle

TEST_F(ShapesTest, WaffleSharesOutItsCells) {
    const struct {
        Values values;
        std::vector<int> cells;
        int faint;
    } cases[] = {
        {{25}, {25}, 75},
        {{99}, {100}, 0},
        {{250}, {100}, 0},
        {{1, 2}, {33, 67}, 0},
        {{99, 1}, {100, 0}, 0},
        {{1, 1, 1}, {33, 33, 34}, 0},
        {{1, -4, {}, 3}, {25, 0, 0, 75}, 0},
        {{0, -1}, {0, 0}, 100},
    };
    for (const auto& c : cases) {
        Start(Waffle, c.values);
        std::vector<int> cells;
        for (int32_t category = 1; category <= std::ssize(c.values); ++category) {
            cells.push_back(std::ranges::count(Drawn(category), kOpaque, &DrawnItem::alpha));
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(std::ranges::count(Drawn(1), kOpaque / 5, &DrawnItem::alpha), c.faint);
    }
}

TEST_F(ShapesTest, WaffleCellsStartAtTheBottomLeftInEveryLayout) {
    using enum WaffleLayout;
    const struct {
        WaffleLayout layout;
        int32_t columns, rows, spacing;
        RectF first;
        double secondX;
    } cases[] = {
        {Squares, 10, 10, 10, {90, 388, 32, 32}, 132},
        {Discs, 0, -1, 10, {90, 388, 32, 32}, 132},
        {Stretched, 10, 10, 10, {0, 388, 50, 32}, 60},
        {RoundedStretched, 4, 2, 20, {0, 230, 130, 190}, 150},
        {RoundedSquares, 50, 10, 10, {0, 261, 9, 9}, 12},
        {Squares, 10, 10, 80, {90, 388, 32, 32}, 132},
        // A spacing below none leaves the cells touching, not reaching over each other.
        {Squares, 10, 10, -5, {90, 378, 42, 42}, 132},
        {Stretched, 10, 10, INT_MIN, {0, 378, 60, 42}, 60},
    };
    Start(Waffle, {100});
    Params().categoriesHorizontal = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Params().waffleLayout = c.layout;
        Params().waffleColumns = c.columns;
        Params().waffleRows = c.rows;
        Params().spacing = c.spacing;
        Record();
        const std::vector<DrawnItem> cells = Drawn(1);
        EXPECT_NEAR(cells.at(0).bounds.x, c.first.x, 0.5);
        EXPECT_NEAR(cells.at(0).bounds.y, c.first.y, 0.5);
        EXPECT_NEAR(cells.at(0).bounds.width, c.first.width, 1);
        EXPECT_NEAR(cells.at(0).bounds.height, c.first.height, 1);
        EXPECT_NEAR(cells.at(1).bounds.x, c.secondX, 0.5);
        EXPECT_EQ(cells.at(0).points.size() == 4, c.layout == Squares || c.layout == Stretched);
        for (const Point outside : {Point{-3, 200}, {603, 200}, {300, 423}, {300, -3}})
            EXPECT_EQ(Hit(outside), kNoPoint);
    }
}

// A grid of more cells than the plot has pixels still shows its shares, in cells of a pixel at least, and costs what
// the pixels cost.
TEST_F(ShapesTest, WaffleFinerThanThePixelsShowsItsShares) {
    const struct {
        int32_t columns, rows;
        Point first, last;  // in the first category's cells, and in the last's
    } cases[] = {
        {100'000, 100'000, {300, 419}, {300, 1}},
        {65'536, 7, {100, 210}, {500, 210}},
        {3, 2'000'000, {299, 419}, {299, 1}},
    };
    const auto areaOf = [](const std::vector<DrawnItem>& cells) {
        double area = 0;
        for (const DrawnItem& cell : cells) area += cell.bounds.width * cell.bounds.height;
        return area;
    };
    Start(Waffle, {-2, 1, 3});
    Params().waffleLayout = WaffleLayout::Squares;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        Do("WaffleGrid", "c", c.columns, c.rows);
        EXPECT_LT(devhost::WorkOn([&] { Record(); }), std::chrono::milliseconds(1000));
        const std::vector<DrawnItem> first = Drawn(2);
        const std::vector<DrawnItem> last = Drawn(3);
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(last.empty());
        for (const DrawnItem& cell : first) ASSERT_GE(std::min(cell.bounds.width, cell.bounds.height), 1);
        EXPECT_NEAR(areaOf(last) / areaOf(first), 3, 0.1);
        // Cells this small have no room for an outline of a lighter colour than the legend's.
        EXPECT_TRUE(std::ranges::all_of(recorder->Strokes(), [&](const DrawnItem& stroke) {
            return stroke.colour == ColourOf(2) || stroke.colour == ColourOf(3);
        }));
        EXPECT_EQ(Hit(c.first), 2);
        EXPECT_EQ(Hit(c.last), 3);
    }
}

// Cells of a pixel or so touch: a category's run of them is drawn as a band of its colour, a few shapes whatever the
// pixels, and not one shaded shape for each pixel.
TEST_F(ShapesTest, WaffleOfPixelCellsDrawsEachShareAsAFewBands) {
    Start(Waffle, {-2, 1, 3});
    Params().gradient = true;
    for (const WaffleLayout layout : {WaffleLayout::Squares, WaffleLayout::Discs, WaffleLayout::RoundedStretched}) {
        SCOPED_TRACE(static_cast<int>(layout));
        Params().waffleLayout = layout;
        Do("WaffleGrid", "c", INT_MAX, INT_MAX);
        EXPECT_LT(devhost::WorkOn([&] { Record(); }), std::chrono::milliseconds(1000));
        const std::vector<DrawnItem> first = Drawn(2), last = Drawn(3);
        ASSERT_FALSE(first.empty());
        ASSERT_FALSE(last.empty());
        EXPECT_LE(first.size() + last.size(), 12u);
        double firstArea = 0, lastArea = 0;
        for (const DrawnItem& band : first) firstArea += band.bounds.width * band.bounds.height;
        for (const DrawnItem& band : last) lastArea += band.bounds.width * band.bounds.height;
        EXPECT_NEAR(lastArea / firstArea, 3, 0.1);
        EXPECT_EQ(Hit({300, 419}), 2);
        EXPECT_EQ(Hit({300, 1}), 3);
    }
}

// A category far below the others gives the floating legend millions of entries: it draws those that the control
// shows, and no more. Scaled down to nothing, they all stand on one place, where one of them is enough.
TEST_F(ShapesTest, FloatingLegendOfAFarCategoryDrawsWhatIsShown) {
    for (const double scale : {1.0, 0.01}) {
        for (const Position position : {Position::Bottom, Position::Right}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(position) << " at " << scale);
            Start(StackedColumn, {1, 2, 3});
            control->scale = scale;
            Params().legendPosition = position;
            Params().freePlacement = true;
            Do("SeriesValue", "c", 1, -16'777'216, 5.0);
            EXPECT_LT(devhost::WorkOn([&] { Record(); }), std::chrono::milliseconds(1000));
            // The column and, in 420 pixels, rows of legend entries, each some pixels high.
            EXPECT_LE(recorder->Items().size(), 2000u);
            if (scale == 1) {
                EXPECT_FALSE(recorder->Texts().empty());
            }
        }
    }
}

// Margins far below 0 make the plot millions of pixels high or wide, and a fine grid as many cells: the paint costs the
// bands of the shares, not the plot's pixels.
TEST_F(ShapesTest, WaffleOfAPlotFarLargerThanTheWindowPaintsAtOnce) {
    const struct {
        int32_t columns, rows;
        WaffleLayout layout;
        int32_t margin;  // on every side
    } cases[] = {
        {10, 382'236'347, WaffleLayout::Stretched, -(1 << 20)},
        {1 << 30, 1, WaffleLayout::RoundedSquares, -(1 << 18)},
    };
    Start(Waffle, {-2, 1, 3});
    Params().freePlacement = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        Params().waffleLayout = c.layout;
        Params().margins = {c.margin, c.margin, c.margin, c.margin};
        Do("WaffleGrid", "c", c.columns, c.rows);
        EXPECT_LT(devhost::WorkOn([&] { Record(); }), std::chrono::milliseconds(1000));
        // A run of cells is at most the end of a row, whole rows, and the start of another.
        EXPECT_LE(Drawn(2).size(), 3U);
        EXPECT_LE(Drawn(3).size(), 3U);
        ASSERT_FALSE(Drawn(2).empty());
        ASSERT_FALSE(Drawn(3).empty());
        const auto areaOf = [](const std::vector<DrawnItem>& cells) {
            double area = 0;
            for (const DrawnItem& cell : cells) area += cell.bounds.width * cell.bounds.height;
            return area;
        };
        EXPECT_NEAR(areaOf(Drawn(3)) / areaOf(Drawn(2)), 3, 0.1);
    }
}

// A spacing far below none made each shaded cell reach millions of pixels past the plot, each drawn on its own: the
// cells touch, and the paint costs what a few bands cost.
TEST_F(ShapesTest, WaffleOfFineShadedCellsAndAFarNegativeSpacingStaysInThePlot) {
    for (const int32_t columns : {300, 20}) {
        SCOPED_TRACE(columns);
        Start(Waffle, {1, 2});
        Params().gradient = true;
        Params().waffleLayout = WaffleLayout::Squares;
        Do("Spacing", "c", -(1 << 27));
        Do("WaffleGrid", "c", columns, columns * 7 / 10);
        EXPECT_LT(devhost::WorkOn([&] { Record(); }), std::chrono::milliseconds(1000));
        ASSERT_FALSE(Drawn(1).empty());
        ASSERT_FALSE(Drawn(2).empty());
        for (const DrawnItem& cell : recorder->Fills()) {
            EXPECT_GE(cell.bounds.x, -1);
            EXPECT_LE(cell.bounds.x + cell.bounds.width, 601);
        }
        EXPECT_EQ(Hit({300, 419}), 1);
        EXPECT_EQ(Hit({300, 1}), 2);
    }
}

// Cells apart, too small to be drawn as bands, are drawn one by one: only those that the control shows.
TEST_F(ShapesTest, WaffleOfSmallCellsApartOnAFarLargerPlotDrawsThoseShown) {
    constexpr int32_t kMargin = -(1 << 16);
    // The plot is 600 + 2 x 65,536 by 420 + 2 x 65,536: cells 3 apart, each of 2 and a gap of 1.
    constexpr int32_t kColumns = 43'890, kRows = 43'830;
    // At most a cell beyond each edge.
    constexpr size_t kShownCells = (600 / 3 + 4) * (420 / 3 + 4);
    for (const WaffleLayout layout : {WaffleLayout::Squares, WaffleLayout::Discs}) {
        SCOPED_TRACE(static_cast<int>(layout));
        Start(Waffle, {2, 1, 1});
        Params().freePlacement = true;
        Params().waffleLayout = layout;
        Params().margins = {kMargin, kMargin, kMargin, kMargin};
        Do("Spacing", "c", 1);
        Do("WaffleGrid", "c", kColumns, kRows);
        EXPECT_LT(devhost::WorkOn([&] { Record(); }), std::chrono::milliseconds(1000));
        // Half the grid is the first category's, from the bottom up to its middle, which the control shows.
        const std::vector<DrawnItem> first = Drawn(1);
        ASSERT_FALSE(first.empty());
        EXPECT_LE(first.size() + Drawn(2).size() + Drawn(3).size(), kShownCells);
        for (const DrawnItem& cell : first) {
            EXPECT_NEAR(cell.bounds.width, 2, 0.5);
            EXPECT_GE(cell.bounds.x + cell.bounds.width, -3);
            EXPECT_LE(cell.bounds.x, 603);
        }
        EXPECT_EQ(Hit({300, 419}), 1);
    }
}

TEST_F(ShapesTest, WaffleTooltips) {
    constexpr int32_t kWaffleTemplate = 17;
    constexpr Point kBetweenFirstCells{127, 400};
    Start(Waffle, {25});
    EXPECT_EQ(TooltipAt(kBetweenFirstCells), L"A\n25\n25");
    EXPECT_EQ(TooltipAt({300, 20}), L"") << "a faint cell";

    Do("CategoryLabel", "c", 1, "");
    EXPECT_EQ(TooltipAt(kBetweenFirstCells), L"25\n25");
    Do("SeriesValue", "c", 1, 2, 25.0);
    Do("ElementText", "c", kWaffleTemplate, "[%CATEGORY%]([%VALUE%]) [%%%]");
    Record();
    EXPECT_EQ(TooltipAt(kBetweenFirstCells), L"(25) 50");
    Do("ElementText", "c", 1, 1, "own [%VALEUR%]");
    EXPECT_EQ(TooltipAt(kBetweenFirstCells), L"own 25");
}

// ---- Single stacked column

TEST_F(ShapesTest, ColumnTintsThePictureFromTheBottomAndFadesTheRest) {
    Start(StackedColumn, {30, -20, {}, 50});
    EXPECT_EQ(Pictures(), (Boxes{{250, 250, 100, 60}, {250, 150, 100, 100}}));
    EXPECT_EQ(TooltipAt({300, 240}), L"D\r\n50");
    EXPECT_EQ(Hit({300, 149}), kNoPoint);
    EXPECT_EQ(Hit({249, 240}), kNoPoint);

    FillImage(50);
    Record();
    EXPECT_EQ(Pictures().back(), (std::array{250.0, 110.0, 100.0, 40.0}));
    EXPECT_EQ(Hit({300, 149}), kNoPoint);

    Do("PercentOption", "c", 60.0);
    Record();
    EXPECT_EQ(Pictures(), (Boxes{{250, 210, 100, 100}, {250, 110, 100, 100}}));
}

TEST_F(ShapesTest, ColumnFillsToTheSumOfValuesThatAreEachUnderAPixel) {
    Start(StackedColumn, Values(200, 0.25));
    EXPECT_EQ(Pictures().back(), (std::array{250.0, 210.0, 100.0, 1.0}));
}

TEST_F(ShapesTest, ColumnWithoutAPictureIsEmpty) {
    NewChart(StackedColumn, {100});
    Record();
    EXPECT_TRUE(Pictures().empty());
    EXPECT_EQ(Hit({300, 210}), kNoPoint);
}

TEST_F(ShapesTest, ColumnPassesOverACategoryWhoseCopyFails) {
    const Boxes withoutFirst = {{250, 210, 100, 100}};
    devhost::Ledger& ledger = devhost::TheLedger();
    bool seen = false;
    for (int64_t attempt = 1;; ++attempt) {
        Start(StackedColumn, {30, 50});
        ledger.FailAttempt(attempt);
        Record();
        const bool failed = ledger.HasFailed();
        ledger.FailAttempt(0);
        if (!failed) break;
        seen |= Drawn(1).empty() && BoundsOf(Drawn(2)) == withoutFirst;
    }
    EXPECT_TRUE(seen);
}

TEST_F(ShapesTest, ColumnGrowsWithoutItsFadedPartWhileItAnimates) {
    Start(StackedColumn, {30, 50});
    FillImage(50);
    RecordAnimation(1, 2);
    EXPECT_EQ(Pictures(), (Boxes{{250, 280, 100, 30}, {250, 230, 100, 50}}));
    RecordAnimation(0, 2);
    EXPECT_TRUE(Pictures().empty());
}

TEST(ColumnLayout, FitsThePictureAndCutsItsCopyAtItsOwnScale) {
    constexpr Rect kPlot{0, 0, 200, 100};
    EXPECT_TRUE(FitPicture({51, 50}, kPlot) == (Rect{75, 25, 126, 75}));
    EXPECT_TRUE(FitPicture({400, 80}, kPlot) == (Rect{0, 30, 200, 70}));
    EXPECT_TRUE(FitPicture({300, 400}, kPlot) == (Rect{63, 0, 138, 100}));

    ColumnCutter cutter(kPlot, {400, 200}, 50);
    const PictureBand band = cutter.Cut(10);
    EXPECT_TRUE(band.source == (Rect{0, 160, 400, 200}) && band.place == (Rect{0, 80, 200, 100}));
    EXPECT_TRUE(cutter.Rest().source == (Rect{0, 0, 400, 160}));
}

using ColumnPixelsTest = HostTest;

TEST_F(ColumnPixelsTest, APictureFileKeepsItsShapeUnderTheTint) {
    const devhost::Image image = Draw(RunExample("45-stacked-column"));
    const auto widthOf = [&](Colour colour, int32_t y) {
        return std::ranges::count(std::span(image.pixels).subspan(y * image.size.width, 600), devhost::PixelOf(colour));
    };
    EXPECT_NEAR(widthOf(0x2CA02C, 400), 168, 2) << "the body";
    EXPECT_NEAR(widthOf(0xDBDBDB, 110), 50, 2) << "the faded neck";
}

// ---- Nested circles

TEST_F(ShapesTest, CirclesHaveTheAreasOfTheirValuesAndTouchOppositeTheStartAngle) {
    const struct {
        int32_t degrees;
        PointF innerCentre;
    } cases[] = {{0, {300, 350}}, {90, {160, 210}}, {180, {300, 70}}};
    Start(Circles, {1, 9});
    for (const auto& c : cases) {
        Do("StartAngle", "c", c.degrees);
        Record();
        EXPECT_NEAR(Drawn(2).at(0).bounds.width, 420, 1);
        EXPECT_NEAR(Drawn(1).at(0).bounds.width, 140, 1);
        EXPECT_NEAR(Drawn(1).at(0).Centre().x, c.innerCentre.x, 1);
        EXPECT_NEAR(Drawn(1).at(0).Centre().y, c.innerCentre.y, 1);
        EXPECT_EQ(recorder->Fills().back().colour, ColourOf(1));
        EXPECT_EQ(Hit(TruncatePoint(c.innerCentre)), 1);
    }
    EXPECT_EQ(Hit({510, 210}), 2);
    EXPECT_EQ(Hit({511, 210}), kNoPoint);
}

TEST_F(ShapesTest, CirclesNeedValuesThatNest) {
    // A last value below the one before it would make that circle larger than the whole, and the plot.
    for (const Values& values : {Values{2, 1, 5}, {1, {}, 5}, {-1, 5}, {0, 0}, {1, -5}, {1, 5, 4}}) {
        Start(Circles, values);
        EXPECT_TRUE(Drawn(1).empty());
        EXPECT_EQ(Hit({300, 400}), kNoPoint);
    }
}

TEST_F(ShapesTest, CircleLabelsLieInTheirRingOrOnItsEdgeOrAreLeftOut) {
    // Radii of 105, 189 and 210: the rings are 168 and 42 wide. The last label is 12 high and 6 wide for each letter.
    const struct {
        int32_t degrees;
        const char* label;
        bool keep;
        std::optional<PointF> centre;
    } cases[] = {
        {0, "much too long", false, PointF{300, 21}},
        {90, "fits", false, PointF{489, 210}},
        {90, "much too long", false, std::nullopt},
        {90, "much too long", true, PointF{510, 210}},
    };
    Start(Circles, {25, 81, 100});
    Show(LabelPart::Category);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Do("StartAngle", "c", c.degrees);
        Do("CategoryLabel", "c", 3, c.label);
        Params().keepOverlappingLabels = c.keep;
        Record();
        const auto texts = recorder->Items(DrawnItem::Kind::Text);
        ASSERT_EQ(texts.size(), c.centre ? 3u : 2u);
        if (!c.centre) continue;
        EXPECT_NEAR(texts.back().Centre().x, c.centre->x, 1);
        EXPECT_NEAR(texts.back().Centre().y, c.centre->y, 1);
        EXPECT_EQ(texts.back().colour, kWhite) << "on a dark circle";
    }
}

TEST(CircleLayout, ALabelThatNearlyFitsIsShownUnlessItMeetsTheOneBefore) {
    // The ring is 40 wide, from y = 0 down to the inner circle, whose label is centred on y = 120.
    std::vector<NestedCircle> circles(2);
    circles[0].radius = 80;
    circles[0].centre = {100, 120};
    circles[1].radius = 100;
    circles[1].centre = {100, 100};
    const auto place = [&](int32_t innerHeight, int32_t height) {
        return PlaceCircleLabels(circles, std::vector<Size>{{10, innerHeight}, {10, height}}, {}, false).back();
    };
    EXPECT_TRUE(place(10, 44) == (Point{100, -22}));
    EXPECT_FALSE(place(10, 45));
    EXPECT_FALSE(place(200, 44));
}

TEST_F(ShapesTest, CircleTooltipsNameTheCategoryAsDrawnWhenLabelsDo) {
    constexpr Point kInner{300, 400};
    Start(Circles, {1, 4}, 3);
    EXPECT_EQ(TooltipAt(kInner), L"1\n25%");
    Show(LabelPart::Category);
    Record();
    Do("CategoryLabel", "c", 4, "not drawn yet");
    EXPECT_EQ(TooltipAt({300, 20}), L"D\n4\n100%");
    Do("SeriesName", "c", 1, "Sales");
    Do("ElementText", "c", 1, 3, "[%SERIES%] in [%CATEGORY%]");
    EXPECT_EQ(TooltipAt(kInner), L"Sales in C");
}

TEST_F(ShapesTest, CirclesGrowWithoutLabelsWhileTheyAnimate) {
    Start(Circles, {1, 4});
    ShowAllLabels();
    RecordAnimation(1, 2);
    EXPECT_NEAR(Drawn(2).at(0).bounds.width, 210, 1);
    EXPECT_TRUE(recorder->Texts().empty());
}

class ShapesAtDesignTime : public ShapesTest {
protected:
    ShapesAtDesignTime() : ShapesTest({.designTime = true}) {}
};

TEST_F(ShapesAtDesignTime, EmptyCirclesShowASampleThatNests) {
    control->Create(L"c", Circles);
    Params().frame = Params().gradient = false;
    Params().titlePosition = Params().legendPosition = Position::None;
    Record();
    const std::vector<DrawnItem> fills = recorder->Fills();
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_NEAR(fills.back().bounds.width, 420 / std::sqrt(6), 1);
}

}  // namespace
}  // namespace qelmar
