// The values that hold text or a host buffer. Each text class takes 8-bit and wide text alike.

#include <algorithm>
#include <memory>
#include <string>

#include "runtime/text/code_pages.h"
#include "runtime/text/host_string.h"
#include "runtime/text/locale_text.h"
#include "runtime/values/date_text.h"
#include "runtime/values/value_class.h"

namespace qelmar {
namespace {

template <class Unit>
using View = std::basic_string_view<Unit>;

using value_class::kToTerminator;

// Builds a view from a host's pointer and a count of units. Null text, or a count below
// kToTerminator, gives the empty view instead of an error.
template <class Unit>
View<Unit> ViewOf(const void* text, int32_t length) {
    // The view made from this array has length 0 but a real address with a terminator behind it.
    // Callers may therefore read one unit past the end, as BytesOf does with an extra unit, even
    // when the host passed null.
    static constexpr Unit kEmpty[1] = {};
    const auto* units = static_cast<const Unit*>(text);
    if (!units || length < kToTerminator) return kEmpty;
    return length == kToTerminator ? View<Unit>(units) : View<Unit>(units, length);
}

// Reads nothing behind the terminator, and no more than `limit` units.
template <class Unit>
View<Unit> BoundedView(const void* text, size_t limit) {
    // If no terminator turns up, the view is `limit` units long and nothing may be read behind it.
    // With a limit of 8, "AB" gives 2 units, and ten units without a terminator give 8.
    const auto* units = static_cast<const Unit*>(text);
    return units ? View<Unit>(units, std::find(units, units + limit, Unit()) - units) : ViewOf<Unit>(nullptr, 0);
}

template <class Unit>
View<Unit> ViewOfBytes(const void* text, int32_t bytes) {
    // A negative count passes through undivided so that ViewOf can still recognise kToTerminator:
    // -1 / 2 would truncate to 0 and turn the text into an empty one. A partial unit at the end is
    // dropped, so 5 bytes make 2 units of 2 bytes.
    return ViewOf<Unit>(text, bytes < 0 ? bytes : bytes / int32_t{sizeof(Unit)});
}

// `extraUnits` widens the range past the view's end without any check, so the caller must know
// that those units can be read.
template <class Unit>
ByteView BytesOf(View<Unit> text, size_t extraUnits = 0) {
    return {text.data(), (text.size() + extraUnits) * sizeof(Unit)};
}

// Implements the setters and getters once for both widths on top of two hooks: Text() shows what
// the value holds and Assign() replaces it. Each setter first turns its input into units of the
// class's own width.
template <class Unit>
class TextClass : public ValueClass {
public:
    // Counts the terminator, while Bare leaves it out: "abc" in units of 2 bytes is 8 bytes here
    // and 6 there. A class that inherits this must return a view from Text() with a readable unit
    // behind its end.
    Bytes Data(const Value& self) const override { return BytesOf(Text(self), 1); }
    Bytes Bare(const Value& self) const override { return BytesOf(Text(self)); }

    std::optional<std::string_view> TextA(const Value& self) const override { return TextAs<char>(self); }
    std::optional<std::wstring_view> TextW(const Value& self) const override { return TextAs<wchar_t>(self); }

    void SetFromBytes(Value& self, const void* data, int32_t count) const override {
        Assign(self, ViewOfBytes<Unit>(data, count));
    }

    // The length counts characters here, while the overload for wide text takes bytes. A class of
    // 8-bit text stores them unconverted and ignores the page; a wide one converts through Widen,
    // which subclasses replace.
    void SetFromText(Value& self, CodePage page, const char* text, int32_t length) const override {
        const auto bytes = ViewOf<char>(text, length);
        if constexpr (std::is_same_v<Unit, char>) {
            Assign(self, bytes);
        } else {
            Assign(self, Widen(bytes, page));
        }
    }

    void SetFromText(Value& self, CodePage page, const wchar_t* text, int32_t bytes) const override {
        const auto units = ViewOfBytes<wchar_t>(text, bytes);
        if constexpr (std::is_same_v<Unit, char>) {
            // The converted string is a temporary that dies at the end of this statement, so
            // Assign has to copy the units and must not keep the view.
            Assign(self, WideToMultiByte(units, page.value_or(code_page::kWestern)));
        } else {
            Assign(self, units);
        }
    }

    void SetFromCText(Value& self, CodePage page, const char* text) const override {
        SetFromText(self, page, text, kToTerminator);
    }

    void SetFromCText(Value& self, CodePage page, const wchar_t* text) const override {
        SetFromText(self, page, text, kToTerminator);
    }

protected:
    // What the value holds, without its terminator. The view is borrowed and lasts until the value
    // is next changed.
    virtual View<Unit> Text(const Value& self) const = 0;
    // `text` may point into the value's own.
    virtual void Assign(Value& self, View<Unit> text) const = 0;

