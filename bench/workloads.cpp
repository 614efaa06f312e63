/*
 * Makes the values of each benchmark workload and pushes them into a chart through the program's
 * own functions. FindWorkload picks a row of one table, which pairs a maker of values with the
 * loader that knows their layout. The loaders resolve a function once with BoundCall and then call
 * its wrapper for each value, which keeps the lookup out of the loop. Settings made once go
 * through Program::Call instead.
 */
#include "bench/workloads.h"

#include <algorithm>
#include <cmath>

#include "qelmar/dates.h"
#include "qelmar/settings.h"

namespace qelmar::bench {
namespace {

enum class Locator { Handle, Name };

// One function on one chart, called as a compiled program calls it: the overload is chosen once.
template <class... Args>
class BoundCall {
public:
    // A handle is passed as the address one IChart past job.chart, a name as kChartName itself.
    BoundCall(const Job& job, std::string_view function, Locator locator = Locator::Handle)
        : program_(job.program),
          chart_(locator == Locator::Name ? static_cast<const void*>(kChartName) : job.chart + 1),
          wrapper_(Resolve(job, function, locator)) {}

    void operator()(Args... arguments) {
        // The chart comes first, then the arguments in order. The wrapper gets the addresses of
        // the parameters, which hold only until this call returns.
        void* addresses[] = {&chart_, const_cast<void*>(static_cast<const void*>(&arguments))...};
        CCallRecord record{.callInterface = program_.callInterface};
        // The record lives on this stack frame, so the previous one has to be put back before
        // returning.
        CCallRecord* previous = component::pSwapCallRecord(program_.Instance(), &record);
        wrapper_(&record, program_.Instance(), addresses);
        component::pSwapCallRecord(program_.Instance(), previous);
    }

private:
    template <class Argument>
    static devhost::Value Sample() {
        // A pointer gets an empty text, since Argument() would give a null one.
        if constexpr (std::is_pointer_v<Argument>) {
            return L"";
        } else {
            return Argument();
        }
    }

    static OverloadWrapper Resolve(const Job& job, std::string_view function, Locator locator) {
        const devhost::Value samples[] = {locator == Locator::Name ? kChartName : devhost::ToValue(job.chart),
                                          Sample<std::decay_t<Args>>()...};
        return job.program.language.Resolve(function, samples).wrapper;
    }

