// How objects are called across the boundary between the engine and its host.
//
// The two sides are built by different compilers, which lay out C++ classes differently. So an interface is a
// pointer to a table of plain functions, and each operation is declared once, with its number and its signature:
//
//     struct IPainter : CountedInterface<0, 1> {};
//     namespace painter {
//     template <size_t N, class Signature> using Op = Operation<IPainter, N, Signature>;
//     inline constexpr Op<3, void(const CPenRecord*, const Point* from, const Point* to)> DrawLine;
//     }
//
// The caller writes painter::DrawLine(target, &pen, &from, &to); the implementer fills a Table (table.h).
//
// A number marked "ours" was chosen by this project: a real host must be matched there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace qelmar {

// A truth value as the host passes it. C++'s bool sets only one byte of the register.
using Bool = int32_t;

using Slot = void (*)();

// The start of every object that crosses the boundary. An object with several faces derives from it once for each.
struct Interface {
    const Slot* table = nullptr;
};

// An interface that counts references with the two given operations; HostRef can hold it.
template <size_t AddRefNumber, size_t ReleaseNumber>
struct CountedInterface : Interface {
    static constexpr size_t kAddRef = AddRefNumber;
    static constexpr size_t kRelease = ReleaseNumber;
};

template <class Face, size_t Number, class Signature>
struct Operation;

template <class Face, size_t Number, class Result, class... Args>
struct Operation<Face, Number, Result(Args...)> {
    static_assert(!std::is_same_v<Result, bool> && (!std::is_same_v<Args, bool> && ...), "use Bool");
    static_assert(std::is_void_v<Result> || std::is_scalar_v<Result>, "a record comes back through an out pointer");

    using Function = Result (*)(Face*, Args...);

    Result operator()(Face* self, Args... args) const {
        return reinterpret_cast<Function>(self->table[Number])(self, args...);
    }
};

}  // namespace qelmar
