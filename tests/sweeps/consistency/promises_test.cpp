// Each promise of the consistency sweep, broken on purpose through a stand-in: none of its checks is one that cannot
// fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

#include "devhost/script/commands.h"
#include "devhost/work_time.h"
#include "qelmar/settings.h"
#include "tests/support/host_test.h"
#include "tests/support/import_table.h"
#include "tests/sweeps/consistency/checker.h"
#include "tests/sweeps/imports.h"

namespace qelmar::sweeps {
namespace {

using namespace devhost;

class BrokenPromise : public HostTest {
protected:
    // The scene's chart in a control, drawn once.
    Checker& Start(std::string_view name, bool direct3D = false) {
        const auto scene = std::ranges::find(Scenes(), name, &Scene::name);
        EXPECT_NE(scene, Scenes().end());
        checker.emplace(*host, round, direct3D);
        checker->SetUp(*scene, {400, 260});
        before_ = checker->findings.size();
        return *checker;
    }

    // What was found since the start must include that promise's finding.
    void ExpectBroken(std::string_view promise) {
        const auto since = checker->findings.begin() + static_cast<ptrdiff_t>(before_);
        EXPECT_TRUE(
            std::any_of(since, checker->findings.end(), [&](const auto& found) { return found.starts_with(promise); }))
            << "nothing found of: " << promise;
    }

    // Its numbers on bars and slices hidden, and its axes' labels in Arial of that height.
    static void LabelInALargeFont(Checker& chart, int32_t height, int32_t flags = 0) {
        for (int32_t part = 0; part <= 2; ++part) chart.Call("DefaultLabelOption", part, false);
        chart.labelsOff = true;
        chart.run.host.program->Call("DefineFont", 1, height, flags, "Arial");
        chart.Call("LabelFont", 1);
    }

    // Drawn: its lying value axis breaks the promise as the finding says, and the sweep lets it pass.
    static Drawing ObserveExcusedLyingAxis(Checker& chart, std::string_view finding) {
        const Drawing drawing = chart.Observe();
        EXPECT_TRUE(std::ranges::none_of(chart.findings, [](const auto& found) {
            return found.starts_with("axes can");
        })) << chart.findings.back();
        EXPECT_EQ(UnreadableAxis(drawing.items, Lying::Across, drawing.legend), finding);
        return drawing;
    }

    // Made logarithmic and drawn: the sweep finds nothing wrong with its axes.
    // Draws the chart on a logarithmic axis that writes one number, and which the sweep lets pass.
    static Drawing ObserveOneLogarithmicNumber(Checker& chart, Lying lying) {
        const Value logarithmic[] = {Value(chart.run.lastChart), Value(true)};
        RunCommand(chart.run, ":logscale", logarithmic);
        chart.logarithmic = true;
        const Drawing drawing = chart.Observe();
        EXPECT_TRUE(std::ranges::none_of(chart.findings, [](const auto& found) {
            return found.starts_with("axes can");
        })) << chart.findings.back();
        EXPECT_EQ(UnreadableAxis(drawing.items, lying), "axes can be read: the value axis shows 1 label");
        return drawing;
    }

    // With its numbers hidden, an axis that had room for them breaks the promise.
    void ExpectHiddenNumbersFound(Checker& chart) {
        chart.Call("AxisDisplay", 0, 0);
        chart.Observe();
        ExpectBroken("axes can be read");
    }

    // A line with its first three points dated out of order, and a third series fetched from "5;6;7".
    Checker& DatesBesideAFetchedSeries() {
        Checker& line = Start("02-line");
        line.timeAxis = true;
        EXPECT_TRUE(line.Call("SeriesSource", 3, 0, "5;6;7").value.AsBool());
        line.Call("SeriesSourceOption", 3, true);
        line.fetched.insert(3);
        line.Call("CategoryLabel", 1, Value::Date(L"20240203"));
        line.Call("CategoryLabel", 2, Value::Date(L"20240101"));
        line.Call("CategoryLabel", 3, Value::Date(L"20240305"));
        return line;
    }

    // Hovered all over, the chart's tooltips stand where something is drawn; over a blank picture they no longer do.
    void ExpectHitsAgreeUntilBlanked(Checker& chart, int32_t step) {
        chart.HoverEverywhere(step);
        EXPECT_TRUE(std::ranges::none_of(chart.findings, [](const auto& found) {
            return found.starts_with("hits agree");
        })) << chart.findings.back();
        chart.last->picture = Image(chart.last->picture.size, kOpaqueWhite);
        chart.HoverEverywhere(step);
        ExpectBroken("hits agree with the picture");
    }

    // Links a chart of that type, of those values, into the chart drawn. Hovers over it find the points
    // of the linked series where they are drawn, and once the picture is blank, nowhere.
    void ExpectALinkedLineHitWhereDrawn(int32_t type, std::initializer_list<double> values) {
        devhost::Program& program = *checker->run.host.program;
        program.Call("CreateChart", "other", type);
        for (const double value : values) program.Call("SeriesValue", "other", 1, value);
        checker->linked = checker->Call("LinkChart", "other").level == ErrorLevel::None;
        ASSERT_TRUE(checker->linked);
        checker->Observe();
        ExpectHitsAgreeUntilBlanked(*checker, 4);
    }

    RoundOptions options;
    Round round{0, options};
    std::optional<Checker> checker;

private:
    size_t before_ = 0;
};

TEST_F(BrokenPromise, ValuesStay) {
    Checker& line = Start("02-line");
    line.WithoutWriting("a drawing that moves a value", [&] {
        line.Observe();
        line.Call("SeriesValue", 2, 5, 99);
    });
    ExpectBroken("values stay");
}

// A series with values that goes is found; empty ones past the last that holds a value are none.
TEST(ValuesMoved, CountsTheSeriesUpToTheLastThatHoldsAValue) {
    const Values three{{L"Jan", L"Feb"}, {{1, 2}, {3, 4}, {5, 6}}};
    Values trailing = three;
    trailing.bySeries.push_back({0, 0});
    trailing.bySeries.push_back({NAN, NAN});
    EXPECT_EQ(ValuesMoved(trailing, three), "");
    EXPECT_EQ(ValuesMoved(three, trailing), "");
    const Values two{{L"Jan", L"Feb"}, {{1, 2}, {3, 4}}};
    EXPECT_TRUE(ValuesMoved(three, two).starts_with("values stay: the chart had 3 series, and has 2"))
        << ValuesMoved(three, two);
}

TEST_F(BrokenPromise, ValuesStayWithTheirDates) {
    Checker& line = Start("02-line");
    line.timeAxis = true;
    line.WithoutWriting("a sort that takes one series along and leaves the other", [&] {
        line.Call("CategoryLabel", 1, L"Feb");
        line.Call("CategoryLabel", 2, L"Jan");
        line.Call("SeriesValue", 1, 1, 12.7);
        line.Call("SeriesValue", 1, 2, 11.6);
    });
    ExpectBroken("values stay");
}

// A series fetched at each drawing takes its values from the source; the other points still move whole.
TEST_F(BrokenPromise, ValuesStayWithTheirDatesBesideAFetchedSeries) {
    Checker& line = DatesBesideAFetchedSeries();
    line.Call("SeriesValue", 1, 40, 8);  // a point past the dates, which has none
    const size_t quiet = checker->findings.size();
    line.DrawAgain();
    EXPECT_EQ(checker->findings.size(), quiet) << checker->findings.back();

    line.WithoutWriting("a sort that takes one series along and leaves the other", [&] {
        line.Call("CategoryLabel", 1, Value::Date(L"20240410"));
        line.Call("SeriesValue", 1, 1, 12.7);
        line.Call("SeriesValue", 1, 2, 11.6);
    });
    ExpectBroken("values stay");
}

// The scene's own time axis sorts too: a point written past its dates, which has none, comes first, whole.
TEST_F(BrokenPromise, ValuesStayOnTheScenesTimeAxis) {
    Checker& river = Start("time-axis");
    EXPECT_TRUE(river.timeAxis);
    const size_t quiet = checker->findings.size();
    river.Call("SeriesValue", 1, 40, 8);
    river.DrawAgain();
    EXPECT_EQ(checker->findings.size(), quiet) << checker->findings.back();
}

// Six years as categories, values only in a fetched series and at point 5, and the first five points dated out of
// order: the sixth, undated and past every value, comes first and takes the dates one place down with it.
class UndatedPastTheValues : public BrokenPromise {
protected:
    Checker& Dated() {
        Checker& ribbons = Start("20-line-3d");
        ribbons.Call("DeleteSeries", -1);
        EXPECT_TRUE(ribbons.Call("SeriesSource", 3, 0, "5;6;7").value.AsBool());
        ribbons.Call("SeriesSourceOption", 3, true);
        ribbons.fetched.insert(3);
        ribbons.Call("SeriesValue", 3, 5, 0);
        ribbons.timeAxis = true;
        const Value arguments[] = {Value(ribbons.run.lastChart), Value(true)};
        RunCommand(ribbons.run, ":timeaxis", arguments);
        for (const auto& [point, date] :
             {std::pair{1, L"20240104"}, {2, L"20240101"}, {3, L"20240102"}, {4, L"20240105"}, {5, L"20240103"}}) {
            ribbons.Call("CategoryLabel", point, Value::Date(date));
        }
        return ribbons;
    }
};

TEST_F(UndatedPastTheValues, EveryPointMovesWhole) {
    Checker& ribbons = Dated();
    const size_t quiet = checker->findings.size();
    ribbons.WithoutWriting("the drawing that sorts", [&] { ribbons.Observe(); });
    ribbons.DrawAgain();
    EXPECT_EQ(checker->findings.size(), quiet) << checker->findings.back();
}

// The sort moves the categories past the values too: a label lost among them is found.
TEST_F(UndatedPastTheValues, ALabelLostPastTheValuesIsFound) {
    Checker& ribbons = Dated();
    ribbons.Observe();
    ribbons.WithoutWriting("a drawing that renames the category past the values", [&] {
        ribbons.Observe();
        ribbons.Call("CategoryLabel", 6, Value::Date(L"20240106"));
    });
    ExpectBroken("values stay");
}

// The rings in the 11-colour palette made a waterfall, whose steps and legend take the colours of their kinds.
class PaletteOfAWaterfall : public BrokenPromise {
protected:
    Checker& Steps() {
        Checker& steps = Start("42-ring");
        steps.Call("ChartType", ChartType::Waterfall);
        steps.Observe();
        return steps;
    }

    static const Knob& Palette() { return *std::ranges::find(Knobs(), "ChartParameter 15", &Knob::Key); }
};

TEST_F(PaletteOfAWaterfall, ShowsNowhere) {
    Checker& steps = Steps();
    const size_t quiet = checker->findings.size();
    steps.Set(Palette(), Value(0));
    steps.Observe();
    EXPECT_EQ(checker->findings.size(), quiet) << checker->findings.back();
}

// A kind of step without a colour of its own is drawn in the series' colour, from the palette.
TEST_F(PaletteOfAWaterfall, ShowsInAKindWithoutAColour) {
    Checker& steps = Steps();
    CParamRecord* settings = nullptr;
    ASSERT_TRUE(chart::bGetParams(steps.Control().Chart(), &settings) && settings);
    settings->waterfallColours[static_cast<int32_t>(WaterfallStep::Increase)] = kColourDefault;
    steps.Observe();
    steps.ExpectChange(Palette().Key());  // as if the palette had changed, and the steps took no notice
    steps.Observe();
    ExpectBroken("settings take effect");
}

// The donut's one value stands at category 2, whose slice takes the colour of series 2, made on a source.
class PaletteOfASourcedSlice : public BrokenPromise {
protected:
    Checker& Donut() {
        Checker& donut = Start("23-donut");
        donut.Call("DeleteSeries", 1, -1);
        donut.Call("SeriesValue", 1, 2, 77);
        EXPECT_TRUE(donut.Call("SeriesSource", 2, 0, "5;6;7").value.AsBool());
        donut.fetched.insert(2);
        donut.sourced.insert(2);
        donut.Observe();
        return donut;
    }

    static const Knob& Palette() { return *std::ranges::find(Knobs(), "ChartParameter 15", &Knob::Key); }

    // A palette that shows nowhere may change without a finding.
    static void ExpectThePaletteExcused(Checker& donut) {
        const size_t quiet = donut.findings.size();
        donut.Set(Palette(), Value(0));
        donut.Observe();
        EXPECT_EQ(donut.findings.size(), quiet) << donut.findings.back();
    }