    virtual std::wstring Widen(std::string_view bytes, CodePage page) const {
        return MultiByteToWide(bytes, page.value_or(code_page::kWestern));
    }

private:
    template <class Wanted>
    std::optional<View<Wanted>> TextAs(const Value& self) const {
        // No conversion takes place: the getter of the other width answers nothing, which the
        // operation table reports as WrongType.
        if constexpr (std::is_same_v<Wanted, Unit>) return Text(self);
        return {};
    }
};

// The payload is a holder of a counted block.
template <class Unit, class Base>
class HolderClass : public Base {
public:
    using Holder = HostText<Unit>;

    void Destroy(CValueImpl& self) const override { Hold(self, Holder()); }
    // The stored form is the pointer to the block, not the text behind it.
    ValueClass::Bytes Stored(const CValueImpl& self) const override { return ByteView{self.payload, sizeof(Holder)}; }

    // Shares the block instead of copying the pointer's bytes, so that the receiver gets a
    // reference of its own. `out` is assigned to, not constructed, so it must already be a valid
    // holder.
    ERuntimeStatus ReadStored(const CValueImpl& self, void* out) const override {
        *static_cast<Holder*>(out) = Holder::Share(self.Load<Unit*>());
        return ERuntimeStatus::Ok;
    }

    void SetFromValue(CValueImpl& self, const void* holder) const override {
        // `holder` is the address of a pointer to a block, the same shape as the payload. That is
        // why the inherited CopyPayload, which passes the payload's address, makes a copy that
        // shares the block. A null address stores the empty text.
        Unit* text = nullptr;
        if (holder) std::memcpy(&text, holder, sizeof text);
        Hold(self, Holder::Share(text));
    }

protected:
    // The value's own reference keeps the block alive.
    static View<Unit> Held(const CValueImpl& self) { return Holder::Share(self.Load<Unit*>()).Text(); }

    static void Hold(CValueImpl& self, Holder text) {
        // Adopting takes over the value's reference, which is released when `old` goes out of
        // scope, after the new pointer is stored. Setting a value to its own block is fine,
        // because the new reference was taken before this one is dropped.
        const Holder old = Holder::Adopt(self.Load<Unit*>());
        self.Store(text.Detach());
    }

    // Into the value's own block when nobody shares it, which then keeps the host's flags.
    static void Overwrite(CValueImpl& self, View<Unit> text) {
        Holder held = Holder::Adopt(self.Load<Unit*>());
        const ERuntimeStatus status = held.nAssign(text);
        // The pointer goes back into the payload before a failure is thrown. Thrown earlier,
        // `held` would release the block on the way out while the payload still pointed to it.
        self.Store(held.Detach());
        ThrowIfFailed(status);
    }
};

template <class Unit>
class HostStringClass : public HolderClass<Unit, TextClass<Unit>> {
protected:
    View<Unit> Text(const CValueImpl& self) const override { return this->Held(self); }
    void Assign(CValueImpl& self, View<Unit> text) const override { this->Overwrite(self, text); }
};

class WideHostStringClass : public HostStringClass<wchar_t> {
public:
    // Three type codes share this class, and a copy of any of them becomes plain Text.
    ValueType CopyType(const Value&) const override { return ValueType::Text; }

    // The terminator is converted too and counts as part of the text: hosts expect that length.
    using HostStringClass::SetFromCText;
    // "ab" therefore gives 3 units, and null, read as empty text, gives 1. Text that comes with a
    // length takes SetFromText and gets no such extra unit.
    void SetFromCText(Value& self, CodePage page, const char* text) const override {
        Assign(self, Widen(ViewOf<char>(text, kToTerminator), page) + L'\0');
    }

protected:
    // Without a page from the caller, the page is worked out from the bytes themselves, where the
    // other text classes fall back to the Western one.
    std::wstring Widen(std::string_view bytes, CodePage page) const override {
        return MultiByteToWide(bytes, page ? *page : nGetCodePageOfText(bytes));
    }
};

// Bytes in a counted block. Deriving from ValueClass and not from TextClass means that it answers
// no text of either width and counts no terminator.
class BufferClass : public HolderClass<char8_t, ValueClass> {
public:
    Bytes Data(const Value& self) const override { return BytesOf(Held(self)); }

    void SetFromBytes(Value& self, const void* data, int32_t count) const override {
        // A negative count becomes 0. Passed on as it is, kToTerminator would make ViewOf search
        // the host's bytes for a zero.
        Overwrite(self, ViewOf<char8_t>(data, std::max(count, 0)));
    }
};

class Buffer32Class : public BufferClass {
public:
    // Starts with a block of 32 zero bytes, where a plain buffer starts empty.
    void Initialise(Value& self) const override {
        const char8_t zeros[kSize] = {};
        SetFromBytes(self, zeros, kSize);
    }

