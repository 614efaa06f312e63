// Data sources as a program binds them, through the DLL.
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

class SourceFunctions : public HostTest {
protected:
    SourceFunctions() {
        devhost::ProgramData& data = Program().callInterface->data;
        data.procedures[L"Square"] = [](int32_t, int32_t point) {
            // From the fourth point on the procedure answers an empty value, so it has only three
            // points to give.
            return point <= 3 ? devhost::Value(point * point) : devhost::Value();
        };
        data.arrays[L"Grid"] = {.kind = ArrayKind::TwoDimensional, .rows = {{1, 2}, {3, 4}, {5, 6}}};
        data.controls[L"List"] = {.items = {{7}, {8}, {9}}};
        data.engine = MakeCounted<devhost::DataEngine>();
        data.engine->files[L"Orders"] = {.items = {{L"Town"}, {L"Sales"}},
                                         .records = {{L"Lyon", 30}, {L"Nice", 10}, {L"Metz", 20}}};
        Do("CreateChart", "c", ChartType::Line);
    }

    void BindEveryKind() {
        Call("SeriesSource", "c", 1, SourceKind::ValueList, "1;2;2.5");
        Call("SeriesSource", "c", 2, SourceKind::NamedValue, "Square");
        Call("SeriesSource", "c", 3, SourceKind::DataFile, "Orders", "Sales");
        Call("SeriesSource", "c", 4, SourceKind::HostArray, "Grid", "2");
        Call("SeriesSource", "c", 5, SourceKind::Control, "List");
        // Series 6 is the straight line fitted to series 3. Sales of 30, 10 and 20 have a mean of
        // 20 and a slope of -5, so the third point is 20 - 5 = 15.
        Call("SeriesKind", "c", 6, Formula::Line, 3);
        Call("CategorySource", "c", SourceKind::DataFile, "Orders", "Town");
    }

    // Looking a category up by its label fetches what is due.
    void Fetch() { Call("SeriesWidth", "c", "Lyon", 10); }

    void ExpectThirdPoints() {
        // Series and points count from 1, so series is raised before the call and the message
        // names the series just read.
        for (int32_t series = 0; const double expected : {2.5, 9.0, 20.0, 6.0, 9.0, 15.0}) {
            EXPECT_EQ(Do("ValueAt", "c", ++series, 3).AsReal(), expected) << series;
        }
        EXPECT_EQ(Do("CategoryLabel", "c", 3).AsText(), L"Metz");
    }
};

TEST_F(SourceFunctions, FillAChartFromEveryKind) {
    BindEveryKind();
    Fetch();
    ExpectThirdPoints();
    EXPECT_EQ(Call("SeriesSource", "c", 1, SourceKind::HostArray, "Nowhere").status, Status::UnknownArray);
}

// Each round makes one later allocation fail while binding and fetching, then does the same work
// again without failures on whatever the first try left behind. The rounds end when no allocation
// fails, which means that the number has passed the last one.
TEST_F(SourceFunctions, RecoverFromTheFailureOfAnyOneAllocation) {
    devhost::Ledger& ledger = devhost::TheLedger();
    bool failed = true;
    for (int64_t attempt = 1; failed && !HasFailure(); ++attempt) {
        SCOPED_TRACE(attempt);
        ledger.FailAttempt(attempt);
        BindEveryKind();
        Fetch();
        failed = ledger.HasFailed();
        // Zero turns the failures off, which is why attempts start at 1.
        ledger.FailAttempt(0);

        BindEveryKind();
        Fetch();
        ExpectThirdPoints();
        // Removes the series so that the next round has to allocate them again.
        Do("DeleteSeries", "c");
    }
}

}  // namespace
}  // namespace qelmar
