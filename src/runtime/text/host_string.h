// Holders of the host's counted strings: for text that crosses the boundary. Inside the engine, use std::wstring.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "qelmar/host_string.h"
#include "runtime/status.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {

// One pointer wide, as the host's own holder is. Copies share their block; whoever writes takes a block of their own.
//
// Counts and positions are in units. An argument may point into the holder's own text. An operation that fails
// answers a status, or throws std::bad_alloc when it has none, and leaves the text as it was.
template <class Unit>
class HostText {
public:
    using View = std::basic_string_view<Unit>;

    HostText() = default;
    explicit HostText(View text) { ThrowIfFailed(nAssign(text)); }
    explicit HostText(const Unit* text) : HostText(text ? View(text) : View()) {}
    HostText(const HostText& other) noexcept : HostText(Share(other.text_)) {}
    HostText(HostText&& other) noexcept : text_(other.Detach()) {}
    ~HostText() { vEmpty(); }

    HostText& operator=(HostText other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }

    // From the text pointer of a block, or null: adding a reference, or taking over the caller's.
    static HostText Share(const Unit* text) noexcept;
    static HostText Adopt(Unit* text) noexcept {
        HostText held;
        held.text_ = text;
        return held;
    }
    // Hands the reference over to the caller.
    [[nodiscard]] Unit* Detach() noexcept { return std::exchange(text_, nullptr); }

    // The text pointer as the host knows it: null when empty.
    Unit* Get() const { return text_; }
    // Never null.
    const Unit* pszGet() const { return text_ ? text_ : &kTerminator; }
    size_t nGetLength() const { return text_ ? HeaderOf(text_).lengthBytes / sizeof(Unit) : 0; }
    bool bIsEmpty() const { return nGetLength() == 0; }
    View Text() const { return {pszGet(), nGetLength()}; }
    operator View() const { return Text(); }

    void vEmpty() noexcept;
    ERuntimeStatus nAssign(View text);
    ERuntimeStatus nAssignChar(Unit unit) { return nAssign({&unit, 1}); }
    ERuntimeStatus nAssignRepeated(Unit unit, size_t count);
    ERuntimeStatus nAppend(View text);
    // An empty holder shares the other's block; otherwise the host's mark follows the other's.
    ERuntimeStatus nAppendString(const HostText& other);
    ERuntimeStatus nPrepend(View text);
    ERuntimeStatus nPrependChar(Unit unit) { return nPrepend({&unit, 1}); }

    // With the conventions of FormatText.
    template <class... Args>
    ERuntimeStatus nFormat(const wchar_t* format, Args... args) {
        return nAssign(FormatText(format, args...));
    }
    template <class... Args>
    ERuntimeStatus nAppendFormat(const wchar_t* format, Args... args) {
        return nAppend(FormatText(format, args...));
    }

    // To write through Get(): makes the block unshared, with room for `count` units. Then set the length.
    ERuntimeStatus nReserve(size_t count);
    void vSetLength(size_t length);

    void vTruncate(size_t length);
    // Only U+0020 is a blank.
    void vTrimRight();
    void vTrim();
    // The number of units replaced; 0 when memory is refused.
    size_t nReplaceChar(Unit from, Unit to);
    void vReplaceAll(View find, View replacement);

    // View::npos when there is no occurrence, and for an empty text.
    size_t nFind(View text, size_t start = 0) const { return text.empty() ? View::npos : Text().find(text, start); }
    ERuntimeStatus nMid(HostText& out, size_t start) const;

private:
    static constexpr Unit kTerminator = 0;

    bool IsShared() const;
    bool Overlaps(View text) const;
    ERuntimeStatus ReplaceBlock(size_t capacity, View text);
    void Write(View text, size_t offset);

    Unit* text_ = nullptr;
};

using CHostString = HostText<wchar_t>;
using CHostStringA = HostText<char>;    // text in a Windows code page
using CHostBuffer = HostText<char8_t>;  // bytes, with no terminator behind them

extern template class HostText<wchar_t>;
extern template class HostText<char>;
extern template class HostText<char8_t>;

static_assert(sizeof(CHostString) == sizeof(void*));

}  // namespace qelmar