    // As if the palette had changed, and the slices took no notice.
    void ExpectThePaletteMissed(Checker& donut) {
        donut.ExpectChange(Palette().Key());
        donut.Observe();
        ExpectBroken("settings take effect");
    }
};

TEST_F(PaletteOfASourcedSlice, ShowsNowhere) { ExpectThePaletteExcused(Donut()); }

// A second slice at category 1 takes the palette's colour, as series 1 has none of its own.
TEST_F(PaletteOfASourcedSlice, ShowsInASliceOfAnotherSeriesNumber) {
    Checker& donut = Donut();
    donut.Call("SeriesValue", 1, 1, 40);
    donut.Observe();
    ExpectThePaletteMissed(donut);
}

// A slice of a millionth of the donut has no pixel of its own: without a legend, the palette has nowhere to show.
TEST_F(PaletteOfASourcedSlice, ShowsNowhereInASliceTooThinToSee) {
    Checker& donut = Donut();
    donut.Call("LegendPosition", 0);
    donut.Call("SeriesValue", 1, 1, 5e-5);
    donut.Observe();
    ExpectThePaletteExcused(donut);
}

// The legend shows the thin slice's key in the palette's colour all the same.
TEST_F(PaletteOfASourcedSlice, ShowsInTheLegendKeyOfASliceTooThinToSee) {
    Checker& donut = Donut();
    donut.Call("SeriesValue", 1, 1, 5e-5);
    donut.Observe();
    ExpectThePaletteMissed(donut);
}

TEST_F(BrokenPromise, RefusedCallChangesNothing) {
    Checker& line = Start("02-line");
    line.MayRefuse("a refused call that writes a value first", [&] {
        line.Call("SeriesValue", 1, 1, -5);
        return line.Call("LegendPosition", 9);
    });
    ExpectBroken("a refused call changes nothing");
}

TEST_F(BrokenPromise, SettingsSurvive) {
    Checker& bars = Start("01-grouped-bar");
    bars.Set({"ChartParameter", 29, {}}, Value(true));
    bars.Call("ChartParameter", 29, false);  // behind the sweep's back: a setting that is lost
    bars.Observe();
    ExpectBroken("settings survive");
}

// An export draws the chart too, and so does the control that is given another size: seen from the front, each levels
// the eye, and the elevation it leaves is the one kept once the chart is turned. One changed behind the sweep's back
// after that is still found.
TEST_F(BrokenPromise, SettingsSurviveADrawingThatLevelsTheView) {
    const struct {
        std::string_view what;
        void (*drawElsewhere)(Checker&);
    } cases[] = {
        {"an export", [](Checker& chart) { chart.Export(); }},
        {"a resize",
         [](Checker& chart) {
             chart.Resize({640, 480});
         }},
    };
    const auto knob = [](const std::string& key) -> const Knob& {
        return *std::ranges::find(Knobs(), key, &Knob::Key);
    };
    Checker& scatter = Start("22-scatter-3d", /*direct3D=*/true);
    for (const auto& [what, drawElsewhere] : cases) {
        SCOPED_TRACE(what);
        scatter.Set(knob("View3D 1"), Value(0));
        scatter.Set(knob("View3D 2"), Value(27));
        drawElsewhere(scatter);
        scatter.Set(knob("View3D 1"), Value(45));
        scatter.Observe();
        EXPECT_EQ(
            std::ranges::count_if(scatter.findings, [](const auto& found) { return found.starts_with("settings"); }), 0)
            << scatter.findings.back();
    }
    scatter.Call("View3D", 2, 10);  // behind the sweep's back
    scatter.Observe();
    ExpectBroken("settings survive");
}

TEST_F(BrokenPromise, SettingsTakeEffect) {
    Checker& bars = Start("01-grouped-bar");
    bars.ExpectChange("a setting that the chart ignores");
    bars.Observe();
    ExpectBroken("settings take effect");
}

// The same title again leaves the drawing as it is; a new one that does not show breaks the promise.
TEST_F(BrokenPromise, ANewTitleTakesEffect) {
    Checker& bars = Start("01-grouped-bar");
    bars.GiveTitle(L"Title 934");
    bars.Observe();
    const size_t found = bars.findings.size();
    bars.GiveTitle(L"Title 934");
    bars.Observe();
    EXPECT_EQ(bars.findings.size(), found);
    bars.GiveTitle(L"Title 935");
    bars.Call("ChartTitle", L"Title 934");  // behind the sweep's back: the new title is lost
    bars.Observe();
    ExpectBroken("settings take effect");
}

// A title is judged at the size the chart is drawn at: one given while the chart was large need not show once it is
// drawn too small for any title, and one given while it was small shows once it is drawn large.
TEST_F(BrokenPromise, ANewTitleIsJudgedAtTheSizeItIsDrawnAt) {
    Checker& bars = Start("01-grouped-bar");
    bars.Resize({40, 30});
    bars.Observe();
    bars.Resize({640, 480});
    bars.GiveTitle(L"Title 208");
    bars.Resize({40, 30});
    bars.Observe();
    EXPECT_EQ(std::ranges::count_if(bars.findings, [](const auto& found) { return found.starts_with("settings"); }), 0);
    bars.Resize({640, 480});
    bars.Observe();
    bars.Resize({40, 30});
    bars.GiveTitle(L"Title 691");
    bars.Call("ChartTitle", L"Title 208");  // behind the sweep's back: the new title is lost
    bars.Resize({640, 480});
    bars.Observe();
    ExpectBroken("settings take effect");
}

// A palette changed and changed back before the chart is drawn again leaves the drawing as it was; one changed for good
// shows.
TEST_F(BrokenPromise, APaletteChangedBackBeforeTheNextDrawingHasNothingToShow) {
    Checker& bars = Start("11-grouped-bar-3d");
    const Knob& palette = *std::ranges::find(Knobs(), std::string("ChartParameter 15"), &Knob::Key);
    bars.Observe();
    bars.Set(palette, Value(1));
    bars.Set(palette, Value(0));
    bars.Observe();
    bars.Set(palette, Value(1));
    bars.Observe();
    EXPECT_EQ(std::ranges::count_if(bars.findings, [](const auto& found) { return found.starts_with("settings"); }), 0);
}

// A palette shows in what is coloured: a pie emptied of its values has nothing to show it in, a full one has.
TEST_F(BrokenPromise, PaletteTakesEffectWhereThereIsColour) {
    Checker& pie = Start("00-pie");
    const Knob& palette = *std::ranges::find(Knobs(), std::string("ChartParameter 15"), &Knob::Key);
    pie.Call("DeleteSeries", -1);
    pie.Observe();
    pie.Set(palette, Value(0));
    pie.Observe();
    EXPECT_EQ(std::ranges::count_if(pie.findings, [](const auto& found) { return found.starts_with("settings"); }), 0);
    pie.Call("SeriesValue", 1, 40);
    pie.Call("SeriesValue", 1, 60);
    pie.Observe();
    pie.ExpectChange("ChartParameter 15");  // but the palette stays as it was
    pie.Observe();
    ExpectBroken("settings take effect");
}

// A heat map, and a surface with colour stops, take their colours from the colour scale and show no palette; changed
// to another type, the same chart shows one.
TEST_F(BrokenPromise, PaletteTakesEffectOutsideAColourScale) {
    const struct {
        const char* scene;
        ChartType other;
    } cases[] = {{"37-heat-map", ChartType::GroupedBar}, {"34-surface", ChartType::PointCloud}};
    for (const auto& [scene, other] : cases) {
        SCOPED_TRACE(scene);
        Checker& scaled = Start(scene);
        const Knob& palette = *std::ranges::find(Knobs(), std::string("ChartParameter 15"), &Knob::Key);
        for (const int32_t kind : {1, 0}) {
            scaled.Set(palette, Value(kind));
            scaled.Observe();
        }
        EXPECT_EQ(
            std::ranges::count_if(scaled.findings, [](const auto& found) { return found.starts_with("settings"); }), 0);
        scaled.Call("ChartType", other);
        scaled.Observe();
        scaled.ExpectChange("ChartParameter 15");  // but the palette stays as it was
        scaled.Observe();
        ExpectBroken("settings take effect");
    }
}

TEST_F(BrokenPromise, FrameHoldsOnThePainter) {
    Checker& bars = Start("01-grouped-bar");
    bars.size = {300, 200};  // the chart draws on more than the rectangle that the sweep gave it
    bars.Observe();
    ExpectBroken("the frame holds");
}

TEST_F(BrokenPromise, FrameHoldsAtThePicturesEdge) {
    Checker& bars = Start("01-grouped-bar");
    Image picture = bars.last->picture;
    picture.At(picture.size.width / 2, picture.size.height - 1) = kOpaqueBlack;  // a bar that runs off the bottom
    EXPECT_EQ(CutAtEdge(bars.last->picture), "");
    EXPECT_TRUE(CutAtEdge(picture).starts_with("the frame holds"));
}

// A scene's walls in the wall colour the chart was given reach the edge as scenery, lit or in shadow; a mark of
// another colour there is still cut.
TEST_F(BrokenPromise, FrameHoldsAtTheEdgeOfAScene) {
    constexpr Colour kWalls = 0x3050A0;  // red 0xA0, green 0x50, blue 0x30
    Image picture(Size{40, 30}, kOpaqueWhite);
    picture.At(20, 29) = 0xFF'50'28'18;  // the walls in shadow
    picture.At(0, 10) = 0xFF'D0'A8'98;   // a line along them, smoothed into the white
    EXPECT_EQ(CutAtEdge(picture, Edge::MayHoldScenery, {0x808080, kWalls}), "");
    EXPECT_TRUE(CutAtEdge(picture, Edge::MayHoldScenery).starts_with("the frame holds"));
    picture.At(20, 29) = 0xFF'30'50'A0;  // the same channels the other way round: a blue bar
    EXPECT_TRUE(CutAtEdge(picture, Edge::MayHoldScenery, {kWalls}).starts_with("the frame holds"));
}

// A month's name at the axis of the line chart, with a pixel of the line in it; a pixel of the walls' colour, or in
// a legend entry's text, is none.
TEST_F(BrokenPromise, LabelsStandClearOfTheLines) {
    Checker& line = Start("02-line");
    line.labelsOff = true;
    line.Observe();
    const std::vector<DrawnItem>& items = line.last->items;
    EXPECT_EQ(LabelOverData(items, line.last->picture, {}, line.last->legend), "");
    const auto named = [&](std::wstring_view name) {
        const auto found = std::ranges::find(items, name, &DrawnItem::text);
        EXPECT_NE(found, items.end()) << ToUtf8(name);
        if (found == items.end()) return Point{};
        const RectF& box = found->bounds;
        return Point{static_cast<int32_t>(box.x + box.width / 2), static_cast<int32_t>(box.y + box.height / 2)};
    };
    constexpr Colour kWalls = 0x3050A0;
    Image picture = line.last->picture;
    picture.At(named(L"Jun").x, named(L"Jun").y) = PixelOf(kWalls);
    picture.At(named(L"Lisbon").x, named(L"Lisbon").y) = PixelOf(0xB4771F);
    EXPECT_EQ(LabelOverData(items, picture, {kWalls}, line.last->legend), "");
    picture.At(named(L"Mar").x, named(L"Mar").y) = PixelOf(0xB4771F);  // the line of Lisbon
    EXPECT_TRUE(LabelOverData(items, picture, {kWalls}, line.last->legend).starts_with("the frame holds"));
}

// A letter smoothed over a grid line holds some of the grid's colour and some of its own: that is no data. Smoothed
// over a line of a series, it still is.
TEST_F(BrokenPromise, LabelsStandClearOfTheLinesWhereTheyCrossTheGrid) {
    Checker& line = Start("02-line");
    line.labelsOff = true;
    line.Observe();
    const std::vector<DrawnItem>& items = line.last->items;
    const auto june = std::ranges::find(items, std::wstring_view(L"Jun"), &DrawnItem::text);
    ASSERT_NE(june, items.end());
    const Point at{static_cast<int32_t>(june->bounds.x + june->bounds.width / 2),
                   static_cast<int32_t>(june->bounds.y + june->bounds.height / 2)};
    const auto smoothed = [&](Colour under) {
        Colour mixed = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t letter = june->colour >> shift & 0xFF, mark = under >> shift & 0xFF;
            mixed |= (letter * 45 + mark * 55) / 100 << shift;
        }
        return PixelOf(mixed);
    };
    constexpr Colour kGrid = 0x3050A0;
    Image picture = line.last->picture;
    picture.At(at.x, at.y) = smoothed(kGrid);
    EXPECT_EQ(LabelOverData(items, picture, {kGrid}, line.last->legend), "");
    picture.At(at.x, at.y) = smoothed(0xB4771F);  // the line of Lisbon
    EXPECT_TRUE(LabelOverData(items, picture, {kGrid}, line.last->legend).starts_with("the frame holds"));
}

// Without Direct3D, the control's paint of a 3D line shows why and then paints the flat line over that message: the
// labels are read from the flat painting alone, which the picture shows. A pixel of a line under one still counts.
TEST_F(BrokenPromise, LabelsStandClearOfTheLinesOfAFlatFallback) {
    WithholdDirect3D(host->library);
    Checker& line = Start("secondary-axis");
    for (int32_t part = 0; part <= 2; ++part) line.Call("DefaultLabelOption", part, false);
    line.labelsOff = true;
    ASSERT_EQ(line.Call("ChartType", 20).level, ErrorLevel::None);
    line.typeSet = 20;
    line.Observe();
    EXPECT_TRUE(std::ranges::none_of(line.findings, [](const auto& found) { return found.starts_with("the frame"); }))
        << line.findings.back();
    const std::vector<DrawnItem>& items = line.last->items;
    const auto march = std::ranges::find(items, std::wstring_view(L"Mar"), &DrawnItem::text);
    ASSERT_NE(march, items.end());
    EXPECT_TRUE(std::ranges::none_of(
        items, [](const DrawnItem& item) { return item.text.find(L"Direct3D") != item.text.npos; }));
    Image picture = line.last->picture;
    picture.At(static_cast<int32_t>(march->Centre().x), static_cast<int32_t>(march->Centre().y)) = PixelOf(0xB4771F);
    EXPECT_TRUE(LabelOverData(items, picture, {}, line.last->legend).starts_with("the frame holds"));
}

TEST_F(BrokenPromise, AxesCanBeRead) {
    Checker& line = Start("02-line");
    line.labelsOff = true;
    line.Call("AxisDisplay", 0, 0);  // the value axis shows nothing
    line.Observe();
    ExpectBroken("axes can be read");
}

// A legend beside the plot that leaves it less than the room of a chart excuses the axes, and only that one.
TEST_F(BrokenPromise, AxesCanBeReadBesideALegendThatLeavesThemRoom) {
    for (const bool longName : {false, true}) {
        Checker& line = Start("02-line");
        line.labelsOff = true;
        line.Call("LegendPosition", 2);
        for (int32_t series = 1; series <= 3; ++series) {
            line.Call("SeriesName", series, longName ? "A name as long as the chart is wide, or nearly so" : "A");
        }
        line.Call("AxisDisplay", 0, 0);
        line.Observe();
        if (!longName) {
            ExpectBroken("axes can be read");
        } else {
            EXPECT_FALSE(std::ranges::any_of(line.findings,
                                             [](const auto& found) { return found.starts_with("axes can be read"); }));
        }
    }
}

// One long entry makes a legend wider than high: docked at a side it still takes the plot's width, below it does not.
TEST_F(BrokenPromise, AxesCanBeReadBesideALegendOfOneLongEntry) {
    for (const int32_t position : {2, 1, 4}) {
        Checker& stock = Start("07-stock-bar");
        stock.labelsOff = true;
        stock.Call("LegendPosition", position);
        stock.Call("AxisDisplay", 0, 0);
        stock.Observe();
        if (position == 4) {
            ExpectBroken("axes can be read");
        } else {
            EXPECT_FALSE(std::ranges::any_of(stock.findings,
                                             [](const auto& found) { return found.starts_with("axes can be read"); }))
                << "legend at " << position;
        }
    }
}

TEST_F(BrokenPromise, AxesCanBeReadAsTheChartsSettingsLayThem) {
    // Turned by the chart's own settings, as its menu does, a range chart lays its values along the bottom.
    Checker& range = Start("25-radar");
    range.labelsOff = true;
    range.Call("DefaultLabelOption", 0, false);
    range.Call("ChartType", 41);
    range.Call("AxisOrientation", 0, 1, 3);
    range.Observe();
    EXPECT_FALSE(
        std::ranges::any_of(range.findings, [](const auto& found) { return found.starts_with("axes can be read"); }));
    // Its value labels hidden, it still fails.
    ExpectHiddenNumbersFound(range);
}

TEST_F(BrokenPromise, AxisLabelsApartAndInOrder) {
    Checker& line = Start("02-line");
    line.Call("DefaultLabelOption", 0, false);
    const std::vector<DrawnItem> items = line.Observe().items;
    EXPECT_EQ(UnreadableAxis(items, Lying::Upright), "");
    const auto label = std::ranges::find_if(items, [](const DrawnItem& item) { return NumberIn(item.text) == 10; });
    ASSERT_NE(label, items.end());
    std::vector<DrawnItem> crowded = items, swapped = items;
    DrawnItem& moved = crowded.emplace_back(*label);
    moved.text = L"12";
    moved.bounds.y += 2;
    swapped[label - items.begin()].text = L"30";
    EXPECT_TRUE(UnreadableAxis(crowded, Lying::Upright).ends_with("overlap"));
    EXPECT_TRUE(UnreadableAxis(swapped, Lying::Upright).ends_with("out of order"));
}

// A number in the type of the axes, 13 pixels high.
DrawnItem NumberAt(const wchar_t* number, double x, double y, double width) {
    DrawnItem label;
    label.kind = DrawnItem::Kind::Text;
    label.text = number;
    label.bounds = {x, y, width, 13};
    return label;
}

// Bars lying across negative bounds: the numbers of the upright axis stand right-aligned at the right, inside the
// plot, and its lowest stands in the row of the lying axis' numbers, at the corner. It is that column's, not the
// row's. Without a column to stand in, it breaks the row's order.
TEST_F(BrokenPromise, TheCornerLabelOfTheOtherAxisIsNotInTheRow) {
    std::vector<DrawnItem> row = {NumberAt(L"-180", 13, 171, 22), NumberAt(L"-160", 91, 171, 22),
                                  NumberAt(L"-140", 169, 171, 22), NumberAt(L"-120", 248, 171, 22),
                                  NumberAt(L"-500000000000", 316, 172, 76)};
    std::vector<DrawnItem> both = row;
    for (const DrawnItem& label : {NumberAt(L"0", 386, 155, 6), NumberAt(L"1000000000000", 314, 139, 78),
                                   NumberAt(L"2000000000000", 314, 116, 78), NumberAt(L"3000000000000", 314, 94, 78)}) {
        both.push_back(label);
    }
    EXPECT_EQ(UnreadableAxis(both, Lying::Across), "");
    EXPECT_EQ(UnreadableAxis(both, Lying::Upright), "");
    EXPECT_TRUE(UnreadableAxis(row, Lying::Across).ends_with("out of order"));
}

// A scatter whose X values, all negative, end before its Y axis can cross at 0: that axis stands at the right end,
// its numbers left of it, and the row of X values crosses it at 0, whose number is left out. The row's last, centred on
// its tick a little left of the axis, stands in the column there. It is the row's; the column still fails for a number
// of its own out of order.
TEST_F(BrokenPromise, TheRowsEndWhereTheAxesCrossIsNotInTheColumn) {
    Checker& scatter = Start("02-line");
    scatter.Choose(MenuId::Scatter);
    scatter.Call("AxisBounds", -148, 205, Axis::Value);
    for (int32_t part = 0; part <= 2; ++part) scatter.Call("DefaultLabelOption", part, false);
    scatter.labelsOff = true;
    for (int32_t series = 1; series <= 3; ++series) {
        for (int32_t point = 1; point <= 12; ++point) scatter.Call("SeriesValue", series, point, -7.5 * point - series);
    }
    scatter.Call("AxisBounds", -178, -138.5, Axis::Category);
    std::vector<DrawnItem> items = scatter.Observe().items;
    EXPECT_TRUE(std::ranges::none_of(scatter.findings, [](const auto& found) {
        return found.starts_with("axes can be read");
    })) << scatter.findings.back();
    const auto number = [&](double value) {
        return std::ranges::find_if(items, [&](const DrawnItem& item) { return NumberIn(item.text) == value; });
    };
    ASSERT_NE(number(-140), items.end());
    ASSERT_NE(number(-50), items.end());
    EXPECT_EQ(UnreadableAxis(items, Lying::Upright), "");
    number(-50)->text = L"75";
    EXPECT_TRUE(UnreadableAxis(items, Lying::Upright).ends_with("out of order"));
}

// A scatter lying across, its X values up the left beside their line, its secondary axis from 0 to 2000 along the top:
// that axis' 0, centred on the plot's left edge, ends where the X values do. Above 260 it would put them out of
// order: it is the row's. A number there that continues the column is the column's, and leaves the row one.
TEST_F(BrokenPromise, TheCornerLabelOfTheRowIsNotInTheColumnItsNumberWouldDisorder) {
    std::vector<DrawnItem> items = {NumberAt(L"0", 13, 27, 6), NumberAt(L"2000", 376, 27, 24)};
    const std::pair<const wchar_t*, double> column[] = {{L"20", 153}, {L"60", 135}, {L"100", 118}, {L"140", 100},
                                                        {L"180", 82}, {L"220", 65}, {L"260", 47}};
    for (const auto& [number, y] : column) {
        const double width = std::wcslen(number) * 6.0;
        items.push_back(NumberAt(number, 19 - width, y, width));
    }
    EXPECT_EQ(UnreadableAxis(items, Lying::Across), "");
    items[0].text = L"300";
    EXPECT_EQ(UnreadableAxis(items, Lying::Across), "axes can be read: the value axis shows 1 label");
}

// Stacked bars of five years in a large font, the value axis at the far end of the plot: the last year ends a pixel
// before the right end of the axis' 1, and the two make a column as long as that of the 1 and the 10000000000 above it,
// which share their left end. The year is the row's; the axis' own column is then found. With the 1 alone, it fails.
TEST_F(BrokenPromise, ALabelOfTheRowThatEndsBesideTheColumnLeavesTheColumnItsLabels) {
    std::vector<DrawnItem> items;
    for (int32_t year = 0; year < 5; ++year) {
        items.push_back(NumberAt(std::to_wstring(2020 + year).c_str(), 0.5 + 30.25 * year, 170, 73));
    }
    items.push_back(NumberAt(L"1", 177, 92, 19));
    items.push_back(NumberAt(L"10000000000", 177, 30, 201));
    EXPECT_EQ(UnreadableAxis(items, Lying::Upright), "");
    items.pop_back();
    EXPECT_EQ(UnreadableAxis(items, Lying::Upright), "axes can be read: the value axis shows 1 label");
}

// Lying bars of up to 4e12, their numbers turned under the plot, and a legend at the right of series named for years:
// the name "2019" stands at the same height as the numbers' tops. It is the legend's, not the axis'.
TEST_F(BrokenPromise, TheLegendsNamesAreNoLabelsOfTheAxis) {
    const auto text = [](const wchar_t* words, double x, double y, double width, double height, double angle) {
        DrawnItem label;
        label.kind = DrawnItem::Kind::Text;
        label.text = words;
        label.bounds = {x, y, width, height};
        label.angle = angle;
        return label;
    };
    std::vector<DrawnItem> items = {text(L"2024", 356, 137, 24, 13, 0), text(L"2019", 356, 160, 24, 13, 0)};
    for (int32_t i = 0; i < 10; ++i) {
        const std::wstring number = i == 1 ? L"0" : std::to_wstring((i - 1) * 500'000) + L"000000";
        items.push_back(text(L"", 69.0 + 26 * i, 160, 13, i == 1 ? 6 : 78, 90));
        items.back().text = number;
    }
    const Rect legend{326, 101, 395, 191};
    EXPECT_EQ(UnreadableAxis(items, Lying::Across, legend), "");
    EXPECT_TRUE(UnreadableAxis(items, Lying::Across).ends_with("are out of order"));
    // Numbers of the axis out of order still are, beside the legend.
    std::swap(items[3].text, items[4].text);
    EXPECT_TRUE(UnreadableAxis(items, Lying::Across, legend).ends_with("are out of order"));
}

TEST_F(BrokenPromise, LabelsTurnedAcrossALyingAxisCount) {
    std::vector<DrawnItem> labels;
    for (int32_t i = 0; i < 4; ++i) {
        DrawnItem& label = labels.emplace_back();
        label.kind = DrawnItem::Kind::Text;
        label.text = std::to_wstring(i * 100'000'000);
        label.angle = 90;
        label.bounds = {40.0 + 30 * i, 200, 11, 54};
    }
    EXPECT_EQ(UnreadableAxis(labels, Lying::Across), "");
    EXPECT_EQ(UnreadableAxis(labels, Lying::Upright), "axes can be read: the value axis shows 0 labels");
    labels[2].bounds.x = labels[1].bounds.x + 5;
    EXPECT_TRUE(UnreadableAxis(labels, Lying::Across).ends_with("overlap"));

    // Above the axis, labels of a logarithmic axis end where it is, each as long as its number.
    std::vector<DrawnItem> above;
    for (int32_t decade = 0; decade < 3; ++decade) {
        DrawnItem& label = above.emplace_back();
        label.kind = DrawnItem::Kind::Text;
        label.text = L"1" + std::wstring(4 * decade, L'0');
        label.angle = 90;
        label.bounds = {40.0 + 100 * decade, 111.0 - 6 * (4 * decade + 1), 11, 6.0 * (4 * decade + 1)};
    }
    EXPECT_EQ(UnreadableAxis(above, Lying::Across), "");
    // Standing at no one height, they are no axis.
    above[1].bounds.y -= 20;
    above[2].bounds.y -= 40;
    EXPECT_EQ(UnreadableAxis(above, Lying::Across), "axes can be read: the value axis shows 1 label");
}

// Numbers of 37 pixels laid along a value axis of eleven decades, as the user asks, squeezed between large names and
// the legend: the one number shown is longer than the whole axis, and no second has room beside it. An axis whose
// numbers are hidden still fails, and so does one that shows a single number shorter than its line.
TEST_F(BrokenPromise, AnAxisShorterThanItsOneNumberShowsThatNumberAlone) {
    Checker& bikes = Start("25-radar");
    bikes.Call("ChartType", 27);
    for (int32_t part = 0; part <= 2; ++part) bikes.Call("DefaultLabelOption", part, false);
    bikes.labelsOff = true;
    bikes.run.host.program->Call("DefineFont", 4, 37, 0, "Arial");
    bikes.Call("LabelFont", 4);
    bikes.Call("ChartParameter", 6, 1);  // level value labels
    for (int32_t point = 1; point <= 6; ++point) bikes.Call("SeriesValue", 1, point, 50 * point);
    bikes.Call("SeriesValue", 2, 3, 6e-8);
    const Value logarithmic[] = {Value(bikes.run.lastChart), Value(true)};
    RunCommand(bikes.run, ":logscale", logarithmic);
    const std::vector<DrawnItem> items = bikes.Observe().items;
    EXPECT_TRUE(std::ranges::none_of(bikes.findings, [](const auto& found) { return found.starts_with("axes can"); }))
        << bikes.findings.back();
    EXPECT_EQ(UnreadableAxis(items, Lying::Across), "axes can be read: the value axis shows 1 label");
    const auto one = std::ranges::find_if(items, [](const DrawnItem& item) { return NumberIn(item.text) == 1e-8; });
    ASSERT_NE(one, items.end());
    EXPECT_TRUE(OneLabelLongerThanItsAxis(items, Lying::Across, one->bounds.width - 1));
    EXPECT_FALSE(OneLabelLongerThanItsAxis(items, Lying::Across, one->bounds.width + 1));
    ExpectHiddenNumbersFound(bikes);
}

// Numbers of 13 digits in a type of 31 points fit a chart of 400 x 260 neither turned nor along its lying axis, which
// writes its 0 alone: that is no finding. Where the longest number is shorter, two of them fit one way or the other,
// and one written alone breaks the promise. A legend beside the chart, or below it, takes its room from either way,
// and a number in the legend is not the axis'.
TEST_F(BrokenPromise, AnAxisWithoutRoomForTwoOfItsLongestNumbersMayShowOne) {
    Checker& staff = Start("27-horizontal-bar");
    LabelInALargeFont(staff, 31);
    staff.Call("SeriesValue", 1, 1, 9e12);
    const std::vector<DrawnItem> drawn = staff.Observe().items;
    EXPECT_TRUE(std::ranges::none_of(staff.findings, [](const auto& found) { return found.starts_with("axes can"); }))
        << staff.findings.back();
    EXPECT_EQ(UnreadableAxis(drawn, Lying::Across), "axes can be read: the value axis shows 1 label");

    // A 0 of 18 pixels at the left end of an axis from 120 to 340, or to 10 pixels short of the chart's edge.
    DrawnItem zero;
    zero.kind = DrawnItem::Kind::Text;
    zero.text = L"0";
    zero.bounds = {111, 232, 18, 35};
    DrawnItem legendName = zero;
    legendName.text = L"2024";
    legendName.bounds = {356, 137, 24, 13};
    const Rect line{120, 225, 340, 231};
    const struct {
        int32_t digits;
        Size size;
        std::optional<Rect> legend;
        bool beside;
        bool noRoom;
    } cases[] = {
        {13, {400, 260}, Rect{350, 110, 390, 170}, true, true},
        // 90 pixels turned in half the height.
        {5, {400, 260}, Rect{350, 110, 390, 170}, true, false},
        // 180 pixels: too long to be turned in 260, and short enough to lie beside the 0 up to the chart's edge.
        {10, {400, 260}, std::nullopt, false, false},
        // ... but not up to the legend beside it.
        {10, {400, 260}, Rect{290, 110, 390, 170}, true, true},
        // 126 pixels lie beside the 0 in a chart 250 wide neither. Turned, they fit in 260, but not in the 200 that a
        // legend above leaves.
        {7, {250, 260}, std::nullopt, false, false},
        {7, {250, 260}, Rect{50, 0, 200, 60}, false, true},
    };
    for (const auto& c : cases) {
        const std::vector<DrawnItem> items = {zero, legendName};
        const Rect axis{line.left, line.top, std::min(line.right, c.size.width - 10), line.bottom};
        EXPECT_EQ(NoRoomForTwoNumbers(items, {c.size, axis, c.legend, c.beside}, c.digits), c.noRoom)
            << c.digits << " digits in " << c.size.width << " x " << c.size.height;
    }
}

// Lying bars from -28.5 to 5e12 in a type of 23 points write their first number, -500000000000, alone: no positive
// number of 13 digits has room beside it short of the legend, and that is no finding. Its minus sign is narrower than
// a digit, and counts as less than one where its digits are measured; where the legend leaves a few pixels more, the
// longest fits beside it, and one number alone breaks the promise.
TEST_F(BrokenPromise, AnAxisMeasuresTheDigitsOfItsNumberWithoutItsSign) {
    Checker& staff = Start("27-horizontal-bar");
    LabelInALargeFont(staff, 23);
    for (const auto& [point, value] : {std::pair{5, -11.0}, {3, 0.0}, {9, 5e12}}) {
        staff.Call("SeriesValue", 2, point, value);
    }
    ObserveExcusedLyingAxis(staff, "axes can be read: the value axis shows 1 label");

    // That number, 161 pixels wide, at the left end of an axis from 82 to 316; an unsigned number of its 13
    // characters is 166 wide, and needs 246 pixels beside its middle.
    DrawnItem written;
    written.kind = DrawnItem::Kind::Text;
    written.text = L"-500000000000";
    written.bounds = {1.5, 212, 161, 26};
    const Rect line{82, 205, 316, 211};
    const struct {
        std::wstring text;
        int32_t legendLeft;
        bool noRoom;
    } cases[] = {
        {L"-500000000000", 326, true},
        {L"-500000000000", 330, false},
        // Without narrow marks, 13 digits of 161 pixels need 242.
        {L"5000000000000", 326, false},
    };
    for (const auto& c : cases) {
        written.text = c.text;
        const AcrossTheChart chart{{400, 260}, line, Rect{c.legendLeft, 115, 388, 170}, true};
        EXPECT_EQ(NoRoomForTwoNumbers({written}, chart, 13), c.noRoom)
            << testing::PrintToString(c.text) << " beside a legend from " << c.legendLeft;
    }
}

// Names in a type of 38 points beside lying bars from -23.5 to 3e12, in a chart of 400 x 260: each number but 0 has 12
// or 13 digits, some 260 to 290 pixels, longer than the axis and, turned, than half the chart's height, and the 0
// gives way to the first name at the corner. The axis writes no number, and that is no finding. Where the longest
// number is shorter, or the chart wider, two would fit, and an axis that writes none breaks the promise; so it does
// where no name tells the numbers' font, or no line of the other axis where its 0 would stand.
TEST_F(BrokenPromise, AnAxisWithoutRoomForTwoNumbersMayShowNoneWhereItsZeroGivesWay) {
    Checker& staff = Start("27-horizontal-bar");
    LabelInALargeFont(staff, 38);
    for (const auto& [point, value] : {std::pair{5, 0.0}, {1, 3e12}, {5, 3e12}, {7, -23.5}}) {
        staff.Call("SeriesValue", 1, point, value);
    }
    const Drawing drawing = ObserveExcusedLyingAxis(staff, "axes can be read: the value axis shows 0 labels");
    ASSERT_TRUE(drawing.horizontalAxis && drawing.verticalAxis && drawing.legend);

    const Rect& zone = *drawing.horizontalAxis;
    const Rect line{zone.left + 4, zone.top, zone.right - 4, zone.bottom};
    std::vector<DrawnItem> unnamed = drawing.items;
    std::erase_if(unnamed, [](const DrawnItem& item) { return item.kind == DrawnItem::Kind::Text; });
    const struct {
        int32_t digits;
        Size size;
        bool withLegend;
        bool named;
        bool crossed;
        bool noRoom;
    } cases[] = {
        {13, {400, 260}, true, true, true, true},
        // Four digits, some 80 pixels, turned in half the height.
        {4, {400, 260}, true, true, true, false},
        // Lying beside the 0 in a chart 900 wide, with no legend beside.
        {13, {900, 260}, false, true, true, false},
        {13, {400, 260}, true, false, true, false},
        {13, {400, 260}, true, true, false, false},
    };
    for (const auto& c : cases) {
        const AcrossTheChart chart{c.size, line, c.withLegend ? drawing.legend : std::nullopt, c.withLegend,
                                   c.crossed ? drawing.verticalAxis : std::nullopt};
        EXPECT_EQ(NoRoomForTwoNumbers(c.named ? drawing.items : unnamed, chart, c.digits), c.noRoom)
            << c.digits << " digits in " << c.size.width << (c.named ? "" : ", no names")
            << (c.crossed ? "" : ", no crossing");
    }
    ExpectHiddenNumbersFound(staff);
}

// Quotes from 3e-9 to 2e12 on a logarithmic axis about 90 pixels high, in numbers 45 pixels high: ten decades are some
// 41 pixels, too close for two numbers, and twenty hold the decade of 1 alone within the axis, which writes its 1
// alone. That is no finding; on an axis twice as long, ten decades would leave two numbers room, and one alone would
// be. Hidden, the numbers still fail.
TEST_F(BrokenPromise, DecadesTooCloseForTwoNumbersMayShowOne) {
    Checker& wheat = Start("07-stock-bar");
    LabelInALargeFont(wheat, 40);
    wheat.Call("SeriesValue", 3, 13, 2e12);
    wheat.Call("SeriesValue", 3, 2, 3e-9);
    const Drawing drawing = ObserveOneLogarithmicNumber(wheat, Lying::Upright);
    ASSERT_TRUE(drawing.verticalAxis);
    const double length = drawing.verticalAxis->Height() - 8;
    EXPECT_TRUE(NoStrideForTwoNumbers(drawing.items, length, -9, 13));
    EXPECT_FALSE(NoStrideForTwoNumbers(drawing.items, 2 * length, -9, 13));
    // From 1 to 1e20, twenty decades hold two.
    EXPECT_FALSE(NoStrideForTwoNumbers(drawing.items, length, 0, 20));
    ExpectHiddenNumbersFound(wheat);
}

// Lying bars from 9e-9 to 142 beside names in a 40-point font: twelve decades along some 180 pixels, the 1 written
// turned. Turned, the number of a decade five from 1 would take more than half the chart's height, and every closer
// stride is shorter than a number's height; laid along the axis, a number would stand a line high, twice what the
// turned 1 takes from the plot. One number is no finding; on an axis twice as long two decades hold two turned
// numbers, and from 1 to 1000 a decade holds two. Along 240 pixels the numbers five decades apart would lie clear of
// each other, but not two decades apart turned: the turned 1 alone is still no finding, while the same 1 written laid
// along the axis, already a line high, breaks the promise. Hidden, the numbers still fail.
TEST_F(BrokenPromise, DecadesTooCloseForTwoLyingNumbersMayShowOne) {
    Checker& power = Start("03-relief-pie");
    LabelInALargeFont(power, 40);
    power.Call("ChartType", 27);
    power.Call("SeriesValue", 1, 9, 9e-9);
    const Drawing drawing = ObserveOneLogarithmicNumber(power, Lying::Across);
    ASSERT_TRUE(drawing.horizontalAxis);
    const Rect& line = *drawing.horizontalAxis;
    const AcrossTheChart chart{power.size, {line.left + 4, line.top, line.right - 4, line.bottom}};
    EXPECT_TRUE(NoStrideForTwoLyingNumbers(drawing.items, chart, -9, 3));
    const Rect twice{line.left + 4, line.top, line.right - 4 + line.Width() - 8, line.bottom};
    EXPECT_FALSE(NoStrideForTwoLyingNumbers(drawing.items, {power.size, twice}, -9, 3));
    EXPECT_FALSE(NoStrideForTwoLyingNumbers(drawing.items, chart, 0, 3));
    std::vector<DrawnItem> laid = drawing.items;
    const auto one = std::ranges::find_if(laid, [](const DrawnItem& item) { return item.text == L"1"; });
    ASSERT_NE(one, laid.end());
    ASSERT_EQ(one->angle, 90);
    one->angle = 0;
    // It keeps its foot on the chart's edge, a line high.
    const RectF turned = one->bounds;
    one->bounds = {turned.x, turned.y + turned.height - turned.width, turned.height, turned.width};
    one->clip.reset();
    const Rect wider{chart.axisLine.left, line.top, chart.axisLine.left + 240, line.bottom};
    EXPECT_TRUE(NoStrideForTwoLyingNumbers(drawing.items, {power.size, wider}, -9, 3));
    EXPECT_FALSE(NoStrideForTwoLyingNumbers(laid, {power.size, wider}, -9, 3));
    ExpectHiddenNumbersFound(power);
}

// Lying stacks from 1e-9 to beyond 3e12 on a logarithmic axis, in numbers of a 37-point type, in a chart of 400 x 260.
// Its bounds from -90 to 198 lie across 0, where the axis would fold over itself: it spans its data instead, 22
// decades in some 290 pixels, and its numbers of up to 13 digits have room for two neither turned nor lying. It writes
// its first one alone, and that is no finding. Hidden, the numbers still fail.
TEST_F(BrokenPromise, ALogarithmicAxisWithBoundsAcrossZeroIsJudgedByItsData) {
    Checker& traffic = Start("18-stacked-area-3d");
    traffic.Call("ChartType", 28);
    LabelInALargeFont(traffic, 37);
    traffic.Call("SeriesValue", 1, 4, 1e-9);
    traffic.Call("SeriesValue", 1, 6, 3e12);
    ASSERT_EQ(traffic.Call("AxisBounds", -90, 198, Axis::Value).level, ErrorLevel::None);
    traffic.valueBounds = {-90, 198};
    const Drawing drawing = ObserveOneLogarithmicNumber(traffic, Lying::Across);
    const auto one =
        std::ranges::find_if(drawing.items, [](const DrawnItem& item) { return NumberIn(item.text).has_value(); });
    ASSERT_NE(one, drawing.items.end());
    EXPECT_EQ(one->text, L"0.000000001");
    ExpectHiddenNumbersFound(traffic);
}

// Category names in a bold type of 40 points leave a lying bar chart of 400 x 260, with its legend at the left, no room
// for a plot: it draws its title and legend alone, and that is no finding. A chart that draws anything else, and shows
// no number, breaks the promise.
TEST_F(BrokenPromise, AChartWithoutRoomForAPlotShowsNoAxis) {
    Checker& sales = Start("01-grouped-bar");
    LabelInALargeFont(sales, 40, 8);
    sales.Call("ChartType", 28);
    sales.Call("LegendPosition", 2);
    const Drawing drawing = sales.Observe();
    EXPECT_TRUE(std::ranges::none_of(sales.findings, [](const auto& found) { return found.starts_with("axes can"); }))
        << sales.findings.back();
    ASSERT_TRUE(drawing.legend);
    EXPECT_TRUE(HoldsTextsOfTitleAndLegendAlone(drawing.items, {drawing.title, drawing.legend}));
    EXPECT_FALSE(HoldsTextsOfTitleAndLegendAlone(drawing.items, {std::nullopt, drawing.legend}));
    std::vector<DrawnItem> named = drawing.items;
    DrawnItem& name = named.emplace_back();
    name.kind = DrawnItem::Kind::Text;
    name.text = L"First quarter";
    name.bounds = {150, 150, 200, 45};
    EXPECT_FALSE(HoldsTextsOfTitleAndLegendAlone(named, {drawing.title, drawing.legend}));

    sales.run.host.program->Call("DefineFont", 1, 12, 0, "Arial");
    ExpectHiddenNumbersFound(sales);
}

// What the end user chose from the menu wins at each drawing request, and the recorded painting comes before it: its
// axes stand as the program last turned them, and are read so. Where they cannot be read, they still fail.
TEST_F(BrokenPromise, AxesAreReadAsTheRecordedPaintingTurnedThem) {
    WithholdDirect3D(host->library);
    Checker& donut = Start("23-donut");
    donut.Call("ChartType", 14);  // no Direct3D: it takes its flat type, 1
    donut.Observe();
    for (int32_t part = 0; part <= 2; ++part) donut.Call("DefaultLabelOption", part, false);
    donut.labelsOff = true;
    donut.Call("AxisOrientation", 0, 2, 3);
    donut.Control().Choose(MenuId::HorizontalRunsRight);
    donut.TakeSettingsAsTheyAre();
    donut.Observe();
    donut.Call("AxisOrientation", 1, 1, 4);
    donut.Call("ChartType", 14);
    donut.Observe();
    EXPECT_TRUE(std::ranges::none_of(donut.findings, [](const auto& found) { return found.starts_with("axes can"); }))
        << donut.findings.back();
    ExpectHiddenNumbersFound(donut);
}

TEST_F(BrokenPromise, HitsAgreeWithThePicture) {
    Checker& bars = Start("01-grouped-bar");
    bars.last->picture = Image(bars.last->picture.size, kOpaqueWhite);  // a picture without the bars it hits
    bars.HoverEverywhere(10);
    ExpectBroken("hits agree with the picture");
}

// The multi-level pie sets the cursor at each move. One move whose cursor takes longer to set than a whole step may
// work is the hover's work, and no judging that the step sets aside hides it.
bool cursorSetSlowly = false;
HCURSOR WINAPI SetCursorSlowly(HCURSOR cursor) {
    if (!std::exchange(cursorSetSlowly, true)) {
        const devhost::WorkTime start = devhost::WorkOf(GetCurrentThread());
        while (devhost::WorkOf(GetCurrentThread()) - start <= Round::kSlowestStep) continue;
    }
    return SetCursor(cursor);
}

TEST_F(BrokenPromise, AHoverThatWorksTooLongIsFoundSlow) {
    Checker& rings = Start("36-multi-level-pie");
    rings.HoverEverywhere(6);
    round.EndStep();
    EXPECT_FALSE(round.Failed());
    const HMODULE dll = host->library.Handle();
    cursorSetSlowly = false;
    void* const setCursor = RedirectImport(dll, "SetCursor", reinterpret_cast<void*>(SetCursorSlowly));
    rings.HoverEverywhere(6);
    round.EndStep();
    RedirectImport(dll, "SetCursor", setCursor);
    EXPECT_TRUE(round.Failed());
}

// The reach is read from the recording's labels. Its text must be measured as the picture's is: measured otherwise,
// these category labels stand turned, the plot is shorter, and the step read from it (107 pixels, not 125) leaves out
// the hover 61 pixels below the first bar that half a step of the picture reaches.
TEST_F(BrokenPromise, HitsAreJudgedByTheLabelsOfThePicture) {
    Checker& steps = Start("35-waterfall");
    steps.Call("SeriesValue", 1, 1, 31.75);
    steps.Call("SeriesValue", 1, 3, 19.5);
    steps.Call("SeriesValue", 1, 8, 14.5);
    steps.Control().Resize({640, 480});
    steps.size = {640, 480};
    steps.Observe();
    ExpectHitsAgreeUntilBlanked(steps, 6);
}

// Each side of a two-sided chart of small values has a step of 2000: the men's side shows only 0 and 2000, the women's
// 0 and its largest value, as the bounds set before the values leave it. Half a step of the men's side, 82 pixels,
// reaches across the white beside a bar of 239 that is 18 pixels long, and the row of four labels still gives that
// step.
TEST_F(BrokenPromise, EitherSideOfATwoSidedChartReachesHalfItsOwnStep) {
    Checker& town = Start("40-two-sided-bar");
    town.Call("AxisBounds", 93, 138, Axis::Value);
    const int32_t men[] = {12, 4, 140, 120, 239, 150}, women[] = {278, 60, 40, 185, 105, 120};
    for (int32_t point = 1; point <= 6; ++point) {
        town.Call("SeriesValue", 1, point, men[point - 1]);
        town.Call("SeriesValue", 2, point, women[point - 1]);
    }
    for (int32_t part = 0; part <= 2; ++part) town.Call("DefaultLabelOption", part, false);
    town.Observe();
    ExpectHitsAgreeUntilBlanked(town, 8);
}

// A waterfall's step of a value too small to show, and one of no value, stay at the level where the step before them
// ends: with white outlines, as bars of 0 they show nothing, and are hit within half a step of that level.
TEST_F(BrokenPromise, AWaterfallsStepOfNoValueIsHitAtItsLevel) {
    Checker& steps = Start("35-waterfall");
    steps.Call("ChartColour", 6, 0xFFFFFF);
    steps.Call("ChartParameter", 29, false);  // no grid lines along the level
    for (int32_t part = 0; part <= 2; ++part) steps.Call("DefaultLabelOption", part, false);
    steps.Call("SeriesValue", 1, 6, 4e-9);
    steps.Call("SeriesValue", 1, 11, 120);  // and none at 10
    steps.Observe();
    ExpectHitsAgreeUntilBlanked(steps, 4);
}

// A pie's shares made steps: after a level of 5230 on an axis up to 6000, or up to 10000 of three decades, Tablet's 12
// is far less than a pixel and shows nothing under the white outlines, though it is hit within half a value step of
// that level, as a step of no value is.
TEST_F(BrokenPromise, AWaterfallsStepThinnerThanAPixelIsHitAtItsLevel) {
    for (const bool logarithmic : {false, true}) {
        Checker& steps = Start("pie-labels-inside");
        if (logarithmic) {
            steps.logarithmic = true;
            const Value on[] = {Value(steps.run.lastChart), Value(true)};
            RunCommand(steps.run, ":logscale", on);
        }
        steps.Call("SeriesValue", 1, 2, 0);
        steps.Call("SeriesValue", 1, 3, 12);
        steps.Call("SeriesValue", 1, 4, 61);
        steps.Control().Choose(MenuId::Waterfall);
        steps.Observe();
        SCOPED_TRACE(logarithmic ? "logarithmic" : "linear");
        ExpectHitsAgreeUntilBlanked(steps, 6);
    }
}

// A minimum above its maximum is drawn as no bar, yet hit between its two values: that pair alone is excused.
TEST_F(BrokenPromise, AMinimumAboveItsMaximumIsHitThoughNotDrawn) {
    Checker& bars = Start("08-min-max");
    bars.Call("ChartParameter", 29, false);  // no grid lines: over Feb to Apr nothing is drawn
    for (const int32_t point : {2, 3, 4}) {
        bars.Call("SeriesValue", 1, point, 20);
        bars.Call("SeriesValue", 2, point, 5);
    }
    bars.Observe();
    ExpectHitsAgreeUntilBlanked(bars, 4);
}

// A stack of 5e-9 is shorter than a pixel and shows nothing, as one of 0 does: where no axis line marks 0, it is hit
// within half a step of it over empty plot all the same.
TEST_F(BrokenPromise, AStackShorterThanAPixelIsHitWhereItWouldStart) {
    Checker& stacks = Start("42-ring");
    stacks.Call("ChartType", 9);
    stacks.Call("SeriesValue", 1, 3, -97);
    stacks.Call("SeriesValue", 1, 4, -38);
    stacks.Call("SeriesValue", 1, 1, 5e-9);
    stacks.Call("AxisCrossing", 1, -20001);  // the category axis at the foot of the plot, not at 0
    stacks.Observe();
    ExpectHitsAgreeUntilBlanked(stacks, 6);
}

// Lying bars whose axis runs to 9e12: the 21 and the 17 in view are shorter than a pixel, no bar is drawn, and with the
// category axis at the foot of the values no line marks 0 either. Each is hit within half a step of its start, where
// its value label shows it, and without labels the value axis' 0 above.
TEST_F(BrokenPromise, BarsTooShortToDrawAreHitWhereTheyStart) {
    for (const bool labelsOff : {false, true}) {
        Checker& bars = Start("36-multi-level-pie");
        if (bars.Call("ChartType", 1).level == ErrorLevel::None) bars.typeSet = 1;
        bars.Resize({640, 480});
        bars.Call("AxisCrossing", 1, -20001);
        if (bars.Call("AxisOrientation", 0, 1, 4).level == ErrorLevel::None) bars.swapped = true;
        if (bars.Call("AxisBounds", 8, 9, Axis::Category).level == ErrorLevel::None) bars.categoryBounds = {8, 9};
        for (int32_t part = 0; part <= 2 && labelsOff; ++part) bars.Call("DefaultLabelOption", part, false);
        bars.labelsOff = labelsOff;
        bars.Call("SeriesValue", 1, 12, -16.5);  // out of view, but the values now begin below 0
        bars.Call("SeriesValue", 1, 13, 9e12);
        bars.Observe();
        SCOPED_TRACE(labelsOff ? "without labels" : "with labels");
        ExpectHitsAgreeUntilBlanked(bars, 8);
    }
}

// Columns a pixel wide: the cell of column 101 lies under the white grid line at 100, and a hover on it names it.
TEST_F(BrokenPromise, ACellUnderTheGridIsHitWhereItIsDrawn) {
    Checker& cells = Start("37-heat-map");
    cells.Call("HeatMapValue", 101, 2, 36);
    cells.Call("HeatMapValue", 300, 3, 50);
    cells.Observe();
    ExpectHitsAgreeUntilBlanked(cells, 2);
}

// A heat map's cells left as one scatter point, at X 0: the X axis shows one number, and the point is hit across the
// plot at its height.
TEST_F(BrokenPromise, ALoneScatterPointIsHitAcrossItsPlot) {
    Checker& scatter = Start("37-heat-map");
    scatter.Call("DeleteSeries", 1, -1);
    scatter.Call("SeriesValue", 1, 1, 0);
    scatter.Call("SeriesValue", 2, 1, 43.75);
    scatter.Call("ChartType", 5);
    scatter.Observe();
    ExpectHitsAgreeUntilBlanked(scatter, 6);
}

// The series of a linked chart are lines over the bars, and each of their points reaches over its category as a line's
// does: beside a point, where no bar stands, it is hit all the same. Where nothing is drawn at all, it is not.
TEST_F(BrokenPromise, ALinkedLineReachesOverItsCategory) {
    Checker& bars = Start("01-grouped-bar");
    for (int32_t series = 1; series <= 3; ++series) bars.Call("DeleteSeries", series, -1);
    bars.Call("ChartParameter", 29, false);  // no grid lines beside the line's last point
    ExpectALinkedLineHitWhereDrawn(2, {300, 100, 200});
}

// The summed marks find what a walk over the box's pixels would: its edges belong to it, a pixel beside them does
// not, and what lies beyond the picture holds nothing.
TEST(HitZones, MarksAreFoundInABoxExactlyToItsEdges) {
    Image picture({40, 30}, kOpaqueWhite);
    picture.At(10, 20) = 0xFF1F77B4;  // a series' colour
    picture.At(30, 5) = 0xFF808080;   // a grey, drawn but no colour
    picture.At(0, 29) = 0xFFDEEBF7;   // a pale tint in the corner
    const PictureMarks marks(picture);
    using enum PictureMarks::Mark;
    const struct {
        PictureMarks::Mark mark;
        Rect box;  // edges included
        bool found;
    } cases[] = {
        {Coloured, {10, 20, 10, 20}, true}, {Coloured, {0, 0, 39, 29}, true}, {Coloured, {11, 0, 39, 29}, false},
        {Coloured, {0, 21, 39, 29}, false}, {Coloured, {0, 0, 9, 29}, false}, {Coloured, {0, 0, 39, 19}, false},
        {Coloured, {30, 5, 30, 5}, false},  {Drawn, {30, 5, 30, 5}, true},    {Drawn, {31, 0, 39, 29}, false},
        {Tinted, {-50, 25, 0, 90}, true},   {Tinted, {1, 0, 39, 29}, true},   {Tinted, {1, 0, 9, 28}, false},
        {Drawn, {40, 0, 90, 29}, false},    {Drawn, {-9, -9, -1, 40}, false}, {Drawn, {12, 8, 5, 25}, false},
    };
    for (const auto& [mark, box, found] : cases) {
        EXPECT_EQ(marks.AnyIn(mark, box.left, box.top, box.right, box.bottom), found)
            << static_cast<int>(mark) << " in " << box.left << ", " << box.top << " to " << box.right << ", "
            << box.bottom;
    }
}

// A funnel's last stage may be filled as pale as a tint; grey text along the row is no stage.
// Lying bars of a logarithmic axis start at 0.1 (x 283), where no axis line runs: the row of a value of 0 shows
// nothing, and it is hit within half a step (72 pixels) of where the bars of the other rows start, whose colour may be
// as pale as a gradient's lit end.
TEST(HitZones, ABarOfZeroReachesHalfAStepFromWhereTheOthersStart) {
    Image picture({400, 260}, kOpaqueWhite);
    for (int32_t y = 64; y < 72; ++y) {
        for (int32_t x = 283; x < 384; ++x) picture.pixels[y * 400 + x] = 0xFFE4BCFA;  // the row below, a pale violet
    }
    const auto hit = [&](Point pixel, HitZone zone) {
        return HitOnNothing(picture, pixel, L"Savings", zone, 72, Lying::Across);
    };
    EXPECT_EQ(hit({273, 39}, HitZone::Baseline), "");
    EXPECT_EQ(hit({213, 39}, HitZone::Baseline), "");
    EXPECT_TRUE(hit({273, 39}, HitZone::Near).starts_with("hits agree")) << "a bar that is not 0 shows where it is hit";
    EXPECT_TRUE(hit({200, 39}, HitZone::Baseline).starts_with("hits agree")) << "beyond half a step";
    const auto paint = [&](Pixel colour) {
        for (int32_t y = 64; y < 72; ++y) {
            for (int32_t x = 283; x < 384; ++x) picture.pixels[y * 400 + x] = colour;
        }
    };
    paint(0xFFFEFED8);  // the lit end of a gradient, no more than a tint
    EXPECT_EQ(hit({273, 39}, HitZone::Baseline), "");
    EXPECT_TRUE(hit({200, 39}, HitZone::Baseline).starts_with("hits agree")) << "a tint beyond half a step";
    paint(0xFF808080);
    EXPECT_TRUE(hit({273, 39}, HitZone::Baseline).starts_with("hits agree")) << "grey is no bar's colour";
}

// A bar's value label "21" at x 197 to 209, the bars lying across and half a step 12 pixels: only a number of the
// tooltip's own, or a 0, that the picture shows tells where the bar starts.
TEST(HitZones, ABarTooShortToDrawIsShownByItsOwnLabel) {
    Image picture({400, 260}, kOpaqueWhite);
    for (int32_t x = 199; x < 208; ++x) picture.pixels[202 * 400 + x] = 0xFF000000;  // the label's ink
    const auto text = [](std::wstring words, RectF box) {
        return DrawnItem{.kind = DrawnItem::Kind::Text, .bounds = box, .text = std::move(words)};
    };
    const std::vector<DrawnItem> label{text(L"21", {197, 195, 12, 14})};
    const std::wstring tooltip = L"Americas / Brazil / Rio de Janeiro\n21";
    const auto labelled = [&](const std::vector<DrawnItem>& items, Point pixel, const std::wstring& tip = {}) {
        return IsLabelledWhereItStarts(items, PictureMarks(picture), pixel, tip.empty() ? tooltip : tip, 12,
                                       Lying::Across);
    };
    EXPECT_TRUE(labelled(label, {200, 152}));
    EXPECT_TRUE(labelled(label, {180, 40})) << "anywhere across the categories";
    EXPECT_FALSE(labelled(label, {172, 152})) << "beyond the reach along the values";
    EXPECT_FALSE(labelled(label, {235, 152})) << "beyond the reach past its end";
    EXPECT_FALSE(labelled(label, {200, 152}, L"Americas / Canada\n17")) << "another bar's number";
    EXPECT_FALSE(labelled({text(L"Americas / Brazil / Rio de Janeiro", {197, 195, 12, 14})}, {200, 152}))
        << "a name is no value label";
    EXPECT_FALSE(labelled({text(L"21", {197, 20, 12, 14})}, {200, 152})) << "a label the picture does not show";
    // The value axis' 0, standing up above the plot, where the bars start.
    for (int32_t y = 90; y < 99; ++y) picture.pixels[y * 400 + 190] = 0xFF000000;
    EXPECT_TRUE(labelled({text(L"0", {184, 88, 12, 12})}, {200, 152}, L"Americas / Canada\n17"));
    EXPECT_FALSE(labelled({text(L"0", {184, 88, 12, 12})}, {230, 152}, L"Americas / Canada\n17"));
    EXPECT_FALSE(labelled({text(L"5", {184, 88, 12, 12})}, {200, 152}, L"Americas / Canada\n17"));
}

TEST(HitZones, AFunnelStageOfAPaleFillIsHitAcrossItsBox) {
    Image picture({200, 100}, kOpaqueWhite);
    for (int32_t y = 80; y < 90; ++y) picture.pixels[y * 200 + 20] = 0xFFDEEBF7;  // the pale neck, low at the left
    EXPECT_EQ(HitOnNothing(picture, {180, 85}, L"Whole market", HitZoneOf(33)), "");
    for (int32_t y = 80; y < 90; ++y) picture.pixels[y * 200 + 20] = 0xFF808080;
    EXPECT_TRUE(HitOnNothing(picture, {180, 85}, L"Whole market", HitZoneOf(33)).starts_with("hits agree"));
}

// A range is hit over its category however far from its band, and a funnel segment across its box; a point of any
// other type must be drawn near the mouse.
TEST(HitZones, ReachAsFarAsTheirTypeSays) {
    Image picture({200, 100}, kOpaqueWhite);
    for (int32_t y = 80; y < 90; ++y) picture.pixels[y * 200 + 20] = 0xFF1F77B4;  // a coloured mark low at the left
    const Point top{20, 5}, right{180, 85}, away{180, 5};
    EXPECT_EQ(HitOnNothing(picture, top, L"a range", HitZoneOf(41)), "");
    EXPECT_EQ(HitOnNothing(picture, right, L"a segment", HitZoneOf(33)), "");
    EXPECT_EQ(HitOnNothing(picture, right, L"a section", HitZoneOf(45)), "");
    for (const int32_t type : {41, 33, 45}) {
        EXPECT_TRUE(HitOnNothing(picture, away, L"a point", HitZoneOf(type)).starts_with("hits agree")) << type;
    }
    // With the categories one above the other, a range's strip runs across, along the value axis.
    EXPECT_EQ(HitOnNothing(picture, right, L"a range", HitZoneOf(41), 0, Lying::Across), "");
    EXPECT_TRUE(HitOnNothing(picture, top, L"a range", HitZoneOf(41), 0, Lying::Across).starts_with("hits agree"));
    // Its category is as wide as its neighbours are apart: half of that to either side of its band, and no farther.
    const Point besideTop{60, 5};
    EXPECT_EQ(HitOnNothing(picture, besideTop, L"a range", HitZoneOf(41), 0, Lying::Upright, 44), "");
    EXPECT_TRUE(
        HitOnNothing(picture, besideTop, L"a range", HitZoneOf(41), 0, Lying::Upright, 30).starts_with("hits agree"));
    for (const int32_t type : {1, 2, 24}) {
        EXPECT_TRUE(HitOnNothing(picture, top, L"a point", HitZoneOf(type)).starts_with("hits agree")) << type;
        EXPECT_TRUE(HitOnNothing(picture, right, L"a point", HitZoneOf(type)).starts_with("hits agree")) << type;
    }
}

// A donut's hole shows nothing: a slice hit there is a finding, though its ring closes round it.
TEST(HitZones, ADonutsSliceIsHitOnItsRingAlone) {
    Image picture({200, 200}, kOpaqueWhite);
    for (int32_t y = 0; y < 200; ++y) {
        for (int32_t x = 0; x < 200; ++x) {
            const int32_t d2 = (x - 100) * (x - 100) + (y - 100) * (y - 100);
            if (d2 >= 40 * 40 && d2 <= 80 * 80) picture.pixels[y * 200 + x] = 0xFF1F77B4;
        }
    }
    for (const int32_t type : {23, 29}) {
        EXPECT_TRUE(HitOnNothing(picture, {100, 100}, L"a slice", HitZoneOf(type)).starts_with("hits agree")) << type;
        EXPECT_EQ(HitOnNothing(picture, {160, 100}, L"a slice", HitZoneOf(type)), "") << type;
    }
}

// A number's text in the box given.
void AddNumber(std::vector<DrawnItem>& labels, int32_t value, const RectF& bounds) {
    DrawnItem& text = labels.emplace_back();
    text.kind = DrawnItem::Kind::Text;
    text.text = std::to_wstring(value);
    text.bounds = bounds;
}

// A picture of nothing but one mark, and a hover that names it: judged drawn from within the reach that the half
// step and half category give, and still reported from beyond it.
struct OneMark {
    Point at;
    uint32_t colour;
    std::wstring tooltip;
    HitZone zone = HitZone::Near;
    Lying values = Lying::Upright;
    int32_t halfCategory = 0;
};

void ExpectHitOnlyWithinReach(const OneMark& mark, int32_t halfStep, Point within, Point beyond) {
    Image picture({400, 260}, kOpaqueWhite);
    picture.pixels[mark.at.y * picture.size.width + mark.at.x] = mark.colour;
    const auto judged = [&](Point hover) {
        return HitOnNothing(picture, hover, mark.tooltip, mark.zone, halfStep, mark.values, mark.halfCategory);
    };
    EXPECT_EQ(judged(within), "") << "from " << within.x << ", " << within.y;
    EXPECT_TRUE(judged(beyond).starts_with("hits agree")) << "from " << beyond.x << ", " << beyond.y;
}

// Half a value step, as far as the axis' labels stand apart, is still near a line's point or a bar's end; a bound's
// label beside a step's does not make the step shorter.
TEST(HitZones, ReachHalfAValueStepAlongTheAxis) {
    Image picture({200, 300}, kOpaqueWhite);
    picture.pixels[200 * 200 + 100] = kOpaqueBlack;  // the top of a bar at 100, 200
    std::vector<DrawnItem> labels;
    for (const int32_t value : {10, 100, 1000}) {
        AddNumber(labels, value, {10, 280.0 - 100 * (value == 10 ? 0 : value == 100 ? 1 : 2), 20, 10});
    }
    const int32_t halfStep = HalfValueStep(labels, Lying::Upright);
    EXPECT_EQ(halfStep, 50);
    // A bound of 1500 labelled beside the step's 1000 leaves the step as it is.
    DrawnItem& bound = labels.emplace_back(labels.back());
    bound.text = L"1500";
    bound.bounds.y -= 18;
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 50);
    // The value labels of five stacked bars, closer together in a column of their own and out of order, are no axis.
    for (const int32_t value : {48, 35, 12, 95, 60}) {
        DrawnItem& label = labels.emplace_back(labels.front());
        label.text = std::to_wstring(value);
        label.bounds = {150, 40.0 + 15 * static_cast<double>(labels.size()), 20, 10};
    }
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 50);
    // Nor are four years of a legend's column, in order but nearer together than the axis' four labels.
    for (const int32_t year : {2019, 2020, 2021, 2022}) {
        DrawnItem& entry = labels.emplace_back(labels.front());
        entry.text = std::to_wstring(year);
        entry.bounds = {0, 20.0 * (year - 2018), 5, 10};
    }
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 50);
    EXPECT_EQ(HitOnNothing(picture, {100, 155}, L"a bar", HitZone::Near, halfStep), "");
    EXPECT_TRUE(HitOnNothing(picture, {100, 140}, L"a bar", HitZone::Near, halfStep).starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, {100, 155}, L"a bar").starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, {145, 200}, L"a bar", HitZone::Near, halfStep).starts_with("hits agree"))
        << "across the axis the reach stays";
}

