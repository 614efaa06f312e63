/*
 * Chooses the masks for dates and times and joins them for tooltips on a time axis. The category
 * mask goes before the host format's default, and the tooltip mask builds on both getters.
 */
#include "model/time_masks.h"

#include "model/graph.h"
#include "model/series/category_list.h"
#include "runtime/masks/date_mask.h"
#include "runtime/text/text_helpers.h"

namespace qelmar {
namespace {

// The first replacement also spoils the AM and PM markers, so the next two restore them: "hh:MM
// AM" passes through "hh:mm Am".
std::wstring WithSmallMinutes(std::wstring timeMask) {
    ReplaceAll(timeMask, L"M", L"m");
    ReplaceAll(timeMask, L"Am", L"AM");
    ReplaceAll(timeMask, L"Pm", L"PM");
    return timeMask;
}

}  // namespace

TextKind nTimeUnitMaskField(TimeUnit unit) {
    if (unit < TimeUnit::Millisecond || unit > TimeUnit::Year) return TextKind::CategoryMask;
    // Relies on the tick masks following MillisecondMask in the order of the units.
    return static_cast<TextKind>(static_cast<int32_t>(TextKind::MillisecondMask) + static_cast<int32_t>(unit));
}

std::wstring pszGetDateMask(const CGraph& graph) {
    const std::wstring& own = graph.working.Text(TextKind::CategoryMask);
    return own.empty() ? DefaultDateMask(graph.pGetHostFormat()) : own;
}

std::wstring pszGetTimeMask(const CGraph& graph) {
    const std::wstring& own = graph.working.Text(TextKind::CategoryMask);
    return own.empty() ? DefaultTimeMask(graph.pGetHostFormat()) : own;
}

std::wstring sGetTimeAxisTooltipMask(const CGraph& graph, bool hasDate) {
    const ValueType type = graph.seriesList.Categories().nGetValueType();
    if (IsTimeType(type) || !hasDate) return WithSmallMinutes(pszGetTimeMask(graph));
    // An own mask is returned by both getters, so joining them would write it twice.
    if (IsDateType(type) || !graph.working.Text(TextKind::CategoryMask).empty()) return pszGetDateMask(graph);
    return pszGetDateMask(graph) + L" " + WithSmallMinutes(pszGetTimeMask(graph));
}

}  // namespace qelmar
