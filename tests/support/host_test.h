#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devhost/host.h"
#include "devhost/painter/image.h"

namespace qelmar {

// For tests through the real DLL: starts a host with one program, and checks at the end that every string, object and
// reference has come back and that the engine's heap is empty. A derived fixture's members are destroyed before that.
//
//     Do("CreateChart", "c", ChartType::Line);
//     EXPECT_EQ(Call("SeriesValue", "c", 0, 42.5).status, Status::OutOfRange);
//     EXPECT_EQ(Do("ValueAt", "c", 1, 1).AsReal(), 0);
//
//     const std::wstring chart = RunExample("02-line");
//     devhost::Recorder recorder;  // without one, Draw answers the real picture
//     Draw(chart);
class HostTest : public testing::Test {
protected:
    explicit HostTest(const devhost::HostSettings& settings = {});
    ~HostTest() override;

    // Ends this host, with the same checks, and starts another.
    void Restart(const devhost::HostSettings& settings = {});

    devhost::Program& Program() { return *host->program; }

    // See devhost::ToValue for what may be an argument.
    devhost::Outcome Call(std::string_view function, const auto&... arguments) {
        return Program().Call(function, arguments...);
    }

    // A call that must not report an error. Answers its result.
    devhost::Value Do(std::string_view function, const auto&... arguments) {
        return ExpectSuccess(function, Call(function, arguments...));
    }

    // Runs script text and answers all that it printed.
    std::string Transcript(std::string_view text);
    // Script text, or examples/NAME.chart, that must run without an error. Answers the chart that it created last.
    std::wstring RunScript(std::string_view text);
    std::wstring RunExample(std::string_view name);

    // Has the chart drawn to a BMP file, which must succeed. A size replaces the chart's rectangle.
    devhost::Image Draw(const devhost::Value& chart, Size size = {});
    devhost::Image Draw(const char* chart, Size size = {}) { return Draw(devhost::ToValue(chart), size); }

    std::optional<devhost::Host> host;

private:
    static devhost::Value ExpectSuccess(std::string_view function, const devhost::Outcome& outcome);
    void Stop();
};

}  // namespace qelmar
