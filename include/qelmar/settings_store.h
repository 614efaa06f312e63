// The host's store of what should outlast a run of the program: texts by key and name.
#pragma once

#include "qelmar/host_objects.h"

namespace qelmar {

struct ISettingsStore : CountedInterface<0, 1> {};

namespace settings_store {
template <size_t N, class Signature>
using Op = Operation<ISettingsStore, N, Signature>;

inline constexpr wchar_t kName[] = L"Persistance";

inline constexpr Op<2, Bool(const wchar_t* key, const wchar_t* name, const char* text, uint32_t codePage)>
    bWrite;  // ours
// Null when there is no such text. Any other answer goes back through ReleaseText.
inline constexpr Op<3, char*(const wchar_t* key, const wchar_t* name, uint32_t codePage)> pszRead;  // ours
inline constexpr Op<4, void(char* text)> ReleaseText;                                               // ours
}  // namespace settings_store

namespace call {
// The store of that name with a reference added, or null.
inline constexpr Op<314, ISettingsStore*(const wchar_t* name)> pOpenSettingsStore;  // ours
}  // namespace call

}  // namespace qelmar
