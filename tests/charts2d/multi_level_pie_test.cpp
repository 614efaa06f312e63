/*
 * Checks how pies, rings and multi-level pies drawn flat as rings look, answer the mouse and label
 * themselves. A test builds chart "c" through the fixture, paints or records it, and then reads
 * pixels, hits, tooltips and recorded drawing items. Hits and tooltips are asked after a painting,
 * since they are compared with what that painting put on the screen. Expected places are worked
 * out by hand from a centre at (320, 240), with angles clockwise from the top.
 */
#include <windows.h>

#include "drawing/colours.h"
#include "qelmar/parameter_codes.h"
#include "tests/charts2d/round_chart_test.h"
#include "tests/support/import_table.h"

namespace qelmar {
namespace {

using devhost::DrawnItem;

// Red is in the lowest byte of a colour and blue in the third, so kBlue has a red channel of 0.
constexpr Colour kRed = 0x0000C0;
constexpr Colour kBlue = 0xC00000;
constexpr int32_t kSliceTooltipElement = 2;

testing::AssertionResult IsNear(PointF actual, Point expected) {
    if (std::hypot(actual.x - expected.x, actual.y - expected.y) <= 1.5) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.x << ", " << actual.y << " is not " << expected.x << ", "
                                       << expected.y;
}

// The outer radius is 240, and that of the usual hole 72. Flat pies are drawn as a ring too.
class RingsTest : public RoundChartTest {
protected:
    // Gives consecutive categories, from first on, a label and a value in series 1. A tab in a
    // label separates levels, so the parents of a leaf need no category of their own. A first
    // above 1 makes category numbers differ from places in the list, so a mix-up of the two shows.
    void Make(ChartType type, std::initializer_list<std::pair<const char*, double>> categories, int32_t first = 1) {
        NewChart(type, {});
        for (int32_t category = first; const auto& [label, value] : categories) {
            Do("CategoryLabel", "c", category, label);
            Do("SeriesValue", "c", 1, category++, value);
        }
        // Set after NewChart, as it belongs to the chart made there. Left on, it would put labels
        // outside, where they take room from the rings and change the radii the tests count on.
        Params().classicPie = false;
    }

    // East spans 0 to 90 degrees and West the rest. The rings end at radii 128, 184 and 240.
    void MakeWorld() {
        // The values add up to 100, so each is also its percentage. West is 30 + 45 = 75. North
        // has Oslo's 30, which is 108 degrees from 90 to 198, and South takes 198 to 360.
        Make(ChartType::MultiLevelPie, {{"East", 25}, {"West\tNorth\tOslo", 30}, {"West\tSouth", 45}}, 3);
        control->Paint();
    }

    // Turned labels then go straight to the painter, where the recorder sees them in place.
    void MakeTranslucent() { Params().alpha = 200; }

    void GivePicture(int32_t category, Colour colour) {
        const auto image = MakeCounted<devhost::HostImage>(devhost::Image({300, 300}, devhost::PixelOf(colour)));
        Do("CategoryPicture", "c", category, image.Get());
    }