// A bar of the secondary axis is hit within half of that axis' step, which its labels show on the right, however
// close together the primary axis' labels stand on the left.
TEST(HitZones, ReachHalfTheSecondaryAxisStepToo) {
    const auto column = [](std::vector<DrawnItem>& labels, double x, std::initializer_list<int32_t> values,
                           double gap) {
        double y = 280;
        for (const int32_t value : values) {
            AddNumber(labels, value, {x, y, 20, 10});
            y -= gap;
        }
    };
    std::vector<DrawnItem> labels;
    column(labels, 10, {0, 500, 1000, 1500, 2000, 2500, 3000, 3500}, 20);
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 10);
    // Two numbers beside the plot are no axis.
    column(labels, 170, {7, 9}, 100);
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 10);
    column(labels, 180, {-2000, 0, 2000}, 100);
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 50);
    // A logarithmic axis of one decade beside a primary axis of many labels.
    labels.clear();
    column(labels, 10, {0, 500, 1000, 1500, 2000, 2500, 3000, 3500}, 20);
    column(labels, 180, {10, 100}, 150);
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 75);
}

// A two-sided chart whose right side starts at a bound of -26 leaves out that side's 0, which would run into it: the
// row falls from the left side's 3550 through its 2000 and 0 on to the -26, and rises again. The left side still shows
// the step of both, 2000 over 87 pixels, and a bar of 92 ending at 162 is hit within half of it, not beyond.
TEST(HitZones, ReachHalfTheStepOfATwoSidedChartWhoseRightSideStartsBelowZero) {
    const struct {
        int32_t value;
        RectF box;
    } numbers[] = {{3550, {0, 172, 24, 13}},  {2000, {67, 172, 24, 13}},  {0, {163, 172, 6, 13}},
                   {-26, {225, 172, 16, 13}}, {2000, {309, 172, 24, 13}}, {3550, {376, 172, 24, 13}}};
    std::vector<DrawnItem> labels;
    for (const auto& [value, box] : numbers) AddNumber(labels, value, box);
    const int32_t halfStep = HalfValueStep(labels, Lying::Across);
    EXPECT_EQ(halfStep, 44);
    // The end of the bar.
    ExpectHitOnlyWithinReach({{162, 105}, 0xFFB4771F, L"Men = 92.25", HitZone::Near, Lying::Across}, halfStep,
                             {125, 105}, {115, 105});
}

