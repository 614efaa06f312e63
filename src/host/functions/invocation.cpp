/*
 * Supplies the steps that Run puts around a body. Construction ensures that a call record is
 * installed, FindChart consumes the locator, NextArgument walks through the remaining arguments,
 * and CheckStatus follows the body. Destruction removes the record only if this call installed it.
 */
#include "host/functions/invocation.h"

#include "host/graph_interface.h"
#include "host/graph_manager.h"

namespace qelmar {
namespace {

// Whoever needs the host during the call asks the instance, so a host that has installed no record gets this one's.
bool InstallIfNone(CGraphManager& manager, CCallRecord& record) {
    // A nested call leaves the outer record in place, and the false keeps its destructor from
    // clearing it.
    if (manager.pGetCurrentCall()) return false;
    manager.pSwapCallRecord(&record);
    return true;
}

CGraphSlot* SlotOfHandle(IChartHandle* handle) { return handle ? CGraphInterface::From(handle)->GetSlot() : nullptr; }

}  // namespace

Invocation::Invocation(const FormRules& rules, Overload overload, CCallRecord& record, IComponent& instance,
                       void* const* arguments) noexcept
    : rules_(rules),
      overload_(overload),
      record_(record),
      arguments_(arguments),
      instance_(Share(&CGraphManager::Of(instance))),
      installsRecord_(InstallIfNone(*instance_, record)),
      call_(*instance_, *instance_->pGetCurrentCall()) {}

Invocation::~Invocation() {
    if (installsRecord_) call_.manager.pSwapCallRecord(nullptr);
}

bool Invocation::FindChart() {
    if (overload_.locator == Locator::None) return true;
    const void* first = *arguments_++;
    if (overload_.locator == Locator::Handle) {
        // An empty handle is not reported as an error; the caller just gets the substitute result.
        if (CGraphSlot* slot = SlotOfHandle(*static_cast<IChartHandle* const*>(first))) chart_.emplace(*slot);
    } else {
        const std::wstring_view name = TextOrEmpty(*static_cast<const wchar_t* const*>(first));
        const CGraph* chart = call_.manager.pFindGraphByName(name);
        if (chart) chart_.emplace(*chart->slot);
        if (!chart && rules_.reportsUnknownName) call_.Report(Status::UnknownChart, {name});
    }
    return chart_.has_value();
}

void Invocation::CheckStatus() {
    // An error already reported takes precedence, and the chart's status then stays for a later
    // call.
    if (rules_.checksStatus && !call_.HasReported() && chart_ && chart_->Graph()) call_.Check(*chart_->Graph());
}

const void* Invocation::NextArgument() {
    const size_t position = position_++;
    // With one of three parameters given, positions 1 and 2 yield the addresses of their
    // fallbacks.
    return position < overload_.given ? arguments_[position] : &rules_.parameters[position].fallback;
}

void Invocation::SetResult(const void* value, TypeCode code) {
    call::SetResult(record_.callInterface, record_.resultSlot, value, type_code::Base(code));
}

}  // namespace qelmar
