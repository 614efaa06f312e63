// The host's object factory, and the objects that it makes for the engine.
#pragma once

#include "qelmar/interface.h"

namespace qelmar {

// What a dynamic value of type FactoryObject holds.
struct IValueObject : CountedInterface<0, 1> {};  // ours

namespace value_object {
inline constexpr Operation<IValueObject, 3, void(const void* value)> Assign;
}

// The host's counterpart of an element reference. The engine passes the host's arguments through unread.
struct ICompanion : CountedInterface<0, 1> {};

namespace companion {
template <size_t N, class Signature>
using Op = Operation<ICompanion, N, Signature>;

inline constexpr Op<2, intptr_t()> Describe;
inline constexpr Op<3, intptr_t(void* request, uint32_t option, void* context)> Invoke;
inline constexpr Op<5, Bool(void** out, void* type, void* first, void* second)> bCastTo;
inline constexpr Op<6, void*(Interface* element, void* type, uint32_t size, void* first, void* second)> pClone;
}  // namespace companion

struct IObjectFactory : Interface {};

// Both answer an object with one reference, or null.
namespace object_factory {
template <size_t N, class Signature>
using Op = Operation<IObjectFactory, N, Signature>;

inline constexpr Op<1, ICompanion*(Interface* element, void* context, intptr_t option)> pMakeCompanion;
inline constexpr Op<13, IValueObject*()> pMakeValueObject;
}  // namespace object_factory

}  // namespace qelmar