// Where the upright axis stands at the right, beside the plot's last X value, the X axis' 0 at the corner ends a pixel
// from its labels and is no number of theirs: the upright axis still shows its step, and a point is hit within half
// of it, not beyond.
TEST(HitZones, ReachHalfTheStepOfAnAxisBesideTheOthersCorner) {
    const struct {
        int32_t value;
        RectF box;
    } numbers[] = {{-40, {336, 118, 16, 13}},
                   {-20, {362, 118, 16, 13}},
                   {0, {387, 118, 6, 13}},
                   {100, {374, 28, 18, 13}},
                   {-100, {370, 189, 22, 13}}};
    std::vector<DrawnItem> labels;
    for (const auto& [value, box] : numbers) AddNumber(labels, value, box);
    // 100 and -100 stand 161 pixels apart, centre to centre.
    const int32_t halfStep = HalfValueStep(labels, Lying::Upright);
    EXPECT_EQ(halfStep, 81);
    ExpectHitOnlyWithinReach({{113, 185}, kOpaqueBlack, L"a point"}, halfStep, {105, 155}, {105, 95});
}

// A scatter lying across, its values falling to the right, has its upright X axis cross at 0: the X axis' last label,
// -20, stands in the row of the values' labels, between their 50 and -50, and is no number of theirs. The row still
// shows its step, 50 over 77 pixels, and a point is hit within half of it, not beyond.
TEST(HitZones, ReachHalfTheStepOfARowHoldingTheOtherAxisCornerLabel) {
    std::vector<DrawnItem> labels;
    const double tops[] = {102, 125, 148, 170, 193, 216, 239};
    for (int32_t i = 0; i < 7; ++i) AddNumber(labels, -260 + 40 * i, {87, tops[i], i < 5 ? 22.0 : 16.0, 13});
    for (const auto& [value, x, width] :
         {std::tuple{50, 0.0, 12.0}, {-50, 151.0, 16.0}, {-100, 225.0, 22.0}, {-150, 301.0, 22.0}, {-200, 378.0, 22.0}})
        AddNumber(labels, value, {x, 239, width, 13});
    const int32_t halfStep = HalfValueStep(labels, Lying::Across);
    EXPECT_EQ(halfStep, 39);
    ExpectHitOnlyWithinReach(
        {{75, 176}, 0xFF2CA02C, L"-141\n5\nStill open\nReturns", HitZone::Point, Lying::Across, 12}, halfStep,
        {45, 175}, {25, 175});
}

