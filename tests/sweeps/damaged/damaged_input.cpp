/*
 * Feeds up to a hundred damaged inputs of each kind to the engine. Descriptions and XML go through
 * a host into a chart that was set up first; streams, compressed blocks and masks go straight to
 * their readers, once the host services are bound to this very program.
 */
#include <windows.h>

#include "devhost/painter/recorder.h"
#include "host/service_binding.h"
#include "runtime/host_services.h"
#include "runtime/scope_exit.h"
#include "tests/sweeps/damaged/readers.h"
#include "tests/sweeps/sweeps.h"

namespace qelmar::sweeps {
namespace {

constexpr int kInputsOfEachKind = 100;

void ReadEach(Round& round, auto read) {
    for (int i = 0; i < kInputsOfEachKind; ++i) {
        if (auto random = round.NextChoice()) read(round, *random);
    }
}

// All inputs of a kind go into one chart, so each meets what the earlier ones left, and deletion
// has to work after them all.
void ReadIntoChart(devhost::Host& host, Round& round, void (*read)(SceneRun&, Round&, Random&)) {
    round.Watch("the scene " + SceneOf(round).name);
    SceneRun run(host);
    // A device is slow to make. Without a window, the types that need one are drawn in 2D.
    const bool windowed = round.random.OneIn(10);
    for (const SceneAction& action : SetUpOf(SceneOf(round), host.program->language, windowed)) action.take(run);
    ReadEach(round, [&](Round&, Random& random) { read(run, round, random); });
    if (!run.Delete()) round.Report("the chart cannot be deleted");
}

}  // namespace

void ReadDamagedInput(Round& round) {
    const devhost::Recorder drawsNothing(devhost::Recorder::Log::Off);
    devhost::Host host;
    KeepDirect3DStarted(host);
    for (const auto read : {ReadDescription, ReadXml}) ReadIntoChart(host, round, read);

    // Stands before the binding, so that the services are cleared on the early return as well.
    const ScopeExit unbind([] { Host() = {}; });
    if (!bBindHostServices(GetModuleHandleW(nullptr), nullptr)) return round.Report("the engine finds no host");
    for (const auto read : {ReadStream, ReadCompressedBlock, ReadMask}) ReadEach(round, read);
}

}  // namespace qelmar::sweeps
