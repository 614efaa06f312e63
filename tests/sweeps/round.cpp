#include "tests/sweeps/round.h"

#include <windows.h>

#include <cstdio>

#include "tests/sweeps/watchdog.h"

namespace qelmar::sweeps {

void Round::Step(std::string what) {
    Count();
    Watch(std::move(what));
}

void Round::Watch(std::string what) {
    if (options_.trace) std::printf("%4d  %s\n", choices_, what.c_str());
    sweeps::Watch(seed, std::move(what));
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

const std::filesystem::path& ScratchFolder() {
    static const auto folder =
        std::filesystem::temp_directory_path() / ("qelmar-sweep-" + std::to_string(GetCurrentProcessId()));
    return folder;
}

}  // namespace qelmar::sweeps
