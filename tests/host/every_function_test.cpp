// What holds for all the overloads of the descriptor.

#include <limits>

#include "devhost/control/chart_control.h"
#include "devhost/script/line.h"
#include "devhost/script/script.h"
#include "tests/support/host_test.h"

namespace qelmar {
namespace {

using namespace devhost;

// What Fill puts in for each kind of parameter. An empty initialiser gives 1, 1 and an empty text,
// and {0, -1e300} keeps the empty text. The text is only pointed at, so it must outlive the call;
// the fillings here use literals.
struct Filling {
    int32_t integer = 1;
    double real = 1;
    const wchar_t* text = L"";
};

class EveryFunction : public HostTest {
protected:
    // The visitor runs once per overload, so a return inside it skips that overload and not the
    // whole function. The trace adds the function's name to a failure.
    void ForEachOverload(auto visit) {
        for (const auto& [name, function] : Program().language.Functions()) {
            SCOPED_TRACE(std::string(name));
            for (const auto& overload : std::span(function->overloads, function->overloadCount)) visit(name, overload);
        }
    }

    // Reads the first parameter without a check, so an overload passed here must have at least
    // one.
    static bool IsByHandle(const COverloadEntry& overload) {
        return ParametersOf(overload)[0] == type_code::kChartHandle;
    }
    static bool NeedsChart(std::string_view function) { return function != "CreateChart" && function != "DefineFont"; }

