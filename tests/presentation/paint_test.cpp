// The paint entry: display targets, the host control, and the change of class.
#include "presentation/paint.h"

#include "model/host_context.h"
#include "presentation/display.h"
#include "runtime/host_services.h"
#include "tests/presentation/probe.h"

namespace qelmar {
namespace {

using PaintEntry = RecordedTest;

// TakeCalls empties the record, so each expectation covers only the steps since the last one.
// Binding happens once, in bSetDisplayImage, and later paints do not attach again. Without refresh
// only that call is missing, and with skipDrawing just AfterPaint remains.
TEST_F(PaintEntry, BindsAControlOnceAndLetsItGoForAnotherTarget) {
    bSetDisplayImage(graph, control);
    EXPECT_EQ(control->TakeCalls(), "Attach");
    Paint();
    EXPECT_EQ(control->TakeCalls(), "BeginDraw Refresh AfterPaint");
    EXPECT_EQ(graph.Painter(), nullptr);
    EXPECT_FALSE(graph.errorReports);
    pPrepareAndPaint(*slot, {.refresh = false});
    EXPECT_EQ(control->TakeCalls(), "BeginDraw AfterPaint");
    pPrepareAndPaint(*slot, {.skipDrawing = true});
    EXPECT_EQ(control->TakeCalls(), "AfterPaint");

    const auto other = MakeCounted<ProbeControl>();
    bSetDisplayImage(graph, other);
    Paint();
    // Letting a control go shows as Detach followed by BeginDraw.
    EXPECT_EQ(control->TakeCalls(), "Detach BeginDraw");
    // The one reference left is the fixture's own, so the chart holds none on the control that it
    // gave up.
    EXPECT_EQ(control->nGetRefCount(), 1u);
    EXPECT_EQ(other->TakeCalls(), "Attach BeginDraw Refresh AfterPaint");
}

TEST_F(PaintEntry, AControlThatIsReplacedBeforeItsFirstPaintHandsTheChartOn) {
    const auto other = MakeCounted<ProbeControl>();
    bSetDisplayImage(graph, control);
    bSetDisplayImage(graph, other);
    // The probe keeps whatever AttachInterface last gave it, and a detach gives it null.
    EXPECT_EQ(control->chart, nullptr);
    EXPECT_NE(other->chart, nullptr);
}

// The first breaker does nothing because the fixture has bound no target yet. The others ask for
// an image without a name, a file on a path that cannot be opened, and a control that is not
// ready.
TEST_F(PaintEntry, AFailureSetsTheStatusAndForgetsTheTarget) {
    const std::function<void()> breakers[] = {
        [] {},
        [&] { SetDisplayFile(graph, DisplayMode::HostImage, {}); },
        [&] { SetDisplayFile(graph, DisplayMode::BmpFile, L"Q:\\no\\such\\drive.bmp"); },
        [&] {
            control->ready = false;
            bSetDisplayImage(graph, control);
        },
    };
    for (const auto& breakTarget : breakers) {
        // The status is reset each time so that the failure of the previous target cannot pass for
        // this one.
        graph.status = Status::Ok;
        breakTarget();
        Paint();
        EXPECT_EQ(graph.status, Status::NoTarget);
        EXPECT_EQ(graph.stored.display.mode, DisplayMode::None);
    }
}

TEST_F(PaintEntry, NeedsThePaintingService) {
    services->application.Withdraw(application::kPaintingService);
    Paint(nullptr);
    EXPECT_EQ(graph.status, Status::NoPaintingService);
    // Unlike a target that fails, a missing service leaves the target in place.
    EXPECT_EQ(graph.stored.display.mode, DisplayMode::HostControl);
}

TEST_F(PaintEntry, TheHostMayDeleteTheChartWhileItRefreshes) {
    // The chart goes away in the middle of its own paint, so the control is detached and gets no
    // AfterPaint. The destructor of the fixture calls Delete a second time, which has to be
    // harmless.
    control->onRefresh = [&] { slot->Delete(); };
    Paint(nullptr);
    EXPECT_EQ(control->TakeCalls(), "Attach BeginDraw Refresh Detach BeginDraw");
}

// The exception reaches the caller, but the painter and the fonts of the pass must be gone by
// then.
TEST_F(PaintEntry, APaintThatThrowsGivesThePainterBack) {
    EXPECT_THROW(Paint([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_EQ(graph.Painter(), nullptr);
    EXPECT_EQ(graph.display.fonts, nullptr);
}

// The forced values go into the working copy. A relief bar with depth 0 works with 10, while a
// stored 4 is kept, and a two-sided bar drops its 4 to 0.
TEST_F(PaintEntry, SomeTypesForceTheirWorkingSettings) {
    const struct {
        ChartType type;
        int32_t storedDepth, depth;
        bool horizontal;
        SecondaryMode secondaryMode;
    } cases[] = {
        {ChartType::ReliefBar, 0, 10, true, SecondaryMode::None},
        {ChartType::ReliefPie, 4, 4, true, SecondaryMode::None},
        {ChartType::HorizontalBar, 4, 4, false, SecondaryMode::None},
        {ChartType::TwoSidedBar, 4, 0, false, SecondaryMode::AroundLabels},
    };
    bSetDisplayImage(graph, control);
    for (const auto& c : cases) {
        settings.type = c.type;
        settings.reliefDepth = c.storedDepth;
        nPaint(*slot);
        EXPECT_EQ(graph.working.chart.reliefDepth, c.depth);
        EXPECT_EQ(graph.working.chart.categoriesHorizontal, c.horizontal);
        EXPECT_EQ(graph.working.chart.secondaryAxisMode, c.secondaryMode);
        // The stored setting keeps its value even for the types that work with false.
        EXPECT_TRUE(settings.categoriesHorizontal);
    }
    EXPECT_EQ(graph.firstPaintHorizontal, true);
}

// A bevel of 5 turns a pie into a mesh pie, and the next row, without one, turns it back, so a
// conversion must not stick. A relief depth of 8 marks a plain pie as converted without changing
// its class, but gives a donut the mesh class. With the host's flag a classic pie becomes a
// multi-level one only if its categories are labelled.
TEST_F(PaintEntry, APiesOptionsChooseItsClass) {
    using enum ChartType;
    const struct {
        ChartType stored;
        int32_t bevel, depth;
        bool classic, multiLevelHost, labelled;
        ChartType effective;
        bool converted;
    } cases[] = {
        {Pie, 0, 0, true, false, true, Pie, false},
        {Pie, 5, 0, true, false, true, MeshPie, true},
        {Pie, 0, 0, true, false, true, Pie, false},
        {HalfPie, 5, 0, false, false, true, MeshHalfPie, true},
        {Pie, 0, 8, true, false, true, Pie, true},
        {Donut, 0, 8, true, false, true, MeshDonut, true},
        {MeshDonut, 0, 8, true, false, true, MeshDonut, false},
        {Donut, 0, 0, false, false, false, MultiLevelPie, false},
        {Pie, 0, 0, true, true, true, MultiLevelPie, false},
        {Pie, 0, 0, true, true, false, Pie, false},
    };
    bSetDisplayImage(graph, control);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        CGraph& before = *slot->Graph();
        before.RemoveAllSeries();
        c.labelled ? before.bSetValueByCategoryName(L"North", 1, 7) : before.bSetPointValue(1, 1, 7);
        before.SetType(c.stored);
        before.stored.chart.pieBevelPercent = c.bevel;
        before.stored.chart.reliefDepth = c.depth;
        before.stored.chart.classicPie = c.classic;
        Host().flags = c.multiLevelHost ? host_flag::kMultiLevelPies : 0;
        pPrepareAndPaint(*slot, {.skipDrawing = true});

        // The paint may have put another object into the slot, so the chart is fetched again and
        // the earlier reference is not used any more. Its value of 7 must have moved along.
        CGraph& after = *slot->Graph();
        EXPECT_EQ(after.builtFor, c.effective);
        EXPECT_EQ(after.working.chart.convertedPie, c.converted);
        EXPECT_EQ(after.stored.chart.type, c.stored);
        EXPECT_EQ(after.bGetPointValue(1, 1), 7);

        // The number is only a mark: a new object would not have it.
        after.layout.title.left = 1234;
        pPrepareAndPaint(*slot, {.skipDrawing = true});
        EXPECT_EQ(slot->Graph()->layout.title.left, 1234) << "a second paint keeps the object";
    }
    EXPECT_EQ(control->TakeCalls().find("Detach"), std::string::npos) << "the control stays bound throughout";
}

TEST_F(PaintEntry, AFailedDrawingIsRepeatedInTwoDimensions) {
    Paint(nullptr);
    EXPECT_FALSE(FallBackTo2D(*slot));

    // Both are set together so that the chart already counts as built for this type. Otherwise the
    // paint could replace the probe, and the body that reports the failure would not run.
    settings.type = graph.builtFor = ChartType::Line3D;
    Paint([&] { graph.status = Status::DrawingFailed; });
    EXPECT_TRUE(FallBackTo2D(*slot, {.skipDrawing = true}));
    EXPECT_EQ(slot->Graph()->builtFor, ChartType::Line);
    EXPECT_EQ(slot->Graph()->status, Status::Ok);
}

TEST_F(PaintEntry, LinkedSeriesAreCopiedAfreshAndGoWithTheLink) {
    // The owner answers to a single name. Its chart is mutable because the lookup is const but
    // hands out a chart that can be changed.
    struct Owner : CContextOwner {
        CGraph* pFindGraphByName(std::wstring_view name) const override { return name == L"trend" ? &trend : nullptr; }
        ICallInterface* pGetCurrentCall() const override { return nullptr; }
        mutable ProbeGraph trend;
    } owner;
    const auto context = std::make_shared<CHostContext>(&services->application, &owner);
    context->bSetUp(&services->application, nullptr);
    graph.SetHostContext(context);
    graph.SetType(ChartType::GroupedBar);
    graph.bSetPointValue(1, 1, 5);
    graph.SetLinkedGraphName(L"trend");
    bSetDisplayImage(graph, control);

    // The second round shows that the copy is replaced and not added to: there are still two
    // series, and the second one now holds 9.
    for (const double value : {8, 9}) {
        owner.trend.bSetPointValue(1, 1, value);
        pPrepareAndPaint(*slot, {.skipDrawing = true});
        EXPECT_EQ(slot->Graph()->seriesList.nGetCount(), 2);
        EXPECT_EQ(slot->Graph()->bGetPointValue(2, 1), value);
    }
    slot->Graph()->SetLinkedGraphName({});
    pPrepareAndPaint(*slot, {.skipDrawing = true});
    EXPECT_EQ(slot->Graph()->seriesList.nGetCount(), 1);
    // The owner is a local and ends before the fixture deletes the chart, so the context has to be
    // parted from it here.
    context->Orphan();
}

}  // namespace
}  // namespace qelmar
