#pragma once

#include <span>

#include "qelmar/error_record.h"

namespace qelmar {

// The elements of an array of either side. One of another element size, or without storage, has none.
template <class Element>
std::span<Element> ElementsOf(const ArrayRecord& array) {
    if (!array.data || array.count < 0 || array.elementSize != sizeof(Element)) return {};
    return {static_cast<Element*>(array.data), static_cast<size_t>(array.count)};
}

// Elements of one size, copied as bytes, in the layout that the host reads inside an error.
//
// An index out of range changes nothing. Refused memory throws std::bad_alloc and keeps the contents.
// An element argument may lie in the array itself.
class CXArray {
public:
    // Gives the record, which has no storage yet, the engine's operations.
    static void vInit(ArrayRecord& record, uint32_t elementSize, int32_t growthStep);
    // A record on the heap, which its operation vDestroyAndFree deletes.
    static ArrayRecord* pMake(uint32_t elementSize, int32_t growthStep);

    // Works on a record that vInit has prepared.
    explicit CXArray(ArrayRecord& record) : record_(record) {}

    // Null outside the array.
    void* pGetAt(int32_t index) const;

    void* pAdd(const void* element) { return pInsertAt(element, record_.count); }
    void* pInsertAt(const void* element, int32_t index);
    void vSetAt(const void* element, int32_t index);
    void vSetAtGrow(int32_t index, const void* element, const void* fill);
    void vInitFilled(const void* element, int32_t count);
    // Answers the new count.
    int32_t nRemoveAt(int32_t index);
    void vDropLast(int32_t count);

    void vGrow();
    void vEnsureCapacity(int64_t capacity);
    // Room for `count` more.
    void vReserve(int32_t count) { vEnsureCapacity(int64_t{record_.count} + count); }
    int32_t nFreeExtra();
    void vFree();

private:
    std::byte* Address(int32_t index) const;

    ArrayRecord& record_;
};

}  // namespace qelmar
