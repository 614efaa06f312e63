#pragma once

#include <array>
#include <optional>
#include <string>

#include "qelmar/chart_types.h"
#include "qelmar/geometry.h"
#include "runtime/numeric.h"

namespace qelmar {

class CDynamicValue;
class CGraph;
class CXError;
struct CPointInfoRecord;

inline constexpr int32_t kNoPoint = -1;

// An element of a chart: what a hit test finds.
struct CPointInfo {
    int32_t series = kAnySeries;
    int32_t point = kNoPoint;
    std::array<double, 4> values = {kMissingValue, kMissingValue, kMissingValue, kMissingValue};
    std::wstring text;  // the path of a multi-level pie's node

    bool IsElement() const { return series != kAnySeries || point != kNoPoint; }
};

// The element under the cursor, and the one that the tooltip tells of.
struct HoverState {
    CPointInfo element;
    std::optional<Point> pixel;  // where `element` was found; none before the first test and after a paint
    int32_t tooltipSeries = kAnySeries;
    int32_t tooltipPoint = 0;
    std::wstring tooltipPath;
};

// Runs the graph's hit test and keeps the answer as its element under the cursor.
const CPointInfo& FindElementAt(CGraph& graph, Point pixel, int32_t seriesFilter = kAnySeries);

enum class PointProperty : int32_t { Series, Point, Value1, Value2, Value3, Value4, Text };

// `error` may be null. A missing value leaves `out` as it is.
bool bReadPointProperty(CGraph& graph, Point pixel, PointProperty property, CDynamicValue& out, CXError* error);
bool bReadCurrentProperty(CGraph& graph, PointProperty property, CDynamicValue& out, CXError* error);

}  // namespace qelmar
