// The pyramid and the mesh pies.

#include <algorithm>

#include "drawing/colours.h"
#include "model/series/series_style.h"
#include "tests/render3d/software/scene_chart_test.h"

namespace qelmar {
namespace {

constexpr Colour kDarkRed = 0x000080;
constexpr Colour kDarkBlue = 0x800000;

bool IsRed(Colour colour) { return Red(colour) > Blue(colour) + 30 && Green(colour) == Blue(colour); }
bool IsBlue(Colour colour) { return IsRed(nSwapRedBlue(colour)); }

class SolidChart : public SceneChartTest {
protected:
    // Categories "A", "B"... from number `first` on, dark red and dark blue in turn, labelled with their names.
    void Create(ChartType type, std::initializer_list<double> values, int32_t first = 1) {
        SceneChartTest::Create(type);
        for (int32_t i = 0; const double value : values) {
            Do("SeriesValue", "c", 1, first + i, value);
            Do("CategoryLabel", "c", first + i, std::string(1, static_cast<char>('A' + i)));
            Do("CategoryColour", "c", first + i, i % 2 == 0 ? kDarkRed : kDarkBlue);
            ++i;
        }
        Do("DefaultLabelOption", "c", LabelPart::Category, true);
    }

    PointF LabelCentre(const wchar_t* text) const { return recorder.Text(text).Centre(); }
};

// Has no recorder, so that it draws.
using SolidPicture = HostTest;

TEST_F(SolidChart, PyramidAgreesWithItsLabelsAndLegendWhereverTheCategoriesStart) {
    Create(ChartType::Pyramid, {40, 10}, /*first=*/5);
    Do("DefaultLabelOption", "c", LabelPart::Percentage, true);
    Do("LabelMask", "c", 1, "999%");
    Do("ElementText", "c", 1, 6, "upper");
    Paint();
    EXPECT_TRUE(recorder.HasText(L"100%"));
    EXPECT_TRUE(recorder.HasText(L"25%"));
    EXPECT_GT(LabelCentre(L"A").y, LabelCentre(L"B").y);
    for (const auto& triangle : Triangles()) {
        if (IsBlue(triangle.shades[0])) {
            EXPECT_LT(triangle.bounds.y, LabelCentre(L"A").y - 100);
        }
    }
    EXPECT_EQ(PointAt(LabelCentre(L"A")), 5);
    EXPECT_EQ(PointAt({LabelCentre(L"A").x - 40, LabelCentre(L"A").y}), kNoPoint);
    EXPECT_EQ(TooltipAt(LabelCentre(L"B")), L"upper");

    Do("DefaultLabelOption", "c", LabelPart::Category, false);
    Do("LegendPosition", "c", Position::Right);
    Paint();
    EXPECT_LT(LabelCentre(L"A").y, LabelCentre(L"B").y);
}

TEST_F(SolidChart, PyramidFillsItsRectangleUnderAnyView) {
    Create(ChartType::Pyramid, {40, 30, 20, 10});
    for (const auto& [x, z] : {std::pair(335.0, 40.0), std::pair(0.0, 0.0), std::pair(300.0, 10.0)}) {
        Params().viewAngleX = x;
        Params().viewAngleZ = z;
        Paint();
        // The control is 640 x 480. Only the gap below the apex, which no segment reaches, stays empty.
        const RectF drawn = SceneBounds();
        EXPECT_TRUE(drawn.y >= 0 && drawn.y < 25) << x;
        EXPECT_TRUE(drawn.y + drawn.height <= 480 && drawn.y + drawn.height > 470)
            << x << " " << drawn.y + drawn.height << " " << drawn.x << " " << drawn.width;
        EXPECT_NEAR(drawn.x + drawn.width / 2, 320, 2) << x;
    }
}

TEST_F(SolidChart, PyramidHasNoPercentagesOfZeroAndAlwaysTurns) {
    Create(ChartType::Pyramid, {0, 10});
    Do("DefaultLabelOption", "c", LabelPart::Percentage, true);
    Paint();
    EXPECT_EQ(recorder.Texts().size(), 2u);
    control->Drag({100, 100}, {100, 120});
    EXPECT_EQ(Params().viewAngleX, 325);
}

// A category of 0, or of too small a share for the gap below the next, has no height. Where its label gave way to one
// near it nothing shows of it at all, and nothing there is hit; where its label is drawn, it is hit on that label.
TEST_F(SolidChart, PyramidHitsACategoryWithoutHeightOnlyOnItsLabel) {
    Create(ChartType::Pyramid, {100, 10, 0});
    Do("CategoryLabel", "c", 2, "Seniors");
    Do("CategoryLabel", "c", 3, "Partners");
    Do("DefaultLabelOption", "c", LabelPart::Value, true);
    Paint();
    ASSERT_TRUE(recorder.HasText(L"Seniors"));
    EXPECT_FALSE(recorder.HasText(L"Partners"));
    // The apex, in the gap above the top of the segment below it.
    const RectF drawn = SceneBounds();
    const PointF apex = {drawn.x + drawn.width / 2, drawn.y - 4};
    EXPECT_EQ(PointAt(apex), kNoPoint);
    EXPECT_EQ(TooltipAt(apex), L"");
    EXPECT_EQ(PointAt(LabelCentre(L"Seniors")), 2);

    Create(ChartType::Pyramid, {0, 10});
    Paint();
    EXPECT_EQ(PointAt(LabelCentre(L"A")), 1);
}

// A segment thinner than a pixel row cannot be seen, and each lays its lid over the others: a thousand categories in a
// control 480 pixels high share segments, no more of them than the rows of the plot.
TEST_F(SolidChart, PyramidHasNoMoreSegmentsThanPixelRows) {
    Create(ChartType::Pyramid, {-50, 3});
    for (int32_t category = 3; category <= 1000; ++category) Do("SeriesValue", "c", 1, category, 1.0);
    Paint();
    // A segment in view shows at most a lid and two sides, cut into 50 and 10 triangles each.
    EXPECT_LE(Triangles().size(), 480u * 70);
    EXPECT_TRUE(recorder.HasText(L"A"));
    const auto isRed = [](const auto& triangle) { return IsRed(triangle.shades[0]); };
    EXPECT_GT(std::ranges::count_if(Triangles(), isRed), 0) << "the first category keeps its own segment";
}

TEST_F(SolidChart, PieRunsClockwiseFromTheTopAndTellsOfItsSlices) {
    Create(ChartType::MeshPie, {-25, 0, 75, HUGE_VAL}, /*first=*/3);
    Do("ElementText", "c", 2, "[%CATEGORY%] [%%%]");
    Do("LabelMask", "c", 1, "999");
    Paint();
    EXPECT_EQ(recorder.Texts(), (std::vector<std::wstring>{L"A", L"C"}));
    EXPECT_EQ(PointAt({380, 170}), 3);
    EXPECT_EQ(PointAt({380, 290}), 5);
    EXPECT_EQ(PointAt({260, 170}), 5);
    EXPECT_EQ(PointAt({20, 20}), kNoPoint);
    EXPECT_EQ(TooltipAt({380, 170}), L"A 25");

    Do("StartAngle", "c", 90);
    Paint();
    EXPECT_EQ(PointAt({380, 290}), 3);
}

TEST_F(SolidChart, PieOfOneSliceIsHit) {
    Create(ChartType::MeshDonut, {7});
    Paint();
    EXPECT_EQ(PointAt({320, 120}), 1);
    EXPECT_EQ(PointAt({200, 240}), 1);
}

// A donut of four slices in a control, the first pushed out, without title or legend: drawn, so that a test can see it.
class DonutPicture : public ControlTest {
protected:
    devhost::Image Drawn() {
        Do("CreateChart", "c", ChartType::MeshDonut);
        for (int32_t category = 1; category <= 4; ++category) {
            Do("SeriesValue", "c", 1, category, 1);
            Do("CategoryColour", "c", category, category % 2 == 1 ? kDarkRed : kDarkBlue);
        }
        Do("SeriesWidth", "c", 1, 20);
        control->Show(L"c");
        Params().titlePosition = Params().legendPosition = Position::None;
        control->Paint();
        return control->Picture();
    }

