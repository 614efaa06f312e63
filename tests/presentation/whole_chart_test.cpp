// A real chart through the DLL: the same picture on every target, and nothing lost when the host fails.
#include <filesystem>

#include "devhost/control/chart_control.h"
#include "devhost/ledger.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using WholeChart = HostTest;

// The mean difference of the green channel, which carries most of the brightness.
double Difference(const devhost::Image& a, const devhost::Image& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(uint8_t(a.pixels[i] >> 8) - uint8_t(b.pixels.at(i) >> 8));
    return sum / a.pixels.size();
}

TEST_F(WholeChart, AControlShowsWhatABitmapFileHolds) {
    const std::wstring chart = RunExample("02-line");
    const devhost::Image file = Draw(chart);
    ASSERT_GT(Difference(file, devhost::Image(file.size, devhost::kOpaqueWhite)), 1);

    const devhost::PlacedControl control(*host, file.size);
    ASSERT_TRUE(control->Show(chart));
    EXPECT_EQ(Difference(control->Picture(), file), 0);
}

TEST_F(WholeChart, AnExportGivesEverythingBackWhicheverHostCallFails) {
    const std::wstring chart = RunExample("02-line");
    Draw(chart, {200, 150});
    const std::wstring file = std::filesystem::temp_directory_path() / "qelmar-failing-export";
    devhost::Ledger& ledger = devhost::TheLedger();
    for (const char* function : {"SaveAsBMP", "SaveAsWMF", "SaveAsEMF"}) {
        int64_t attempt = 0;
        do {
            ledger.FailAttempt(++attempt);
            Call(function, chart, file);
            EXPECT_EQ(ledger.Outstanding("painter") + ledger.Outstanding("font"), 0) << function << attempt;
        } while (ledger.HasFailed());
        ledger.FailAttempt(0);
        EXPECT_GT(attempt, 2);
        EXPECT_TRUE(std::filesystem::remove(file));
    }
}

}  // namespace
}  // namespace qelmar
