// What the module has its host do: open windows through the engine, and print through the component.

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "devhost/control/chart_control.h"
#include "devhost/files.h"
#include "devhost/painter/recorder.h"
#include "devhost/print_component.h"
#include "devhost/work_time.h"
#include "qelmar/parameter_codes.h"
#include "qelmar/settings.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using namespace devhost;

// Gives charts a window or a printer as their target through Do and Call, then looks at what
// reached the host's side: the statement that opens a window, the control inside it, or the
// operations and pages of a print job. OneBar makes the chart that both fixtures start from, and
// its bar is recognised by this exact colour. Many checks depend on the state that earlier lines
// left in the host and in the chart, so the order within a test matters.
constexpr Colour kBarColour = 0x2040C0;

class OneBar : public HostTest {
protected:
    void Create(const char* name, ChartType type = ChartType::GroupedBar) {
        Do("CreateChart", name, type);
        Do("SeriesValue", name, 1, 5.0);
        Do("SeriesColour", name, 1, kBarColour);
        // These are edges, not a width and a height: 430 - 30 gives 400 and 220 - 20 gives 200,
        // the size that a window's picture must have.
        Do("ChartRectangle", name, 30, 20, 430, 220);
    }

    // Only pixels of exactly this colour count, so a shaded bar is not recognised. Tests rely on
    // that in both directions.
    static bool ShowsBar(const Image& image) { return std::ranges::count(image.pixels, PixelOf(kBarColour)) > 500; }
};

class ChartWindows : public OneBar {
protected:
    Status Show(const char* name) {
        Create(name);
        // With the gradient on, the bar would be shaded and ShowsBar could not find it.
        Do("Gradient", name, false);
        Do("DisplayInWindow", name, 0, "Figures");
        // The window opens at the drawing, so a refusal shows in this status.
        return Call("DrawChart", name).status;
    }

    ChartControl* Window(const std::wstring& chart) { return host->windows.Find(L"FEN_GrapheAutoZPA" + chart); }
};

TEST_F(ChartWindows, AutomaticWindowShowsTheChartUntilItsTargetChanges) {
    ASSERT_EQ(Show("100%1"), Status::Ok);
    // The corner (30, 20) appears with its vertical part first, and the per cent sign in the name
    // comes through unchanged.
    EXPECT_EQ(host->windows.statement, L"FEN_GrapheAutoZPA100%1 = FEN_GrapheAutoZPA,20,30");
    ChartControl* control = Window(L"100%1");
    ASSERT_TRUE(control);
    wchar_t title[16];
    GetWindowTextW(control->Window(), title, std::size(title));
    EXPECT_STREQ(title, L"Figures");
    EXPECT_EQ(control->Picture().size, (Size{400, 200}));
    EXPECT_TRUE(ShowsBar(control->Picture()));

    // Neither the user's change of class nor the program's closes it.
    const HWND window = control->Window();
    control->Choose(MenuId::Pie);
    Do("ChartType", "100%1", ChartType::Radar);
    Do("DrawChart", "100%1");
    EXPECT_TRUE(IsWindow(window));

    Do("DisplayInWindow", "100%1", 0, "Again");
    Do("DrawChart", "100%1");
    // The window is looked up anew, since the pointer from before need not outlive the change of
    // target.
    ASSERT_TRUE(Window(L"100%1"));
    EXPECT_TRUE(Window(L"100%1")->Chart());
    Draw("100%1");
    EXPECT_FALSE(Window(L"100%1"));
}

TEST_F(ChartWindows, WindowsShareOneSessionAndCloseOnlyWhileTheProgramRuns) {
    Show("a");
    Show("b");
    EXPECT_EQ(host->windows.startCount, 1);
    // The same call is made twice, first with the program stopped and then with it running, and
    // only the second may close the window.
    Program().callInterface->running = false;
    Do("CloseDisplay", "a");
    EXPECT_TRUE(Window(L"a"));
    Program().callInterface->running = true;
    Do("CloseDisplay", "a");
    EXPECT_FALSE(Window(L"a"));
    EXPECT_TRUE(Window(L"b"));
    Do("DeleteChart", "b");
    EXPECT_FALSE(Window(L"b"));
}

