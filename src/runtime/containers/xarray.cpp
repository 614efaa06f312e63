/*
 * Runs an array of equal-sized elements that are copied as raw bytes, working on a plain record
 * that both the engine and the host can read. CXArray is a thin view that owns nothing; the
 * storage belongs to the record and is replaced in MoveToStorage alone. The record's operation
 * table leads back into the same methods, so calls from either side behave alike. Since elements
 * are bytes, whatever they point to must be released by the caller before they are dropped.
 */
#include "runtime/containers/xarray.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "qelmar/table.h"

namespace qelmar {
namespace {

using Storage = std::unique_ptr<std::byte[]>;

// The old storage is freed only once the new one exists.
void MoveToStorage(ArrayRecord& record, int64_t capacity) {
    // Thrown before anything changes, so the record keeps its storage and contents.
    if (capacity > INT32_MAX) throw std::bad_alloc();
    Storage storage = capacity > 0 ? std::make_unique<std::byte[]>(capacity * record.elementSize) : nullptr;
    const Storage old(static_cast<std::byte*>(record.data));
    // Copies `count` elements, so callers must keep the count within the new capacity: vFree
    // zeroes it first, and nFreeExtra passes the count itself.
    std::copy_n(old.get(), size_t{record.elementSize} * record.count, storage.get());
    record.data = storage.release();
    record.capacity = static_cast<int32_t>(capacity);
}

// An argument is copied before the array changes, because it may be one of the array's elements.
std::vector<std::byte> CopyOf(const void* element, const ArrayRecord& record) {
    const auto* bytes = static_cast<const std::byte*>(element);
    return {bytes, bytes + record.elementSize};
}

const Slot* ArrayOperations() {
    constexpr auto initFilled = [](ArrayRecord& self, const void* element, int32_t count) {
        CXArray(self).vInitFilled(element, count);
    };
    static const auto kTable =
        Table<ArrayRecord, array_record::kOperationCount>()
            .Add(array_record::vGrow, [](ArrayRecord& self) { CXArray(self).vGrow(); })
            .Add(array_record::vDestroyAndFree,
                 [](ArrayRecord& self, uint32_t flags) {
                     // The storage goes in either case, the record only with the flag. A record
                     // embedded in another object must be destroyed without it.
                     CXArray(self).vFree();
                     if (flags & kFreeObject) delete &self;
                 })
            .Add(array_record::vInitFilled, initFilled)
            .Add(array_record::nFreeExtra, [](ArrayRecord& self) { return CXArray(self).nFreeExtra(); })
            .Add(array_record::vInitFilledAgain, initFilled);
    return kTable.Slots();
}

}  // namespace

void CXArray::vInit(ArrayRecord& record, uint32_t elementSize, int32_t growthStep) {
    record.table = ArrayOperations();
    record.elementSize = elementSize;
    record.growthStep = growthStep;
}

ArrayRecord* CXArray::pMake(uint32_t elementSize, int32_t growthStep) {
    auto record = std::make_unique<ArrayRecord>();
    vInit(*record, elementSize, growthStep);
    return record.release();
}

std::byte* CXArray::Address(int32_t index) const {
    return static_cast<std::byte*>(record_.data) + size_t{record_.elementSize} * index;
}

void* CXArray::pGetAt(int32_t index) const { return index >= 0 && index < record_.count ? Address(index) : nullptr; }

void* CXArray::pInsertAt(const void* element, int32_t index) {
    if (index < 0 || index > record_.count) return nullptr;
    const auto copy = CopyOf(element, record_);
    if (record_.count == record_.capacity) vGrow();
    // Runs from the back because the ranges overlap: inserting at 1 among three elements moves 2
    // to 3, then 1 to 2.
    std::copy_backward(Address(index), Address(record_.count), Address(record_.count + 1));
    ++record_.count;
    // The count has to be raised first, since vSetAt ignores an index at or past it.
    vSetAt(copy.data(), index);
    return Address(index);
}

void CXArray::vSetAt(const void* element, int32_t index) {
    if (void* target = pGetAt(index)) std::memmove(target, element, record_.elementSize);
}

void CXArray::vSetAtGrow(int32_t index, const void* element, const void* fill) {
    // A negative index also lands here and is ignored by vSetAt.
    if (index < record_.count) return vSetAt(element, index);
    const auto elementCopy = CopyOf(element, record_);
    const auto fillCopy = CopyOf(fill, record_);
    // With a count of 2 and an index of 5 this makes room for 6; places 2 to 5 get the fill, then
    // 5 gets the element.
    vEnsureCapacity(int64_t{index} + 1);
    while (record_.count <= index) std::ranges::copy(fillCopy, Address(record_.count++));
    vSetAt(elementCopy.data(), index);
}

void CXArray::vInitFilled(const void* element, int32_t count) {
    if (count <= 0) return vFree();
    const auto copy = CopyOf(element, record_);
    vEnsureCapacity(count);
    record_.count = count;
    for (int32_t index = 0; index < count; ++index) vSetAt(copy.data(), index);
}

int32_t CXArray::nRemoveAt(int32_t index) {
    if (!pGetAt(index)) return record_.count;
    std::copy(Address(index + 1), Address(record_.count), Address(index));
    return --record_.count;
}

void CXArray::vDropLast(int32_t count) {
    if (count >= 0 && count <= record_.count) record_.count -= count;
}

// A step of 0 or less still grows by one, and 64 bits keep the sum from overflowing.
void CXArray::vGrow() { vEnsureCapacity(int64_t{record_.capacity} + std::max(record_.growthStep, 1)); }

void CXArray::vEnsureCapacity(int64_t capacity) {
    // At a capacity of 10, a request for 11 yields 15, so repeated adding seldom moves the
    // elements.
    if (capacity > record_.capacity) MoveToStorage(record_, std::max(capacity, int64_t{record_.capacity} * 3 / 2));
}

int32_t CXArray::nFreeExtra() {
    if (record_.capacity > record_.count) MoveToStorage(record_, record_.count);
    return record_.count;
}

void CXArray::vFree() {
    // With nothing to copy and nothing to allocate, the move cannot fail, which CXError's noexcept
    // clearing relies on.
    record_.count = 0;
    MoveToStorage(record_, 0);
}

}  // namespace qelmar
