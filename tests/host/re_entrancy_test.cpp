// The program's code runs inside the engine's calls, and may do anything there. The checked heap shows any use of what
// it has freed, and the ledger whatever is kept.

#include <functional>

#include "devhost/control/chart_control.h"
#include "devhost/files.h"
#include "devhost/painter/recorder.h"
#include "devhost/print_component.h"
#include "qelmar/data_sources.h"
#include "qelmar/settings.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using namespace devhost;

// Where the chart is at home: created by the control itself, created by the program and shown in
// the control, or sent to a file while the control stays without it.
enum class Home { OwnControl, Guest, File };

struct Step {
    const char* name;
    std::function<void()> run;
};

class ReEntrancy : public HostTest {
protected:
    // A chart that has been drawn once, with values that a procedure delivers.
    void SetUpChart(Home home, ChartType type) {
        // The control belongs to the old program and has to go before that program is replaced.
        control.reset();
        host->program.emplace(host->library, /*designTime=*/false);
        // Answering true confirms the dialog, so printing goes on after the deed has run.
        printer->dialog = [this] { return Reach("print dialog"), true; };
        control.emplace(*host, Size{320, 240});
        (*control)->beforePaint = [this] { Reach("before a paint"); };
        (*control)->afterPaint = [this] { Reach("after a paint"); };
        (*control)->onScroll = [this] { Reach("scroll"); };
        Program().callInterface->onWarning = [this] { Reach("warning"); };
        // Delivers 1, 2 and 3 and then an empty value, which ends the series. The callback comes
        // at point 2, when the engine is in the middle of its fetch.
        Program().callInterface->data.procedures[L"Sales"] = [this](int32_t, int32_t point) {
            if (point == 2) Reach("fetch");
            return point <= 3 ? Value(1.0 * point) : Value();
        };

        if (home == Home::OwnControl) (*control)->Create(L"c", type);
        Do("CreateChart", "c", type);
        Do("ChartRectangle", "c", 0, 0, 320, 240);
        Do("SeriesSource", "c", 1, SourceKind::NamedValue, "Sales");
        if (home == Home::Guest) (*control)->Show(L"c");
        if (home == Home::File) Do("DisplayToWMFFile", "c", file.Path());
        Do("DrawChart", "c");
    }

    void Reach(std::string_view place) {
        // The deed is taken out before it runs, so callbacks that the deed itself causes do not
        // start it again. An empty deed afterwards also tells the test that the place was reached.
        if (place == awaited && deed) std::exchange(deed, nullptr)();
    }

    // For a program that may have ended.
    void Try(std::string_view function, const auto&... arguments) {
        // A deed may have ended the instance, and then there is nothing to call. The outcome is
        // not checked, since the chart may be gone as well.
        if (Program().Instance()) Call(function, "c", arguments...);
    }

    void Use(auto action, auto... arguments) {
        // A deed may have destroyed the control, in which case the action is skipped.
        if (control) std::invoke(action, **control, arguments...);
    }

    void DrawAs(ChartType type) {
        Try("ChartType", type);
        Try("DrawChart");
    }

    // What the program may do from inside a callback. Each deed goes through Try or tests nothing,
    // so it can follow a request that has already changed the chart.
    const std::vector<Step> deeds = {
        {"delete", [this] { Try("DeleteChart"); }},
        {"create again", [this] { Try("CreateChart", ChartType::Donut), Try("DrawChart"); }},
        {"draw", [this] { Try("DrawChart"); }},
        {"draw in another class", [this] { DrawAs(ChartType::HeatMap); }},
        {"destroy the control", [this] { control.reset(); }},
        {"destroy the instance", [this] { Program().End(); }},
    };

    const Recorder recorder{Recorder::Log::Off};
    TemporaryFile file;
    const std::shared_ptr<Printer> printer = OfferPrintComponent(host->services.application);
    std::string_view awaited;
    std::function<void()> deed;
    // Declared last and so destroyed first, while the place and the deed that its handlers look at
    // still exist.
    std::optional<PlacedControl> control;
};

