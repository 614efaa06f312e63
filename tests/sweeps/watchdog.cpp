#include "tests/sweeps/watchdog.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "devhost/work_time.h"

namespace qelmar::sweeps {
namespace {

using namespace std::chrono_literals;
using devhost::WorkOf;

// Work is measured in the thread's own time, so that a busy machine makes no finding. The clock catches a wait.
constexpr auto kLongestWork = 5s;
constexpr auto kLongestWait = 90s;
constexpr UINT kHangExitStatus = 4;

std::atomic<uint64_t> stepCount;
uint64_t watchedSeed;
std::string watchedStep;

// The trap flag makes the thread crash where it stands, so that the crash report shows its stack.
void Interrupt(HANDLE thread) {
    constexpr DWORD kTrapFlag = 0x100;
    std::puts("hang: the step takes too long");
    CONTEXT context = {.ContextFlags = CONTEXT_CONTROL};
    SuspendThread(thread);
    GetThreadContext(thread, &context);
    context.EFlags |= kTrapFlag;
    SetThreadContext(thread, &context);
    ResumeThread(thread);

    std::this_thread::sleep_for(5s);
    PrintWatchedStep();
    TerminateProcess(GetCurrentProcess(), kHangExitStatus);
}

void Guard(HANDLE thread) {
    for (;;) {
        const uint64_t step = stepCount;
        const auto work = WorkOf(thread);
        const auto start = std::chrono::steady_clock::now();
        while (stepCount == step) {
            if (WorkOf(thread) - work > kLongestWork || std::chrono::steady_clock::now() - start > kLongestWait) {
                Interrupt(thread);
            }
            std::this_thread::sleep_for(250ms);
        }
    }
}

}  // namespace

void StartWatchdog() { std::thread(Guard, OpenThread(THREAD_ALL_ACCESS, false, GetCurrentThreadId())).detach(); }

void Watch(uint64_t seed, std::string step) {
    watchedSeed = seed;
    watchedStep = std::move(step);
    ++stepCount;
}

std::chrono::milliseconds WorkSoFar() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(WorkOf(GetCurrentThread()));
}

void PrintWatchedStep() {
    std::printf("FAILED with seed %llu in: %s\n", static_cast<unsigned long long>(watchedSeed), watchedStep.c_str());
}

}  // namespace qelmar::sweeps
