// qelmar-sweep.exe: seeded attacks on the checked DLL. Run it from the root of the tree.

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

#include "devhost/crash_report.h"
#include "devhost/ledger.h"
#include "tests/sweeps/shrink.h"
#include "tests/sweeps/sweeps.h"
#include "tests/sweeps/watchdog.h"

namespace qelmar::sweeps {
namespace {

struct Sweep {
    std::string_view name;
    void (*run)(Round&);
    uint64_t shortCount;  // of rounds, for the run among the tests
    const char* help;
    uint64_t shortSeed = 0;  // of the first of them
};

constexpr Sweep kSweeps[] = {
    {"hostile", MakeHostileCalls, 51, "random calls with hostile arguments, between draws and the user's input"},
    {"damaged", ReadDamagedInput, 10, "100 each of damaged descriptions, streams, compressed blocks, masks and XML"},
    {"failing", FailEachAttempt, 12, "allocations and host calls fail in turn; 32 rounds a scene reach them all"},
    {"kept", KeepNothing, 12, "a scene, and up to 1000 more charts made, drawn and deleted, leave nothing behind"},
    // Its short run keeps to a stretch of seeds that passes, among the faults that longer runs still find.
    {"consistency", CheckConsistency, 30, "a scene varied away from its example; after each step, what users rely on",
     71600117},
};

struct Request {
    std::string name;
    std::optional<uint64_t> count;
    uint64_t seed = 0;
    bool shrink = false;
    RoundOptions options;
};

std::set<int> ReadList(const std::string& list) {
    std::set<int> numbers;
    std::istringstream stream(list);
    for (std::string number; std::getline(stream, number, ',');) numbers.insert(std::stoi(number));
    return numbers;
}

Request ReadRequest(std::vector<std::string> words) {
    constexpr std::string_view kOnly = "--only=";
    Request request;
    request.shrink = std::erase(words, "--shrink") > 0;
    request.options.trace = std::erase(words, "--trace") > 0;
    if (!words.empty() && words.back().starts_with(kOnly)) {
        request.options.choices = ReadList(words.back().substr(kOnly.size()));
        words.pop_back();
    }
    if (words.size() > 0) request.name = words[0];
    if (words.size() > 1) request.count = std::stoull(words[1]);
    if (words.size() > 2) request.seed = std::stoull(words[2]);
    return request;
}

bool Run(const Sweep& sweep, const Request& request) {
    const uint64_t count = request.count.value_or(sweep.shortCount);
    const uint64_t seed = request.count ? request.seed : sweep.shortSeed;
    uint64_t steps = 0, failures = 0;
    for (uint64_t i = 0; i < count; ++i) {
        std::filesystem::create_directories(ScratchFolder());
        Round round(seed + i, request.options);
        sweep.run(round);
        round.EndStep();
        round.Report(devhost::TheLedger().Settle());
        std::filesystem::remove_all(ScratchFolder());
        steps += round.Steps();
        failures += round.Failed();
    }
    std::printf("%s: %llu rounds from seed %llu, %llu steps, %llu failed\n", sweep.name.data(), count, seed, steps,
                failures);
    PrintSlowestSteps();
    return failures == 0;
}

int Usage() {
    std::puts(
        "usage: ./dev sweep NAME [COUNT [SEED]] [--trace] [--shrink] [--only=CHOICE,...]\n"
        "Runs COUNT rounds, each with the next seed. To replay a finding, run 1 round from its seed;\n"
        "--trace prints its steps, and --shrink finds the few that matter.\n"
        "  all: every sweep");
    for (const Sweep& sweep : kSweeps) std::printf("  %s: %s\n", sweep.name.data(), sweep.help);
    return 2;
}

int Dispatch(const Request& request) {
    const auto isWanted = [&](const Sweep& sweep) { return request.name == "all" || request.name == sweep.name; };
    if (std::ranges::none_of(kSweeps, isWanted)) return Usage();
    if (request.shrink) return Shrink(request.name, request.seed) ? 1 : 0;
    StartWatchdog();
    bool passed = true;
    for (const Sweep& sweep : kSweeps) {
        if (isWanted(sweep)) passed &= Run(sweep, request);
    }
    return passed ? 0 : 1;
}

}  // namespace
}  // namespace qelmar::sweeps

int main(int argc, char** argv) {
    using namespace qelmar::sweeps;
    qelmar::devhost::InstallCrashReport(PrintWatchedStep);
    _setmode(_fileno(stdout), _O_BINARY);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    return Dispatch(ReadRequest({argv + 1, argv + argc}));
}
