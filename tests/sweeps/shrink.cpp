/*
 * Shrinks a failing round by running this same program again with fewer and fewer choices, keeping
 * each cut that still ends in the same exit status.
 */
#include "tests/sweeps/shrink.h"

#include <windows.h>

#include <cstdio>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "tests/sweeps/round.h"

namespace qelmar::sweeps {
namespace {

using Choices = std::vector<int>;

enum class Output { Hidden, Shown };

// Answers the exit status, which tells a crash, a hang and a report apart.
DWORD RunAgain(const std::string& arguments, Output output) {
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string command = "qelmar-sweep " + arguments;
    // With STARTF_USESTDHANDLES set and the handles left null, a hidden trial's output does not
    // reach the console.
    STARTUPINFOA start = {.cb = sizeof start, .dwFlags = STARTF_USESTDHANDLES};
    if (output == Output::Shown) start.hStdOutput = start.hStdError = GetStdHandle(STD_OUTPUT_HANDLE);
    PROCESS_INFORMATION child;
    if (!CreateProcessA(program, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &child)) {
        throw std::runtime_error("cannot start a trial");
    }
    DWORD status = 0;
    WaitForSingleObject(child.hProcess, INFINITE);
    GetExitCodeProcess(child.hProcess, &status);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return status;
}

// Choices 1, 4 and 7 give " --only=1,4,7".
std::string OptionFor(const Choices& choices) {
    std::string list;
    for (const int choice : choices) list += (list.empty() ? "" : ",") + std::to_string(choice);
    return " --only=" + list;
}

}  // namespace

bool Shrink(const std::string& sweep, uint64_t seed) {
    const std::string round = sweep + " 1 " + std::to_string(seed);
    const DWORD failure = RunAgain(round, Output::Hidden);
    if (failure == 0) return false;

    Choices kept(Round::kMostChoices);
    std::iota(kept.begin(), kept.end(), 1);
    // Blocks of 128, 64 and so on down to 1 are tried, each size from the back. A cut removes only
    // entries from the block's start on, so the next, lower end still fits the shorter list.
    for (size_t length = kept.size() / 2; length > 0; length /= 2) {
        for (size_t end = kept.size(); end > 0; end -= std::min(length, end)) {
            Choices fewer = kept;
            fewer.erase(fewer.begin() + (end - std::min(length, end)), fewer.begin() + end);
            // Any other status, even of another failure, rejects the cut, so a crash is not traded
            // for a hang.
            if (RunAgain(round + OptionFor(fewer), Output::Hidden) == failure) kept = fewer;
        }
    }
    std::printf("./dev sweep %s --trace%s\n", round.c_str(), OptionFor(kept).c_str());
    RunAgain(round + " --trace" + OptionFor(kept), Output::Shown);
    return true;
}

}  // namespace qelmar::sweeps
