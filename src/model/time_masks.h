// The masks by which a chart writes dates and times: its category mask, else the host's, else the system's.
#pragma once

#include <string>

#include "qelmar/settings.h"

namespace qelmar {

class CGraph;

// Where the tick mask of a unit is kept; the category mask for an unknown unit.
TextKind nTimeUnitMaskField(TimeUnit unit);

std::wstring pszGetDateMask(const CGraph& graph);
std::wstring pszGetTimeMask(const CGraph& graph);

// For a date, a time or both, as the categories are. Minutes are written "m", so that they are not read as months.
std::wstring sGetTimeAxisTooltipMask(const CGraph& graph, bool hasDate = true);

}  // namespace qelmar
