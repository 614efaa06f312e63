// The language's value for one element of a chart: a series with a point, or with the name of a category.
// The descriptor's defined type (descriptor.h) makes, copies and reads it.
#pragma once

#include "qelmar/object_factory.h"

namespace qelmar {

// The face that the host holds.
struct IElementRef : CountedInterface<0, 1> {};
// The face of a value of any type, which series and categories have too.
struct IElementValue : CountedInterface<0, 1> {};
// The face through which the host deletes and sizes the object.
struct IElementBlock : Interface {};

// The host's handle of the registered type.
struct ITypeHandle : Interface {};

namespace type_handle {
inline constexpr Operation<ITypeHandle, 5, Bool(void* type)> bAccepts;
}

namespace element_block {
inline constexpr uint32_t kFreeMemory = 1;
inline constexpr uint32_t kMemoryIsTheHosts = 4;
inline constexpr Operation<IElementBlock, 0, void(uint32_t flags)> Delete;
inline constexpr Operation<IElementBlock, 1, uint32_t()> nGetSize;
inline constexpr Operation<IElementBlock, 2, uint32_t()> nGetSizeAlias;
}  // namespace element_block

namespace element_value {
template <size_t N, class Signature>
using Op = Operation<IElementValue, N, Signature>;

inline constexpr Op<2, IElementValue*()> pShare;
inline constexpr Op<3, Bool()> bIsValid;
inline constexpr Op<6, int32_t()> nGetKind;
inline constexpr Op<11, IElementRef*()> pGetHandle;  // with a reference
inline constexpr Op<25, int32_t()> nGetClass;
inline constexpr Op<26, Bool(IElementValue* other)> bIsSame;

inline constexpr size_t kOperationCount = 91;
}  // namespace element_value

// The operations that are not named here answer constants that matter to the host alone.
namespace element_ref {
template <size_t N, class Signature>
using Op = Operation<IElementRef, N, Signature>;

inline constexpr Op<2, IElementValue*()> pGetValueFace;  // with a reference
inline constexpr Op<3, Bool()> bIsValid;
inline constexpr Op<6, int32_t()> nGetKind;
inline constexpr Op<7, IElementBlock*()> pGetObject;
inline constexpr Op<8, ITypeHandle*()> pGetType;
inline constexpr Op<9, ICompanion*()> pGetCompanion;
inline constexpr Op<10, void(ICompanion*)> SetCompanion;  // takes over the caller's reference
inline constexpr Op<11, IElementRef*()> pGetSelf;
inline constexpr Op<13, Bool(void** out, void* type, void* first, void* second)> bCastTo;
inline constexpr Op<14, IElementBlock*(void* type)> pGetObjectOfType;
inline constexpr Op<15, Bool(IElementRef* other)> bIsSame;
inline constexpr Op<16, int32_t(void* first, void* second, void** out)> Clone;
inline constexpr Op<24, void(void*, void*, IElementRef* source)> CopyFrom;
inline constexpr Op<25, intptr_t(void* request, void* context, intptr_t option)> Invoke;
inline constexpr Op<26, intptr_t()> Describe;
inline constexpr Op<28, uint32_t()> ReleaseAlias;

inline constexpr size_t kOperationCount = 38;
}  // namespace element_ref

}  // namespace qelmar