class ReEntrancyOf : public ReEntrancy, public testing::WithParamInterface<std::tuple<Home, ChartType>> {};

TEST_P(ReEntrancyOf, TheProgramMayDoAnythingWhereverItIsCalledBack) {
    const auto [home, type] = GetParam();
    const Step requests[] = {
        {"draw", [&] { Try("DrawChart"); }},
        {"draw in another class", [&] { DrawAs(ChartType::Radar); }},
        {"create again", [&] { Try("CreateChart", ChartType::Area); }},
        {"print", [&] { Try("PrintChart"); }},
        {"control's paint", [&] { Use(&ChartControl::Paint); }},
        {"click",
         [&] {
             Use(&ChartControl::Click, Point{160, 120});
         }},
        {"type command", [&] { Use(&ChartControl::Choose, MenuId::Funnel); }},
        {"print command", [&] { Use(&ChartControl::Choose, MenuId::Print); }},
    };
    // Up to 5 places x 8 requests x 6 deeds = 240 combinations for each parameter, each on a
    // freshly set up chart so that no deed sees the damage of another.
    for (const char* place : {"warning", "fetch", "before a paint", "after a paint", "print dialog"}) {
        bool reached = false;
        for (const Step& request : requests) {
            for (const Step& step : deeds) {
                SCOPED_TRACE(std::string(request.name) + ", " + place + ", " + step.name);
                SetUpChart(home, type);
                // Armed after the setup, whose own drawing passes through the same callbacks.
                awaited = place;
                deed = step.run;
                request.run();
                // A deed that is still there was never run. Taking it out keeps it from firing in
                // the next setup, and the other deeds are skipped because the request would miss
                // the place for them too.
                if (std::exchange(deed, nullptr)) break;  // this request does not come by that place
                reached = true;

                // What is left still works.
                Use(&ChartControl::Paint);
                // If the instance survived, it must be able to make and draw a new chart under the
                // same name.
                if (Program().Instance()) {
                    Do("CreateChart", "c", ChartType::Line);
                    Try("DrawChart");
                }
            }
        }
        // Warnings and fetches come from drawing alone, so some request must reach them in every
        // home. The other three places need a chart in the control, so with a file they must not
        // be reached. The string_view makes this compare text and not pointers.
        const bool needsControl = place != std::string_view("warning") && place != std::string_view("fetch");
        EXPECT_EQ(reached, !needsControl || home != Home::File) << place;
    }
}

INSTANTIATE_TEST_SUITE_P(, ReEntrancyOf,
                         testing::Values(std::tuple(Home::OwnControl, ChartType::GroupedBar),
                                         std::tuple(Home::OwnControl, ChartType::MeshPie),
                                         std::tuple(Home::Guest, ChartType::MultiLevelPie),
                                         std::tuple(Home::Guest, ChartType::Line),
                                         std::tuple(Home::File, ChartType::Line)));

// The one call to the host from the middle of a layout.
TEST_F(ReEntrancy, TheProgramMayDoAnythingWhenATimeAxisScrolls) {
    for (const Step& step : deeds) {
        SCOPED_TRACE(step.name);
        SetUpChart(Home::Guest, ChartType::Line);
        RunScript(R"(
            :timeaxis "c" true
            ValueAtCategoryValue "c" 2 2024-01-01T08:00 5
            ValueAtCategoryValue "c" 2 2024-01-02T08:00 5
            ValueAtCategoryValue "c" 2 2024-01-03T08:00 5)");
        CParamRecord* settings = nullptr;
        // The step is written straight into the settings of the chart, once the script has given
        // the axis values on three successive days.
        chart::bGetParams((*control)->Chart(), &settings);
        settings->timeStep = 3'600'000;
        awaited = "scroll";
        deed = step.run;
        // Share holds an extra reference for the length of the call, as the deed may destroy the
        // control or delete the chart that is being repainted.
        chart::Repaint(Share((*control)->Chart()));
        // Unlike in the test above, a place that is not reached is a failure here.
        EXPECT_FALSE(std::exchange(deed, nullptr));
    }
}

}  // namespace
}  // namespace qelmar