// The stand-in complains of a session that is started over another, or never ended.
TEST_F(ChartWindows, AFailedOrClosedSessionIsOpenedAfresh) {
    host->windows.starts = false;
    EXPECT_EQ(Show("a"), Status::NoTarget);
    host->windows.starts = true;
    host->windows.opensLibraries = false;
    EXPECT_EQ(Show("a"), Status::NoTarget);
    host->windows.opensLibraries = true;
    EXPECT_EQ(Show("a"), Status::Ok);

    host->library[exports::ExternalTermLibrary]();
    EXPECT_FALSE(Window(L"a"));
    host->library[exports::bExternalInitLibrary](0);
    host->library.Start();
    EXPECT_EQ(Show("b"), Status::Ok);
    // A failed attempt counts too: the refused start, the libraries that would not open, the first
    // success, and the start after the library was closed and opened again make 4.
    EXPECT_EQ(host->windows.startCount, 4);
}

TEST_F(ChartWindows, NoWindowOpensForAnUnsafeNameOrWithoutAnEndUser) {
    // The name becomes part of the statement's text, where a comma or an equals sign has a meaning
    // of its own.
    for (const char* name : {"a,b", "a = Other", "a\"", "a'", "a\nb"}) EXPECT_EQ(Show(name), Status::NoTarget) << name;
    EXPECT_EQ(host->windows.statement, L"");
    Restart({.kind = 30});
    EXPECT_EQ(Show("a"), Status::NoTarget);
    EXPECT_EQ(host->windows.startCount, 0);
}

TEST_F(ChartWindows, ParameterWindowOpensOnceAndCloses) {
    const PlacedControl control(*host, {300, 200});
    control->Create(L"c", ChartType::Line);
    IChart* chart = control->Chart();
    Interface element;
    const Point position = {70, 40};
    EXPECT_FALSE(chart::bParameterWindowOpen(chart));
    EXPECT_TRUE(chart::bOpenParameterWindow(chart, &element, &position));
    // Emptying the statement here lets the second opening below prove that it ran none.
    EXPECT_EQ(std::exchange(host->windows.statement, {}),
              L"__FEN_ParametreGrapheZPA__c = __FEN_ParametreGrapheZPA__,40,70");
    EXPECT_EQ(host->windows.element, &element);

    control->Choose(MenuId::Pie);
    EXPECT_TRUE(chart::bOpenParameterWindow(chart, &element, &position));
    EXPECT_EQ(host->windows.statement, L"");
    chart::CloseParameterWindow(chart);
    EXPECT_FALSE(chart::bParameterWindowOpen(chart));
}

TEST_F(ChartWindows, AWindowPlaysTheAnimationByItself) {
    Show("a");
    Do("ChartParameter", "a", ParameterCode::Animation, true);
    Do("DrawChart", "a");
    EXPECT_FALSE(ShowsBar(Window(L"a")->Picture()));
    // The animation advances by messages of this thread, so the test has to dispatch them itself
    // until the control reports the end.
    for (MSG message; Window(L"a")->IsAnimating() && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DispatchMessageW(&message);
    }
    EXPECT_TRUE(ShowsBar(Window(L"a")->Picture()));
}

class ComponentPrinting : public OneBar {
protected:
    ComponentPrinting() {
        // Members are initialised before the constructor's body runs, so printer and pages both
        // exist here although they are declared below.
        printer->takePage = [this](const Image& page) { pages.push_back(page); };
    }

    std::shared_ptr<Printer> printer = OfferPrintComponent(host->services.application);
    std::vector<Image> pages;
};

