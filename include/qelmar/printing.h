// The host's print component "Impression".
#pragma once

#include "qelmar/host_objects.h"

namespace qelmar {

// It is not counted: whoever got it from the application destroys it.
struct IPrintComponent : Interface {};

namespace printing {
template <size_t N, class Signature>
using Op = Operation<IPrintComponent, N, Signature>;

inline constexpr wchar_t kComponentName[] = L"Impression";

inline constexpr Op<6, void()> Destroy;
inline constexpr Op<125, void(void* externalInitArgument, IApplication*, Interface* error)> Initialise;
}  // namespace printing

}  // namespace qelmar