// A logarithmic axis lying across from 10 to 10000 in large type leaves out the label of 1000, which would run into
// that of 10000: its three labels are still an axis, of decades 75 pixels apart, and a stack's end is hit within half
// of one, not of the two over the label left out. Labels narrow enough to have left room for 1000 are no axis.
TEST(HitZones, ReachHalfADecadeWhereALogarithmicAxisLeftOutALabel) {
    const auto row = [](double scale) {
        std::vector<DrawnItem> labels;
        for (const auto& [value, centre, width] :
             {std::tuple{10, 132.0, 35.0}, {100, 207.0, 52.0}, {10000, 357.0, 87.0}})
            AddNumber(labels, value, {centre - width * scale / 2, 150, width * scale, 35});
        return labels;
    };
    const int32_t halfStep = HalfValueStep(row(1), Lying::Across);
    EXPECT_EQ(halfStep, 38);
    EXPECT_EQ(HalfValueStep(row(0.3), Lying::Across), 0);
    // The end of the stack.
    ExpectHitOnlyWithinReach({{222, 111}, 0xFF2CA02C, L"Still open = 15", HitZone::Near, Lying::Across}, halfStep,
                             {249, 111}, {265, 111});
}

// Beside a secondary axis of three labels 85 pixels apart, the primary axis labels only its bounds, one at each end of
// its line, 170 pixels apart: a point on it is hit within half of that. Two numbers a few pixels inside the line's
// ends, as the value labels of a line's two points stand, are no axis, and a hover beyond the reach is still reported.
TEST(HitZones, ReachHalfAnAxisThatLabelsOnlyTheEndsOfItsLine) {
    const auto label = [](std::vector<DrawnItem>& labels, int32_t value, double x, double y) {
        AddNumber(labels, value, {x, y - 6.5, 20, 13});
    };
    std::vector<DrawnItem> labels;
    for (const auto& [value, y] : {std::pair{2000, 33.5}, {0, 118.5}, {-2000, 203.5}}) label(labels, value, 372, y);
    label(labels, 96, 22, 33.5);
    label(labels, -30, 22, 203.5);
    const AxisEnds ends{33, 203};
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 43);
    const int32_t halfStep = HalfValueStep(labels, Lying::Upright, ends);
    EXPECT_EQ(halfStep, 85);
    Image picture({400, 260}, kOpaqueWhite);
    picture.pixels[158 * 400 + 42] = 0xFF0E7FFF;  // the line's first point, of 3
    EXPECT_EQ(HitOnNothing(picture, {69, 99}, L"0-14", HitZone::Category, halfStep, Lying::Upright, 30), "");
    EXPECT_TRUE(
        HitOnNothing(picture, {69, 99}, L"0-14", HitZone::Category, 43, Lying::Upright, 30).starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, {69, 60}, L"0-14", HitZone::Category, halfStep, Lying::Upright, 30)
                    .starts_with("hits agree"));
    labels.erase(labels.end() - 2, labels.end());
    label(labels, 96, 22, 40);
    label(labels, -30, 22, 196);
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright, ends), 43);
}

// In large type on a small chart a value axis lying across keeps none of its labels: it shows no step, which may be as
// long as its line, and a line's point is hit within half of that, 60 pixels of a line of 119. Beyond that reach, and
// without the axis' line to go by, a hover is still reported.
TEST(HitZones, ReachHalfTheLineOfAnAxisThatShowsNoLabel) {
    const int32_t halfStep = HalfValueStep({}, Lying::Across, AxisEnds{0, 119});
    EXPECT_EQ(halfStep, 60);
    Image picture({120, 90}, kOpaqueWhite);
    picture.pixels[40 * 120 + 31] = 0xFF2CA02C;  // the line's point
    const auto hover = [&](int32_t x, int32_t reach) {
        return HitOnNothing(picture, {x, 40}, L"Plan for each = -55", HitZone::Category, reach, Lying::Across, 40);
    };
    EXPECT_EQ(hover(72, halfStep), "");
    EXPECT_TRUE(hover(72, HalfValueStep({}, Lying::Across)).starts_with("hits agree"));
    EXPECT_TRUE(hover(100, halfStep).starts_with("hits agree"));
}

// A logarithmic axis within one decade labels even steps, 1, 2 and 3, that it places unevenly: its widest gap is the
// reach. Uneven values placed so, or even ones placed so on no scale, are no axis; a hover beyond the reach is still
// reported.
TEST(HitZones, ReachHalfTheWidestGapOfALogarithmicAxisWithinADecade) {
    const auto column = [](std::initializer_list<std::pair<int32_t, double>> placed) {
        std::vector<DrawnItem> labels;
        for (const auto& [value, y] : placed) {
            AddNumber(labels, value, {22, y - 6.5, 6, 13});
        }
        return labels;
    };
    const std::vector<DrawnItem> decade = column({{1, 178.5}, {2, 87.5}, {3, 34.5}});
    const int32_t halfStep = HalfValueStep(decade, Lying::Upright);
    EXPECT_EQ(halfStep, 46);
    EXPECT_EQ(HalfValueStep(column({{1, 178.5}, {2, 87.5}, {5, 34.5}}), Lying::Upright), 0);
    EXPECT_EQ(HalfValueStep(column({{1, 178.5}, {2, 60}, {3, 34.5}}), Lying::Upright), 0);

    Image picture({400, 260}, kOpaqueWhite);
    picture.pixels[44 * 400 + 175] = 0xFF1F77B4;  // a line's last point
    EXPECT_EQ(HitOnNothing(picture, {207, 69}, L"2.78", HitZone::Category, halfStep, Lying::Upright, 37), "");
    EXPECT_TRUE(
        HitOnNothing(picture, {207, 69}, L"2.78", HitZone::Category, 0, Lying::Upright, 37).starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, {207, 100}, L"2.78", HitZone::Category, halfStep, Lying::Upright, 37)
                    .starts_with("hits agree"));
}

