// The chart interface's operations, a file for each group.
#pragma once

#include "host/graph_interface.h"
#include "model/graph.h"
#include "qelmar/table.h"

namespace qelmar {

using ChartTable = Table<CGraphInterface, chart::kOperationCount>;

void AddDisplayOperations(ChartTable& table);
void AddSettingsOperations(ChartTable& table);
void AddDataOperations(ChartTable& table);
void AddAxisOperations(ChartTable& table);
void AddEndUserOperations(ChartTable& table);

// An operation on the chart's slot, for what can replace the graph. Without a chart it answers `NoChart`.
template <int NoChart = 0, class Body>
constexpr auto OnSlot(Body) {
    return [](CGraphInterface& self, auto... args) {
        using Result = decltype(Body()(std::declval<CGraphSlot&>(), args...));
        if (CGraphSlot* slot = self.GetSlot()) return Body()(ChartInUse(*slot).Slot(), args...);
        if constexpr (NoChart == 0) {
            return Result();
        } else {
            return static_cast<Result>(NoChart);
        }
    };
}

// The same for an operation on the graph.
template <int NoChart = 0, class Body>
constexpr auto OnGraph(Body) {
    return OnSlot<NoChart>([](CGraphSlot& slot, auto... args) { return Body()(*slot.Graph(), args...); });
}

template <auto Member, int NoChart = 0>
inline constexpr auto Forward = OnGraph<NoChart>(Method<Member>);

template <auto Field>
inline constexpr auto Read = OnGraph([](CGraph& graph) { return graph.*Field; });

template <auto Field>
inline constexpr auto Write = OnGraph([](CGraph& graph, auto value) { graph.*Field = value; });

}  // namespace qelmar
