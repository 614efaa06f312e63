#pragma once

#include "devhost/control/chart_control.h"
#include "model/graph.h"
#include "tests/support/host_test.h"

namespace qelmar {

enum class Reached { ByName, ByHandle };

// A line chart named "c", which every test reaches once by its name and once by its handle.
class FunctionTest : public HostTest, public testing::WithParamInterface<Reached> {
protected:
    FunctionTest() { Create(ChartType::Line); }

    void Create(ChartType type) {
        handle.Reset();
        Do("CreateChart", "c", type);
        handle = Adopt(manager::pGetChartByName(devhost::ManagerOf(*host), L"c"));
    }

    void RestartWith(const devhost::HostSettings& settings) {
        handle.Reset();
        Restart(settings);
        Create(ChartType::Line);
    }

    devhost::Value Chart() const { return GetParam() == Reached::ByName ? L"c" : devhost::ToValue(handle); }

    // The three put the chart in front of the arguments. The last expects no error.
    devhost::Outcome On(std::string_view function, const auto&... arguments) {
        return Call(function, Chart(), arguments...);
    }
    Status StatusOf(std::string_view function, const auto&... arguments) { return On(function, arguments...).status; }
    devhost::Value Ok(std::string_view function, const auto&... arguments) {
        return Do(function, Chart(), arguments...);
    }

    double ValueAt(int32_t series, int32_t point) { return Ok("ValueAt", series, point).AsReal(); }
    void Paint() { Draw(Chart(), {320, 200}); }

    // For what no function reads back. The object is the DLL's: read it, never change it.
    const CGraph& Graph() const { return *chart::pGetGraph(handle); }
    const CGraphParameters& Stored() const { return Graph().stored; }

    HostRef<IChart> handle;
};

inline std::string ReachedName(const testing::TestParamInfo<Reached>& info) {
    return info.param == Reached::ByName ? "ByName" : "ByHandle";
}

#define FUNCTION_TEST_SUITE(Name) \
    using Name = FunctionTest;    \
    INSTANTIATE_TEST_SUITE_P(, Name, testing::Values(Reached::ByName, Reached::ByHandle), ReachedName)

}  // namespace qelmar
