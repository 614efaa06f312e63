// A round: a scene, then a random sequence of what a program, a control and a user can do to it.

#include "devhost/control/menu.h"
#include "devhost/painter/recorder.h"
#include "tests/sweeps/hostile/stage.h"
#include "tests/sweeps/scenes.h"
#include "tests/sweeps/sweeps.h"

namespace qelmar::sweeps {
namespace {

using namespace devhost;

std::string Shown(Point pixel) { return ' ' + std::to_string(pixel.x) + ' ' + std::to_string(pixel.y); }

Point AnyPixel(Stage& stage, Arguments& arguments) { return arguments.Pixel(stage.Control().GetCanvas().GetSize()); }

// ---- The program

// These decide most of what is drawn, or stand for many settings.
void CallWeightyFunction(Stage& stage, Arguments& arguments) {
    constexpr std::string_view kFunctions[] = {
        "SeriesValue",    "SeriesValue",    "SeriesValue",   "PairValue",           "TripleValue", "StockValue",
        "XYZValue",       "HeatMapValue",   "CategoryLabel", "ValueByCategoryName", "AxisBounds",  "AxisStep",
        "ChartParameter", "ChartParameter", "View3D",        "DefaultLabelOption",  "SeriesKind"};
    CallFunction(stage, arguments, arguments.Pick(kFunctions));
}

void Export(Stage& stage, Arguments& arguments) {
    constexpr std::string_view kFunctions[] = {"SaveAsBMP", "SaveAsEMF", "SaveAsWMF", "ChartPicture", "PrintChart"};
    CallFunction(stage, arguments, arguments.Pick(kFunctions));
}

void Draw(Stage& stage, Arguments& arguments) { CallFunction(stage, arguments, "DrawChart"); }

void ChangeType(Stage& stage, Arguments& arguments) {
    const auto type = static_cast<int32_t>(arguments.Type());
    stage.round.Step("ChartType " + sweeps::Shown(stage.name) + ' ' + std::to_string(type));
    stage.Program().Call("ChartType", stage.name, type);
}

// Brings back a chart that has been deleted, emptied or displayed elsewhere.
void PlaySceneAgain(Stage& stage, Arguments&) {
    stage.PlayScene();
    stage.Control().Show(stage.name);
}

// ---- The control

// A control that has nothing left to paint tests nothing, so it mostly gets its chart back first.
void Paint(Stage& stage, Arguments& arguments) {
    IChart* chart = stage.Control().Chart();
    if (!arguments.OneIn(4)) {
        if (!chart || chart::nGetSeriesCount(chart) == 0) return PlaySceneAgain(stage, arguments);
        if (!Adopt(chart::pGetHostControl(chart))) chart::bSetDisplayImage(chart, &stage.Control());
    }
    stage.round.Step("the control paints");
    stage.Control().Paint();
}

void TakeChart(Stage& stage, Arguments& arguments) {
    const bool creates = arguments.OneIn(4);
    const ChartType type = arguments.Type();
    stage.round.Step(creates ? "the control creates a chart of type " + std::to_string(static_cast<int32_t>(type))
                             : "the control takes the chart");
    if (creates) return stage.Control().Create(stage.name, type);
    stage.Control().Show(stage.name);
}

void MakeLooseData(Stage& stage, Arguments& arguments) {
    stage.round.Step("a series or a category list of no chart");
    stage.data.Keep(
        Adopt(arguments.OneIn(2) ? manager::pNewSeries(stage.manager) : manager::pNewCategoryList(stage.manager)));
    stage.charts.Keep(stage.AnyChart(arguments));
}

void ChangeAnswers(Stage& stage, Arguments& arguments) {
    constexpr double kEdgeScales[] = {0, 0.01, 100};
    ChartControl& control = stage.Control();
    std::string switches;
    for (bool* answer : {&control.animates, &control.ownsTooltips, &control.tooltipLabelMode, &control.drawsCellShapes,
                         &control.allowsDepthClip, &control.allowsScrollStrips, &control.options[0],
                         &control.options[1], &control.options[2]}) {
        *answer = arguments.OneIn(2);
        switches += *answer ? '1' : '0';
    }
    control.zoomMode = arguments.Between(0, 1);
    control.scale = arguments.IsHostile() ? arguments.Pick(kEdgeScales) : arguments.Between(1, 8) / 4.0;
    stage.round.Step("the control answers " + switches + ", zoom mode " + std::to_string(control.zoomMode) +
                     ", scale " + sweeps::Shown(control.scale));
}

void Resize(Stage& stage, Arguments& arguments) {
    const int32_t longest = arguments.IsHostile() ? 12 : 500;
    const Point corner = {arguments.Between(1, longest), arguments.Between(1, longest)};
    stage.round.Step("resize" + Shown(corner));
    stage.Control().Resize({corner.x, corner.y});
}

void Animate(Stage& stage, Arguments& arguments) {
    IChart* chart = stage.Control().Chart();
    if (!chart) return;
    const int32_t count = arguments.Word(), step = arguments.Word();
    stage.round.Step("frame " + std::to_string(step) + " of " + std::to_string(count));
    chart::SetAnimationStepCount(chart, count);
    chart::SetAnimationStep(chart, step);
    if (!stage.Control().StepAnimation()) stage.Control().Paint();
}

// ---- The user

void Hover(Stage& stage, Arguments& arguments) {
    const Point pixel = AnyPixel(stage, arguments);
    stage.round.Step(":hover" + Shown(pixel));
    stage.Control().Hover(pixel);
}

void Drag(Stage& stage, Arguments& arguments) {
    const Point from = AnyPixel(stage, arguments);
    const Point to = arguments.OneIn(2) ? from : AnyPixel(stage, arguments);
    stage.round.Step(":drag" + Shown(from) + Shown(to));
    stage.Control().Drag(from, to);
}

void PressKey(Stage& stage, Arguments& arguments) {
    const int32_t key = arguments.Between(VK_LEFT, VK_DOWN);
    stage.round.Step("key " + std::to_string(key));
    stage.Control().PressKey(key);
}

// Greyed ones too: the control may run any command that it has seen.
void ChooseFromMenu(Stage& stage, Arguments& arguments) {
    stage.round.Step(":menu");
    const auto entries = ContextMenu(stage.Control().Chart()).Entries();
    if (entries.empty()) return;
    const MenuId command = arguments.Pick(entries).id;
    stage.round.Step(":choose " + std::to_string(static_cast<int32_t>(command)));
    stage.Control().Choose(command);
}

constexpr struct {
    Action action;
    size_t weight;
} kActions[] = {
    {CallAnyFunction, 120},
    {CallWeightyFunction, 50},
    {CallChartOperation, 70},
    {CallDataOperation, 40},
    {WriteIntoSettings, 40},
    {Paint, 12},
    {Draw, 2},
    {Export, 2},
    {ChangeType, 5},
    {PlaySceneAgain, 1},
    {TakeChart, 2},
    {MakeLooseData, 2},
    {ChangeAnswers, 2},
    {Resize, 1},
    {Animate, 2},
    {Hover, 20},
    {Drag, 4},
    {PressKey, 1},
    {ChooseFromMenu, 5},
};

// Each round goes without some kinds of action, so that the others get further. Each stands here by its weight.
std::vector<Action> ChooseActions(Random& random) {
    std::vector<Action> lots;
    for (const auto& [action, weight] : kActions) {
        if (action == Paint || action == CallAnyFunction || !random.OneIn(3)) lots.insert(lots.end(), weight, action);
    }
    return lots;
}

}  // namespace

void MakeHostileCalls(Round& round) {
    constexpr size_t kRarities[] = {2, 4, 12};
    const size_t rarity = round.random.Pick(kRarities);
    // The engine is the subject, so most rounds spare the time that pixels take.
    std::optional<Recorder> recorder;
    if (!round.random.OneIn(8)) recorder.emplace(Recorder::Log::Off);

    const std::vector<Action> actions = ChooseActions(round.random);
    Stage stage(round);
    for (int choice = 0; choice < Round::kMostChoices; ++choice) {
        if (const auto random = round.NextChoice()) {
            Arguments arguments(*random, rarity);
            arguments.Pick(actions)(stage, arguments);
        }
    }
    round.Step("the host ends");
}

}  // namespace qelmar::sweeps
