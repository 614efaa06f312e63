// How a host that shows charts on pages or in reports adapts their fonts.
//
// A counted object that an operation answers carries a reference for the caller, and may be null.
#pragma once

#include "qelmar/data_sources.h"
#include "qelmar/settings.h"

namespace qelmar {

// The window, page or report that is being drawn.
struct IGateObject : CountedInterface<0, 1> {};
struct IFontHook : CountedInterface<0, 1> {};

enum class FontHookMode : int32_t { Report = 1, Page = 4 };

namespace gate {
// Of application::kObjectGate.
inline constexpr Operation<IGate, 2, IGateObject*()> pGetCurrentObject;  // ours
}  // namespace gate

namespace gate_object {
inline constexpr Operation<IGateObject, 2, IFontHook*()> pGetFontHook;  // ours
}  // namespace gate_object

namespace font_hook {
// `adapted` comes in as a copy of `original`.
inline constexpr Operation<IFontHook, 2, void(const LogFont* original, FontHookMode, LogFont* adapted)> Adapt;  // ours
}  // namespace font_hook

}  // namespace qelmar
