// Defined in host/, the one place that knows every chart class.
#pragma once

#include <memory>

#include "qelmar/chart_types.h"
#include "qelmar/host_ref.h"

namespace qelmar {

class CGraph;
class CGraphSlot;
struct IChart;

// A new graph of the class that draws `type`. An unknown type gives a line chart whose status is OutOfRange.
std::unique_ptr<CGraph> pclCreateGraph(ChartType type);

// An interface on the slot's chart that is neither controlled nor its owner.
HostRef<IChart> NewChartInterface(CGraphSlot& slot);

}  // namespace qelmar
