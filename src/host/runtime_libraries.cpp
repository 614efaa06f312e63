#include "host/runtime_libraries.h"

#include <windows.h>

#include <atomic>

// Frees the 71 KB that the C++ library sets aside for exceptions.
namespace __gnu_cxx {
void __freeres() noexcept;
}

// The thread library takes a thread-local slot at each load. A process has about a thousand, and the library aborts
// when none is left. The linker's --wrap sends its calls of TlsAlloc here.
extern "C" decltype(&TlsAlloc) const __real___imp_TlsAlloc;

namespace qelmar {
namespace {

constinit std::atomic<DWORD> threadSlot = TLS_OUT_OF_INDEXES;

DWORD WINAPI TakeThreadSlot() { return threadSlot = __real___imp_TlsAlloc(); }

}  // namespace

void ReleaseRuntimeLibraries() noexcept {
    __gnu_cxx::__freeres();
    if (threadSlot != TLS_OUT_OF_INDEXES) TlsFree(threadSlot);
}

}  // namespace qelmar

extern "C" decltype(&TlsAlloc) const __wrap___imp_TlsAlloc = qelmar::TakeThreadSlot;