    // Null data or any count but 32 leaves the value as it was. The qualified call below reaches
    // the base's version directly; an unqualified one would come back here.
    void SetFromBytes(Value& self, const void* data, int32_t count) const override {
        if (data && count == kSize) BufferClass::SetFromBytes(self, data, count);
    }

private:
    static constexpr int32_t kSize = 32;
};

// The payload is a pointer to a terminated array that the value alone owns, or null, which reads
// as empty text.
template <class Unit>
class HeapTextClass : public TextClass<Unit> {
public:
    using Value = CValueImpl;

    void Destroy(Value& self) const override { FreeOwnText(self); }
    // SetFromValue of this class expects the characters, not the address of the payload that the
    // default would pass. The target then allocates its own array, so the two values never share
    // one. Empty text still passes a valid address, thanks to ViewOf.
    void CopyPayload(Value& self, Value& target) const override {
        value_class::vSetFromValue(&target, Text(self).data());
    }
    ValueClass::Bytes Stored(const Value& self) const override { return ByteView{self.payload, sizeof(Unit*)}; }
    void SetFromValue(Value& self, const void* text) const override { SetOwnText(self, text, kToTerminator); }

    // With the flag, the text ends at its first terminator or after `length` units: "ab", a
    // terminator and "cd" with a length of 5 store "ab". A negative length counts as 0.
    void SetFromTextFlags(Value& self, const void* text, int32_t length, uint32_t flags) const override {
        if (!(flags & value_class::kStopAtTerminator)) return this->SetFromBytes(self, text, length);
        Assign(self, BoundedView<Unit>(text, std::max(length, 0)));
    }

    void SetOwnText(Value& self, const void* text, int32_t length) const override {
        Assign(self, ViewOf<Unit>(text, length));
    }

    // Leaves null in the payload, so freeing twice, or destroying after freeing, does no harm.
    void FreeOwnText(Value& self) const override { Hold(self, nullptr); }

protected:
    View<Unit> Text(const Value& self) const override { return ViewOf<Unit>(self.Load<Unit*>(), kToTerminator); }

    void Assign(Value& self, View<Unit> text) const override {
        // The array is zeroed and one unit longer than the text, which supplies the terminator. It
        // is filled before Hold frees the old one, because `text` may point into that.
        auto copy = std::make_unique<Unit[]>(text.size() + 1);
        text.copy(copy.get(), text.size());
        Hold(self, std::move(copy));
    }

private:
    static void Hold(Value& self, std::unique_ptr<Unit[]> text) {
        const std::unique_ptr<Unit[]> old(self.Load<Unit*>());
        self.Store(text.release());
    }
};

// At most `Length` units, in the payload itself.
template <class Unit, size_t Length>
class InlineTextClass : public TextClass<Unit> {
public:
    // The full width, however short the text is; the units behind it are zeros.
    ValueClass::Bytes Stored(const CValueImpl& self) const override { return ByteView{self.payload, kBytes}; }
    ValueClass::Bytes Bare(const CValueImpl& self) const override { return Stored(self); }

protected:
    static constexpr size_t kBytes = Length * sizeof(Unit);

    View<Unit> Text(const CValueImpl& self) const override { return BoundedView<Unit>(self.payload, Length); }

    void Assign(CValueImpl& self, View<Unit> text) const override {
        // Longer text is cut to `Length` units and shorter text is padded with zeros; the extra
        // unit stays zero as the terminator. Going through this local array also allows `text` to
        // lie in the payload being replaced.
        Unit units[Length + 1] = {};
        text.copy(units, Length);
        self.Store(units);
    }
};

template <class Unit>
class CharacterClass : public InlineTextClass<Unit, 1> {
public:
    // One unit without a terminator, unlike the other texts.
    ValueClass::Bytes Data(const CValueImpl& self) const override { return this->Stored(self); }
    void SetFromValue(CValueImpl& self, const void* unit) const override { this->Assign(self, ViewOf<Unit>(unit, 1)); }

    // Whatever length it is given with, a character is one unit.
    void SetFromBytes(CValueImpl& self, const void* unit, int32_t) const override { SetFromValue(self, unit); }

