/*
 * Connects a chart to a host program object and gives tests short ways to fill series, label
 * categories and bind sources. The tests write through `list`, call Refresh to run the layout
 * step, and then compare what ValuesOf and AllLabels read back.
 */
#pragma once

#include "devhost/call_interface.h"
#include "model/graph.h"
#include "model/host_context.h"
#include "model/series/category_list.h"
#include "model/series/series.h"
#include "model/sources/source_desc.h"
#include "model/time_axis.h"
#include "runtime/values/dynamic_value.h"
#include "tests/support/engine_test.h"

namespace qelmar {

// A chart that draws nothing, in a running program.
class SeriesFixture : public EngineTest {
protected:
    using Values = std::vector<std::optional<double>>;
    using Labels = std::vector<std::wstring>;
    static constexpr auto kGap = std::nullopt;

    struct Chart : CGraph {
        void Paint() override {}
        CTimeAxis* pGetTimeAxis() override { return hasAxis ? &axis : nullptr; }
        CTimeAxis axis;
        bool hasAxis = true;
    };

    SeriesFixture() {
        auto context = std::make_shared<CHostContext>(&services->application, nullptr);
        context->bSetUp(&services->application, nullptr);
        graph.SetHostContext(context);
        graph.SetHostObject(program);
    }

    void Fill(int32_t series, std::initializer_list<double> values) {
        // Appending goes on after the highest number, so Fill(1, {1, 2}) and then Fill(1, {3})
        // leave 3 at point 3. A failed ASSERT leaves this helper only, not the test.
        for (const double value : values) ASSERT_TRUE(list.bAppendValue(defaults, series, value));
    }

    void SetLabel(int32_t category, const devhost::Value& value) {
        ASSERT_TRUE(list.Categories().bSetCategoryLabel(category, CDynamicValue::Of(value), CLabelFormat::Of(graph)));
    }

    Status Bind(int32_t series, const CDataSourceDesc& desc) {
        Status status = Status::Ok;
        const bool bound = list.nSetSeriesSource(defaults, series, desc, status);
        // The return value and the status must agree, so each bind checks them against each other.
        EXPECT_EQ(bound, status == Status::Ok);
        return status;
    }

    Status Bind(int32_t series, SourceKind kind, const wchar_t* a, const wchar_t* b = nullptr,
                const wchar_t* c = nullptr) {
        return Bind(series, {.kind = kind, .chart = &graph, .texts = {a, b, c}});
    }

    bool Refresh() { return list.bComputeBounds(graph); }

    // From 1 to the highest number.
    Values ValuesOf(int32_t series) const {
        Values values;
        // Numbers below 1 can be stored too but are left out here; tests read them with GetValue.
        for (int32_t point = 1; point <= list.nGetSeriesLastNumber(series); ++point) {
            values.push_back(list.GetValue(series, point));
        }
        return values;
    }

    Labels AllLabels() const {
        Labels labels;
        for (int32_t number = 1; number <= list.Categories().Numbers().highest; ++number) {
            labels.push_back(list.Categories().pszGetLabel(number));
        }
        return labels;
    }

    // The order of these members matters: data, list and defaults are built from the objects
    // declared before them.
    const HostRef<devhost::CallInterface> program = MakeCounted<devhost::CallInterface>();
    devhost::ProgramData& data = program->data;
    Chart graph;
    CSeriesList& list = graph.seriesList;
    const CSeriesDefaults defaults = graph.SeriesDefaults();
};

}  // namespace qelmar
