// The compiler's libraries are linked into the DLL, but were written for programs: what they take they never give back.
#pragma once

namespace qelmar {

// For the unloading of the DLL; nothing may throw afterwards.
void ReleaseRuntimeLibraries() noexcept;

}  // namespace qelmar
