// The implementer's side of an interface: a table of functions, filled by operation.
//
//     static const auto kTable = Table<CPalette, 5>()
//         .Add(palette::AddRef, Method<&CPalette::AddRef>)
//         .Add(palette::bIsValid, Answer<1>)
//         .Add(palette::nGetColour, [](CPalette& self, int32_t rank) { return self.At(rank); });
//     IPalette::table = kTable.Slots();
//
// Every body runs behind the exception barrier. A slot that was not filled does nothing and answers 0.
#pragma once

#include <array>

#include "qelmar/barrier.h"
#include "qelmar/interface.h"

namespace qelmar {

// The base of `self` that declares a member. Left to convert by itself, an optimising GCC warns of type punning.
template <class Signature, class Base>
Base& DeclaringBase(Signature Base::*, std::type_identity_t<Base>& self) {
    return self;
}

// A body that calls a member function.
template <auto Member>
inline constexpr auto Method =
    [](auto& self, auto... args) -> decltype(auto) { return (DeclaringBase(Member, self).*Member)(args...); };

// A body that calls a free function with the object first.
template <auto Free>
inline constexpr auto Function = [](auto& self, auto... args) -> decltype(auto) { return Free(self, args...); };

// A body that answers a constant.
template <auto Value>
inline constexpr auto Answer = [](auto&, auto...) { return Value; };

template <class Object, size_t Size>
class Table {
public:
    Table() { slots_.fill(reinterpret_cast<Slot>(&AnswerZero)); }

    // `Body` is a lambda without captures that takes the object and the operation's arguments. When it throws, the
    // operation answers 0; or what `OnFailure`, a lambda that takes the object, answers.
    template <class Face, size_t Number, class Result, class... Args, class Body, class OnFailure = decltype(Answer<0>)>
    Table& Add(Operation<Face, Number, Result(Args...)>, Body, OnFailure = {}) {
        static_assert(Number < Size);
        slots_[Number] = reinterpret_cast<Slot>(&Enter<Face, Body, OnFailure, Result, Args...>);
        return *this;
    }

    // Fills the two counting operations of `Face` from the object's own AddRef and Release.
    template <class Face>
    Table& AddCounting() {
        Add(Operation<Face, Face::kAddRef, uint32_t()>(), [](Object& self) { return self.AddRef(); });
        return Add(Operation<Face, Face::kRelease, uint32_t()>(), [](Object& self) { return self.Release(); });
    }

    const Slot* Slots() const { return slots_.data(); }

private:
    static intptr_t AnswerZero() noexcept { return 0; }

    template <class Result, class Body, class... Args>
    static Result Call(Object& self, Args... args) {
        if constexpr (std::is_void_v<Result>) {
            Body()(self, args...);
        } else if constexpr (std::is_same_v<const Body, decltype(Answer<0>)>) {
            return Result();
        } else {
            return Body()(self, args...);
        }
    }

    template <class Face, class Body, class OnFailure, class Result, class... Args>
    static Result Enter(Face* face, Args... args) noexcept {
        auto& self = static_cast<Object&>(*face);
        return Guarded([&] { return Call<Result, Body>(self, args...); },
                       [&] { return Call<Result, OnFailure>(self); });
    }

    std::array<Slot, Size> slots_;
};

}  // namespace qelmar