TEST_F(ComponentPrinting, FitsAnUndrawnChartOnThePageInPlainColours) {
    Create("c", ChartType::Pie);
    Do("ChartType", "c", ChartType::HorizontalBar);
    Do("PrintChart", "c");
    EXPECT_EQ(printer->operations, (std::vector<size_t>{21, 71, 25, 26, 29, 29, 58, 22}));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(ShowsBar(pages[0]));
    EXPECT_NEAR(printer->lastPlace.width, 210, 1);
    // The chart is 400 by 200, so a width of 210 leaves 210 / 2 = 105 for the height.
    EXPECT_NEAR(printer->lastPlace.height, 105, 3);
    EXPECT_FALSE(ShowsBar(Draw("c"))) << "the gradient is on again";

    const std::wstring firstFile = printer->lastFile;
    Do("PrintChart", "c", 10, 20, 200, 70);
    EXPECT_EQ(PointF(printer->lastPlace.x, printer->lastPlace.y), PointF(10, 20));
    // The place is given by its edges: 70 - 20 = 50 high, and twice that is 100 wide, which fits
    // in the 190 available.
    EXPECT_NEAR(printer->lastPlace.width, 100, 3);
    EXPECT_NEAR(printer->lastPlace.height, 50, 1e-9);

    // Each job has its own file, until the module stops.
    EXPECT_NE(printer->lastFile, firstFile);
    EXPECT_TRUE(std::filesystem::exists(firstFile));
    Restart();
    EXPECT_FALSE(std::filesystem::exists(firstFile) || std::filesystem::exists(printer->lastFile));
}

// A drawing a billion pixels wide fills the page's width in a hair's height. The ten thousand labels of its value
// axis, all apart in the drawing, would fall on the few hundred pixels across the page: they took over a second.
TEST_F(ComponentPrinting, LabelsNoMoreTicksThanThePageHasRoomFor) {
    RunExample("28-stacked-horizontal-bar");
    Do("StockValue", "tickets", 26, -3, 2.0, 1e15, 8.0, std::numeric_limits<double>::infinity());
    Do("ChartRectangleAlias", "tickets", 12, 4, 1'073'741'824, 360);
    {
        // Across the page's few hundred pixels no more than a label for each can stand; all ten thousand were written.
        const devhost::Recorder recorder;
        EXPECT_LT(WorkOn([&] { Do("PrintChart", "tickets"); }), std::chrono::milliseconds(1000));
        EXPECT_LT(recorder.Texts().size(), 1000u);
    }
    EXPECT_EQ(pages.size(), 1u);

    // An ordinary chart prints the labels that it shows.
    Create("c");
    Do("SeriesValue", "c", 2, -2.5);
    Do("PrintChart", "c");
    const TemporaryFile drawn;
    Do("DisplayToEMFFile", "c", drawn.Path());
    Do("DrawChart", "c");
    EXPECT_EQ(MetafileTexts(printer->lastFile), MetafileTexts(drawn.Path()));
    // Two empty lists would be equal as well; this rules them out.
    EXPECT_GT(MetafileTexts(drawn.Path()).size(), 5u);
}

TEST_F(ComponentPrinting, CancelsAJobThatCannotBeDrawn) {
    // The list differs from that of the finished job in one place: 23 stands where 58 stood.
    const std::vector<size_t> cancelled = {21, 71, 25, 26, 29, 29, 23, 22};
    Create("speck");
    Do("ChartRectangle", "speck", 0, 0, 1, 1);
    EXPECT_EQ(Call("PrintChart", "speck").status, Status::NoTarget);
    // The list is emptied so that the second job is compared on its own.
    EXPECT_EQ(std::exchange(printer->operations, {}), cancelled);

    Create("c");
    host->services.application.Withdraw(application::kPaintingService);
    EXPECT_EQ(Call("PrintChart", "c").status, Status::NoTarget);
    EXPECT_EQ(printer->operations, cancelled);
    EXPECT_TRUE(pages.empty());
}

}  // namespace
}  // namespace qelmar
