#include "devhost/crash_report.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

namespace qelmar::devhost {
namespace {

// One crash, told with its stack, and nothing more: a report that crashes itself tells of a second.
class TellsOfOneCrash : public testing::MatcherInterface<const std::string&> {
public:
    bool MatchAndExplain(const std::string& report, testing::MatchResultListener*) const override {
        const size_t first = report.find("crash: exception 0xe0000042\n");
        return first != std::string::npos && report.find("  at ", first) != std::string::npos &&
               report.find("crash:", first + 1) == std::string::npos;
    }
    void DescribeTo(std::ostream* out) const override { *out << "tells of exception 0xe0000042 and of no other"; }
};

// A thread's stack is short: the report walks it to its end, where the system leaves no return address.
[[noreturn]] void CrashOnAThreadOfItsOwn() {
    constexpr DWORD kFault = 0xE0000042;
    std::thread([] { RaiseException(kFault, EXCEPTION_NONCONTINUABLE, 0, nullptr); }).join();
    std::abort();
}

TEST(CrashReport, TellsOfACrashOnAShortStackOnceAndEndsTheProcess) {
    constexpr int kCrashExitStatus = 3;
    EXPECT_EXIT(CrashOnAThreadOfItsOwn(), testing::ExitedWithCode(kCrashExitStatus),
                testing::Matcher<const std::string&>(new TellsOfOneCrash));
}

}  // namespace
}  // namespace qelmar::devhost
