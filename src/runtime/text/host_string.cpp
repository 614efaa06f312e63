#include "runtime/text/host_string.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <string>

#include "runtime/host_services.h"

namespace qelmar {
namespace {

using enum ERuntimeStatus;

// A buffer of bytes has no terminator, and the host caches nothing about it.
template <class Unit>
constexpr bool kIsText = !std::is_same_v<HostText<Unit>, CHostBuffer>;

std::atomic_ref<uint32_t> ReferencesOf(const void* text) { return std::atomic_ref(HeaderOf(text).references); }

void MarkChanged(HostStringHeader& header) {
    header.firstCache = 0;
    if (header.flags & HostStringHeader::kSecondCacheInUse) header.secondCache = 0;
    header.flags &= ~HostStringHeader::kCacheFlags;
}

void SetHostMark(HostStringHeader& header, uint32_t fromFlags) {
    header.flags = (header.flags & ~HostStringHeader::kHostMark) | (fromFlags & HostStringHeader::kHostMark);
}

// Runs the allocator's Allocate or Reallocate. `text` changes only on success.
template <class Unit, class Request>
ERuntimeStatus AskAllocator(Request request, Unit*& text, size_t count) {
    if (count > kMaxHostStringUnits || !Host().allocator) return NoMemory;
    void* block = text;
    const ERuntimeStatus status = request(Host().allocator, &block, static_cast<uint32_t>(count * sizeof(Unit)), 0);
    if (Failed(status)) return status;
    if (!block) return NoMemory;
    text = static_cast<Unit*>(block);
    return Ok;
}

}  // namespace

template <class Unit>
HostText<Unit> HostText<Unit>::Share(const Unit* text) noexcept {
    if (text) ++ReferencesOf(text);
    return Adopt(const_cast<Unit*>(text));
}

template <class Unit>
void HostText<Unit>::vEmpty() noexcept {
    Unit* text = Detach();
    if (text && --ReferencesOf(text) == 0 && Host().allocator) allocator::Free(Host().allocator, text);
}

template <class Unit>
bool HostText<Unit>::IsShared() const {
    return text_ && ReferencesOf(text_) > 1;
}

template <class Unit>
bool HostText<Unit>::Overlaps(View text) const {
    return text_ && std::less_equal()(text_, text.data()) && std::less()(text.data(), text_ + nGetLength());
}

// The old block is let go last: `text` may lie in it, and it must survive a refusal.
template <class Unit>
ERuntimeStatus HostText<Unit>::ReplaceBlock(size_t capacity, View text) {
    HostText fresh;
    if (const auto status = AskAllocator(allocator::Allocate, fresh.text_, capacity); Failed(status)) return status;
    fresh.Write(text, 0);
    *this = std::move(fresh);
    return Ok;
}

// Puts `text` at `offset`, in a block that is unshared and large enough, and ends the string behind it.
template <class Unit>
void HostText<Unit>::Write(View text, size_t offset) {
    std::char_traits<Unit>::move(text_ + offset, text.data(), text.size());
    const size_t length = offset + text.size();
    HeaderOf(text_).lengthBytes = static_cast<uint32_t>(length * sizeof(Unit));
    if constexpr (kIsText<Unit>) std::memset(text_ + length, 0, kHostStringTerminatorBytes);
}

template <class Unit>
ERuntimeStatus HostText<Unit>::nReserve(size_t count) {
    count = std::max<size_t>(count, 1);
    if (count > kMaxHostStringUnits) return NoMemory;
    if (!text_) return ReplaceBlock(count, {});

    if (IsShared()) {
        const uint32_t flags = HeaderOf(text_).flags;
        if (const auto status = ReplaceBlock(count, Text().substr(0, count)); Failed(status)) return status;
        HeaderOf(text_).flags = flags;
    } else if (count * sizeof(Unit) > HeaderOf(text_).capacityBytes) {
        if (const auto status = AskAllocator(allocator::Reallocate, text_, count); Failed(status)) return status;
    }
    if constexpr (kIsText<Unit>) MarkChanged(HeaderOf(text_));
    return Ok;
}

template <class Unit>
void HostText<Unit>::vSetLength(size_t length) {
    if (length == 0) return vEmpty();
    if (text_) Write({}, std::min<size_t>(length, HeaderOf(text_).capacityBytes / sizeof(Unit)));
}

template <class Unit>
ERuntimeStatus HostText<Unit>::nAssign(View text) {
    if (text.empty()) {
        vEmpty();
        return Ok;
    }
    if (!text_ || IsShared()) return ReplaceBlock(text.size(), text);

    // A part of the own text always fits, so the block does not move under it.
    if (const auto status = nReserve(text.size()); Failed(status)) return status;
    Write(text, 0);
    return Ok;
}

template <class Unit>
ERuntimeStatus HostText<Unit>::nAssignRepeated(Unit unit, size_t count) {
    HostText filled;
    if (const auto status = filled.nReserve(count); Failed(status)) return status;
    std::fill_n(filled.text_, count, unit);
    filled.vSetLength(count);
    *this = std::move(filled);
    return Ok;
}

template <class Unit>
ERuntimeStatus HostText<Unit>::nAppend(View text) {
    if (text.empty()) return Ok;
    if (text.size() > kMaxHostStringUnits) return NoMemory;

    // A second reference keeps the block in place while it is the source.
    const HostText source = Overlaps(text) ? *this : HostText();
    const size_t length = nGetLength();
    if (const auto status = nReserve(length + text.size()); Failed(status)) return status;
    if (length > 0) SetHostMark(HeaderOf(text_), 0);
    Write(text, length);
    return Ok;
}

template <class Unit>
ERuntimeStatus HostText<Unit>::nAppendString(const HostText& other) {
    if (other.bIsEmpty()) return Ok;
    if (bIsEmpty()) {
        *this = other;
        return Ok;
    }
    const uint32_t otherFlags = HeaderOf(other.text_).flags;
    if (const auto status = nAppend(other.Text()); Failed(status)) return status;
    SetHostMark(HeaderOf(text_), otherFlags);
    return Ok;
}

template <class Unit>
ERuntimeStatus HostText<Unit>::nPrepend(View text) {
    if (text.empty()) return Ok;
    if (text.size() > kMaxHostStringUnits) return NoMemory;

    const HostText source = Overlaps(text) ? *this : HostText();
    if (const auto status = nReserve(nGetLength() + text.size()); Failed(status)) return status;
    Write(Text(), text.size());
    std::ranges::copy(text, text_);
    return Ok;
}

template <class Unit>
void HostText<Unit>::vTruncate(size_t length) {
    if (length >= nGetLength()) return;
    const bool inPlace = length > 0 && !IsShared();
    ThrowIfFailed(nAssign(Text().substr(0, length)));
    if (inPlace) SetHostMark(HeaderOf(text_), 0);
}

template <class Unit>
void HostText<Unit>::vTrimRight() {
    const size_t last = Text().find_last_not_of(Unit(' '));
    vTruncate(last == View::npos ? 0 : last + 1);
}

template <class Unit>
void HostText<Unit>::vTrim() {
    if (Text().starts_with(Unit(' '))) ThrowIfFailed(nAssign(WithoutBlanks(Text())));
    vTrimRight();
}

template <class Unit>
size_t HostText<Unit>::nReplaceChar(Unit from, Unit to) {
    if (from == to || bIsEmpty() || Failed(nReserve(nGetLength()))) return 0;
    const std::span units(text_, nGetLength());
    const auto count = static_cast<size_t>(std::ranges::count(units, from));
    std::ranges::replace(units, from, to);
    return count;
}

template <class Unit>
void HostText<Unit>::vReplaceAll(View find, View replacement) {
    if (nFind(find) != View::npos) *this = HostText(Replaced(Text(), find, replacement));
}

template <class Unit>
ERuntimeStatus HostText<Unit>::nMid(HostText& out, size_t start) const {
    return out.nAssign(Text().substr(std::min(start, nGetLength())));
}

template class HostText<wchar_t>;
template class HostText<char>;
template class HostText<char8_t>;

}  // namespace qelmar