    int32_t PointAt(Point pixel) {
        return Do("PointProperty", "c", PointProperty::Point, pixel.x, pixel.y).AsInteger();
    }

    std::wstring TooltipAt(Point pixel) {
        control->Hover(pixel);
        return control->tooltipText;
    }
};

// The pixels are read off the picture: slices run clockwise from the top, the first one, pushed out up and to the
// right, takes its corner of the hole along, and the hole's middle lies near (320, 223), 93 pixels wide and 68 high.
TEST_F(DonutPicture, IsHitOnItsRingAndNotInItsHole) {
    const devhost::Image picture = Drawn();
    // The middle of the hole, two pixels of its corner inside the pushed-out slice, and just within its left and lower
    // edges.
    for (const Point hole : {Point{325, 228}, {385, 170}, {370, 160}, {280, 224}, {335, 250}}) {
        SCOPED_TRACE(testing::Message() << hole.x << ", " << hole.y);
        EXPECT_EQ(picture.ColourAt(hole.x, hole.y), kWhite);
        EXPECT_EQ(PointAt(hole), kNoPoint);
        EXPECT_EQ(TooltipAt(hole), L"");
    }
    // Across each slice, and just outside the hole's left and lower edges.
    const struct {
        Point pixel;
        int32_t category;
    } ring[] = {{{460, 110}, 1}, {{420, 300}, 2}, {{230, 300}, 3}, {{230, 150}, 4}, {{262, 235}, 3}, {{335, 262}, 2}};
    for (const auto& [pixel, category] : ring) {
        SCOPED_TRACE(testing::Message() << pixel.x << ", " << pixel.y);
        const Colour colour = picture.ColourAt(pixel.x, pixel.y);
        EXPECT_TRUE(category % 2 == 1 ? IsRed(colour) : IsBlue(colour)) << std::hex << colour;
        EXPECT_EQ(PointAt(pixel), category);
        EXPECT_EQ(TooltipAt(pixel), L"1\n25%");
    }

    // Everywhere: white away from the slices is no hit, and a hit away from their edges lies on its slice's colour. A
    // slice's wall is drawn and not hit.
    enum class Seen { White, Red, Blue, Edge };
    const auto seen = [&](Point p) {
        const Colour colour = picture.ColourAt(p.x, p.y);
        return colour == kWhite ? Seen::White : IsRed(colour) ? Seen::Red : IsBlue(colour) ? Seen::Blue : Seen::Edge;
    };
    const auto around = [&](Point p) {
        const Seen middle = seen(p);
        for (int32_t dy = -2; dy <= 2; ++dy)
            for (int32_t dx = -2; dx <= 2; ++dx)
                if (seen({p.x + dx, p.y + dy}) != middle) return Seen::Edge;
        return middle;
    };
    int32_t hits = 0;
    for (int32_t y = 20; y < 420; y += 4) {
        for (int32_t x = 120; x < 560; x += 4) {
            const Seen there = around({x, y});
            const int32_t hit = PointAt({x, y});
            if (there == Seen::Edge || (hit == kNoPoint && there != Seen::White)) continue;
            hits += hit != kNoPoint;
            EXPECT_EQ(hit == kNoPoint ? Seen::White : hit % 2 == 1 ? Seen::Red : Seen::Blue, there) << x << ", " << y;
        }
    }
    EXPECT_GT(hits, 3000);
}

TEST_F(SolidChart, PieLabelsContrastOnlyOnTheirSlices) {
    Create(ChartType::MeshPie, {1, 2, 1});
    Paint();
    const RectF pie = SceneBounds();
    EXPECT_GE(recorder.Text(L"B").bounds.y, pie.y + pie.height - 2);
    EXPECT_EQ(recorder.Text(L"B").colour, kBlack);

    Params().classicPie = false;
    Paint();
    EXPECT_EQ(PointAt(LabelCentre(L"B")), 2);
    EXPECT_EQ(recorder.Text(L"B").colour, kWhite);
}

TEST_F(SolidChart, PieLabelsStayWholeInsideASmallChart) {
    const struct {
        ChartType type;
        Size size;
        bool outside;
    } cases[] = {
        {ChartType::MeshDonut, {120, 90}, true},
        {ChartType::MeshDonut, {120, 90}, false},
        {ChartType::MeshHalfPie, {400, 260}, true},
        {ChartType::MeshPie, {90, 200}, true},
    };
    for (const auto& [type, size, outside] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        control->Close();
        Call("DeleteChart", "c");
        control->Resize(size);
        Create(type, {1, 1000, 1, 900});
        Do("CategoryLabel", "c", 1, "Newsletter and other mail");
        Do("DefaultLabelOption", "c", LabelPart::Percentage, true);
        Params().classicPie = outside;
        Params().keepOverlappingLabels = true;
        Paint();
        const std::vector<std::wstring> texts = recorder.Texts();
        ASSERT_EQ(texts.size(), 8u);
        EXPECT_TRUE(texts[0] == L"Newsletter and other mail" || texts[0].ends_with(L"\u2026")) << texts[0];
        for (const devhost::DrawnItem& text : recorder.Items(devhost::DrawnItem::Kind::Text)) {
            const RectF box = text.bounds;
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= size.width &&
                        box.y + box.height <= size.height)
                << std::string(text.text.begin(), text.text.end()) << " at " << box.x << ", " << box.y;
        }
    }
}

TEST_F(SolidChart, PieHidesCrowdedLabelsUnlessItKeepsThem) {
    Create(ChartType::MeshPie, {1000, 1, 1, 1, 1, 1});
    Paint();
    EXPECT_EQ(recorder.Texts(), (std::vector<std::wstring>{L"A", L"B"}));

    Params().classicPie = false;
    Params().keepOverlappingLabels = true;
    EXPECT_TRUE(Call("DrawChart", "c").Warned(Status::LabelKeepingOn));
    Paint();
    EXPECT_EQ(recorder.Texts().size(), 6u);
    EXPECT_GE(LabelCentre(L"C").y, LabelCentre(L"B").y + recorder.Text(L"B").bounds.height);
}

TEST_F(SolidChart, ConvertedPieIsRoundAndMakesRoomForItsLabels) {
    Create(ChartType::Donut, {1, 1, 1, 1});
    Do("ReliefDepth", "c", 10);
    Paint();
    const RectF roomy = SceneBounds();
    EXPECT_NEAR(roomy.width, roomy.height, 1);

    Do("CategoryLabel", "c", 1, std::string(30, 'w'));
    Paint();
    EXPECT_LT(SceneBounds().width, roomy.width - 50);

    Do("CategoryLabel", "c", 1, std::string(200, 'w'));
    Paint();
    EXPECT_TRUE(Triangles().empty());

    Do("ChartType", "c", ChartType::HalfPie);
    control->Resize({1, 1});
    Paint();
    EXPECT_TRUE(Triangles().empty());
}

TEST_F(SolidChart, DonutKeepsARingWhateverItsHole) {
    Create(ChartType::MeshDonut, {1, 1});
    Paint();
    const RectF usual = SceneBounds();
    Params().holePercent = 250;
    Paint();
    EXPECT_EQ(SceneBounds(), usual);
}

TEST_F(SolidChart, SurvivesSettingsThatMakeNoSense) {
    for (const ChartType type :
         {ChartType::MeshDonut, ChartType::MeshHalfPie, ChartType::Pyramid, ChartType::Surface}) {
        Create(type, {1e308, 1e308, -1e-320, 3});
        for (const int32_t series : {2, 3})
            for (const double value : {1, 2, 3}) Do("SeriesValue", "c", series, value);
        for (const double odd : {kMissingValue, 1e300, -HUGE_VAL}) {
            Params().startAngle = Params().viewAngleX = odd;
            Params().pieBevelPercent = Params().holePercent = Params().defaultWidthPercent = Truncate(odd);
            Params().keepOverlappingLabels = odd > 0;
            Params().classicPie = odd < 0;
            Paint();
            EXPECT_EQ(PointAt({-1e9, 1e9}), kNoPoint);
        }
        control->Close();
        Do("DeleteChart", "c");
    }
}

TEST_F(SolidPicture, SolidsHaveNoCracks) {
    // A patch across the faces that meet in the middle of each.
    const struct {
        const char* example;
        Rect patch;
    } cases[] = {{"31-mesh-pie", {355, 160, 440, 320}},
                 {"39-pyramid", {325, 150, 415, 400}},
                 {"34-surface", {290, 300, 470, 370}}};
    for (const auto& [example, patch] : cases) {
        const devhost::Image picture = Draw(devhost::ToValue(RunExample(example)));
        int32_t gaps = 0;
        for (int32_t x = patch.left; x < patch.right; ++x)
            for (int32_t y = patch.top; y < patch.bottom; ++y) gaps += picture.ColourAt(x, y) == kWhite;
        EXPECT_EQ(gaps, 0) << example;
    }
}

// A colour of a slice, not the white, greys and black of the legend, the title and the ground.
bool IsSliceColour(Colour colour) {
    const int32_t red = Red(colour), green = Green(colour), blue = Blue(colour);
    return std::max({red, green, blue}) - std::min({red, green, blue}) > 48;
}

// The first pixel of the picture's border that shows a slice, as "x, y", or nothing.
std::string SliceOnTheEdge(const devhost::Image& picture) {
    const int32_t width = picture.size.width, height = picture.size.height;
    for (int32_t x = 0; x < width; ++x)
        for (const int32_t y : {0, height - 1})
            if (IsSliceColour(picture.ColourAt(x, y))) return std::to_string(x) + ", " + std::to_string(y);
    for (int32_t y = 0; y < height; ++y)
        for (const int32_t x : {0, width - 1})
            if (IsSliceColour(picture.ColourAt(x, y))) return std::to_string(x) + ", " + std::to_string(y);
    return {};
}

TEST_F(SolidPicture, PieStaysInsideEvenATinyPicture) {
    const std::wstring chart = RunExample("29-mesh-donut");
    for (const Size size : {Size{120, 90}, Size{60, 40}, Size{400, 260}, Size{30, 30}, Size{14, 14}}) {
        for (const Position legend : {Position::Right, Position::None, Position::Top}) {
            Do("LegendPosition", chart, legend);
            EXPECT_EQ(SliceOnTheEdge(Draw(chart, size)), "")
                << size.width << " x " << size.height << " legend " << static_cast<int>(legend);
        }
    }
}

TEST_F(SolidPicture, PyramidStaysInsideThePicture) {
    const std::wstring chart = RunExample("23-donut");
    Do("ChartType", chart, ChartType::Pyramid);
    for (const Size size : {Size{320, 200}, Size{120, 90}, Size{640, 480}, Size{40, 30}}) {
        EXPECT_EQ(SliceOnTheEdge(Draw(chart, size)), "") << size.width << " x " << size.height;
    }
}

}  // namespace
}  // namespace qelmar