// A step longer than the bounds labels them and the one tick between, a 0 or another round value: the widest gap is
// the reach. Three labels of a category's points, neither gap a round step from the middle, are still no axis.
TEST(HitZones, ReachHalfTheWiderGapOfTheBoundsAroundOneTick) {
    const auto row = [](std::initializer_list<std::pair<int32_t, double>> placed) {
        std::vector<DrawnItem> labels;
        for (const auto& [value, x] : placed) {
            AddNumber(labels, value, {x - 9, 178, 18, 11});
        }
        return labels;
    };
    EXPECT_EQ(HalfValueStep(row({{-68, 76}, {0, 177}, {145, 391}}), Lying::Across), 107);
    EXPECT_EQ(HalfValueStep(row({{-30, 76}, {200, 177}, {260, 391}}), Lying::Across), 0);
    EXPECT_EQ(HalfValueStep(row({{31, 76}, {77, 177}, {122, 277}}), Lying::Across), 0);
    EXPECT_EQ(HalfValueStep(row({{130, 76}, {200, 240}, {246, 346}}), Lying::Across), 82);
}

// Bounds of -5 and 267 around ticks at 0 and 200, lying across: the label of 0 would run into that of -5, which takes
// its place. The step of 200 is still read, a bar of 0 beside stacks cut off at -5 is hit within half of it, 123
// pixels, and not beyond. A tick that is no round step from 0, or a bound beyond where the next step's tick would be
// labelled, is still no axis.
TEST(HitZones, ReachHalfAStepWhoseTickAtZeroGaveItsLabelToABound) {
    const auto row = [](std::initializer_list<std::tuple<int32_t, double, double>> placed) {
        std::vector<DrawnItem> labels;
        for (const auto& [value, x, width] : placed) AddNumber(labels, value, {x - width / 2, 169, width, 13});
        return labels;
    };
    const AxisEnds ends{56, 391};
    const int32_t halfStep = HalfValueStep(row({{-5, 56, 10}, {200, 308, 18}, {267, 391, 18}}), Lying::Across, ends);
    EXPECT_EQ(halfStep, 126);
    EXPECT_EQ(HalfValueStep(row({{-5, 56, 10}, {200, 207, 18}, {450, 391, 18}}), Lying::Across, ends), 0);
    EXPECT_EQ(HalfValueStep(row({{-5, 56, 10}, {150, 246, 18}, {267, 391, 18}}), Lying::Across, ends), 0);

    Image picture({400, 260}, kOpaqueWhite);
    for (const int32_t y : {35, 55, 95}) {
        for (int32_t x = 57; x < 62; ++x) picture.pixels[y * 400 + x] = 0xFFB4771F;  // stacks from 0 down to -5
    }
    const auto hit = [&](int32_t x, int32_t reach) {
        return HitOnNothing(picture, {x, 72}, L"Gross profit\nFinancial year 2024 = 0", HitZone::Baseline, reach,
                            Lying::Across);
    };
    EXPECT_EQ(hit(184, halfStep), "");
    EXPECT_TRUE(hit(184, 0).starts_with("hits agree"));
    EXPECT_TRUE(hit(200, halfStep).starts_with("hits agree")) << "beyond half a step";
}

// Bounds of -153 and 54 around one tick, at 0, whose lower bound's label gave way to a category's: the room from the 0
// down to the end of the axis' line is still the widest, and a line's point 119 pixels below the mouse is within half
// of it. A point farther than that is still reported. One label alone shows no step: then the whole line may be one.
TEST(HitZones, ReachHalfTheRoomToAnAxisEndWhoseLabelGaveWay) {
    const auto label = [](std::vector<DrawnItem>& labels, int32_t value, double y) {
        AddNumber(labels, value, {20, y - 5, 20, 10});
    };
    std::vector<DrawnItem> labels;
    label(labels, 54, 33);
    label(labels, 0, 130);
    const AxisEnds ends{33, 408};
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 49);
    const int32_t halfStep = HalfValueStep(labels, Lying::Upright, ends);
    EXPECT_EQ(halfStep, 139);
    Image picture({200, 420}, kOpaqueWhite);
    picture.pixels[303 * 200 + 100] = kOpaqueBlack;  // Rent's -95
    EXPECT_EQ(HitOnNothing(picture, {100, 184}, L"Rent", HitZone::Category, halfStep), "");
    EXPECT_TRUE(HitOnNothing(picture, {100, 150}, L"Rent", HitZone::Category, halfStep).starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, {100, 184}, L"Rent", HitZone::Category, 49).starts_with("hits agree"));
    // With the bound's own label there, the end adds nothing.
    label(labels, -153, 408);
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright, ends), HalfValueStep(labels, Lying::Upright));
    labels.erase(labels.begin(), labels.end() - 1);
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 0);
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright, ends), 188);
}

// Both axes of a line chart have a step longer than their bounds and label the upper bound and the one tick, 0; the
// lower bound of the primary axis, -134, gave way to its length. The secondary pair spans farther, and read first, but
// the primary's is an axis as well: its room from the 0 down to the end of the line is the widest, and Women's 0 at
// the top of the plot is hit 60 pixels below. A point farther than that is still reported, and a pair inside both ends
// of the line, as two points' value labels stand, is still no axis.
TEST(HitZones, ReachHalfTheRoomBelowTheTickOfTheShorterOfTwoAxesOfABoundAndATick) {
    // Each number 6 pixels wide a digit: the primary axis' stand right-aligned at 34, the secondary's left-aligned.
    const auto label = [](std::vector<DrawnItem>& labels, int32_t value, double x, double y) {
        const double width = 6.0 * static_cast<double>(std::to_wstring(value).size());
        AddNumber(labels, value, {x, y - 6.5, width, 13});
    };
    std::vector<DrawnItem> labels;
    label(labels, 2000, 375, 33.5);
    label(labels, 0, 375, 112.5);
    label(labels, 40, 22, 33.5);
    label(labels, 0, 28, 69.5);
    const AxisEnds ends{33, 190};
    const int32_t halfStep = HalfValueStep(labels, Lying::Upright, ends);
    EXPECT_EQ(halfStep, 61);
    // Women's line where it starts, beside the axis' line.
    ExpectHitOnlyWithinReach({{39, 69}, 0xFFFF7F0E, L"0-14\nWomen = 0", HitZone::Category, Lying::Upright, 34},
                             halfStep, {63, 129}, {63, 135});
    labels.erase(labels.end() - 2, labels.end());
    label(labels, 40, 22, 40);
    label(labels, 0, 28, 69.5);
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright, ends), 40);
}

// An area chart's axis labels only 50 and 100, as it writes no 0, while a category's three points are labelled 0, 31
// and 77 in a column of their own, to the same scale: they read as a step of 31 and a bound beyond the tick of 62,
// whose label would have had room there. They are no axis; the axis' step gives the reach, within which the point
// 63.5, 108 pixels below the mouse and 69 to its right, lies. A point beyond it is still reported.
TEST(HitZones, ReachHalfTheAxisStepBesideACategorysColumnOfLabels) {
    std::vector<DrawnItem> labels;
    for (const auto& [value, x, y, width] :
         {std::tuple{100, 22, 27, 18}, {50, 28, 276, 12}, {0, 331, 514, 6}, {31, 331, 379, 12}, {77, 331, 150, 12}}) {
        AddNumber(labels, value, {1.0 * x, 1.0 * y, 1.0 * width, 13});
    }
    const int32_t halfStep = HalfValueStep(labels, Lying::Upright, AxisEnds{33, 530});
    EXPECT_EQ(halfStep, 125);
    Image picture({900, 600}, kOpaqueWhite);
    picture.pixels[215 * 900 + 186] = 0xFF1F77B4;  // the area's peak at 63.5
    const std::wstring tooltip = L"Accounts\nSolved the same day = 63.5";
    EXPECT_EQ(HitOnNothing(picture, {117, 105}, tooltip, HitZone::Category, halfStep, Lying::Upright, 72), "");
    EXPECT_TRUE(HitOnNothing(picture, {117, 80}, tooltip, HitZone::Category, halfStep, Lying::Upright, 72)
                    .starts_with("hits agree"));
    // The same column with its top label where the tick of 62 stands, covering it, still reads as an axis.
    labels.back().text = L"64";
    labels.back().bounds.y = 243;
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 68);
}

// The category axis' first tick is negative, so the value axis leaves out its label of 0: the step is still read on
// either side of the gap, and a point beyond half of it is still reported. Two labels alone do not put a 0 between.
TEST(HitZones, ReachHalfAStepAcrossTheZeroLeftOut) {
    std::vector<DrawnItem> labels;
    for (const auto& [value, x] : {std::pair{-100, 12}, {-50, 75}, {50, 201}, {100, 264}, {150, 327}, {200, 390}}) {
        AddNumber(labels, value, {x - 9.0, 161, 18, 11});
    }
    const int32_t halfStep = HalfValueStep(labels, Lying::Across);
    EXPECT_EQ(halfStep, 32);
    Image picture({400, 200}, kOpaqueWhite);
    picture.pixels[94 * 400 + 263] = kOpaqueBlack;  // a line's point at 99
    EXPECT_EQ(HitOnNothing(picture, {291, 81}, L"a point", HitZone::Near, halfStep, Lying::Across), "");
    EXPECT_TRUE(
        HitOnNothing(picture, {300, 81}, L"a point", HitZone::Near, halfStep, Lying::Across).starts_with("hits agree"));
    labels.erase(labels.begin() + 2, labels.end());
    labels.erase(labels.begin());
    labels.emplace_back(labels.front()).text = L"50";
    labels.back().bounds.x = 192;
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 63) << "the two labels' own gap, with no 0 between";
}

// Bars of negative values lying across, their values running right to left, with the category labels standing at the
// crossing: the axis leaves out its 0, which would run into the lowest one, and shows a bound, the step's 100 and the
// other bound. The step is read from the 100 to where the 0 stands, and the top of a stack hit within half of it is
// not reported, though one beyond it still is. Three numbers of a category's points, the one nearer 0 no round step,
// put no 0 between them.
TEST(HitZones, ReachHalfAStepAcrossTheZeroLeftOutBesideABound) {
    std::vector<DrawnItem> labels;
    AddNumber(labels, 173, {0, 180, 40, 27});
    AddNumber(labels, 100, {104, 180, 40, 27});
    AddNumber(labels, -81, {364.5, 180, 35, 27});
    // The 0 is put back at 266.67, 142.67 pixels from the 100.
    const int32_t halfStep = HalfValueStep(labels, Lying::Across);
    EXPECT_EQ(halfStep, 72);
    // The end of a segment of 7, at the left of its pile.
    ExpectHitOnlyWithinReach({{258, 130}, kOpaqueBlack, L"Summer 7", HitZone::Near, Lying::Across}, halfStep,
                             {200, 136}, {100, 136});
    labels.clear();
    for (const auto& [value, x] : {std::pair{60, 300}, {35, 250}, {-20, 140}}) {
        AddNumber(labels, value, {x - 9.0, 80, 18, 11});
    }
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 0);
}

// A number's text of 20 x 10 pixels, centred on (x, y).
void AddLabel(std::vector<DrawnItem>& labels, int32_t value, double x, double y) {
    AddNumber(labels, value, {x - 10, y - 5, 20, 10});
}

// A logarithmic axis lying across labels two decades 340 pixels apart; the totals of a row of stacked bars beside it
// fall in order but stand to no scale, and say nothing of the step.
TEST(HitZones, ReachHalfALogarithmicStepWhateverTheBarsSay) {
    std::vector<DrawnItem> labels;
    const auto label = [&](int32_t value, double x, double y) { AddLabel(labels, value, x, y); };
    label(10, 40, 180);
    label(1000, 380, 180);
    for (const auto& [value, x] : {std::pair{122, 180}, {77, 250}, {31, 275}, {230, 300}}) label(value, x, 80);
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 170);
    // Three decades in a row do stand to the scale.
    label(100, 210, 180);
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 85);
}

// The value labels of three stacked areas, in rows of three that run into each other, fall in order, and two of the
// rows might stand for steps of 30 and 20 with a bound beyond a tick left out; the axis itself labels only its two
// ends, two decades apart.
TEST(HitZones, ReachHalfALogarithmicStepBesideStackedValuesThatRunIntoEachOther) {
    std::vector<DrawnItem> labels;
    const auto label = [&](int32_t value, double x, double y) { AddNumber(labels, value, {x, y, 18, 13}); };
    for (const auto& [value, x] : {std::pair{240, 129}, {210, 140}, {160, 162}}) label(value, x, 141);
    for (const auto& [value, x] : {std::pair{140, 173}, {120, 185}, {90, 208}}) label(value, x, 174);
    for (const auto& [value, x] : {std::pair{310, 109}, {260, 123}, {230, 133}}) label(value, x, 88);
    for (const auto& [value, x] : {std::pair{220, 136}, {170, 157}, {150, 167}}) label(value, x, 36);
    label(1000, 0, 194);
    labels.back().bounds.width = 24;
    label(10, 375, 194);
    labels.back().bounds.width = 12;
    const int32_t halfStep = HalfValueStep(labels, Lying::Across);
    EXPECT_EQ(halfStep, 185);  // the ends' centres, 12 and 381
    // The top of the stack at 310.
    ExpectHitOnlyWithinReach({{108, 88}, kOpaqueBlack, L"Q3 / Electric", HitZone::Near, Lying::Across}, halfStep,
                             {40, 72}, {300, 72});
    // Spread out so that they do not touch, with the bound's label over the place of the tick of 180 left out, the
    // same three values still read as an axis' row.
    labels.erase(labels.begin() + 3, labels.end());
    for (const auto& [i, x] : {std::pair{0, 91}, {1, 115}, {2, 155}}) labels[i].bounds.x = x;
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 12);
}

// The value labels of a category's points stand at their values, as an axis' labels do, but do not step as ticks:
// beside an axis of two labels, a decade apart, they say nothing of the step either.
TEST(HitZones, ThePointsOfACategoryAreNoAxis) {
    std::vector<DrawnItem> labels;
    const auto label = [&](int32_t value, double x, double y) { AddLabel(labels, value, x, y); };
    label(1000, 10, 33);
    label(10, 10, 189);
    for (const int32_t value : {174, 63, 22}) label(value, 320, 33 + 78 * (3 - std::log10(value)));
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 78);
    // An axis with a bound's label nearer its neighbour than a step still does.
    labels.clear();
    for (const int32_t value : {174, 63, 22}) label(value, 320, 33 + 78 * (3 - std::log10(value)));
    for (const int32_t value : {0, 50, 100, 130}) label(value, 200, 250 - 1.2 * value);
    EXPECT_EQ(HalfValueStep(labels, Lying::Upright), 30);
}

// A heat map's cell of a pixel under its white grid line is drawn though nothing of it shows, even in the palest colour
// of a scale. A cell in the background's own colour, which would show nowhere without the grid, a line of another
// colour, a cell that would show beside the line, one beyond the reach, or a step of two pixels under the white frame
// of its outline, which a user sees nowhere, excuses nothing.
TEST(HitZones, ACellUnderAGridLineOfTheBackgroundIsDrawn) {
    const Image picture({300, 200}, kOpaqueWhite);
    const auto fill = [](RectF bounds, Colour colour = 0x9BBB59) {
        DrawnItem cell;
        cell.colour = colour;
        cell.bounds = bounds;
        return cell;
    };
    const auto line = [](std::vector<PointF> points, Colour colour) {
        DrawnItem stroke;
        stroke.kind = DrawnItem::Kind::Stroke;
        stroke.colour = colour;
        stroke.penWidth = 1;
        stroke.points = points;
        double left = points[0].x, top = points[0].y, right = left, bottom = top;
        for (const PointF& point : points) {
            left = std::min(left, point.x), top = std::min(top, point.y);
            right = std::max(right, point.x), bottom = std::max(bottom, point.y);
        }
        stroke.bounds = {left, top, right - left, bottom - top};
        return stroke;
    };
    const RectF cell{56, 116, 1, 1}, step{134, 75, 53, 1};
    const DrawnItem gridLine = line({{22, 116}, {400, 116}}, kWhite);
    const Point nearCell{57, 117};
    EXPECT_TRUE(IsCellUnderTheGrid({fill(cell), gridLine}, picture, nearCell));
    EXPECT_TRUE(IsCellUnderTheGrid({fill(cell, 0xE5F7FF), gridLine}, picture, nearCell));
    EXPECT_FALSE(IsCellUnderTheGrid({fill(cell, kWhite), gridLine}, picture, nearCell));
    EXPECT_FALSE(IsCellUnderTheGrid({gridLine, fill(cell)}, picture, nearCell));
    EXPECT_FALSE(IsCellUnderTheGrid({fill(cell), line({{22, 116}, {400, 116}}, 0xC0C0C0)}, picture, nearCell));
    EXPECT_FALSE(IsCellUnderTheGrid({fill({56, 110, 8, 8}), gridLine}, picture, nearCell));
    EXPECT_FALSE(IsCellUnderTheGrid({fill(cell), gridLine}, picture, {120, 117}));
    const DrawnItem outline = line({{134, 75}, {187, 75}, {187, 76}, {134, 76}}, kWhite);
    EXPECT_FALSE(IsCellUnderTheGrid({fill(step), outline}, picture, {150, 70}));
}

