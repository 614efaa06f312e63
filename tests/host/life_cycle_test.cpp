/*
 * Follows a chart from creation through drawing, saving and linking to deletion, for charts
 * reached by name and by handle. Ok, On and StatusOf work on the suite's own chart, while Do and
 * Call are told which chart they mean; GetParam() decides where the two ways must differ. Much of
 * what is set shows its effect at the next drawing, so the tests set values first, then paint,
 * then ask. The last two tests use a plain host and count the warnings of 3D drawings and of what
 * is drawn in their place.
 */
#include "devhost/files.h"
#include "devhost/host_image.h"
#include "devhost/painter/recorder.h"
#include "tests/host/function_test.h"

namespace qelmar {
namespace {

using namespace devhost;

FUNCTION_TEST_SUITE(LifeCycle);

TEST_P(LifeCycle, AProgramsChartHasItsOwnDefaults) {
    // Read before this test sets or draws anything, so these are the values that creation leaves.
    const CParamRecord& options = Stored().chart;
    EXPECT_FALSE(options.antialiasing || options.automaticOutline || options.frame || options.roundedLegend);
    EXPECT_TRUE(options.gradient && options.classicPie);
    EXPECT_EQ(options.colours[5], kWhite);
    EXPECT_EQ(options.spacing, 10);
    EXPECT_EQ(options.defaultPointSize, 2);
    EXPECT_EQ(options.contextMenu, MenuOwner::Engine);
    EXPECT_EQ(Stored().axes.valueAxisDisplay, AxisDisplay::Full);
    EXPECT_STREQ(chart::pszGetText(handle, TextKind::ValueMask), L"999 999 999,000000000");
}

TEST_P(LifeCycle, CreatingAgainKeepsAChartThatTheHostHoldsAndReplacesAnyOther) {
    Ok("SeriesValue", 1, 5.0);
    Ok("ChartTitle", "kept");
    Paint();
    // The capital letter matters: "C" must find the chart named "c". Its handle stays usable, and
    // the checks below see the series gone and the type changed, but the title kept.
    EXPECT_TRUE(Call("CreateChart", "C", ChartType::Area).Warned(Status::ChartCreatedByName));
    EXPECT_EQ(chart::nGetSeriesCount(handle), 0);
    EXPECT_EQ(Stored().chart.type, ChartType::Area);
    EXPECT_EQ(Stored().Text(TextKind::Title), L"kept");

    Create(ChartType::Line);
    EXPECT_EQ(Stored().Text(TextKind::Title), L"");
}

TEST_P(LifeCycle, AnUnknownTypeIsReportedAndChangesNothing) {
    for (const int32_t type : {47, -1}) {
        EXPECT_EQ(Call("CreateChart", "other", type).status, Status::OutOfRange);
        // It answers the line chart that is drawn in its place, before and after the drawing.
        EXPECT_EQ(Do("ChartType", "other").AsInteger(), 2);
        Draw("other", {60, 40});
        EXPECT_EQ(Do("ChartType", "other").AsInteger(), 2);
    }
    EXPECT_EQ(StatusOf("ChartType", -1), Status::OutOfRange);
    Ok("ChartType", ChartType::Area);
    // A new type is not answered until it is drawn: with Area set this still gives 2, the line
    // chart, and after Paint it gives 24.
    EXPECT_EQ(Ok("ChartType").AsInteger(), 2);
    Paint();
    EXPECT_EQ(Ok("ChartType").AsInteger(), 24);
}

// A chart that a control holds is made afresh in place: of an unknown type, it is a line chart as any other.
TEST_P(LifeCycle, AnUnknownTypeMakesAHeldChartALineChart) {
    constexpr Colour kSeries = 0x0000FF;
    PlacedControl control(*host, {320, 200});
    control->Create(L"held", ChartType::Line);
    IChart* const held = control->Chart();
    // The same chart is addressed by its name or by the control's pointer, as the parameter asks.
    // The pointer is taken once, so it has to stay valid through all the CreateChart calls below.
    const Value chart = GetParam() == Reached::ByName ? L"held" : ToValue(held);
    // Tells bars from a line by what is painted in the series' colour: three values as bars give
    // three fills, a line gives strokes and no fill. The values are set anew for each drawing
    // because CreateChart takes them away.
    const auto draw = [&] {
        for (const double value : {1.0, 3.0, 2.0}) Do("SeriesValue", chart, 1, value);
        Do("SeriesColour", chart, 1, kSeries);
        const Recorder recorder;
        Do("DrawChart", chart);
        return std::pair(recorder.Fills(kSeries).size(), recorder.Strokes(kSeries).size());
    };
    for (const int32_t type : {47, -1}) {
        // Starting from bars in each round makes the change visible; otherwise the second type
        // would find the line chart left by the first.
        Do("CreateChart", "held", ChartType::GroupedBar);
        EXPECT_EQ(draw().first, 3u);
        // Unlike ChartType with a bad number, this reports OutOfRange and still remakes the chart.
        EXPECT_EQ(Call("CreateChart", "held", type).status, Status::OutOfRange);
        const auto [fills, strokes] = draw();
        EXPECT_EQ(fills, 0u) << type;
        EXPECT_GT(strokes, 0u) << type;
        EXPECT_EQ(Do("ChartType", chart).AsInteger(), 2);
        // The control keeps the same chart object, so pointers to it from before the call still
        // serve.
        EXPECT_EQ(control->Chart(), held);
    }
}

TEST_P(LifeCycle, DrawsItsValuesAtTheSizeOfItsRectangle) {
    for (const double value : {1.0, 4.0, 2.0}) Ok("SeriesValue", 1, value);
    Ok("SeriesColour", 1, 0x0000FF);
    // The width gives the check below some room: 4 is the peak between 1 and 2, and the pixel just
    // under it still lies within a stroke 5 wide.
    Ok("LineWidth", 1, 5);
    const Image picture = Draw(Chart(), {300, 200});
    EXPECT_EQ(picture.size, (Size{300, 200}));
    // Asked after the drawing, since the coordinates are those of the layout that the picture was
    // drawn with.
    const int32_t x = Ok("AxisCoordinate", Axis::Category, 1, 2).AsInteger();
    const int32_t y = Ok("AxisCoordinate", Axis::Value, 1, 2).AsInteger();
    EXPECT_EQ(picture.ColourAt(x, y + 1), 0x0000FFu);
}

TEST_P(LifeCycle, DrawingReportsWhatTheHostRefuses) {
    const TemporaryFile file;
    Ok("DisplayToBMPFile", file.Path());
    // Two refusals are set up for one drawing. The one must come back as a warning and the other
    // as the status, so neither hides the other.
    host->services.application.Withdraw(application::kPaintingService);
    Program().callInterface->acceptsCharts = false;
    const Outcome drawn = On("DrawChart");
    EXPECT_TRUE(drawn.Warned(Status::DrawingNotAccepted));
    EXPECT_EQ(drawn.status, Status::NoPaintingService);
    // A failed drawing does not stick to the chart: the next setting goes through.
    Ok("Spacing", 1);
}

// A drawing may lay its chart out twice, or once for each kind of series: each warning comes once all the same.
TEST_P(LifeCycle, EachWarningComesOnceForEachDrawing) {
    const TemporaryFile file;
    Ok("DisplayToBMPFile", file.Path());
    Ok("SeriesValue", 1, 10.0);
    Ok("SeriesValue", 2, -4.0);
    Ok("SeriesKind", 2, ChartType::GroupedBar);
    // Line stands at both ends, so that returning to a type already drawn is covered too.
    for (const ChartType type : {ChartType::Line, ChartType::Area, ChartType::GroupedBar, ChartType::Line}) {
        Ok("ChartType", type);
        // The second round shows that the count is kept for one drawing and not for the chart's
        // life: the warning has to come again.
        for (int drawing = 0; drawing < 2; ++drawing) {
            const Outcome drawn = On("DrawChart");
            EXPECT_TRUE(drawn.Warned(Status::AutomaticValueStep)) << int(type);
            std::map<Status, int> counts;
            for (const Report& warning : drawn.warnings) ++counts[warning.status];
            for (const auto& [warning, count] : counts) EXPECT_EQ(count, 1) << int(type) << ' ' << int(warning);
        }
    }
}

TEST_P(LifeCycle, EachFileTargetAndSaveWritesItsFormat) {
    const struct {
        const char *display, *save;
        // A view and not a plain pointer, because the last format's bytes include nulls. With its
        // length of 4 given, all of them are compared; taken from the bare literal, the view would
        // end after the first byte.
        std::string_view magic;
    } formats[] = {{"DisplayToBMPFile", "SaveAsBMP", "BM"},
                   {"DisplayToWMFFile", "SaveAsWMF", "\xD7\xCD\xC6\x9A"},
                   {"DisplayToEMFFile", "SaveAsEMF", {"\x01\0\0\0", 4}}};
    Ok("SeriesValue", 1, 1.0);
    Ok("ChartRectangleAlias", 0, 0, 200, 100);
    for (const auto& [display, save, magic] : formats) {
        const TemporaryFile drawn, saved;
        // This just names the target, and DrawChart writes it. The save function below writes its
        // file by itself.
        Ok(display, drawn.Path());
        Ok("DrawChart");
        EXPECT_TRUE(ReadWholeFile(drawn.Path())->starts_with(magic)) << display;
        EXPECT_TRUE(Ok(save, saved.Path()).AsBool());
        EXPECT_TRUE(ReadWholeFile(saved.Path())->starts_with(magic)) << save;
        // The path treats an existing file as a folder, so nothing can be created there and saving
        // must answer false.
        EXPECT_FALSE(On(save, saved.Path() + L"\\below a file").value.AsBool()) << save;
    }
}

TEST_P(LifeCycle, OnlyDeletingByNameTakesTheChartAway) {
    Ok("DeleteChart");
    // Through the handle the chart survives under its name as well; by name it goes, and its old
    // handle no longer counts as an existing chart.
    const bool stays = GetParam() == Reached::ByHandle;
    EXPECT_EQ(Do("ChartExists", "c").AsBool(), stays);
    EXPECT_EQ(Do("ChartExists", handle).AsBool(), stays);
}

TEST_P(LifeCycle, AControlsChartKeepsItsTargetAndIsOnlyEmptiedByDeleting) {
    PlacedControl control(*host, {320, 200});
    control->Create(L"held", ChartType::Line);
    const Value held = GetParam() == Reached::ByName ? L"held" : ToValue(control->Chart());
    Do("SeriesValue", held, 1, 1.0);
    Do("ChartTitle", held, "Shown");

    // Every call that would send the drawing elsewhere is refused, for files here and for a window
    // and an image below. The recorder then shows that drawing still works after the refusals.
    for (const char* function : {"DisplayToBMPFile", "DisplayToEMFFile", "DisplayToWMFFile"}) {
        EXPECT_EQ(Call(function, held, "file").status, Status::HeldByControl);
    }
    EXPECT_EQ(Call("DisplayInWindow", held, 0, "title").status, Status::HeldByControl);
    EXPECT_EQ(Call("DisplayInImage", held, nullptr).status, Status::HeldByControl);
    {
        const Recorder recorder;
        Do("DrawChart", held);
        EXPECT_TRUE(recorder.HasText(L"Shown"));
    }
    // For a held chart both ways of reaching it end alike: the name stays and the series go, so
    // the control is not left with a pointer to nothing.
    Do("DeleteChart", held);
    EXPECT_TRUE(Do("ChartExists", "held").AsBool());
    EXPECT_EQ(chart::nGetSeriesCount(control->Chart()), 0);
}

TEST_P(LifeCycle, DrawsIntoAHostImage) {
    EXPECT_EQ(StatusOf("DisplayInImageControl", nullptr), Status::NoTarget);
    // An image object that exists but wraps no control counts as no target, just like null,
    // through either of its interfaces.
    const auto blank = MakeCounted<ImageControl>(nullptr);
    EXPECT_EQ(StatusOf("DisplayInImage", static_cast<IImageHolder*>(blank)), Status::NoTarget);
    EXPECT_EQ(StatusOf("DisplayInImageControl", static_cast<IImageControl*>(blank)), Status::NoTarget);

    PlacedControl image(*host, {320, 200});
    const auto control = MakeCounted<ImageControl>(Share<IHostControl>(&*image));
    Ok("SeriesValue", 1, 1.0);
    Ok("ChartTitle", "Shown");
    Ok("DisplayInImageControl", static_cast<IImageControl*>(control));
    // The recorder is set up before DrawChart, so the title it finds was painted by that call.
    const Recorder recorder;
    Ok("DrawChart");
    EXPECT_TRUE(recorder.HasText(L"Shown"));
    Ok("CloseDisplay");
    EXPECT_EQ(image->Chart(), nullptr);
}

TEST_P(LifeCycle, APictureIsTheDrawnChartOrNull) {
    // Turns a null picture into an empty size, so that a missing picture and a drawn one can be
    // compared in the same way.
    const auto sizeOf = [](const Value& result) {
        auto* reference = result.impl.Load<Interface*>();
        return reference ? ImageObject::OfReference(reference).GetImage()->size : Size();
    };
    Ok("SeriesValue", 1, 1.0);
    Paint();
    EXPECT_EQ(sizeOf(Ok("ChartPicture")), (Size{320, 200}));
    EXPECT_EQ(sizeOf(Ok("ChartPicture", 64, 48)), (Size{64, 48}));
    // A picture of 2147483647 by 2147483647 cannot be made; the answer is null and not a smaller
    // picture.
    EXPECT_EQ(sizeOf(Ok("ChartPicture", INT32_MAX, INT32_MAX)), Size());
    // With no object makers left the host cannot supply a picture object, and the request that
    // worked above now gives null.
    Program().callInterface->objectMakers.clear();
    EXPECT_EQ(sizeOf(Ok("ChartPicture")), Size());
}

TEST_P(LifeCycle, OnlyCertainTypesLink) {
    Do("CreateChart", "line", ChartType::Line);
    Do("CreateChart", "bars", ChartType::GroupedBar);
    // Refused because of the linking chart's own type: the same "line" is accepted below, once
    // this chart is a stacked bar chart.
    EXPECT_EQ(StatusOf("LinkChart", "line"), Status::WrongChartType);
    Ok("ChartType", ChartType::StackedBar);
    // Now the linking chart is fit and the other one is not, so the same status covers both ends
    // of a link. An unknown name has a status of its own.
    EXPECT_EQ(StatusOf("LinkChart", "bars"), Status::WrongChartType);
    EXPECT_EQ(StatusOf("LinkChart", "none"), Status::UnknownChart);
    EXPECT_TRUE(Ok("LinkChart", "line").AsBool());
    EXPECT_EQ(Stored().linkedGraphName, L"line");
    EXPECT_TRUE(Ok("LinkChart", "").AsBool());
    EXPECT_EQ(Stored().linkedGraphName, L"");
}

// Its opening animation draws the scene many times over.
using Direct3DDrawing = HostTest;

TEST_F(Direct3DDrawing, WarnsOnceForTheWholeAnimation) {
    const std::string printed = Transcript(R"(
        CreateChart "g" TypeGroupedBar
        SeriesValue "g" 1 1 10
        :control "g" 400 300
        ChartType "g" TypeGroupedBar3D
        ChartType "g"
        DrawChart "g"
        ChartType "g"
        DrawChart "g"
        ChartType "g")");
    // What each drawing printed ends with the type that it drew.
    std::vector<std::string> drawings(1);
    for (size_t start = 0, end; start < printed.size(); start = end + 1) {
        end = printed.find('\n', start);
        const std::string line = printed.substr(start, end - start);
        // The answer to a ChartType without a new type closes one piece and opens the next, so
        // warnings are counted with the drawing they came from.
        if (line.starts_with("= ")) {
            drawings.back() += line;
            drawings.emplace_back();
        } else {
            drawings.back() += line + '\n';
        }
    }
    // Three answers close three pieces, and a fourth is opened after the last. The first piece
    // holds the setting up, so the two DrawChart calls are pieces 1 and 2.
    ASSERT_EQ(drawings.size(), 4u) << printed;
    for (const std::string& drawing : {drawings[1], drawings[2]}) {
        EXPECT_TRUE(drawing.ends_with("= 11")) << drawing;
        size_t warnings = 0;
        for (size_t at = drawing.find("~ 60100"); at != std::string::npos; at = drawing.find("~ 60100", at + 1)) {
            ++warnings;
        }
        EXPECT_EQ(warnings, 1u) << drawing;
    }
}

// Without a window the 3D drawing fails, and the chart is drawn as its 2D type in another class: the two are one
// drawing, which warns of each thing once. The control's own repaint, which no drawing request asked for, warns not.
TEST_F(Direct3DDrawing, AFailedDrawingAndItsFallBackWarnOnce) {
    Do("CreateChart", "g", ChartType::GroupedBar);
    for (const double value : {10.0, 20.0}) Do("SeriesValue", "g", 1, value);
    PlacedControl control(*host, {320, 200});
    control->Show(L"g");
    Do("DrawChart", "g");
    // Warnings of a paint that no call asked for gather here, whereas those of DrawChart come back
    // in its Outcome.
    std::vector<Report>& unasked = Program().callInterface->warnings;
    const struct {
        ChartType type, drawn;
    } cases[] = {{ChartType::GroupedBar3D, ChartType::GroupedBar}, {ChartType::StackedBar3D, ChartType::StackedBar}};
    for (const auto& [type, drawn] : cases) {
        Do("ChartType", "g", type);
        const Outcome drawing = Call("DrawChart", "g");
        // ChartType answers what was drawn, so getting the 2D type back proves that the fall back
        // took place and that the counts below cover both attempts.
        EXPECT_EQ(Do("ChartType", "g").AsInteger(), static_cast<int32_t>(drawn));
        std::map<Status, int> counts;
        for (const Report& warning : drawing.warnings) ++counts[warning.status];
        for (const Status warning : {Status::AntialiasingOff, Status::FrameOff, Status::AutomaticValueStep}) {
            // Looking up a status that never came adds it with 0, so a missing warning fails here
            // just as a doubled one does.
            EXPECT_EQ(counts[warning], 1) << int(type) << ' ' << int(warning);
        }
        for (const auto& [warning, count] : counts) EXPECT_EQ(count, 1) << int(type) << ' ' << int(warning);

        // Emptied first, so that whatever is found after Paint comes from that repaint.
        unasked.clear();
        // The 3D type is set again so that the repaint, too, has to fall back; the check after it
        // confirms that it did.
        Do("ChartType", "g", type);
        control->Paint();
        EXPECT_EQ(Do("ChartType", "g").AsInteger(), static_cast<int32_t>(drawn));
        EXPECT_TRUE(unasked.empty()) << int(type) << ' ' << unasked.size();
    }
}

}  // namespace
}  // namespace qelmar
