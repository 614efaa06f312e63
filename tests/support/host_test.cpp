/*
 * Runs a host for each test and lets tests drive it by single calls, script text or drawings, with
 * the ledger settled before the host starts and after it ends.
 */
#include "tests/support/host_test.h"

#include "devhost/files.h"
#include "devhost/painter/image_file.h"
#include "devhost/script/script.h"

namespace qelmar {

using namespace devhost;

HostTest::HostTest(const HostSettings& settings) {
    TheLedger().Settle();
    host.emplace(settings);
}

HostTest::~HostTest() { Stop(); }

void HostTest::Stop() {
    TheLedger().FailAttempt(0);
    // Reset by hand, because the member would otherwise outlive the check in the next line.
    host.reset();
    EXPECT_EQ(TheLedger().Settle(), "");
}

void HostTest::Restart(const HostSettings& settings) {
    Stop();
    host.emplace(settings);
}

Value HostTest::ExpectSuccess(std::string_view function, const Outcome& outcome) {
    // A failure is noted but does not stop the test, so the caller still gets the value.
    EXPECT_EQ(outcome.status, Status::Ok) << function << ": " << ToUtf8(outcome.message);
    return outcome.value;
}

std::string HostTest::Transcript(std::string_view text) {
    std::string printed;
    // The exit status is not looked at, so a script with errors still answers what it printed.
    Script(*host, [&](const std::string& line) { printed += line + '\n'; }).RunText(text, "script");
    return printed;
}

std::wstring HostTest::RunScript(std::string_view text) {
    std::string printed;
    Script script(*host, [&](const std::string& line) { printed += line + '\n'; });
    EXPECT_EQ(script.RunText(text, "script"), ExitStatus::Success) << printed;
    return script.lastChart;
}

std::wstring HostTest::RunExample(std::string_view name) {
    const auto text = ReadWholeFile(L"examples/" + FromUtf8(name) + L".chart");
    EXPECT_TRUE(text) << "there is no example " << name;
    return RunScript(text.value_or(""));
}

Image HostTest::Draw(const Value& chart, Size size) {
    const TemporaryFile bitmap;
    if (size != Size()) Do("ChartRectangle", chart, 0, 0, size.width, size.height);
    Do("DisplayToBMPFile", chart, bitmap.Path());
    Do("DrawChart", chart);
    // A file that cannot be read gives an empty image instead of ending the test here.
    return ReadImageFile(bitmap.Path()).value_or(Image());
}

}  // namespace qelmar