    devhost::Program& program_;
    const void* chart_;
    OverloadWrapper wrapper_;
};

constexpr int32_t kBarSeries = 3;

// Stays between -100 and 120: a slow sine of about 12,566 values a turn, plus a jitter from 0 to
// 20. Wave(1) is about 0.05 + 41 * 0.2 = 8.25. The 64-bit argument keeps i * 7919 from overflowing
// for 32-bit counts.
double Wave(int64_t i) { return 100 * std::sin(i * 0.0005) + (i * 7919 % 101) * 0.2; }

std::vector<double> WaveValues(int32_t count) {
    std::vector<double> values(count);
    for (int32_t i = 0; i < count; ++i) values[i] = Wave(i + 1);
    return values;
}

std::vector<double> BarValues(int32_t categories) {
    // Series after series, as LoadSeries reads them. Two categories give Wave of 100 and 200, then
    // 101 and 201, then 102 and 202.
    std::vector<double> values;
    for (int32_t series = 0; series < kBarSeries; ++series) {
        for (int64_t i = 1; i <= categories; ++i) values.push_back(Wave(i * 100 + series));
    }
    return values;
}

std::vector<double> GridValues(int32_t side) {
    std::vector<double> values;
    for (int32_t y = 1; y <= side; ++y) {
        for (int32_t x = 1; x <= side; ++x) values.push_back(std::sin(x * 0.1) * std::cos(y * 0.1));
    }
    return values;
}

// Series after series, each of `job.size` values.
template <Locator kLocator = Locator::Handle>
void LoadSeries(const Job& job) {
    BoundCall<int32_t, double> append(job, "SeriesValue", kLocator);
    // The number of series follows from the number of values: 30 values with a size of 10 make
    // three series. A size of zero loads nothing.
    for (int32_t series = 0; size_t(series) * job.size < job.values.size(); ++series) {
        for (const double value : job.values.subspan(series * job.size, job.size)) append(series + 1, value);
    }
}

std::wstring ItemName(int32_t number) { return L"Item " + std::to_wstring(number); }

void LoadLabelledBars(const Job& job) {
    BoundCall<int32_t, const devhost::Value&> label(job, "CategoryLabel");
    for (int32_t i = 1; i <= job.size; ++i) label(i, ItemName(i));
    job.program.Call("DefaultLabelOption", job.chart, 0, true);
    LoadSeries(job);
}

void LoadByCategoryName(const Job& job) {
    BoundCall<const wchar_t*, double> store(job, "ValueByCategoryName");
    // The temporary name lives until the call has returned, which the pointer needs.
    for (int32_t i = 0; i < job.size; ++i) store(ItemName(i + 1).c_str(), std::abs(job.values[i]));
}

// A reading each minute, on the first 28 days of each month.
CXDateTime MomentOf(int32_t reading) {
    constexpr int32_t kMinutesPerDay = 24 * 60;
    // Stopping at 28 days keeps each date valid without a calendar. Reading 41,000 is day 28 and
    // minute 680, so 1 February 2020 at 11:20, or 40,800,000 milliseconds into the day.
    const int32_t day = reading / kMinutesPerDay;
    const CXDate date = {uint8_t(day % 28 + 1), uint8_t(day / 28 % 12 + 1), uint16_t(2020 + day / (28 * 12))};
    return {date, uint32_t(reading % kMinutesPerDay) * 60'000};
}

void UseTimeAxis(const Job& job) {
    CParamRecord* settings = nullptr;
    chart::bGetParams(job.chart, &settings);
    settings->timeAxis = true;
}

void LoadDatedLine(const Job& job) {
    UseTimeAxis(job);
    BoundCall<int32_t, const devhost::Value&> label(job, "CategoryLabel");
    for (int32_t i = 0; i < job.size; ++i) label(i + 1, MomentOf(i));
    LoadSeries(job);
}

void LoadByDate(const Job& job) {
    UseTimeAxis(job);
    BoundCall<int32_t, const devhost::Value&, double> store(job, "ValueAtCategoryValue");
    for (int32_t i = 0; i < job.size; ++i) store(1, MomentOf(i), job.values[i]);
}

// Dots of three pixels, without the lines between them.
void LoadScatter(const Job& job) {
    job.program.Call("PointSize", job.chart, 1);
    job.program.Call("ShowMarkers", job.chart, false);
    BoundCall<int32_t, double, double> append(job, "PairValue");
    for (int32_t i = 0; i < job.size; ++i) append(1, i + 1, job.values[i]);
}

// Coloured by its height.
void LoadSurface(const Job& job) {
    job.program.Call("AddColourStop", job.chart, -1.0, 0x540144);
    job.program.Call("AddColourStop", job.chart, 0.0, 0x8C9121);
    job.program.Call("AddColourStop", job.chart, 1.0, 0x25E7FD);
    BoundCall<double, double, double> append(job, "XYZValue");
    // Undoes the order of GridValues, where x runs fastest: with a size of 10, i = 25 is x 6 and y
    // 3.
    for (int32_t i = 0; i < job.size * job.size; ++i) append(i % job.size + 1, i / job.size + 1, job.values[i]);
}

// In rows of a hundred.
void LoadHeatMap(const Job& job) {
    BoundCall<int32_t, int32_t, double> append(job, "HeatMapValue");
    for (int32_t i = 0; i < job.size; ++i) append(i % 100 + 1, i / 100 + 1, job.values[i]);
}

void LoadPointCloud(const Job& job) {
    job.program.Call("ShowMarkers", job.chart, false);
    BoundCall<int32_t, double, double, double> append(job, "TripleValue");
    // 317 and 211 are primes, so no pair of coordinates comes twice within the first 66,887
    // points.
    for (int32_t i = 0; i < job.size; ++i) append(1, i % 317, i % 211, job.values[i]);
}

// A loader needs the layout its maker gives: LoadSurface reads size * size values and so goes with
// GridValues. The names are literals, whose terminating zero the caller relies on when it prints
// them through data().
constexpr Workload kWorkloads[] = {
    {"bars", ChartType::GroupedBar, BarValues, LoadSeries},
    {"line", ChartType::Line, WaveValues, LoadSeries},
    {"scatter", ChartType::Scatter, WaveValues, LoadScatter},
    {"surface", ChartType::Surface, GridValues, LoadSurface},
    {"labelled-bars", ChartType::GroupedBar, BarValues, LoadLabelledBars},
    {"dated-line", ChartType::Line, WaveValues, LoadDatedLine},
    {"heat-map", ChartType::HeatMap, WaveValues, LoadHeatMap},
    {"point-cloud", ChartType::PointCloud, WaveValues, LoadPointCloud},
    {"line-by-name", ChartType::Line, WaveValues, LoadSeries<Locator::Name>},
    {"by-category-name", ChartType::Line, WaveValues, LoadByCategoryName},
    {"by-date", ChartType::Line, WaveValues, LoadByDate},
};

}  // namespace

const Workload* FindWorkload(std::string_view name) {
    const auto* found = std::ranges::find(kWorkloads, name, &Workload::name);
    return found == std::end(kWorkloads) ? nullptr : found;
}

}  // namespace qelmar::bench
