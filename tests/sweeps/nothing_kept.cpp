#include <windows.h>

#include "tests/sweeps/holdings.h"
#include "tests/sweeps/scene_run.h"
#include "tests/sweeps/sweeps.h"

namespace qelmar::sweeps {
namespace {

using namespace devhost;

constexpr int kFewLives = 20;
constexpr int kManyLives = 1000;
constexpr uint64_t kRoundsBetweenMany = 13;

// The scene as it is written, then with all its uses. What a program's charts share goes with the program, and the
// files of print jobs when the engine stops.
void PlayAndUse(Host& host, Round& round) {
    const Scene& scene = SceneOf(round);
    {
        SceneRun run(host);
        Play(scene, run, round);
        if (!run.control) PutInControl(run);
        for (const SceneAction& use : Uses()) {
            round.Watch(scene.name + ": " + use.name);
            use.take(run);
        }
    }
    host.Restart();
}

// Creates the chart, draws it and deletes it, in a program that goes on.
void Live(Host& host, Round& round, const std::vector<SceneAction>& setUp) {
    round.Step("a life of " + SceneOf(round).name);
    SceneRun run(host);
    for (const SceneAction& action : setUp) action.take(run);
    if (!run.DrawSomehow() || !run.Delete()) round.Report("the chart cannot be drawn and deleted");
}

// Without a window, and with a chart that keeps Direct3D started, or they would take minutes.
std::string WhatIsKeptByLives(Host& host, Round& round) {
    const auto setUp = SetUpOf(SceneOf(round), host.program->language, /*mayOpenWindow=*/false);
    KeepDirect3DStarted(host);
    Live(host, round, setUp);
    const int count = round.seed % kRoundsBetweenMany == 0 ? kManyLives : kFewLives;
    const auto lives = [&] {
        for (int i = 0; i < count; ++i) Live(host, round, setUp);
    };
    return WhatIsKeptBy(lives, &host.library);
}

}  // namespace

void KeepNothing(Round& round) {
    {
        Host host;
        round.Report(WhatIsKeptBy([&] { PlayAndUse(host, round); }, &host.library));
        round.Report(WhatIsKeptByLives(host, round));
    }
    if (GetModuleHandleW(LibraryPath().c_str())) round.Report("the DLL is still loaded");

    // Loaded again, it must work, and take all that it has made with it.
    round.Report(WhatIsKeptBy([&] {
        Host host;
        Live(host, round, SetUpOf(SceneOf(round), host.program->language));
    }));
}

}  // namespace qelmar::sweeps
