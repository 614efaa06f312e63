// The host's memory: counted strings and plain blocks. All of it is in the ledger, and every request can be made to
// fail.
#pragma once

#include <string_view>
#include <utility>

#include "qelmar/host_services.h"
#include "qelmar/host_string.h"

namespace qelmar::devhost {

IAllocator* TheAllocator();

// A new string block of the stand-in's own, with one reference; null for no bytes. The ledger does not make it fail.
void* NewStringBlock(const void* bytes, size_t count);
// Both take null.
void* ShareStringBlock(const void* text);
void ReleaseStringBlock(const void* text);

// One reference to a counted string. It is one pointer wide, so its address serves as the address of a holder.
template <class Unit>
class CountedText {
public:
    using View = std::basic_string_view<Unit>;

    CountedText() = default;
    explicit CountedText(View text)
        : text_(static_cast<Unit*>(NewStringBlock(text.data(), text.size() * sizeof(Unit)))) {}
    CountedText(const CountedText& other) : text_(static_cast<Unit*>(ShareStringBlock(other.text_))) {}
    ~CountedText() { ReleaseStringBlock(text_); }

    CountedText& operator=(CountedText other) {
        std::swap(text_, other.text_);
        return *this;
    }

    // The text of anybody's block, or of null.
    static View ViewOf(const Unit* text) {
        return text ? View(text, HeaderOf(text).lengthBytes / sizeof(Unit)) : View();
    }

    View Text() const { return ViewOf(text_); }
    Unit* Get() const { return text_; }
    // For an operation that writes a string into a holder.
    Unit** Holder() { return &text_; }
    [[nodiscard]] Unit* Detach() { return std::exchange(text_, nullptr); }

private:
    Unit* text_ = nullptr;
};

using HostString = CountedText<wchar_t>;
using HostString8 = CountedText<char>;

}  // namespace qelmar::devhost
