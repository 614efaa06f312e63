// The component instance: what one running program holds of the module. It owns that program's charts and fonts.
//
// The host makes it with pQueryProxy(Proxy::Component), opens it, and brackets every language call with
// pSwapCallRecord. Afterwards it looks into the error holder, and clears it itself. Calls must not overlap.
#pragma once

#include "qelmar/host_objects.h"

namespace qelmar {

struct IComponent : Interface {};

namespace component {

template <size_t N, class Signature>
using Op = Operation<IComponent, N, Signature>;

inline constexpr Op<0, int32_t()> nGetKind;
inline constexpr Op<1, int32_t()> nGetVersion;
inline constexpr Op<2, int32_t()> nGetModuleTag;
inline constexpr Op<6, int32_t()> Destroy;
// The error of the last call that failed. The instance keeps the reference.
inline constexpr Op<8, Interface*()> pGetErrorHolder;
// Until it is opened, an instance is at design time. False without a host application.
inline constexpr Op<9, Bool()> bOpen;
inline constexpr Op<10, void()> Close;
inline constexpr Op<11, Bool(int32_t setting, uint32_t value)> bSetValue;
// Installs the record of the call under way, or null, and answers the previous one.
inline constexpr Op<12, CCallRecord*(CCallRecord*)> pSwapCallRecord;
// The host's two ways of calling by number. This module has no such functions; the second tells whether the error
// holder is clear.
inline constexpr Op<13, int32_t(CCallRecord*)> nDispatch;
inline constexpr Op<14, Bool(CCallRecord*)> bDispatchChecked;
inline constexpr Op<18, void(uint32_t flags)> Delete;
inline constexpr Op<19, Bool()> bSetUpHostContext;
inline constexpr Op<20, void()> ReleasePrintComponent;

inline constexpr size_t kOperationCount = 24;

inline constexpr int32_t kCreatorThreadSetting = 1;

}  // namespace component

}  // namespace qelmar
