/*
 * Turns a scene's text into single actions that can be taken one at a time, and supplies the uses
 * that follow them. Every action works on a SceneRun and answers with a text to compare, or with
 * none on failure. They meet in run.lastChart, the name that script calls go by, and run.control,
 * whose chart the direct engine calls use. The set-up therefore has to come first: ControlOf does
 * not check that there is a control.
 */
#include "tests/sweeps/scene_run.h"

#include <algorithm>
#include <sstream>

#include "devhost/control/menu.h"
#include "devhost/files.h"
#include "devhost/host_image.h"
#include "devhost/print_component.h"
#include "devhost/script/commands.h"
#include "devhost/script/line.h"
#include "qelmar/series.h"
#include "tests/sweeps/imports.h"

namespace qelmar::sweeps {
namespace {

using namespace devhost;
using Answer = SceneAction::Answer;
using enum SceneAction::Kind;

// Scenes are drawn at this one size, so the middle is {200, 130} and the points used below stay
// inside the control.
constexpr Size kControlSize = {400, 260};
constexpr Point kMiddle = {kControlSize.width / 2, kControlSize.height / 2};

// A call can fail without an error level, by returning the Boolean false. Both become none, so a
// function whose honest answer is false cannot be told from a refusal here.
Answer AnswerOf(const Outcome& outcome) {
    const bool refused = outcome.type == type_code::kBoolean && !outcome.value.AsBool();
    return outcome.level != ErrorLevel::None || refused ? Answer() : Literal(outcome.value);
}

// Puts the current chart's name before the other arguments, so callers pass only what follows it.
Answer OnChart(SceneRun& run, std::string_view function, const auto&... arguments) {
    return AnswerOf(run.host.program->Call(function, run.lastChart, arguments...));
}

ChartControl& ControlOf(SceneRun& run) { return **run.control; }

// ---- Setting up

Answer RunLine(SceneRun& run, const Line& line) {
    // A name without a colon is a function of the program; the rest are script commands, which
    // report bad arguments by throwing BadCall.
    if (!line.name.starts_with(':')) return AnswerOf(run.Call(line.name, line.arguments));
    if (line.name == ":place") run.lastChart = line.arguments[0].AsText();
    try {
        RunCommand(run, line.name, line.arguments);
        // A command has no value to compare. It fails if there is a control afterwards that holds
        // no chart.
        return Done(!run.control || ControlOf(run).Chart());
    } catch (const BadCall&) {
        return std::nullopt;
    }
}

// ---- The uses

Answer HoverWithTooltipWindow(SceneRun& run) {
    ControlOf(run).ownsTooltips = false;
    return Hover(run);
}

Answer Click(SceneRun& run) {
    ControlOf(run).Click({kMiddle.x - 30, kMiddle.y});
    return Done(true);
}

Answer Drag(SceneRun& run) {
    ControlOf(run).horizontalZoom.enabled = true;
    ControlOf(run).Drag(kMiddle, {kMiddle.x + 50, kMiddle.y + 20});
    return Done(true);
}

Answer OpenMenu(SceneRun& run) { return Done(!ContextMenu(ControlOf(run).Chart()).Entries().empty()); }

// The command is a template argument so that each instance is a plain function that fits
// SceneAction::take.
template <MenuId kCommand>
Answer Choose(SceneRun& run) {
    return Done(ControlOf(run).Choose(kCommand));
}

std::wstring ExportFile() { return ScratchFolder() / "export"; }

Answer Export(SceneRun& run, std::string_view function) {
    // A file left by an earlier export would otherwise pass for this one's. A call that succeeds
    // without writing answers "no file", which differs from a reported failure.
    std::filesystem::remove(ExportFile());
    if (!OnChart(run, function, ExportFile())) return std::nullopt;
    return std::filesystem::exists(ExportFile()) ? "a file" : "no file";
}

Answer TakePicture(SceneRun& run) {
    const Outcome outcome = run.host.program->Call("ChartPicture", run.lastChart);
    auto* reference = outcome.value.impl.Load<Interface*>();
    if (!AnswerOf(outcome) || !reference) return std::nullopt;
    return ImageObject::OfReference(reference).GetImage() ? "a picture" : "no picture";
}

Answer LoadXml(SceneRun& run) {
    return OnChart(run, "LoadChartXML",
                   "<Korvel_Graphe><Titre>A title that comes from the user</Titre><PosLegende>1</PosLegende>"
                   "<PoliceTitre><lfFaceName>Arial</lfFaceName><lfHeight>20</lfHeight></PoliceTitre></Korvel_Graphe>");
}

// Another chart, because the scene's has its control.
Answer ShowInWindow(SceneRun& run) {
    // Calls go to the chart "other" by name, so run.lastChart and the scene's control are left
    // alone.
    const auto call = [&](std::string_view function, const auto&... arguments) {
        return AnswerOf(run.host.program->Call(function, "other", arguments...)).has_value();
    };
    const bool shown = call("CreateChart", ChartType::Pie) && call("SeriesValue", 1, 5) && call("DrawChart");
    // DeleteChart stands first because && would skip it after a failure, and "other" would still
    // be there at the next repetition.
    return Done(call("DeleteChart") && shown);
}

Answer Clone(SceneRun& run) { return Done(Adopt(chart::pClone(ControlOf(run).Chart())) != nullptr); }

Answer CopySeriesByDescription(SceneRun& run) {
    IChart* chart = ControlOf(run).Chart();
    const auto series = Adopt(chart::pGetSeries(chart, 0));
    const auto charts = ManagerOf(run.host);
    void* block = nullptr;
    // Size 0 covers a missing series, a missing manager and a failed description alike. The block
    // is freed only after the copy has been read from it, and whether or not that succeeded.
    const uint32_t size = series && charts ? data_handle::nGetDescription(series, &block) : 0;
    if (size == 0) return std::nullopt;
    const auto copy = Adopt(manager::pReadDescription(charts, block, size, nullptr, chart, 0));
    data_handle::FreeDescription(series, block);
    return Done(copy != nullptr);
}

// "Orders", "Sales" and "Costs" have to match the names that the SceneRun constructor fills in.
// The first refusal ends the chain, so the bounds are computed only when all three sources were
// accepted.
Answer FetchFromSources(SceneRun& run) {
    return Done(OnChart(run, "SeriesSource", 1, SourceKind::DataFile, "Orders", "Sales") &&
                OnChart(run, "SeriesSource", 2, SourceKind::HostArray, "Costs") &&
                OnChart(run, "CategorySource", SourceKind::ValueList, "North;South;East") &&
                chart::bComputeBoundsEx(ControlOf(run).Chart()));
}

}  // namespace

// Sets up what the uses rely on: answered dialogs, a print component for "print", and three values
// each for Costs and Sales, to go with the three categories of FetchFromSources.
SceneRun::SceneRun(Host& host) : Script(host, Discard) {
    AnswerDialogs(host.library);
    OfferPrintComponent(host.services.application);
    ProgramData& data = host.program->callInterface->data;
    data.arrays[L"Costs"] = {.rows = {{4.5}, {7.5}, {6.0}}};
    data.engine = MakeCounted<DataEngine>();
    data.engine->files[L"Orders"] = {.items = {{L"Sales"}}, .records = {{20}, {10}, {30}}};
}

bool SceneRun::Draw() { return OnChart(*this, "DrawChart").has_value(); }

// ChartExists is asked first so that a chart that is gone does not count as a late failure.
bool SceneRun::TakeLateFailure() { return OnChart(*this, "ChartExists") && !OnChart(*this, "ValueAt", 1, 1); }

void SceneRun::BindAgain() {
    if (control && ControlOf(*this).Chart()) chart::bSetDisplayImage(ControlOf(*this).Chart(), &ControlOf(*this));
}

// The control goes before its chart. The first ChartExists lets a repeated deletion succeed, the
// second gives the result, whatever DeleteChart answered.
bool SceneRun::Delete() {
    control.reset();
    if (OnChart(*this, "ChartExists")) OnChart(*this, "DeleteChart");
    return !OnChart(*this, "ChartExists");
}

void KeepDirect3DStarted(Host& host) { host.program->Call("CreateChart", "Direct3D", ChartType::Pie3D); }

// Each line kept becomes one action. If no line opens a control, or mayOpenWindow has dropped
// those that do, PutInControl is added at the end, so the list leads to a control either way.
std::vector<SceneAction> SetUpOf(const Scene& scene, const Language& language, bool mayOpenWindow) {
    std::vector<SceneAction> actions;
    bool hasControl = false;
    std::istringstream lines(scene.text);
    for (std::string text; std::getline(lines, text);) {
        Line line = ReadLine(text, language);
        // The uses draw and save the chart, at the size of its control.
        if (line.name.empty() || line.name == ":save" || line.name == "ChartRectangle") continue;
        const bool opensControl = line.name == ":control" || line.name == ":place";
        if (opensControl && !mayOpenWindow) continue;
        // Only the chart's name is kept from the line; its own size gives way to 400 by 260, which
        // the uses count on.
        if (opensControl) line.arguments = {line.arguments[0], kControlSize.width, kControlSize.height};
        hasControl |= opensControl;
        // The line is captured by value, since it ends with this turn of the loop while the action
        // lives on.
        actions.push_back({text, Once, [line](SceneRun& run) { return RunLine(run, line); },
                           opensControl || line.name == "CreateChart"});
    }
    if (!hasControl) actions.push_back({"put it in a control", Once, PutInControl, /*essential=*/true});
    return actions;
}

Answer PutInControl(SceneRun& run) {
    run.control.emplace(run.host, kControlSize);
    return Done(ControlOf(run).Show(run.lastChart));
}

Answer Hover(SceneRun& run) {
    // Visits {200, 130}, {140, 160}, {240, 190} and {170, 90}: the middle and three points around
    // it.
    for (const Point offset : {Point{0, 0}, {-60, 30}, {40, 60}, {-30, -40}}) {
        ControlOf(run).Hover({kMiddle.x + offset.x, kMiddle.y + offset.y});
    }
    return Done(true);
}

const SceneAction kDeletion = {"delete", Once, [](SceneRun& run) { return Done(run.Delete()); }};

// Built at the first call and shared from then on. The gestures alter the chart itself, its zoom,
// legend or type, so a new use that is repeatable belongs above them.
const std::vector<SceneAction>& Uses() {
    static const std::vector<SceneAction> uses = {
        {"draw", Repeatable, [](SceneRun& run) { return Done(run.Draw()); }},
        {"hover", Repeatable, Hover},
        {"hover with a tooltip window", Repeatable, HoverWithTooltipWindow},
        {"open the menu", Repeatable, OpenMenu},
        {"save as BMP", Repeatable, [](SceneRun& run) { return Export(run, "SaveAsBMP"); }},
        {"save as WMF", Repeatable, [](SceneRun& run) { return Export(run, "SaveAsWMF"); }},
        {"save as EMF", Repeatable, [](SceneRun& run) { return Export(run, "SaveAsEMF"); }},
        {"take the picture", Repeatable, TakePicture},
        // The host is asked for its print component only once.
        {"print", Forfeit, [](SceneRun& run) { return OnChart(run, "PrintChart"); }},
        {"write the XML", Repeatable, [](SceneRun& run) { return OnChart(run, "ChartXML"); }},
        {"show another chart in its own window", Repeatable, ShowInWindow},
        {"clone", Repeatable, Clone},
        {"copy a series by its description", Repeatable, CopySeriesByDescription},
        {"load XML", Repeatable, LoadXml},
        {"fetch from sources", Repeatable, FetchFromSources},
        {"click", Gesture, Click},
        {"drag", Gesture, Drag},
        {"move the legend by the menu", Gesture, Choose<MenuId::LegendLeft>},
        {"change the type by the menu", Gesture, Choose<MenuId::Donut>},
    };
    return uses;
}

}  // namespace qelmar::sweeps
