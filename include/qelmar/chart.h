#pragma once

#include "qelmar/interface.h"

namespace qelmar {

// A chart as the host's control holds it.
struct IChart : CountedInterface<6, 7> {};

// The same chart as the language holds it: a chart handle. It lies one pointer behind its IChart.
struct IChartHandle : CountedInterface<0, 1> {};

}  // namespace qelmar