// A line's point reaches half way to its neighbour along the categories, beyond the last point too; there a series'
// colour must be drawn, not only an axis or a label.
TEST(HitZones, ALinesPointReachesHalfWayToItsNeighbour) {
    std::vector<DrawnItem> items(2);
    items[0].kind = items[1].kind = DrawnItem::Kind::Stroke;
    items[0].colour = items[1].colour = 0x1F77B4;
    items[0].points = {{50, 100}, {150, 60}, {250, 80}};  // corners 100 apart
    items[1].points = {{10, 10}, {30, 10}};               // the legend's short line
    EXPECT_EQ(HalfCategoryGap(items, Lying::Upright), 50);
    // A line drawn a segment at a time, its segments a pixel apart in length, beside the legend's line.
    std::vector<DrawnItem> segments(3, items[0]);
    segments[0].points = {{100, 30}, {220, 139}};
    segments[1].points = {{219, 139}, {338, 85}};
    segments[2].points = {{283, 234}, {293, 234}};
    EXPECT_EQ(HalfCategoryGap(segments, Lying::Upright), 60);
    EXPECT_EQ(HalfCategoryGap(items, Lying::Across), 20);  // of the gaps 40 and 20 down the picture, the longer
    // A linked line over bars outlined in their series' colours, 35 wide, two to a category: the line's gap holds.
    std::vector<DrawnItem> overBars(items.begin(), items.begin() + 1);
    for (const double left : {169.0, 204.0, 259.0, 293.0}) {
        DrawnItem& bar = overBars.emplace_back(items[0]);
        bar.points = {{left, 149}, {left + 35, 149}, {left + 35, 243}, {left, 243}};
    }
    EXPECT_EQ(HalfCategoryGap(overBars, Lying::Upright), 50);
    overBars.erase(overBars.begin());
    EXPECT_EQ(HalfCategoryGap(overBars, Lying::Upright), 0) << "bars alone are no line";
    // A smoothed line comes flattened: its corners stand on whole pixels, the pieces between them do not.
    std::vector<DrawnItem> curve(1, items[0]);
    curve[0].points = {{-728, 63}};
    for (int32_t i = 1; i < 64; ++i) curve[0].points.push_back({-728 + i * 5.86, 63 - i * 0.33});
    curve[0].points.push_back({-353, 42});
    for (int32_t i = 1; i < 64; ++i) curve[0].points.push_back({-353 + i * 5.86, 42 - i * 0.34});
    curve[0].points.push_back({22, 20});
    EXPECT_EQ(HalfCategoryGap(curve, Lying::Upright), 188);
    Image picture({300, 200}, kOpaqueWhite);
    picture.pixels[80 * 300 + 250] = 0xFF1F77B4;  // the last point
    const Point beside{205, 80}, below{205, 140};
    EXPECT_EQ(HitOnNothing(picture, beside, L"a point", HitZoneOf(2), 0, Lying::Upright, 50), "");
    EXPECT_EQ(HitOnNothing(picture, beside, L"a point", HitZoneOf(24), 0, Lying::Upright, 50), "");
    EXPECT_TRUE(HitOnNothing(picture, beside, L"a bar", HitZoneOf(1), 0, Lying::Upright, 50).starts_with("hits agree"));
    EXPECT_TRUE(
        HitOnNothing(picture, below, L"a point", HitZoneOf(2), 0, Lying::Upright, 50).starts_with("hits agree"));
    picture.pixels[80 * 300 + 250] = kOpaqueBlack;  // an axis' or a label's pixel
    EXPECT_TRUE(
        HitOnNothing(picture, beside, L"a point", HitZoneOf(2), 0, Lying::Upright, 50).starts_with("hits agree"));
}

// Where each line has but one segment in view, as from the category before the bounds to the first one, its markers'
// outlines must not pass for lines: a diamond's corners lie 3 apart, and would give the points no reach at all.
TEST(HitZones, AMarkersOutlineIsNoLine) {
    const auto stroke = [](std::vector<PointF> points) {
        DrawnItem item;
        item.kind = DrawnItem::Kind::Stroke;
        item.colour = 0x2CA02C;
        item.points = std::move(points);
        item.clip = RectF{38, 30, 360, 161};
        return item;
    };
    std::vector<DrawnItem> items;
    for (const double y : {96.0, 138.0, 158.0}) items.push_back(stroke({{-81, y}, {38, y + 20}}));
    for (const double y : {112.0, 155.0, 180.0}) items.push_back(stroke({{35, y}, {38, y - 3}, {41, y}, {38, y + 3}}));
    items.push_back(stroke({{232, 233}, {236, 229}, {240, 233}, {236, 237}}));  // the legend's diamond
    items.back().clip = RectF{104, 217, 191, 32};
    items.push_back(stroke({{300, 236}, {304, 228}, {308, 236}, {300, 236}}));  // a triangle
    EXPECT_EQ(HalfCategoryGap(items, Lying::Upright), 60);
    Image picture({400, 260}, kOpaqueWhite);
    picture.pixels[112 * 400 + 38] = 0xFFB4771F;
    const int32_t halfCategory = HalfCategoryGap(items, Lying::Upright);
    EXPECT_EQ(HitOnNothing(picture, {72, 104}, L"a point", HitZoneOf(2), 16, Lying::Upright, halfCategory), "");
    EXPECT_TRUE(HitOnNothing(picture, {110, 104}, L"a point", HitZoneOf(2), 16, Lying::Upright, halfCategory)
                    .starts_with("hits agree"));
    // Lines whose corners go back and forth along the values still stand at their categories.
    items.push_back(stroke({{50, 100}, {90, 60}, {130, 100}, {170, 60}}));
    items.push_back(stroke({{50, 140}, {90, 180}, {130, 140}, {170, 180}}));
    items.push_back(stroke({{50, 120}, {90, 125}, {130, 120}, {170, 125}}));
    EXPECT_EQ(HalfCategoryGap(items, Lying::Upright), 20);
}

// A line of a single value shows only its dot, on the value axis: its category runs half across the plot, and a hover
// there finds the dot within that reach. Two lone dots 80 apart reach 40 each; nothing coloured reaches nothing.
TEST(HitZones, ALonePointReachesHalfItsCategory) {
    std::vector<DrawnItem> dots(1);
    dots[0].colour = 0x2CA02C;
    dots[0].bounds = {13, 27, 7, 7};
    dots[0].clip = RectF{16, 10, 380, 240};
    EXPECT_EQ(HalfCategoryGap(dots, Lying::Upright), 190);
    EXPECT_EQ(HalfCategoryGap(dots, Lying::Across), 120);
    // An area's legend symbol, a slanted line clipped to its small box, is no line of the series.
    DrawnItem& symbol = dots.emplace_back();
    symbol.kind = DrawnItem::Kind::Stroke;
    symbol.colour = 0x2CA02C;
    symbol.points = {{360, 150}, {376, 138}};
    symbol.clip = RectF{360, 138, 16, 12};
    EXPECT_EQ(HalfCategoryGap(dots, Lying::Upright), 190);
    dots.pop_back();
    Image picture({400, 260}, kOpaqueWhite);
    picture.pixels[30 * 400 + 18] = 0xFF2CA02C;
    const Point across{180, 30};
    EXPECT_EQ(HitOnNothing(picture, across, L"a point", HitZoneOf(2), 0, Lying::Upright, 190), "");
    EXPECT_TRUE(
        HitOnNothing(picture, across, L"a point", HitZoneOf(2), 0, Lying::Upright, 0).starts_with("hits agree"));
    dots.push_back(dots[0]);
    dots[1].bounds.x += 80;
    EXPECT_EQ(HalfCategoryGap(dots, Lying::Upright), 40);
    dots[0].colour = dots[1].colour = kBlack;  // an axis' or a label's marks
    EXPECT_EQ(HalfCategoryGap(dots, Lying::Upright), 0);
}

// A scatter point is hit within half a step of its X axis as of its Y axis: the X labels give that step, and only a
// series' colour within it will do.
TEST(HitZones, AScatterPointReachesHalfAStepOfItsXAxis) {
    std::vector<DrawnItem> labels;
    for (const int32_t value : {40, 60, 80, 100}) AddLabel(labels, value, 30 + 4.2 * value, 570);
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 42);
    Image picture({400, 300}, kOpaqueWhite);
    picture.pixels[150 * 400 + 200] = 0xFFFF7F0E;  // the point at 200, 150
    const Point beside{164, 150}, farBeside{150, 150}, above{200, 110};
    EXPECT_EQ(HitOnNothing(picture, beside, L"a point", HitZoneOf(5), 0, Lying::Upright, 42), "");
    EXPECT_TRUE(
        HitOnNothing(picture, farBeside, L"a point", HitZoneOf(5), 0, Lying::Upright, 42).starts_with("hits agree"));
    EXPECT_TRUE(
        HitOnNothing(picture, above, L"a point", HitZoneOf(5), 0, Lying::Upright, 42).starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, beside, L"a bar", HitZoneOf(1), 0, Lying::Upright, 42).starts_with("hits agree"));
    picture.pixels[150 * 400 + 200] = kOpaqueBlack;  // an axis' or a label's pixel
    EXPECT_TRUE(
        HitOnNothing(picture, beside, L"a point", HitZoneOf(5), 0, Lying::Upright, 42).starts_with("hits agree"));
}

// About a single X value the X axis shows one number and no step: the lone point is hit across the plot it is clipped
// to, however close the legend's symbols stand.
TEST(HitZones, ALoneScatterPointReachesAcrossItsPlot) {
    std::vector<DrawnItem> items;
    const auto dot = [&](PointF centre, RectF clip) {
        DrawnItem fill;
        fill.colour = 0xFAA0A0;
        fill.bounds = {centre.x - 4, centre.y - 4, 8, 8};
        fill.clip = clip;
        items.push_back(fill);
    };
    dot({177.5, 39.5}, {16, 31, 325, 213});
    dot({365, 133}, {350, 118, 39, 49});  // the legend's symbols
    dot({365, 153}, {350, 118, 39, 49});
    AddLabel(items, 0, 177, 250);
    EXPECT_EQ(HalfXStep(items, Lying::Upright), 163);
    Image picture({400, 260}, kOpaqueWhite);
    picture.pixels[39 * 400 + 177] = 0xFFA0A0FA;
    EXPECT_EQ(HitOnNothing(picture, {45, 33}, L"a point", HitZoneOf(5), 12, Lying::Upright, 163), "");
    EXPECT_TRUE(
        HitOnNothing(picture, {45, 80}, L"a point", HitZoneOf(5), 12, Lying::Upright, 163).starts_with("hits agree"));
    // Two numbers show the step.
    AddLabel(items, 10, 337, 250);
    EXPECT_EQ(HalfXStep(items, Lying::Upright), 80);
}

// On a time axis a line's point reaches a whole value step along the axis, and no farther across it.
TEST(HitZones, OnATimeAxisALinesPointReachesAWholeStep) {
    Image picture({200, 300}, kOpaqueWhite);
    picture.pixels[200 * 200 + 100] = kOpaqueBlack;  // a line's point at 100, 200
    constexpr int32_t kHalfStep = 50;
    const Point above{100, 120}, farAbove{100, 90}, beside{160, 200};
    EXPECT_EQ(HitOnNothing(picture, above, L"a point", HitZoneOf(2, true), kHalfStep), "");
    EXPECT_EQ(HitOnNothing(picture, above, L"a point", HitZoneOf(24, true), kHalfStep), "");
    EXPECT_TRUE(HitOnNothing(picture, above, L"a point", HitZoneOf(2), kHalfStep).starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, above, L"a bar", HitZoneOf(1, true), kHalfStep).starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, farAbove, L"a point", HitZoneOf(2, true), kHalfStep).starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, beside, L"a point", HitZoneOf(2, true), kHalfStep).starts_with("hits agree"));
}

// A lone point on a time axis, on the plot's left edge, is hit along the axis as far as an eighth of its step: no
// farther than half way across the plot that it alone fills, and only where its dot has the series' colour.
TEST(HitZones, OnATimeAxisALonePointReachesAlongTheAxisToo) {
    Image picture({400, 260}, kOpaqueWhite);
    for (int32_t x = 20; x < 23; ++x) picture.pixels[232 * 400 + x] = 0xFF8080E0;  // the half of its dot in the plot
    constexpr int32_t kHalfStep = 13, kHalfPlot = 190;
    const Point beside{63, 213}, farBeside{240, 213}, farAbove{63, 160};
    const HitZone zone = HitZoneOf(24, true);
    EXPECT_EQ(HitOnNothing(picture, beside, L"a point", zone, kHalfStep, Lying::Upright, kHalfPlot), "");
    EXPECT_TRUE(HitOnNothing(picture, beside, L"a point", zone, kHalfStep).starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, farBeside, L"a point", zone, kHalfStep, Lying::Upright, kHalfPlot)
                    .starts_with("hits agree"));
    EXPECT_TRUE(HitOnNothing(picture, farAbove, L"a point", zone, kHalfStep, Lying::Upright, kHalfPlot)
                    .starts_with("hits agree"));
    for (int32_t x = 20; x < 23; ++x) picture.pixels[232 * 400 + x] = kOpaqueBlack;  // only the axis line there
    EXPECT_TRUE(HitOnNothing(picture, beside, L"a point", zone, kHalfStep, Lying::Upright, kHalfPlot)
                    .starts_with("hits agree"));
}

TEST_F(BrokenPromise, HiddenPointsAreNotHit) {
    Checker& cloud = Start("38-point-cloud");
    cloud.categoryBounds = {200, 300};  // the sweep believes that every point is hidden
    cloud.Observe();
    cloud.HoverEverywhere(6);
    ExpectBroken("hits agree with the picture");
}

// Bounds of 3 to 11 hide Mon and Tue, until the end user goes back to the first zoom: then every day is drawn and hit
// again. Where the sweep still believes them hidden, a hover over Mon is found out.
TEST_F(BrokenPromise, TheFirstZoomShowsWhatTheBoundsHid) {
    Checker& week = Start("interactive");
    ASSERT_EQ(week.Call("AxisBounds", 3, 11, Axis::Category).level, ErrorLevel::None);
    week.categoryBounds = {3, 11};
    week.Observe();
    week.Choose(MenuId::InitialZoom);
    week.Observe();
    EXPECT_FALSE(week.categoryBounds);
    ExpectHitsAgreeUntilBlanked(week, 16);
    week.categoryBounds = {3, 11};
    week.Observe();
    const size_t before = week.findings.size();
    week.HoverEverywhere(16);
    EXPECT_TRUE(std::any_of(week.findings.begin() + static_cast<ptrdiff_t>(before), week.findings.end(),
                            [](const std::string& found) { return found.ends_with("3 to 11 hide"); }));
}

// A bubble beyond a bound shows the part of its disc inside the plot, and a hover there names it: Dairy's at 23 beyond
// 22.5. In relief the series are drawn as far as the plot's back wall, the depth to the right of the plot: Drinks' at
// 22 beyond 21.75 shows there, where the mouse stands beyond the bound of the plot's front. Where the sweep believes
// every point hidden, a hover over the bubbles is still found out.
TEST_F(BrokenPromise, ABubbleBeyondABoundIsHitWhereItsDiscShows) {
    const struct {
        int32_t depth;
        double low, high;
    } cases[] = {{0, 0, 22.5}, {10, 17, 21.75}};
    for (const auto& [depth, low, high] : cases) {
        SCOPED_TRACE(depth);
        Checker& bubbles = Start("32-bubble");
        bubbles.Call("ReliefDepth", depth);
        bubbles.Call("AxisBounds", low, high, Axis::Category);
        bubbles.categoryBounds = {low, high};
        bubbles.Observe();
        bubbles.HoverEverywhere(3);
        EXPECT_EQ(std::ranges::count_if(bubbles.findings, [](const auto& found) { return found.starts_with("hits"); }),
                  0)
            << bubbles.findings.back();
        bubbles.categoryBounds = {100, 200};
        bubbles.HoverEverywhere(6);
        ExpectBroken("hits agree with the picture");
    }
}

// A line linked into a scatter chart is hit as a line's points are, half way to its neighbours, though the scatter's
// X axis shows no step of its categories. Where nothing is drawn at all, it is not.
TEST_F(BrokenPromise, ALinkedLineOverAScatterReachesHalfItsCategory) {
    Checker& scatter = Start("mixed");
    const Value logarithmic[] = {Value(scatter.run.lastChart), Value(true)};
    RunCommand(scatter.run, ":logscale", logarithmic);
    scatter.Call("ChartType", 22);  // the 3D scatter: without Direct3D its drawing makes it the flat one for good
    scatter.Observe();
    ExpectALinkedLineHitWhereDrawn(24, {3, 1, 2});
}

// A line linked into a scatter chart stands at the numbers of its categories, not at its values: within the bounds 3
// to 12 its point of March, of the value 2, is drawn at 3 and hit there. The scatter's own points stand at their X
// values: under the bounds 10 to 16 they are those of May to September, and where the sweep believes the bounds begin
// at 10.5, the point of May at 10 is found out, not that of July by its number.
TEST_F(BrokenPromise, ALinkedLineOverAScatterIsPlacedByItsCategories) {
    Checker& scatter = Start("08-min-max");
    ASSERT_EQ(scatter.Call("AxisBounds", 3, 12, Axis::Category).level, ErrorLevel::None);
    scatter.categoryBounds = {3, 12};
    scatter.Call("ChartType", 22);  // without Direct3D, the flat scatter chart
    scatter.Observe();
    ExpectALinkedLineHitWhereDrawn(2, {3, 1, 2});

    ASSERT_EQ(scatter.Call("AxisBounds", 10, 16, Axis::Category).level, ErrorLevel::None);
    scatter.categoryBounds = {10.5, 16};
    scatter.Observe();
    scatter.HoverEverywhere(4);
    ASSERT_FALSE(scatter.findings.empty());
    EXPECT_NE(scatter.findings.back().find("names a point at 10, which the bounds 10.5 to 16 hide"), std::string::npos)
        << scatter.findings.back();
}