    // Replaces the host's count by the size of one unit, so only the first wide character is
    // converted.
    void SetFromText(CValueImpl& self, ValueClass::CodePage page, const wchar_t* unit, int32_t) const override {
        TextClass<Unit>::SetFromText(self, page, unit, sizeof *unit);
    }
    using TextClass<Unit>::SetFromText;

protected:
    // One unit even when that unit is zero, so a fresh character has length 1 where the inherited
    // version would find an empty text.
    View<Unit> Text(const CValueImpl& self) const override { return ViewOf<Unit>(self.payload, 1); }
};

// The digits of a date or a time. "YYYY-MM-DD", "HH:MM", "HH:MM:SS" and "HH:MM:SS.CCC" lose their separators.
template <class Unit, size_t Digits>
class DigitsClass : public InlineTextClass<Unit, Digits> {
public:
    using Base = InlineTextClass<Unit, Digits>;

    // A time starts as all '0' digits. A date keeps its zeroed payload and reads as empty text.
    void Initialise(CValueImpl& self) const override {
        if (kIsTime) Base::Assign(self, std::basic_string<Unit>(Digits, '0'));
    }

    // Fixed in size, terminator included, even for a date that is still empty.
    ValueClass::Bytes Data(const CValueImpl& self) const override {
        return ByteView{self.payload, Base::kBytes + sizeof(Unit)};
    }

    // Plain digits may come as their stored form, which has no terminator.
    void SetFromValue(CValueImpl& self, const void* text) const override {
        // At first reads no further than plain digits can reach, since nothing need follow them.
        // Only a separator among these units shows that a longer display form was passed, which is
        // then read up to the pattern's length or its terminator.
        const View<Unit> digits = BoundedView<Unit>(text, Digits);
        const bool separated = digits.find(Unit(kIsTime ? ':' : '-')) != digits.npos;
        Assign(self, separated ? BoundedView<Unit>(text, kPattern.size()) : digits);
    }

protected:
    void Assign(CValueImpl& self, View<Unit> text) const override {
        // A count that includes the terminator would otherwise spoil the length test: "2024-03-05"
        // would arrive as 11 units and not be taken for a display form.
        text = text.substr(0, text.find(Unit()));
        if (!IsDisplayForm(text)) return Base::Assign(self, text);
        std::basic_string<Unit> digits;
        for (size_t i = 0; i < std::min(text.size(), kPattern.size()); ++i) {
            // Keeps the units that stand where the pattern has a '9': "2024-03-05" becomes
            // "20240305", and "12:34" becomes "1234", which the resize below fills up with '0'.
            // Units past the pattern's end are ignored.
            if (kPattern[i] == '9') digits += text[i];
        }
        digits.resize(Digits, '0');
        Base::Assign(self, digits);
    }

    std::wstring Widen(std::string_view bytes, ValueClass::CodePage) const override {
        return MultiByteToWide(bytes.substr(0, Digits + 1), code_page::kWestern);
    }

private:
    // The digit count alone tells a time from a date, so the two counts must differ.
    static constexpr bool kIsTime = Digits == kTimeDigits;
    static constexpr std::string_view kPattern = kIsTime ? "99:99:99.999" : "9999-99-99";

    // A date must have exactly the pattern's length; a time may have 5, 8, or 10 and more units,
    // the last for a fraction of one digit or more. Only the separators are compared, and whatever
    // stands in a digit's place is accepted.
    static bool IsDisplayForm(View<Unit> text) {
        const size_t length = text.size();
        if (kIsTime ? length != 5 && length != 8 && length < 10 : length != kPattern.size()) return false;
        for (size_t i = 0; i < std::min(length, kPattern.size()); ++i) {
            if (kPattern[i] != '9' && text[i] != Unit(kPattern[i])) return false;
        }
        return true;
    }
};

}  // namespace

// The classes have no state, so all values of a type share one constant object. Null tells
// FindClass to go on to the next family.
const ValueClass* FindTextClass(ValueType type) {
    switch (type) {
        case ValueType::Text:
        case ValueType::Text148:
        case ValueType::Text149: return &kThe<WideHostStringClass>;
        case ValueType::TextA: return &kThe<HostStringClass<char>>;
        case ValueType::HeapText: return &kThe<HeapTextClass<wchar_t>>;
        case ValueType::HeapTextA: return &kThe<HeapTextClass<char>>;
        case ValueType::Char: return &kThe<CharacterClass<wchar_t>>;
        case ValueType::CharA: return &kThe<CharacterClass<char>>;
        case ValueType::Date: return &kThe<DigitsClass<wchar_t, kDateDigits>>;
        case ValueType::DateA: return &kThe<DigitsClass<char, kDateDigits>>;
        case ValueType::Time: return &kThe<DigitsClass<wchar_t, kTimeDigits>>;
        case ValueType::TimeA: return &kThe<DigitsClass<char, kTimeDigits>>;
        case ValueType::Buffer: return &kThe<BufferClass>;
        case ValueType::Buffer32: return &kThe<Buffer32Class>;
        default: return nullptr;
    }
}

}  // namespace qelmar
