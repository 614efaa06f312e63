#include <algorithm>
#include <numeric>
#include <vector>

#include "model/graph.h"
#include "model/series/category_label.h"
#include "model/series/category_list.h"
#include "model/series/series.h"
#include "model/sources/regression.h"
#include "model/sources/source_kinds.h"
#include "model/time_axis.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

// Where a category lies: at its time on a time axis, else at its number.
class CAbscissa {
public:
    explicit CAbscissa(CGraph& graph) : graph_(graph) {
        // An axis of its own, because the chart's is not prepared before the first layout.
        timed_ = graph.bIsTimeAxis() && graph.pGetTimeAxis() && axis_.bPrepare(graph);
    }

    std::optional<double> Of(int32_t category) const {
        return timed_ ? axis_.dGetCategoryValue(graph_, category) : category;
    }

private:
    const CGraph& graph_;
    CTimeAxis axis_;
    bool timed_;
};

// Up to this many points a computed series has a value at every one, so that its line runs on unbroken across an
// empty category that the chart shows.
constexpr int32_t kEveryPointUpTo = 10'000;

// The points from 1 to `last` that get a value. Beyond a few, only those where the chart has a category: where another
// series holds a value or a category has a label, and both ends, so that the chart keeps the range that it shows. A
// value far out would otherwise cost the computed series a value at each of the millions of numbers before it.
std::vector<int32_t> CategoryPoints(const CGraph& graph, const CDataSequence& owner, int32_t last) {
    std::vector<int32_t> points;
    if (last < 1) return points;
    if (last <= kEveryPointUpTo) {
        points.resize(static_cast<size_t>(last));
        std::iota(points.begin(), points.end(), 1);
        return points;
    }
    points = {1, last};
    const auto add = [&](int32_t point) {
        if (1 <= point && point <= last) points.push_back(point);
    };
    const CSeriesList& list = graph.seriesList;
    for (int32_t series = list.nNextSeries(0); series <= list.nGetCount(); series = list.nNextSeries(series)) {
        if (list.pGetSeries(series) == &owner) continue;
        list.Values(series).ForEachSlot([&](int32_t point, const CPointValue&) { add(point); });
    }
    const CCategoryList& categories = list.Categories();
    categories.ForEachCategory([&](int32_t number) {
        if (!categories.pszGetLabel(number).empty()) add(number);
    });
    std::ranges::sort(points);
    points.erase(std::ranges::unique(points).begin(), points.end());
    return points;
}

// A constant, or the mean, the line or the parabola of another series.
class CComputedSeriesSource final : public CDataSource {
public:
    CComputedSeriesSource() : CDataSource(SourceKind::Computed) {}

    Formula nGetCode() const override { return code_; }
    double dGetValue() const override { return value_; }

    bool bSetUp(CDataSequence&, const CDataSourceDesc& desc, Status& status) override {
        code_ = desc.code;
        value_ = desc.value;
        return bHasFormula() || Refuse(status, Status::OutOfRange);
    }

    std::shared_ptr<CDataSource> Clone(CDataSequence&) const override {
        auto clone = std::make_shared<CComputedSeriesSource>(*this);
        clone->fit_ = {};
        return clone;
    }

    bool bFetch(const CFetch& fetch) override {
        if (!bHasFormula()) return false;
        CGraph& graph = fetch.graph;
        BeginFetch(fetch.owner);
        graph.seriesList.bFetchCategorySource(graph);

        if (code_ == Formula::Constant) return bDeliver(fetch, [&](int32_t) { return value_; });

        graph.seriesList.bFetchSeriesSource(graph, Truncate(value_));
        if (code_ == Formula::Mean) {
            Refit(graph, 0, [](int32_t category) { return std::optional<double>(category); });
            return bDeliver(fetch, [&](int32_t) { return fit_.constant; });
        }

        const CAbscissa abscissa(graph);
        Refit(graph, code_ == Formula::Line ? 1 : 2, [&](int32_t category) { return abscissa.Of(category); });
        return bDeliver(fetch, [&](int32_t category) {
            const auto x = abscissa.Of(category);
            return x ? fit_.At(*x) : kMissingValue;
        });
    }

private:
    bool bHasFormula() const { return IsKnownFormula(code_); }

    // Over the visible points where the followed series holds a value. Without a single one, the last fit stays.
    template <class Abscissa>
    void Refit(const CGraph& graph, int degree, Abscissa abscissa) {
        std::vector<Sample> samples;
        const int32_t series = Truncate(value_);
        const int32_t last = graph.nGetLastVisibleCategory();
        for (int32_t category = graph.nNextPointWithValue(series, graph.nGetFirstVisibleCategory(), last);
             category <= last; category = graph.nNextPointWithValue(series, category + 1, last)) {
            const auto x = abscissa(category);
            const auto y = graph.bGetPointValue(series, category);
            if (x && y) samples.push_back({*x, *y});
        }
        if (!samples.empty()) fit_ = FitPolynomial(samples, degree);
    }

    // From point 1, also when the chart's categories start later.
    template <class ValueAt>
    static bool bDeliver(const CFetch& fetch, ValueAt valueAt) {
        const CLabelFormat format = CLabelFormat::Of(fetch.graph);
        CDynamicValue value;
        for (const int32_t point : CategoryPoints(fetch.graph, fetch.owner, fetch.graph.nGetLastVisibleCategory())) {
            value.SetReal(valueAt(point));
            if (!fetch.owner.bSetTypedValue(point, value, false, ValueType::Real, format)) return false;
        }
        return true;
    }

    Formula code_ = Formula::Constant;
    double value_ = 0;
    CPolynomial fit_;
};

}  // namespace

std::shared_ptr<CDataSource> MakeComputedSource() { return std::make_shared<CComputedSeriesSource>(); }

}  // namespace qelmar
