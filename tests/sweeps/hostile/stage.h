// What one round of hostile calls works on.
#pragma once

#include <vector>

#include "devhost/script/script.h"
#include "qelmar/series.h"
#include "tests/sweeps/hostile/arguments.h"
#include "tests/sweeps/round.h"

namespace qelmar::sweeps {

// The last few objects that the engine has handed out. They may outlive their charts.
template <class Face>
class Held {
public:
    void Keep(HostRef<Face> object) {
        constexpr size_t kMost = 4;
        if (!object) return;
        if (objects_.size() == kMost) objects_.erase(objects_.begin());
        objects_.push_back(std::move(object));
    }

    // Null while there is none.
    HostRef<Face> Any(Random& random) const { return objects_.empty() ? nullptr : random.Pick(objects_); }

private:
    std::vector<HostRef<Face>> objects_;
};

struct Stage {
    // Plays the round's scene, puts its chart into a control, and gives the program another chart and some data.
    explicit Stage(Round& round);

    void PlayScene();

    devhost::Program& Program() { return *host.program; }
    devhost::ChartControl& Control() { return **script.control; }
    // Mostly the scene's chart, else one that is held; may be null.
    HostRef<IChart> AnyChart(Random& random);
    // Mostly a series or the categories of such a chart; may be null.
    HostRef<IDataHandle> AnyData(Random& random);

    Round& round;
    devhost::Host host;
    devhost::Script script;
    HostRef<IManager> manager;
    std::wstring name;  // of the scene's chart
    Held<IChart> charts;
    Held<IDataHandle> data;
};

// Each makes one call, or the few that belong together.
using Action = void (*)(Stage&, Arguments&);

void CallFunction(Stage&, Arguments&, std::string_view function);
void CallAnyFunction(Stage&, Arguments&);

void CallChartOperation(Stage&, Arguments&);
void CallDataOperation(Stage&, Arguments&);
void WriteIntoSettings(Stage&, Arguments&);

}  // namespace qelmar::sweeps
