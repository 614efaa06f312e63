// What the sweep of failing allocations has found.

#include "devhost/painter/recorder.h"
#include "qelmar/parameter_codes.h"
#include "tests/support/control_test.h"

namespace qelmar {
namespace {

using devhost::TheLedger;

// Repeats one operation with a later attempt failing each time, and then checks that what it left
// behind still fits together. ForEachFailure makes chart "c" anew, arms the ledger with the
// attempt's number, runs the operation, and reads HasFailed before it disarms the ledger with 0.
// The check therefore runs undisturbed, and just for rounds in which something did fail; the first
// round without a failure ends the sweep. The tests of a control's paint and creation write their
// own loops, as they end on other conditions.
class LackOfMemory : public ControlTest {
protected:
    // On a new chart each time: `call` with one of its attempts failing, then `check`.
    void ForEachFailure(ChartType type, auto call, auto check) {
        for (int64_t attempt = 1;; ++attempt) {
            SCOPED_TRACE(attempt);
            Do("CreateChart", "c", type);
            TheLedger().FailAttempt(attempt);
            call();
            const bool failed = TheLedger().HasFailed();
            TheLedger().FailAttempt(0);
            // Rounds 1 and 2 must both meet a failure, so an operation that makes no attempts at
            // all cannot pass by ending the sweep at once.
            EXPECT_TRUE(failed || attempt > 2);
            if (!failed) return;
            check();
        }
    }
};

TEST_F(LackOfMemory, KeepsTheValuesOfAPointTogether) {
    const auto fail = [&] { Call("PairValue", "c", 1, 10.0, 20.0); };
    ForEachFailure(ChartType::Scatter, fail, [&] {
        Do("PairValue", "c", 1, 30.0, 40.0);
        const double x = Do("ValueAt", "c", 1, 1).AsReal(), y = Do("ValueAt", "c", 2, 1).AsReal();
        // Both pairs put y 10 above x, so 10 with 20 passes as 30 with 40 does, while a mix such
        // as 30 with 20 fails.
        EXPECT_EQ(y, x + 10);
    });
}

TEST_F(LackOfMemory, LeavesNoValueWithoutItsLabel) {
    const auto store = [&] { Call("ValueByCategoryName", "c", "a label that needs the heap", 7.0); };
    ForEachFailure(ChartType::Pie, store, [&] {
        store();
        Call("ValueAt", "c", 1, 1);  // reports the failure
        // The same label is stored twice, so one 7 may stand in the first two places. A value left
        // there without its label would let the second store add another, and the sum would be 14.
        EXPECT_EQ(Do("ValueAt", "c", 1, 1).AsReal() + Do("ValueAt", "c", 1, 2).AsReal(), 7);
    });
}

TEST_F(LackOfMemory, ForANewCategoryIsReported) {
    Status status = Status::Ok;
    const auto store = [&] {
        status = Call("ValueAtCategoryValue", "c", 1, devhost::Value::Date(L"20240115"), 7.0).status;
    };
    ForEachFailure(ChartType::Line, store, [&] {
        const devhost::Outcome read = Call("ValueAt", "c", 1, 1);
        // The failure may be reported by the storing call or by the read after it; if neither does
        // so, the value must be there.
        EXPECT_TRUE(status == Status::NotStored || read.status == Status::NotStored || read.value.AsReal() == 7);
    });
}

TEST_F(LackOfMemory, InAConversionIsNotTakenForZero) {
    Do("CreateChart", "c", ChartType::GroupedBar);
    TheLedger().FailAttempt(1);
    EXPECT_EQ(Call("View3D", "c", ViewCode::LightX, "40").status, Status::NotStored);
}

TEST_F(LackOfMemory, InTheControlsPaintIsReportedByDrawChart) {
    Do("CreateChart", "c", ChartType::Line);
    for (const double value : {5, 7}) Do("SeriesValue", "c", 1, value);
    devhost::Recorder recorder;
    ASSERT_TRUE(control->Show(L"c"));
    const size_t whole = recorder.Items().size();
    // The condition asks about the round just finished, so the first round, which has none before
    // it, is let in by its number.
    for (int64_t attempt = 1; attempt == 1 || TheLedger().HasFailed(); ++attempt) {
        recorder.Clear();
        chart::bSetDisplayImage(Chart(), &*control);
        TheLedger().FailAttempt(attempt);
        // A drawing that reports an error may be incomplete. One that answers Ok although memory
        // was refused must have as many items as the undisturbed painting counted in `whole`.
        if (Call("DrawChart", "c").status == Status::Ok && TheLedger().HasRefusedMemory()) {
            EXPECT_EQ(recorder.Items().size(), whole) << attempt;
        }
    }
}

TEST_F(LackOfMemory, LeavesTheNameOfAControlsChartFree) {
    // A failed Create leaves Chart() null, which brings the next round, and that round first
    // checks that the name was not left taken.
    for (int64_t attempt = 1; !Chart(); ++attempt) {
        ASSERT_FALSE(Do("ChartExists", "c").AsBool()) << attempt;
        TheLedger().FailAttempt(attempt);
        control->Create(L"c", ChartType::Line);
    }
}

}  // namespace
}  // namespace qelmar
