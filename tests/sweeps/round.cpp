#include "tests/sweeps/round.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "tests/sweeps/watchdog.h"

namespace qelmar::sweeps {
namespace {

struct Timed {
    std::chrono::milliseconds work;
    uint64_t seed;
    std::string step;
};

// The slowest first.
std::vector<Timed> slowest;

void Note(Timed timed) {
    constexpr size_t kKept = 5;
    constexpr size_t kLongestName = 100;
    if (slowest.size() == kKept && timed.work <= slowest.back().work) return;
    if (timed.step.size() > kLongestName) timed.step = timed.step.substr(0, kLongestName) + "...";
    slowest.insert(std::ranges::upper_bound(slowest, timed.work, std::greater(), &Timed::work), std::move(timed));
    if (slowest.size() > kKept) slowest.pop_back();
}

}  // namespace

void Round::Step(std::string what) {
    Count();
    Watch(std::move(what));
}

void Round::Watch(std::string what) {
    EndStep();
    if (options_.trace) std::printf("%4d  %s\n", choices_, what.c_str());
    step_ = what;
    stepStart_ = WorkSoFar();
    sweeps::Watch(seed, std::move(what));
}

void Round::EndStep() {
    if (!step_) return;
    const auto work = WorkSoFar() - stepStart_;
    Note({work, seed, *std::exchange(step_, std::nullopt)});
    if (work > kSlowestStep) {
        Report("slow: the step took " + std::to_string(work.count()) + " ms of work, and none may take more than " +
               std::to_string(kSlowestStep.count()));
    }
}

void Round::Report(const std::string& finding) {
    if (finding.empty()) return;
    failed_ = true;
    PrintWatchedStep();
    std::printf("%s%s", finding.c_str(), finding.ends_with('\n') ? "" : "\n");
}

std::optional<Random> Round::NextChoice() {
    const Random own(random.Next());
    ++choices_;
    if (options_.choices && !options_.choices->contains(choices_)) return std::nullopt;
    return own;
}

void PrintSlowestSteps() {
    if (slowest.empty()) return;
    std::puts("slowest steps, in ms of work:");
    for (const Timed& timed : slowest) {
        std::printf("%8lld  seed %llu: %s\n", static_cast<long long>(timed.work.count()),
                    static_cast<unsigned long long>(timed.seed), timed.step.c_str());
    }
    slowest.clear();
}

const std::filesystem::path& ScratchFolder() {
    static const auto folder =
        std::filesystem::temp_directory_path() / ("qelmar-sweep-" + std::to_string(GetCurrentProcessId()));
    return folder;
}

}  // namespace qelmar::sweeps