// Turned to candlesticks, the two-sided chart's two series make no quote and draw nothing; a line linked into it stands
// on the primary axis, whose step of 2000 is longer than bounds of -30 and 96, so that it labels only them, while the
// secondary axis labels its three ticks. The line's points are hit within half the primary axis' room, and found
// wherever they are drawn; on a blank picture, nowhere.
TEST_F(BrokenPromise, ALinkedLineIsHitWithinHalfItsAxisThatLabelsOnlyItsBounds) {
    Checker& town = Start("40-two-sided-bar");
    town.Control().Choose(MenuId::Candlestick);
    town.TakeSettingsAsTheyAre();
    town.Observe();
    ASSERT_EQ(town.Call("AxisBounds", -30, 96, Axis::Value).level, ErrorLevel::None);
    town.valueBounds = {-30, 96};
    ExpectALinkedLineHitWhereDrawn(2, {3, 1, 2});
}

// A candle is hit anywhere across its category, but drawn over the middle part of it: on a wide chart the edge of the
// category lies farther from the candle than a hover's near reach. Its wick, from a billionth up past the top bound,
// stands in the middle of the category on the hovered row.
TEST_F(BrokenPromise, AStockPointIsHitAcrossItsCategoryAndJudgedAtItsMiddle) {
    Checker& town = Start("40-two-sided-bar");
    town.Control().Choose(MenuId::Candlestick);
    town.TakeSettingsAsTheyAre();
    ASSERT_EQ(town.Call("AxisBounds", -166, 140, Axis::Value).level, ErrorLevel::None);
    town.valueBounds = {-166, 140};
    for (const int32_t series : {3, 4}) {
        ASSERT_TRUE(town.Call("SeriesSource", series, 0, "5;6;7").value.AsBool());
        town.Call("SeriesSourceOption", series, true);
        town.fetched.insert(series);
        town.sourced.insert(series);
    }
    town.Call("SeriesValue", 1, 2, 9e-9);
    town.Resize({900, 600});
    town.Observe();
    ExpectHitsAgreeUntilBlanked(town, 10);
}

// Two days lying across a large picture make candles of bodies far wider than the sweep's reach. A hover in the
// band of 18 March, beside its white body, is judged at the end of that body, where its outline shows.
TEST_F(BrokenPromise, ARisingCandleShowsByTheOutlineOfItsBody) {
    Checker& share = Start("06-candlestick");
    if (share.Call("AxisOrientation", 0, 1, 4).level == ErrorLevel::None) share.swapped = true;
    ASSERT_EQ(share.Call("AxisBounds", 12, 13, Axis::Category).level, ErrorLevel::None);
    share.categoryBounds = {12, 13};
    share.Resize({900, 600});
    share.Observe();
    ExpectHitsAgreeUntilBlanked(share, 6);
}

// A line's first point stands on the value axis line, which is drawn over it; the line that leaves it straight down
// runs along the axis, and shows beside it as a pale tint.
TEST(HitZones, ALinesPointUnderAnAxisLineShowsByTheTintBesideIt) {
    Image picture({100, 100}, kOpaqueWhite);
    for (int32_t y = 10; y < 90; ++y) picture.pixels[y * 100 + 20] = kOpaqueBlack;  // the value axis line
    for (int32_t y = 60; y < 70; ++y) picture.pixels[y * 100 + 21] = 0xFFE4E4FF;    // the line's smoothed edge
    const Rect valueAxis{16, 6, 24, 94}, categoryAxis{16, 86, 96, 94};
    const Point hovered{50, 50};
    constexpr int32_t kHalfStep = 20, kHalfCategory = 40;
    const auto judge = [&](Point pixel, const std::vector<Rect>& zones) {
        return IsTintedBesideAnAxis(PictureMarks(picture), pixel, zones, kHalfStep, Lying::Upright, kHalfCategory);
    };
    ASSERT_TRUE(HitOnNothing(picture, hovered, L"a point", HitZoneOf(2), kHalfStep, Lying::Upright, kHalfCategory)
                    .starts_with("hits agree"))
        << "a tint is no series' colour";
    EXPECT_TRUE(judge(hovered, {categoryAxis, valueAxis}));
    EXPECT_FALSE(judge(hovered, {categoryAxis})) << "the same tint beside no axis line";
    EXPECT_FALSE(judge({50, 20}, {valueAxis})) << "farther along the values than half a step";
    EXPECT_FALSE(judge({70, 50}, {valueAxis})) << "farther across than half way to the next category";
    for (int32_t y = 60; y < 70; ++y) picture.pixels[y * 100 + 21] = 0xFFE0E0E0;
    EXPECT_FALSE(judge(hovered, {valueAxis})) << "a grey is no tint";
}

// An area's first point, of 7,500, stands on the value axis at x 20, y 30, under the relief drawn over it from x 21 to
// 34; the area shows beyond the relief only, where it has fallen to y 70.
TEST(HitZones, ALinesPointUnderTheReliefLiesWhereTheAxisPutsItsValue) {
    Image picture({200, 100}, kOpaqueWhite);
    const auto paint = [&](int32_t left, int32_t right, int32_t top, int32_t bottom, Pixel colour) {
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) picture.pixels[y * 200 + x] = colour;
        }
    };
    paint(20, 21, 10, 90, kOpaqueBlack);  // the value axis line
    paint(21, 35, 10, 90, 0xFFF0F0FF);    // its relief, paler than a tint
    paint(35, 80, 70, 90, 0xFFB07CE8);    // the area beyond it
    const auto text = [](std::wstring words, RectF box) {
        return DrawnItem{.kind = DrawnItem::Kind::Text, .bounds = box, .text = std::move(words)};
    };
    const std::vector<DrawnItem> labels{text(L"0", {8, 84, 8, 12}), text(L"5000", {0, 44, 16, 12}),
                                        text(L"10000", {-4, 4, 20, 12})};
    const Rect valueAxis{16, 6, 24, 94};
    constexpr int32_t kHalfStep = 20, kHalfCategory = 60;
    const Point hovered{70, 30};
    ASSERT_TRUE(HitOnNothing(picture, hovered, L"Wind\n7,500", HitZoneOf(24), kHalfStep, Lying::Upright, kHalfCategory)
                    .starts_with("hits agree"));
    const auto judge = [&](Point pixel, const std::wstring& tooltip) {
        return IsUnderTheRelief(labels, PictureMarks(picture), pixel, tooltip, valueAxis, kHalfStep, Lying::Upright,
                                kHalfCategory, /*logarithmic=*/false);
    };
    EXPECT_TRUE(judge(hovered, L"Wind\n7,500")) << "its digits grouped";
    EXPECT_TRUE(judge(hovered, L"Wind\n7500"));
    EXPECT_FALSE(judge(hovered, L"Wind\n2,000")) << "a value that the axis puts farther than half a step away";
    EXPECT_FALSE(judge({90, 30}, L"Wind\n7,500")) << "farther across than half way to the next category";
    paint(35, 80, 70, 90, 0xFF808080);
    EXPECT_FALSE(judge(hovered, L"Wind\n7,500")) << "no series shows beside the axis";
    paint(35, 80, 70, 90, 0xFFB07CE8);
    paint(21, 35, 10, 90, kOpaqueWhite);
    EXPECT_FALSE(judge(hovered, L"Wind\n7,500")) << "nothing covers the point, which would show";
}

// The same picture with the axis' labels on decades, 10 at the bottom, 100 half way up and 1000 at the top: 300 stands
// at y 31, which an even axis of those labels would put at y 67.
TEST(HitZones, ALinesPointUnderTheReliefOfALogarithmicAxisLiesOnItsDecades) {
    Image picture({200, 100}, kOpaqueWhite);
    const auto paint = [&](int32_t left, int32_t right, int32_t top, int32_t bottom, Pixel colour) {
        for (int32_t y = top; y < bottom; ++y) {
            for (int32_t x = left; x < right; ++x) picture.pixels[y * 200 + x] = colour;
        }
    };
    paint(20, 21, 10, 90, kOpaqueBlack);
    paint(21, 35, 10, 90, 0xFFF0F0FF);
    paint(35, 80, 70, 90, 0xFFB07CE8);
    const auto text = [](std::wstring words, RectF box) {
        return DrawnItem{.kind = DrawnItem::Kind::Text, .bounds = box, .text = std::move(words)};
    };
    const std::vector<DrawnItem> labels{text(L"10", {4, 84, 12, 12}), text(L"100", {2, 44, 14, 12}),
                                        text(L"1000", {0, 4, 16, 12})};
    const Rect valueAxis{16, 6, 24, 94};
    constexpr int32_t kHalfStep = 10, kHalfCategory = 60;
    const auto judge = [&](Point pixel, bool logarithmic) {
        return IsUnderTheRelief(labels, PictureMarks(picture), pixel, L"Wind\n300", valueAxis, kHalfStep,
                                Lying::Upright, kHalfCategory, logarithmic);
    };
    EXPECT_TRUE(judge({70, 31}, true));
    EXPECT_FALSE(judge({70, 31}, false)) << "an even axis puts 300 far below";
    EXPECT_FALSE(judge({70, 70}, true)) << "farther along the values than half a step";
}

// A bubble's disc is cut at the plot's edge, and smoothed into the background where it ends.
TEST(HitZones, ABubbleShowsWhereItsDiscIsTinted) {
    Image picture({100, 100}, kOpaqueWhite);
    for (int32_t y = 40; y < 60; ++y) {
        for (int32_t x = 40; x < 50; ++x) picture.pixels[y * 100 + x] = 0xFF70C870;  // the half inside the plot
        picture.pixels[y * 100 + 50] = kOpaqueBlack;                                 // the axis line at the bound
    }
    picture.pixels[39 * 100 + 45] = 0xFFD0F0D0;  // the pale smoothed edge
    EXPECT_TRUE(IsTintedNear(picture, {45, 50}));
    EXPECT_TRUE(IsTintedNear(picture, {45, 36}));  // three above the edge
    EXPECT_TRUE(IsTintedNear(picture, {52, 50}));  // on the axis line beside it
    EXPECT_FALSE(IsTintedNear(picture, {56, 50})) << "beyond the bound, where the disc is cut away";
    EXPECT_FALSE(IsTintedNear(picture, {45, 30}));
    picture.pixels[39 * 100 + 45] = 0xFFE8E8E8;  // a grey is no tint
    EXPECT_FALSE(IsTintedNear(picture, {45, 35}));
}

TEST_F(BrokenPromise, DrawingRepeats) {
    Checker& line = Start("02-line");
    double value = 0;
    line.Control().beforePaint = [&] { line.Call("SeriesValue", 1, 1, value += 5); };
    line.DrawAgain();
    line.Control().beforePaint = nullptr;
    ExpectBroken("drawing repeats");
}

TEST(WarnedTwice, OnlyWhenAWarningComesAgain) {
    EXPECT_EQ(WarnedTwice({Status::FrameOff, Status::AutomaticCategoryStep}), "");
    EXPECT_TRUE(WarnedTwice({Status::AutomaticCategoryStep, Status::FrameOff, Status::AutomaticCategoryStep})
                    .starts_with("drawing repeats"));
}

TEST_F(BrokenPromise, RoundTripsOfDatedPoints) {
    Checker& dated = Start("time-axis");
    dated.RoundTrip();
    EXPECT_EQ(std::ranges::count_if(dated.findings, [](const auto& found) { return found.starts_with("round trips"); }),
              0);
}

// The copy has no dates: a fetched series comes back in the order the source delivers it, the original's sorted.
TEST_F(BrokenPromise, RoundTripsOfAFetchedSeriesSortedByDate) {
    Checker& line = DatesBesideAFetchedSeries();
    const auto roundTrips = [&] {
        return std::ranges::count_if(line.findings, [](const auto& found) { return found.starts_with("round trips"); });
    };
    line.RoundTrip();
    EXPECT_EQ(roundTrips(), 0) << line.findings.back();
    line.RoundTrip([&] { line.Call("SeriesSource", 3, 0, "5;6;8"); });  // the copy fetches other values
    ExpectBroken("round trips");
}

TEST_F(BrokenPromise, RoundTrips) {
    Checker& line = Start("02-line");
    line.RoundTrip();
    EXPECT_EQ(std::ranges::count_if(line.findings, [](const auto& found) { return found.starts_with("round trips"); }),
              0);
    line.RoundTrip([&] { line.Call("SeriesValue", 3, 4, 50); });  // what was saved is not what is read back
    ExpectBroken("round trips");
}

// A two-sided chart labels both its value axes in one row, each growing away from the middle: the row is not in
// order, but each side's half is, and gives the step.
TEST(HitZones, ReachHalfAStepOfEitherSideOfATwoSidedChart) {
    std::vector<DrawnItem> labels;
    const auto row = [&](double y, std::initializer_list<std::pair<int32_t, double>> values) {
        for (const auto& [value, x] : values) {
            AddNumber(labels, value, {x, y, 30, 10});
        }
    };
    // Two bars' value labels in a row of their own, two and two alike, are no axis.
    row(100, {{3550, 40}, {3550, 120}, {3890, 400}, {3890, 520}});
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 0);
    row(380, {{6000, 0}, {4000, 92}, {2000, 184}, {0, 276}, {0, 342}, {2000, 434}, {4000, 526}, {6000, 618}});
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 46);
    // Two logarithmic axes of a decade each, mirrored about the middle.
    labels.clear();
    row(380, {{10000, 0}, {1000, 152}, {1000, 200}, {10000, 352}});
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 76);
    // Sides of their own scales, whose bounds' labels stand for the ticks at 0 beside them: the wider side's step.
    labels.clear();
    row(380, {{6000, 0}, {4000, 69}, {2000, 138}, {0, 207}, {-2000, 276}});
    row(380, {{-48, 340}, {2000, 461}, {4000, 579}, {4690, 620}});
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 59);
    labels.clear();
    row(380, {{-66, 340}, {2000, 405}, {4000, 470}});
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 33);
    // Sides whose step is wider than their bounds show 0 and a bound each, and meet at their two labels of 0.
    labels.clear();
    row(49, {{2000, 0}, {0, 165}, {0, 231}, {278, 382}});
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 83);
    // Numbers that grow towards the middle are no side.
    labels.clear();
    row(49, {{100, 0}, {200, 80}, {0, 165}, {0, 231}, {278, 382}});
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 0);
    // Three numbers in order but off the ticks, as a row of totals, are still no axis.
    labels.clear();
    row(380, {{122, 340}, {77, 385}, {31, 431}});
    EXPECT_EQ(HalfValueStep(labels, Lying::Across), 0);
}

// A range whose ends are a pixel or less apart is hit over its whole category as every range is, yet it shows only
// where its ends lie, here under the category axis line of a scale up to 2e12 (y 253 for 0, 240 pixels up to 2e12).
TEST(HitZones, ARangeFlatterThanAPixelIsJudgedWhereItLies) {
    Image picture({400, 260}, kOpaqueWhite);
    for (int32_t x = 40; x < 390; ++x) picture.pixels[253 * 400 + x] = 0xFF000000;  // the category axis line
    const double perPixel = -2e12 / 240;                                            // going down a pixel
    const Point hover{232, 56};
    const double here = (253 - hover.y) * -perPixel;
    const auto place = [&](double start, double end) {
        return FlatRangePlace(hover, start, end, here, here, here + perPixel);
    };
    ASSERT_EQ(place(3, 3), (Point{232, 253}));
    EXPECT_EQ(HitOnNothing(picture, *place(3, 3), L"3 to 3"), "");
    EXPECT_EQ(place(3, 7e9), (Point{232, 253})) << "less than a pixel apart";
    EXPECT_FALSE(place(3, 2e11).has_value()) << "a band of 24 pixels shows in its column";
    EXPECT_EQ(place(7e9, 3), (Point{232, 252}));
    // A flat range in the middle of the plot lies where nothing is drawn: still a finding there.
    ASSERT_EQ(place(1e12, 1e12), (Point{232, 133}));
    EXPECT_TRUE(HitOnNothing(picture, *place(1e12, 1e12), L"1e12 to 1e12").starts_with("hits agree"));
    // With the values along the width, the place is found across; values that do not move under the mouse give none.
    EXPECT_EQ(FlatRangePlace({100, 40}, 5, 5, 10, 11, 10), (Point{95, 40}));
    EXPECT_FALSE(FlatRangePlace({100, 40}, 5, 5, 10, 10, 10).has_value());
}

// A logarithmic axis from 5 to 75 is labelled 10, 20 and 50. Partners' 34.5 ends the line at the plot's edge, and is
// hit within half a step of these labels, 25 pixels below it, where nothing else is drawn: the labels still give that
// step, and over a blank picture the hover is found.
TEST_F(BrokenPromise, ALogarithmicAxisOfOneTwoAndFiveGivesItsStep) {
    Checker& line = Start("39-pyramid");
    line.Call("AxisBounds", 5, 75, Axis::Value);
    line.Control().Choose(MenuId::LegendRight);  // for the height of a plot whose half step is more than a near reach
    const Value on[] = {Value(line.run.lastChart), Value(true)};
    RunCommand(line.run, ":logscale", on);
    line.logarithmic = true;
    for (int32_t part = 0; part <= 2; ++part) line.Call("DefaultLabelOption", part, false);
    line.labelsOff = true;
    ASSERT_EQ(line.Call("ChartType", 2).level, ErrorLevel::None);
    line.typeSet = 2;
    line.Call("SeriesValue", 1, 1, 88.5);
    line.Call("SeriesValue", 1, 2, 6e12);
    line.Call("SeriesValue", 1, 4, 34.5);
    line.Observe();
    ExpectHitsAgreeUntilBlanked(line, 10);
}

}  // namespace
}  // namespace qelmar::sweeps
