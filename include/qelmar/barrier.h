// The one place where exceptions end. Every entry point runs behind it, so that none reaches the other side.
#pragma once

#include <type_traits>

namespace qelmar {

// Answers what `body` answers or, when it throws, what `onFailure` answers. `onFailure` must not throw.
template <class Body, class OnFailure>
auto Guarded(Body&& body, OnFailure&& onFailure) noexcept -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        return onFailure();
    }
}

// The usual failure answer: 0, false, null or nothing.
template <class Body>
auto Guarded(Body&& body) noexcept -> decltype(body()) {
    using Result = decltype(body());
    return Guarded(body, [] { return Result(); });
}

}  // namespace qelmar
