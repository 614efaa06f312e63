#include "devhost/crash_report.h"

#include <windows.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>

namespace qelmar::devhost {
namespace {

constexpr UINT kCrashExitStatus = 3;
constexpr DWORD kMaxFrames = 32;

void (*contextPrinter)();

void PrintFrame(const void* address) {
    HMODULE module = nullptr;
    char path[MAX_PATH];
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExA(flags, static_cast<const char*>(address), &module)) return;
    if (!GetModuleFileNameA(module, path, MAX_PATH)) return;
    const auto offset = static_cast<const char*>(address) - reinterpret_cast<const char*>(module);
    std::fprintf(stderr, "  at %s 0x%llx\n", path, static_cast<unsigned long long>(offset));
}

void ReportAndExit(const void* fault) {
    // A fault within the report, or in another thread meanwhile, must not start another one over it.
    static std::atomic<bool> reporting;
    if (reporting.exchange(true)) TerminateProcess(GetCurrentProcess(), kCrashExitStatus);
    if (contextPrinter) contextPrinter();
    PrintFrame(fault);
    void* frames[kMaxFrames];
    const int count = CaptureStackBackTrace(0, kMaxFrames, frames, nullptr);
    // A return address belongs to the line after its call. A short stack ends in a frame without one.
    for (int i = 0; i < count && frames[i]; ++i) {
        PrintFrame(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(frames[i]) - 1));
    }
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), kCrashExitStatus);
}

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception) {
    std::fprintf(stderr, "crash: exception 0x%08lx\n", exception->ExceptionRecord->ExceptionCode);
    ReportAndExit(exception->ExceptionRecord->ExceptionAddress);
    return EXCEPTION_EXECUTE_HANDLER;
}

void OnAbort(int) {
    std::fputs("crash: abort\n", stderr);
    ReportAndExit(nullptr);
}

}  // namespace

void InstallCrashReport(void (*printContext)()) {
    contextPrinter = printContext;
    SetUnhandledExceptionFilter(OnUnhandledException);
    std::signal(SIGABRT, OnAbort);
}

}  // namespace qelmar::devhost
