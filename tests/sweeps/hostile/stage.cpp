#include "tests/sweeps/hostile/stage.h"

#include <algorithm>
#include <sstream>

#include "devhost/print_component.h"
#include "tests/sweeps/imports.h"
#include "tests/sweeps/scenes.h"

namespace qelmar::sweeps {
namespace {

using namespace devhost;

constexpr Size kControlSize = {320, 200};

void NameSources(ProgramData& data, Arguments arguments) {
    ArrayData& array = data.arrays[kSourceName];
    ControlData& control = data.controls[kSourceName];
    data.engine = MakeCounted<DataEngine>();
    DataFile& file = data.engine->files[kSourceName];
    file.items = {{kItemName}};
    std::vector<Value> values;
    for (int32_t count = arguments.Between(0, 12); count > 0; --count) {
        const Value& value = values.emplace_back(arguments.Dynamic());
        array.rows.push_back({arguments.Real()});
        control.items.push_back({value, {}, arguments.Text()});
        file.records.push_back({value});
    }
    data.procedures[kSourceName] = [values](int32_t, int32_t point) {
        return point >= 1 && point <= std::ssize(values) ? values[point - 1] : Value();
    };
}

// The stage has a control of its own, and draws when it likes.
std::string WithoutDisplay(const std::string& scene) {
    constexpr std::string_view kDisplaying[] = {":control", ":place", ":save", "DrawChart"};
    std::string kept;
    std::istringstream lines(scene);
    for (std::string line; std::getline(lines, line);) {
        if (std::ranges::none_of(kDisplaying, [&](auto word) { return line.starts_with(word); })) kept += line + '\n';
    }
    return kept;
}

}  // namespace

Stage::Stage(Round& round) : round(round), script(host, Discard), manager(ManagerOf(host)) {
    Random& random = round.random;
    AnswerDialogs(host.library);
    // A round with Direct3D takes as long as thirty without.
    if (!random.OneIn(16)) WithholdDirect3D(host.library);
    if (random.OneIn(2)) OfferPrintComponent(host.services.application);
    NameSources(Program().callInterface->data, Arguments(Random(random.Next()), 4));
    Program().Call("CreateChart", kOtherChart, ChartType::Line);
    for (const double value : {3, 8, 5}) Program().Call("SeriesValue", kOtherChart, 1, value);

    PlayScene();
    name = script.lastChart;

    round.Step("the control takes the chart");
    script.control.emplace(host, kControlSize);
    if (random.OneIn(2)) Control().OpenWindow(name);
    if (random.OneIn(2)) Control().PrepareForUser();
    Control().persistenceBase = L"sweep";
    Control().Show(name);
}

// Errors are no findings here: the scene may meet a chart that has been spoilt.
void Stage::PlayScene() {
    const Scene& scene = SceneOf(round);
    round.Step("the scene " + scene.name);
    script.RunText(WithoutDisplay(scene.text), scene.name);
}

HostRef<IChart> Stage::AnyChart(Random& random) {
    if (random.OneIn(8)) return charts.Any(random);
    return Adopt(manager::pGetChartByName(manager, name.c_str()));
}

HostRef<IDataHandle> Stage::AnyData(Random& random) {
    const auto chart = AnyChart(random);
    if (!chart || random.OneIn(4)) return data.Any(random);
    return Adopt(random.OneIn(4) ? chart::pGetCategoryList(chart) : chart::pGetSeries(chart, random.Between(0, 2)));
}

}  // namespace qelmar::sweeps
