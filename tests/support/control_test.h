#pragma once

#include "devhost/control/chart_control.h"
#include "tests/support/host_test.h"

namespace qelmar {

// For tests through the chart interface: a host with a control of 640 x 480, without a window.
class ControlTest : public HostTest {
protected:
    explicit ControlTest(const devhost::HostSettings& settings = {}) : HostTest(settings) {}

    IChart* Chart() const { return control->Chart(); }

    // A new chart "c" of the type, with the calls of the transcript, taken by the control.
    void ShowNewChart(ChartType type, std::string_view transcript) {
        control->Close();
        Do("CreateChart", "c", type);
        Transcript(transcript);
        control->Show(L"c");
    }

    // The chart's own record, which a test may write to.
    CParamRecord& Params() const {
        CParamRecord* record = nullptr;
        chart::bGetParams(Chart(), &record);
        return *record;
    }

    devhost::PlacedControl control{*host, {640, 480}};
};

}  // namespace qelmar
