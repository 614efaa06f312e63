// Counted references to objects that cross the boundary, whichever side made them.
#pragma once

#include <atomic>
#include <concepts>
#include <utility>

#include "qelmar/interface.h"

namespace qelmar {

// Holds one reference: to an interface, through its counting operations, or to an object with AddRef and Release.
template <class T>
class HostRef {
public:
    HostRef() = default;
    HostRef(std::nullptr_t) {}
    HostRef(const HostRef& other) : HostRef(Share(other.object_)) {}
    HostRef(HostRef&& other) noexcept : object_(other.Detach()) {}
    template <class U>
    requires std::convertible_to<U*, T*> HostRef(HostRef<U> other) : object_(other.Detach()) {}
    ~HostRef() { Reset(); }

    // The new object is held before the old one is let go: they may be the same.
    HostRef& operator=(HostRef other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over a reference that the caller already owns.
    static HostRef Adopt(T* object) {
        HostRef held;
        held.object_ = object;
        return held;
    }

    // Adds a reference of its own.
    static HostRef Share(T* object) {
        if (!object) return {};
        if constexpr (requires { object->AddRef(); }) {
            object->AddRef();
        } else {
            Operation<T, T::kAddRef, void()>()(object);
        }
        return Adopt(object);
    }

    void Reset() {
        T* object = Detach();
        if (!object) return;
        if constexpr (requires { object->Release(); }) {
            object->Release();
        } else {
            Operation<T, T::kRelease, void()>()(object);
        }
    }

    // Hands the reference over to the caller.
    [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }

    T* Get() const { return object_; }
    operator T*() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }

private:
    T* object_ = nullptr;
};

template <class T>
HostRef<T> Adopt(T* object) {
    return HostRef<T>::Adopt(object);
}

template <class T>
HostRef<T> Share(T* object) {
    return HostRef<T>::Share(object);
}

// The count of an object that deletes itself with its last reference. A new object has one: make it with MakeCounted.
// The count is atomic because a host may let go of a reference on any thread.
template <class Object, class Count = std::atomic<uint32_t>>
class Counted {
public:
    uint32_t AddRef() { return ++references_; }

    uint32_t Release() {
        const uint32_t left = --references_;
        if (left == 0) delete static_cast<Object*>(this);
        return left;
    }

    uint32_t nGetRefCount() const { return references_; }

protected:
    Counted() = default;
    Counted(const Counted&) {}
    Counted& operator=(const Counted&) { return *this; }
    ~Counted() = default;

private:
    Count references_ = 1;
};

template <class Object, class... Args>
HostRef<Object> MakeCounted(Args&&... args) {
    return Adopt(new Object(std::forward<Args>(args)...));
}

}  // namespace qelmar
