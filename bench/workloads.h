#pragma once

#include <span>
#include <string_view>

#include "devhost/host.h"
#include "qelmar/chart.h"

namespace qelmar::bench {

inline constexpr const wchar_t* kChartName = L"bench";

// An empty chart, and the data to load into it.
struct Job {
    devhost::Program& program;
    IChart* chart;
    int32_t size;
    std::span<const double> values;
};

struct Workload {
    std::string_view name;
    ChartType type;
    std::vector<double> (*makeValues)(int32_t size);  // not timed
    void (*load)(const Job&);
};

// Null for an unknown name.
const Workload* FindWorkload(std::string_view name);

}  // namespace qelmar::bench
