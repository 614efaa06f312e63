/*
 * Loads and unloads the library more than once and compares the process before and after, by its
 * free thread slots and by the bytes in use on the C heap, so that a leak shows as a difference.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <malloc.h>

#include "devhost/host.h"

namespace qelmar {
namespace {

size_t FreeThreadSlots() {
    std::vector<DWORD> slots;
    for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) slots.push_back(slot);
    for (const DWORD slot : slots) TlsFree(slot);
    return slots.size();
}

size_t BytesInCHeap() {
    size_t bytes = 0;
    for (_HEAPINFO block = {}; _heapwalk(&block) == _HEAPOK;) bytes += block._useflag == _USEDENTRY ? block._size : 0;
    return bytes;
}

TEST(ModuleUnloading, GivesBackItsThreadSlot) {
    const auto use = [] { devhost::Host().program->Call("CreateChart", "c", ChartType::Line); };
    // A first round comes before the count, so that anything set up just once is not taken for a
    // leak.
    use();
    const size_t before = FreeThreadSlots();
    use();
    EXPECT_EQ(FreeThreadSlots(), before);
}

TEST(ModuleUnloading, GivesBackItsReserveForExceptions) {
    const std::wstring path = devhost::LibraryPath();
    const auto load = [&] { FreeLibrary(LoadLibraryW(path.c_str())); };
    load();
    const size_t before = BytesInCHeap();
    load();
    EXPECT_EQ(BytesInCHeap(), before);
}

}  // namespace
}  // namespace qelmar