    Outcome Invoke(const COverloadEntry& overload, const Value& chart, const Filling& filling) {
        std::vector<Value> arguments;
        for (const TypeCode code : ParametersOf(overload)) arguments.push_back(Fill(code, filling));
        // Runs after the filling, since it overwrites the first value. An Int32 there is a number
        // and not a chart, as in "DefineFont 1 12 0", and stays as filled.
        if (arguments[0].Type() != ValueType::Int32) arguments[0] = chart;
        return Program().Invoke(overload, arguments);
    }

private:
    static Value Fill(TypeCode code, const Filling& filling) {
        using namespace type_code;
        switch (Base(code)) {
            case kBoolean:
            case kInteger: return filling.integer;
            case kReal:
            case kDynamic: return filling.real;
            // Widened to 64 bits before the product, so that both extremes fit: INT32_MIN gives
            // exactly -2^63, and INT32_MAX gives 2^63 - 2^32.
            case kDuration: return Value::Duration(filling.integer * (int64_t{1} << 32));
            case kText8:
            case kText:
            case kName: return filling.text;
            default: return ToValue(nullptr);  // no object, no window and no file name
        }
    }
};

TEST_F(EveryFunction, WithoutAChartAnswersItsDefault) {
    // Keyed by the base code of the return type. The lookup uses at(), which throws for a code
    // that is not listed, so a new return type needs an entry here.
    const std::map<TypeCode, std::string> byType = {{1, "false"},  {8, "0"},        {12, "0"},       {19, "\"\""},
                                                    {121, "\"\""}, {111, "(null)"}, {31, "(empty)"}, {0, "(empty)"}};
    // These replace the default of the type only where the chart is given by an unknown name:
    // PixelToXValue then answers -1, but by a null handle the default of its type.
    const std::map<std::string_view, std::string> unknownName = {{"PointProperty", "false"},
                                                                 {"View3D", "0"},
                                                                 {"AxisCoordinate", "0"},
                                                                 {"ChartParameter", "0"},
                                                                 {"PixelToXValue", "-1"}};

    ForEachOverload([&](std::string_view name, const COverloadEntry& overload) {
        if (!NeedsChart(name)) return;
        const bool byHandle = IsByHandle(overload);
        const Outcome outcome = Invoke(overload, byHandle ? ToValue(nullptr) : L"none", {});
        // A null handle is answered quietly with Ok, while an unknown name is an error, except for
        // ChartExists, whose answer is just that.
        EXPECT_EQ(outcome.status, byHandle || name == "ChartExists" ? Status::Ok : Status::UnknownChart);
        EXPECT_EQ(outcome.type, type_code::Base(overload.signature[0]));

        std::string expected = byType.at(outcome.type);
        // Overloads of type 0 return nothing and stay "(empty)", even under a name listed above.
        if (outcome.type != 0 && !byHandle && unknownName.contains(name)) expected = unknownName.at(name);
        if (outcome.type != 0 && byHandle && name == "ChartType") expected = "2";
        EXPECT_EQ(Literal(outcome.value), expected);
    });
}

// The checked build traps on overflow and on a bad index, and the fixture finds what is left behind.
TEST_F(EveryFunction, SurvivesExtremeArgumentsAndTheDrawingAfterThem) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const Filling fillings[] = {{INT32_MIN, kNaN, L"%s%n"}, {INT32_MAX, 1e300, L"\t"}, {0, -1e300}, {-1, 0}, {1, kNaN}};
    ForEachOverload([&](std::string_view name, const COverloadEntry& overload) {
        if (IsByHandle(overload) && !name.ends_with("AxisBounds")) return;
        for (const Filling& filling : fillings) {
            // Set up again for each filling, because the call before may have changed or deleted
            // the chart. Drawing it first lets the call meet a chart that has been laid out.
            RunScript("CreateChart \"c\" TypeLine\nSeriesValue \"c\" 1 5\nSeriesValue \"c\" 1 7");
            Draw("c", {60, 40});
            const auto handle = Adopt(manager::pGetChartByName(ManagerOf(*host), L"c"));
            // A text may be taken for a file name.
            const Filling safe = {filling.integer, filling.real, name.starts_with("SaveAs") ? L"" : filling.text};
            // The outcome is ignored, as any status will do here. The three calls below then use
            // whatever the arguments left in the chart.
            Invoke(overload, IsByHandle(overload) ? ToValue(handle) : L"c", safe);
            Call("ChartPicture", "c", 60, 40);
            // NUL is the null device of Windows, so no file is left.
            Call("DisplayToBMPFile", "c", "NUL");
            Call("DrawChart", "c");
        }
    });
}

TEST_F(EveryFunction, LeavesNothingBehindWhicheverAllocationFails) {
    constexpr std::string_view kScene = R"(
        CreateChart "a chart with a long name" TypeLine
        CreateChart "c" TypeLine
        DefineFont 1 12 0 "a face with a long name"
        TitleFont "c" 1
        ChartTitle "c" "a title that needs the heap"
        SeriesSource "c" 1 SourceValueList "1;2;3"
        SeriesName "c" 1 "a name that needs the heap"
        PairValue "c" 2 1 2
        CategoryLabel "c" 1 2024-01-31
        CategoryLabel "c" 1
        ValueByCategoryName "c" "a label that needs the heap" 4
        AddAxisLabel "c" AxisValue 1 "one"
        ElementText "c" 1 "a tooltip that needs the heap"
        ElementText "c" 1
        DrillDownRoot "c" "root"
        LegendPosition "c" PositionRight
        ChartRectangle "c" 0 0 120 80
        :save "c"
        DrillDownRoot "c"
        ChartPicture "c"
        ValueAt "none" 1 1
        DeleteChart "c")";
    // Each pass fails one later allocation. If the scene makes 500 attempts, pass 501 meets no
    // failure and ends the loop.
    for (int64_t attempt = 1;; ++attempt) {
        TheLedger().FailAttempt(attempt);
        const std::string printed = Transcript(kScene);
        const bool failed = TheLedger().HasFailed();
        // Attempts count from 1, so 0 matches none. This comes before the assertion, which leaves
        // the test at once when it fails.
        TheLedger().FailAttempt(0);
        ASSERT_EQ(printed.find("script:"), std::string::npos) << printed;
        if (!failed) break;
    }
}

TEST_F(EveryFunction, RunningOutOfMemoryIsAnErrorAndKeepsTheChart) {
    Do("CreateChart", "c", ChartType::Line);
    Do("SeriesValue", "c", 1, 5);
    const Value arguments[] = {L"c", 2};
    for (int64_t attempt = 1;; ++attempt) {
        TheLedger().FailAttempt(attempt);
        const Status status = Program().CallWith("CreateChart", arguments).status;
        // CreateChart finished before reaching this attempt, so every earlier one has been tried.
        if (!TheLedger().HasFailed()) break;
        // A chart does without a store of settings.
        EXPECT_EQ(status, TheLedger().HasRefusedMemory() ? Status::NotStored : Status::Ok) << attempt;
        // Holds either way: a refused call leaves the old chart, and a successful one puts a chart
        // under the same name.
        EXPECT_TRUE(Do("ChartExists", "c").AsBool()) << attempt;
    }
}

}  // namespace
}  // namespace qelmar