    std::wstring PathAt(Point pixel) { return Property(PointProperty::Text, pixel).value.AsText(); }
    std::wstring Root() { return Do("DrillDownRoot", "c").AsText(); }
    Colour ColourAt(Point pixel) { return control->Picture().ColourAt(pixel.x, pixel.y); }
};

TEST_F(RingsTest, HitsWhatIsDrawn) {
    MakeWorld();
    // West and North are inner nodes: a path names them, but they have no category. At(45, 150) is
    // beyond East, a leaf of the first level with no child in the second ring, and At(45, 60) is
    // in the hole.
    const struct {
        Point pixel;
        int32_t category;
        std::wstring path;
    } cases[] = {
        {At(45, 100), 3, L"East"},         {At(200, 100), kNoPoint, L"West"}, {At(140, 210), 4, L"West\tNorth\tOslo"},
        {At(300, 150), 5, L"West\tSouth"}, {At(45, 150), kNoPoint, L""},      {At(45, 60), kNoPoint, L""},
    };
    for (const auto& [pixel, category, path] : cases) {
        EXPECT_EQ(Hit(pixel), category) << path;
        EXPECT_EQ(PathAt(pixel), path);
        EXPECT_EQ(ColourAt(pixel) == kWhite, path.empty()) << path;
    }
    // The name is found whatever its case, and an inner node answers with the sum of its leaves.
    EXPECT_EQ(Do("ValueByCategoryNameAt", "c", "west").AsReal(), 75);
}

// Beside a share of 9e12, one of 42 is 0% of its ring: of it and its child only the outline shows, a hairline up the
// ray where they start. On that ray they are not hit: in the outer ring, where only the child would stand, the hover
// finds nothing; in the inner ring it finds the large share, or nothing on the ray itself, but never the small one.
TEST_F(RingsTest, AShareTooSmallToShowIsNotHitWhereItStarts) {
    const struct {
        ChartType type;
        double inner, outer;  // distances from the centre within each of two rings
    } cases[] = {
        {ChartType::MultiLevelPie, 120, 200},
        {ChartType::Donut, 120, 200},
        {ChartType::Pie, 40, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Make(c.type, {{"Tiny\tCity", 42}, {"Huge", 9e12}});
        control->Paint();
        for (const double distance : {c.inner, c.outer}) {
            EXPECT_NE(Hit(At(0, distance)), 1) << "at " << distance;
            EXPECT_NE(PathAt(At(0, distance)).substr(0, 4), L"Tiny") << "at " << distance;
        }
        // Ten degrees on, the large share must be found, so the checks above cannot pass on an
        // empty chart.
        EXPECT_EQ(Hit(At(10, c.inner)), 2);
        if (c.type == ChartType::MultiLevelPie) {
            EXPECT_EQ(PathAt(At(0, c.outer)), L"");
        }
    }
}

TEST_F(RingsTest, ChildrenAreLighterThanTheirParentUnlessTheyHaveAColour) {
    Make(ChartType::MultiLevelPie, {{"A", 0}, {"A\t1", 1}, {"A\t2", 1}});
    Do("ColourByCategoryName", "c", "A", kRed);
    Do("ColourByCategoryName", "c", "A\t2", kBlue);
    const auto fills = Record().Fills();
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].colour, kRed);
    // The child's red channel is expected 2 * 0.075 * 255, about 38, above the 192 of its parent.
    EXPECT_NEAR(Red(fills[1].colour), 0xC0 + 2 * 0.075 * 255, 1);
    EXPECT_EQ(fills[2].colour, kBlue);
    // A takes the whole circle from its children, though its own value is 0. The two strokes are
    // those of the children, half a circle each.
    EXPECT_EQ(recorder->Strokes().size(), 2u) << "the closed ring has no outline";
}

TEST_F(RingsTest, ANegativeValueLeavesNothingToDrawOrFind) {
    MakeWorld();
    // The values of the world are still there, so one negative value takes the whole chart with
    // it.
    Do("ValueByCategoryName", "c", "Debt", -1.0);
    recorder.emplace();
    EXPECT_TRUE(Call("DrawChart", "c").Warned(Status::NegativeValue));
    EXPECT_TRUE(recorder->Fills().empty());
    EXPECT_EQ(PathAt(At(45, 100)), L"");
    EXPECT_EQ(Do("ValueByCategoryNameAt", "c", "West").AsReal(), 0);
}

TEST_F(RingsTest, ASumOfZeroDrawsNoSector) {
    // Shares are parts of the sum, and a sum of 0 has none. Both label parts are on to show that
    // neither is written.
    Make(ChartType::MultiLevelPie, {{"A\t1", 0}});
    Show(LabelPart::Category);
    Show(LabelPart::Percentage);
    EXPECT_TRUE(Record().Items().empty());
    EXPECT_EQ(PathAt(At(45, 100)), L"");
}

TEST_F(RingsTest, TooltipsFollowTheLabelModeAndTheHoveredCategory) {
    MakeWorld();
    const Point west = At(200, 100), south = At(300, 150);
    EXPECT_EQ(TooltipAt(west), L"West\n75\n75%");
    // The hover goes from West straight to North. Neither has a category, so comparing category
    // numbers alone would see no change and leave the text of West standing.
    control->Hover(At(140, 150));
    EXPECT_EQ(control->tooltipText, L"North\n30\n30%") << "from one inner node to another";

    // In mode 1 West, in the first ring, gives its name alone, and South counts from its parent:
    // 45 of 75 is 60%.
    Do("ChartParameter", "c", ParameterCode::RingLabelMode, 1);
    control->Paint();
    EXPECT_EQ(TooltipAt(west), L"West");
    EXPECT_EQ(TooltipAt(south), L"South\n45\n60%");

    Do("ElementText", "c", kSliceTooltipElement, "[%CATEGORY%] has [%VALUE%]");
    // Category 1 has no value here, so its text must not turn up for North, which has no category
    // and takes the chart's template. South is category 5, and its own text goes before the
    // template.
    Do("ElementText", "c", 1, 1, "of the first");
    Do("ElementText", "c", 1, 5, "of [%CATEGORY%]");
    control->Paint();
    EXPECT_EQ(TooltipAt(At(140, 150)), L"North has 30");
    EXPECT_EQ(TooltipAt(south), L"of South");
}

// A chart starts with a mask of nine digits; a number beyond them that the program wrote itself must still be read.
TEST_F(RingsTest, ANumberLongerThanTheMaskTheChartStartedWithIsWrittenOut) {
    Make(ChartType::MultiLevelPie, {{"East", 9e12}, {"West", 3e12}});
    ShowAllLabels();
    Record();
    EXPECT_TRUE(recorder->HasText(L"9,000,000,000,000"));
    EXPECT_EQ(TooltipAt(At(90, 150)), L"East\n9,000,000,000,000\n75%");

    Do("ElementText", "c", kSliceTooltipElement, "[%VALUE%]");
    // A mask stays once it is set, so the rows that rely on the starting one must come first.
    // Fifteen digits are still written out, while 2.5e17 gets an exponent. Setting nine digits by
    // hand gives the same as the starting mask; the shorter masks end in plus signs.
    const struct {
        const char* mask;  // null: the one the chart started with
        double value;
        const wchar_t* text;
    } cases[] = {
        {nullptr, 123'456'789, L"123,456,789"},
        {nullptr, 1'234'567'890.25, L"1,234,567,890.25"},
        {nullptr, 999'999'999'999'999, L"999,999,999,999,999"},
        {nullptr, 2.5e17, L"2.5E+17"},
        {nullptr, 1e300, L"1E+300"},
        {"999 999 999", 9e12, L"9,000,000,000,000"},
        {"9 999", 9e12, L"++++"},
        {"999 999", 9e12, L"+++++"},
    };
    Do("SeriesValue", "c", 1, 2, 1);
    for (const auto& c : cases) {
        if (c.mask) Do("LabelMask", "c", 0, c.mask);
        Do("SeriesValue", "c", 1, 1, c.value);
        control->Paint();
        // Leaves the slice, so that the tooltip read next is not left over from the case before.
        control->Hover({5, 5});
        EXPECT_EQ(TooltipAt(At(90, 150)), c.text) << c.value << " " << (c.mask ? c.mask : "");
    }
}

TEST_F(RingsTest, AClickDrillsInAndOut) {
    MakeWorld();
    control->Click(At(45, 100));
    EXPECT_EQ(Root(), L"") << "a leaf does not open";
    // The pixel is 100 below the centre, on West, which would open if a release alone were enough.
    control->Relay(WM_LBUTTONUP, 0, MAKELPARAM(320, 340));
    EXPECT_EQ(Root(), L"") << "a release needs its press";

    control->Click(At(140, 150));
    EXPECT_EQ(Root(), L"West\tNorth");
    EXPECT_EQ(PathAt(At(300, 80)), L"West\tNorth\tOslo");
    // The centre stands for the current root, and a click there goes up one level, from North to
    // West.
    control->Click(At(0, 0));
    EXPECT_EQ(Root(), L"West");
    EXPECT_EQ(PathAt(At(0, 50)), L"West");
    control->Click({2, 2});
    EXPECT_EQ(Root(), L"");

    Do("ChartParameter", "c", ParameterCode::DrillDown, false);
    control->Paint();
    control->Click(At(200, 100));
    EXPECT_EQ(Root(), L"");
}

int cursorLookups = 0;
HCURSOR WINAPI CountedLoadCursor(HINSTANCE module, const wchar_t* name) {
    ++cursorLookups;
    return LoadCursorW(module, name);
}

// The two cursors are the system's shared ones. Looking one up at each move cost more than the rest of the hover.
TEST_F(RingsTest, TheHandShowsOverNodesThatOpen) {
    MakeWorld();
    // The import of the library is redirected, not that of this test, so the LoadCursorW calls in
    // the expectations are not counted.
    const HMODULE dll = host->library.Handle();
    void* const lookUp = RedirectImport(dll, "LoadCursorW", reinterpret_cast<void*>(CountedLoadCursor));
    cursorLookups = 0;
    for (int32_t move = 0; move < 10; ++move) {
        control->Hover(At(200, 100));
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
        control->Hover(At(45, 100));
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
    }
    // Puts the former entry back for the tests that follow. The checks above are expectations,
    // which do not leave the test early, so this line is reached.
    RedirectImport(dll, "LoadCursorW", lookUp);
    EXPECT_LE(cursorLookups, 2) << "a move looks the cursor up again";
}

TEST_F(RingsTest, AClickSurvivesTheRepaintReplacingTheGraph) {
    MakeWorld();
    // No paint follows, so the click lands on the pie that was painted last, while the chart is
    // already set to lines.
    Do("ChartType", "c", ChartType::Line);
    control->Click(At(200, 100));
    EXPECT_EQ(Root(), L"West");
}

TEST_F(RingsTest, AClickNeedsNoControl) {
    Do("CreateChart", "c", ChartType::MultiLevelPie);
    Do("ValueByCategoryName", "c", "West\tSouth", 1.0);
    Draw("c", {640, 480});
    const auto charts = devhost::ManagerOf(*host);
    const auto named = Adopt(manager::pGetChartByName(charts, L"c"));
    // The press comes first, as a release needs it. With two levels the first ring runs from 72 to
    // 156, and (320, 350) is 110 below the centre, on West.
    for (const uint32_t message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
        chart::OnWindowMessage(named, nullptr, message, 0, MAKELPARAM(320, 350), nullptr);
    }
    Draw("c");
    EXPECT_EQ(Root(), L"West");
}

TEST_F(RingsTest, ADrillDownAnimatesWithoutLabels) {
    MakeWorld();
    Show(LabelPart::Category);
    // Turned on after MakeWorld has painted, so that the test starts from the finished rings.
    control->animates = true;
    const auto playSixOfTwelveSteps = [&] {
        for (int step = 0; step < 6; ++step) control->StepAnimation();
    };

    control->Click(At(200, 100));
    EXPECT_EQ(PathAt(At(85, 100)), L"East");
    // Three quarters of the way: East has 22.5 degrees left, and the first ring 14 pixels.
    playSixOfTwelveSteps();
    // The first ring now lies between 72 and 86. At 80 pixels, East ends between 19 and 26
    // degrees; at 90 pixels the second ring has begun.
    EXPECT_EQ(PathAt(At(19, 80)), L"East");
    EXPECT_EQ(PathAt(At(26, 80)), L"West");
    EXPECT_EQ(PathAt(At(26, 90)), L"West\tNorth");
    EXPECT_TRUE(Record().Texts().empty());
    playSixOfTwelveSteps();
    EXPECT_EQ(Root(), L"West");
    EXPECT_TRUE(recorder->HasText(L"Oslo"));

    control->Click(At(0, 0));
    playSixOfTwelveSteps();
    // On the way back, six steps restore three quarters of East, 67.5 degrees, and 42 pixels of
    // the first ring, from 72 to 114. At a radius of 110 the border is therefore between 64 and 71
    // degrees.
    EXPECT_EQ(PathAt(At(64, 110)), L"East");
    EXPECT_EQ(PathAt(At(71, 110)), L"West");
    playSixOfTwelveSteps();
    EXPECT_EQ(Root(), L"");
}

TEST_F(RingsTest, TheOpeningAnimationSweepsTheRingsOut) {
    MakeWorld();
    RecordAnimation(1, 2);
    // The sweep has its edge between these two angles; in the finished chart West would fill both.
    EXPECT_EQ(PathAt(At(265, 100)), L"West");
    EXPECT_EQ(PathAt(At(275, 100)), L"");
}

TEST_F(RingsTest, PercentagesCountFromTheWholeTheCentreOrTheParent) {
    MakeWorld();
    Show(LabelPart::Category);
    Show(LabelPart::Percentage);
    // Mode 0 counts from the whole, and from the centre once West is opened: Oslo is 30 of 100,
    // then 30 of 75, or 40%. Mode 2 counts from the parent, so Oslo is 30 of North's 30. In mode 1
    // the first ring shows names, the second percentages of the parent and the third both. The
    // opened West keeps its 75% of the whole.
    const struct {
        int32_t mode;
        const char* root;
        Texts texts;
    } cases[] = {
        {0, "", {L"East", L"25%", L"West", L"75%", L"North", L"30%", L"Oslo", L"30%", L"South", L"45%"}},
        {1, "", {L"East", L"West", L"40%", L"Oslo", L"100%", L"60%"}},
        {0, "West", {L"West", L"75%", L"North", L"40%", L"Oslo", L"40%", L"South", L"60%"}},
        {2, "West", {L"West", L"75%", L"North", L"40%", L"Oslo", L"100%", L"South", L"60%"}},
    };
    for (const auto& [mode, root, texts] : cases) {
        Do("ChartParameter", "c", ParameterCode::RingLabelMode, mode);
        Do("DrillDownRoot", "c", root);
        EXPECT_EQ(Record().Texts(), texts) << mode << root;
    }
}

TEST_F(RingsTest, LabelsTurnWithTheirSectorAndNeverStandOnTheirHead) {
    // The values add up to 360, so each is the width of its sector in degrees.
    Make(ChartType::MultiLevelPie, {{"upper", 90}, {"lower", 90}, {"thin", 20}, {"rest", 160}});
    Show(LabelPart::Category);
    MakeTranslucent();
    const auto expectLabel = [&](const wchar_t* text, double middle, double counterClockwise) {
        EXPECT_TRUE(IsNear(recorder->Text(text).Centre(), At(middle, 156))) << text;
        EXPECT_NEAR(recorder->Text(text).angle, counterClockwise, 0.1) << text;
    };
    Record();
    // Text along the ring at 45 degrees leans down by 45, which is 315 counter-clockwise. At 135
    // the same rule gives 225, on its head, so half a turn makes it 45. The thin sector has an arc
    // of 54 pixels there and takes its text along the radius: 90 - 190 is -100, and half a turn
    // makes it 80.
    expectLabel(L"upper", 45, 315);
    expectLabel(L"lower", 135, 45);
    expectLabel(L"thin", 190, 80);

    Do("ChartParameter", "c", ParameterCode::RadialLabels, true);
    Record();
    // Along the radius the angle is 90 less the middle. For 280 that is -190, or 170, which half a
    // turn brings to 350.
    expectLabel(L"upper", 45, 45);
    expectLabel(L"rest", 280, 350);
}

TEST_F(RingsTest, ALabelIsBrokenThenShrunkThenLeftOut) {
    const std::string tooLong(40, 'w'), hopeless(400, 'h');
    // Each sector has 90 degrees. A label breaks at a space, which goes, and after a slash, which
    // stays, but not at an underscore. The 400 characters do not fit even when shrunk, and their
    // sector stays without a label.
    Make(ChartType::MultiLevelPie, {{"fits well", 1},
                                    {"a_rather_long_name in_two_lines/or_three", 1},
                                    {tooLong.c_str(), 1},
                                    {hopeless.c_str(), 1}});
    Do("ChartParameter", "c", ParameterCode::RadialLabels, true);
    Show(LabelPart::Category);
    const auto lines = Record().Items(DrawnItem::Kind::Text);
    ASSERT_EQ(recorder->Texts(),
              (Texts{L"fits well", L"a_rather_long_name", L"in_two_lines/", L"or_three", std::wstring(40, L'w')}));
    EXPECT_EQ(lines[1].fontHeight, lines[0].fontHeight);
    EXPECT_EQ(lines[4].fontHeight, 8) << "40 characters of 4 pixels are the most that 164 pixels take";
}

TEST_F(RingsTest, TurnedLabelsGrowWithTheChartButDoNotShrink) {
    Make(ChartType::MultiLevelPie, {{"a", 1}});
    Show(LabelPart::Category);
    const int32_t height = Record().Text(L"a").fontHeight;
    // The scale is the smaller of the two ratios, but at least 1. The chart is 640 x 480, so 160 x
    // 240 gives 4 and 2, hence 2, and 1280 x 240 gives 0.5 and 2, hence 1.
    for (const auto& [reference, scale] : {std::pair{Size{160, 240}, 2}, {Size{1280, 240}, 1}}) {
        Params().referenceWidth = reference.width;
        Params().referenceHeight = reference.height;
        EXPECT_NEAR(Record().Text(L"a").fontHeight, scale * height, 1);
    }
}

TEST_F(RingsTest, BothWaysOfTurningALayerPutReadableInkInPlace) {
    Make(ChartType::MultiLevelPie, {{"MMMMMMMMMMMM", 1}, {"", 3}});
    Do("CategoryColour", "c", 1, kBlue);
    Show(LabelPart::Category);
    for (const bool secondLayer : {false, true}) {
        control->options[static_cast<size_t>(ControlOption::TurnedPictures)] = secondLayer;
        control->Paint();
        const devhost::Image picture = control->Picture();
        const auto hasWhiteInk = [&](Point around) {
            int32_t lightest = 0;
            for (int32_t i = 0; i < 81; ++i) {
                lightest =
                    std::max<int32_t>(lightest, Red(picture.ColourAt(around.x + i % 9 - 4, around.y + i / 9 - 4)));
            }
            return lightest > 100;
        };
        // The label runs down to the right.
        const Point middle = At(45, 156);
        // The first point is 35 pixels along the line of text. The second is as far across it, at
        // a radius of 191 and still on the blue sector, and would have ink if the layer were
        // turned the wrong way.
        EXPECT_TRUE(hasWhiteInk({middle.x + 25, middle.y + 25})) << secondLayer;
        EXPECT_FALSE(hasWhiteInk({middle.x + 25, middle.y - 25})) << secondLayer;
    }
}

TEST_F(RingsTest, DrawsEachFlatPieInTurn) {
    Make(ChartType::Pie, {{"a\tb", 1}, {"c", 3}});
    // Slice 1 spans 0 to 90 degrees. The pie has no hole at 20 pixels, while that of the donut
    // ends at 72. In the multi-level pie c is a leaf of the first of two levels, whose ring ends
    // at 156, so at 230 there is nothing.
    const struct {
        ChartType type;
        Point pixel;
        int32_t category;
    } cases[] = {
        {ChartType::Pie, At(45, 20), 1},      {ChartType::Pie, At(135, 230), 2},
        {ChartType::Donut, At(45, 70), -1},   {ChartType::Donut, At(45, 75), 1},
        {ChartType::HalfPie, {100, 470}, 1},  {ChartType::HalfPie, {320, 240}, 2},
        {ChartType::HalfPie, {320, 478}, -1}, {ChartType::MultiLevelPie, At(135, 230), -1},
    };
    for (const auto& [type, pixel, category] : cases) {
        Do("ChartType", "c", type);
        control->Paint();
        EXPECT_EQ(Hit(pixel), category) << static_cast<int>(type) << " at " << pixel.x << ", " << pixel.y;
    }
}

TEST_F(RingsTest, ACollidingLabelIsDroppedWithItsPicture) {
    Make(ChartType::Pie, {{"a long first label", 30}, {"a long second label", 30}, {"third", 300}});
    Do("StartAngle", "c", 330);
    Show(LabelPart::Category);
    GivePicture(2, kRed);
    EXPECT_EQ(Record().Texts(), (Texts{L"a long first label", L"third"}));
    // From 330 degrees the slices have their middles at -15, 15 and 180. The narrow ones carry
    // labels at five eighths of the radius, 150, and the wide one at half, 120. The first two are
    // centred 78 pixels apart, too close for their width, so the second gives way.
    EXPECT_TRUE(IsNear(recorder->Text(L"a long first label").Centre(), At(-15, 150)));
    EXPECT_TRUE(IsNear(recorder->Text(L"third").Centre(), At(180, 120)));
    EXPECT_TRUE(recorder->Items(DrawnItem::Kind::Picture).empty());

    Params().keepOverlappingLabels = true;
    EXPECT_EQ(Record().Texts().size(), 3u);
}

TEST_F(RingsTest, TheLabelOfASliverMustStayWithinItsNeighbours) {
    // The sliver points up. At the top of its label, neighbours of 5 degrees end 16 pixels to either side.
    for (const auto& [neighbour, shown] : {std::pair{5.0, false}, {20.0, true}}) {
        Make(ChartType::Pie, {{"sliver label", 2}, {"", neighbour}, {"", 358 - 2 * neighbour}, {"", neighbour}});
        Do("StartAngle", "c", 359);
        Show(LabelPart::Category);
        EXPECT_EQ(Record().HasText(L"sliver label"), shown) << neighbour;
    }
}

TEST_F(RingsTest, NearNineOClockALineMovesInsideTheRim) {
    // Centred at five eighths of the radius, its 216 pixels would begin 18 left of the rim.
    const std::string label(36, 'w');
    // The middle slice spans 240 to 300 degrees. Its label would begin at 320 - 150 - 108 = 62,
    // but the rim is at 80, so it is moved to 82.
    Make(ChartType::Pie, {{"", 240}, {label.c_str(), 60}, {"", 60}});
    Show(LabelPart::Category);
    EXPECT_NEAR(Record().Items(DrawnItem::Kind::Text).at(0).bounds.x, 320 - 240 + 2, 1);
}

TEST_F(RingsTest, ALabelMovesOutAsFarAsItsSlice) {
    Make(ChartType::Pie, {{"right", 1}, {"left", 1}});
    // The push is taken from the radius, which leaves 160, and it moves the label out by the same
    // 80.
    Do("SeriesWidth", "c", 1, 80);
    Show(LabelPart::Category);
    EXPECT_TRUE(IsNear(Record().Text(L"right").Centre(), At(90, 80 + 160 / 2)));
}

TEST_F(RingsTest, PicturesShareTheSizeOfTheLeastRoom) {
    // The sliver gets no picture and does not count for the common size: its chord of 14 pixels
    // would shrink the other two.
    Make(ChartType::Donut, {{"a", 30}, {"sliver", 5}, {"c", 325}});
    for (const int32_t category : {1, 2, 3}) GivePicture(category, kRed);
    control->Paint();
    EXPECT_EQ(ColourAt(At(15, 156)), kRed);

    const auto pictures = Record().Items(DrawnItem::Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(IsNear(pictures[1].Centre(), At(197.5, 156)));
    EXPECT_NEAR(pictures[1].bounds.width, 80, 0.01);  // the chord of 30 degrees at a radius of 156
}

TEST_F(RingsTest, APictureHangsUnderALabelThatWentThroughALayer) {
    Make(ChartType::MultiLevelPie, {{"", 1}});
    Show(LabelPart::Value);
    GivePicture(1, kRed);
    const auto pictures = Record().Items(DrawnItem::Kind::Picture, kRed);
    ASSERT_EQ(pictures.size(), 1u);
    // The text was drawn in a layer, so its recorded place is not that in the chart, and its size
    // alone is used. The picture is centred on the left end of the line, with its top at the lower
    // edge.
    const RectF line = recorder->Text(L"1").bounds;
    EXPECT_NEAR(pictures[0].Centre().x, 320 - line.width / 2, 1);
    EXPECT_NEAR(pictures[0].bounds.y, 240 + 156 + line.height / 2, 1);
}

TEST_F(RingsTest, ProgressRingsFillByTheirShareInEitherDirection) {
    // Against 200 the rings fill to a quarter, a half and, cut off at the full circle, a whole.
    // The first category is innermost.
    Make(ChartType::Ring, {{"quarter", 50}, {"half", 100}, {"more than all", 300}}, 3);
    Do("PercentOption", "c", 200.0);
    const struct {
        double degrees, radius;
        int32_t category;
    } cases[] = {{85, 100, 3}, {95, 100, -1}, {175, 150, 4}, {185, 150, -1}, {90, 210, 5}, {270, 210, 5}};
    for (const int32_t backward : {0, 1}) {
        Do("RingLevelOption", "c", backward);
        control->Paint();
        for (const auto& [degrees, radius, category] : cases) {
            const Point pixel = At(backward ? -degrees : degrees, radius);
            EXPECT_EQ(Hit(pixel), category) << backward << ": " << degrees;
            EXPECT_EQ(ColourAt(pixel) == kWhite, category == -1) << backward << ": " << degrees;
        }
    }
    // The loop ended with the backward direction, so the first ring now fills the upper left
    // quarter.
    EXPECT_EQ(TooltipAt(At(-45, 100)), L"quarter\n50\n25%");
}

TEST_F(RingsTest, AnotherTypeShowsThePathOfLevelsAsItIsRead) {
    Make(ChartType::MultiLevelPie, {{"Waseca\tTrebi", 30}, {"Waseca\tPeatland", 20}, {"Morris\tTrebi", 25}});
    Show(LabelPart::Category);
    for (const ChartType type : {ChartType::Donut, ChartType::GroupedBar, ChartType::MultiLevelPie}) {
        SCOPED_TRACE(static_cast<int>(type));
        Do("ChartType", "c", type);
        Record();
        const Texts texts = recorder->Texts();
        EXPECT_TRUE(
            std::ranges::none_of(texts, [](const std::wstring& text) { return text.find(L'\t') != text.npos; }));
        EXPECT_EQ(recorder->HasText(L"Waseca / Trebi"), type != ChartType::MultiLevelPie);
        // The label itself keeps its tabs; without them the last type in the list could not build
        // its levels again.
        EXPECT_EQ(Do("CategoryLabel", "c", 1).AsText(), L"Waseca\tTrebi");
    }
    Do("ChartType", "c", ChartType::Donut);
    control->Paint();
    EXPECT_TRUE(TooltipAt(At(72, 150)).starts_with(L"Waseca / Trebi\n"));
}

TEST_F(RingsTest, OnlyAnOpenRingHasAnOutlineInEitherDirection) {
    Make(ChartType::Ring, {{"full", 100}, {"open", 50}, {"more than full", 150}});
    for (const int32_t backward : {0, 1}) {
        Do("RingLevelOption", "c", backward);
        Record();
        // A value of 100 or more closes a ring, so the one stroke belongs to the half-filled
        // second ring.
        ASSERT_EQ(recorder->Strokes().size(), 1u) << backward;
        EXPECT_EQ(Hit(At(backward ? -90 : 90, 150)), 2) << backward;
    }
}

TEST_F(RingsTest, OutsideLabelsTakeTheirRoomFromTheRings) {
    Make(ChartType::Ring, {{"one half", 50}});
    Params().classicPie = true;
    Show(LabelPart::Category);
    const DrawnItem label = Record().Text(L"one half");
    const double radius = 240 - 10 - label.bounds.width;
    // The label stands to the right, at 90 degrees, and takes its width and 10 pixels from the
    // radius. The height is compared, as a half ring is a full diameter high but half of one wide.
    EXPECT_NEAR(recorder->Fills().at(0).bounds.height, 2 * radius, 0.5);
    EXPECT_NEAR(label.bounds.x, 320 + radius + 5, 1);
}

TEST_F(RingsTest, EachOfSeveralRingsCarriesItsOwnLabel) {
    // As a program makes it, with the option that asks for labels outside. The rings are 56 wide.
    NewChart(ChartType::Ring, {50, 50, 50});
    Show(LabelPart::Category);
    // The push must move neither the second ring nor its label, which stays at 156.
    Do("SeriesWidth", "c", 2, 30);
    Record();
    EXPECT_TRUE(IsNear(recorder->Text(L"A").Centre(), At(90, 100)));
    EXPECT_TRUE(IsNear(recorder->Text(L"B").Centre(), At(90, 156)));
    EXPECT_TRUE(IsNear(recorder->Text(L"C").Centre(), At(90, 212)));
}

TEST_F(RingsTest, OnlyTheMultiLevelPieHasNoGradient) {
    Make(ChartType::Donut, {{"a", 1}});
    Do("CategoryColour", "c", 1, kRed);
    Params().gradient = true;
    EXPECT_EQ(Record().Fills().at(0).shades, (std::vector<Colour>{0x4040FF, kRed}));
    Do("ChartType", "c", ChartType::MultiLevelPie);
    EXPECT_TRUE(Record().Fills().at(0).shades.empty());
}

TEST_F(RingsTest, OnlyTheMultiLevelPieHasNoLegend) {
    Make(ChartType::Ring, {{"first", 50}, {"second", 20}}, 3);
    Do("LegendPosition", "c", Position::Right);
    Do("CategoryColour", "c", 4, kRed);
    EXPECT_EQ(Record().Texts(), (Texts{L"first", L"second"}));
    const auto red = recorder->Fills(kRed);
    // Category 4 is the second one. Its colour appears twice, first in the key of the legend,
    // level with the text, and then in the ring.
    ASSERT_EQ(red.size(), 2u);
    EXPECT_NEAR(red[0].Centre().y, recorder->Text(L"second").Centre().y, 2);

    Do("ChartType", "c", ChartType::MultiLevelPie);
    EXPECT_TRUE(Record().Texts().empty());
}

}  // namespace
}  // namespace qelmar
