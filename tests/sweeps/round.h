// A sweep is a run of rounds. A round depends on nothing but its seed, so it can be replayed alone.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "tests/sweeps/random.h"

namespace qelmar::sweeps {

struct RoundOptions {
    bool trace = false;                    // print every step before it is taken
    std::optional<std::set<int>> choices;  // the only ones to make; see Round::NextChoice
};

class Round {
public:
    Round(uint64_t seed, const RoundOptions& options) : seed(seed), random(seed), options_(options) {}

    // Announces what the engine is about to be asked. It is counted, it is named if it crashes, it has to end within
    // the watchdog's patience, and one that works for longer than kSlowestStep is a finding.
    void Step(std::string what);
    // The two halves of a step, for work that is not counted, or only afterwards.
    void Watch(std::string what);
    void Count() { ++steps_; }
    // Ends the step under way. The driver calls it when the round is over.
    void EndStep();
    // Work of the sweep's own within the step under way, such as judging each of a step's many hovers: the step is not
    // charged with it.
    void SetAside(std::chrono::milliseconds work) { stepStart_ += work; }
    static constexpr std::chrono::milliseconds kSlowestStep{1000};
    // A finding that the process has survived. Empty text is none, so a ledger's Settle() can be passed as it is.
    void Report(const std::string& finding);

    // For a round that can be shrunk: each choice has random numbers of its own, so that leaving one out does not
    // change the others. None for a choice that is left out.
    std::optional<Random> NextChoice();
    static constexpr int kMostChoices = 256;

    int64_t Steps() const { return steps_; }
    bool Failed() const { return failed_; }

    const uint64_t seed;
    Random random;

private:
    const RoundOptions& options_;
    int choices_ = 0;
    int64_t steps_ = 0;
    bool failed_ = false;
    std::optional<std::string> step_;
    std::chrono::milliseconds stepStart_{};
};

// The slowest steps since the last call, by their work, with their seeds and rounds. For the end of a run.
void PrintSlowestSteps();

// This process's own folder for files. The driver makes it, and removes it at the end.
const std::filesystem::path& ScratchFolder();

}  // namespace qelmar::sweeps
