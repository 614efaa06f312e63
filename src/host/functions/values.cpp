/*
 * Stores the values that a program passes for a chart, reads them back, and sets attributes of
 * single points and categories. Where a series number or chart type is checked, that happens
 * before anything is stored. The writers then spread their values over neighbouring internal
 * series through StoreGroup, and pairs and triples pass through StoreColouredGroup, which may also
 * give the group a palette colour. Readers work out the same internal series again, so both sides
 * must agree on the group size and on the order of the values.
 */
#include "host/functions/values.h"

#include <initializer_list>
#include <optional>

#include "host/functions/series_groups.h"
#include "model/series/category_list.h"
#include "runtime/errors/error.h"
#include "runtime/host_services.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar::functions {
namespace {

using Values = std::initializer_list<double>;

// An empty point number makes StoreGroup append a value; a filled one makes it store at that
// point.
constexpr std::optional<int32_t> kAppend;
// These two codes are negative, so DeleteSeries can tell them from the number of a series.
// DeleteSeriesInMode takes the first one as its mode.
constexpr int32_t kClearValues = -1;
constexpr int32_t kRemoveAll = -2;

// Of a chart with three coordinates, and of the functions that go by a category's label.
constexpr int32_t kOnlySeries = 1;

// Hands the condition back, so that a caller can test and report in one expression. Nothing is
// reported while the condition holds.
bool Require(Call& call, bool condition, Status otherwise, Inserts inserts = {}) {
    if (!condition) call.Report(otherwise, inserts);
    return condition;
}

// A negative series is left to the series list, which refuses to store there and has nothing to read.
bool RequireNonZero(Call& call, int32_t series) { return Require(call, series != 0, Status::OutOfRange, {series}); }

// Stricter than RequireNonZero: a negative series is reported here and does not get as far as the
// series list.
bool RequirePositive(Call& call, int32_t series) { return Require(call, series > 0, Status::OutOfRange, {series}); }

// It is enough that one of the two types fits, the one that Type() returns or the stored one, so
// values are also accepted while the two differ. The status is the same whichever types were asked
// for.
bool RequireType(Call& call, const CGraph& chart, auto... types) {
    const bool fits = IsOneOf(chart.Type(), types...) || IsOneOf(chart.stored.chart.type, types...);
    return Require(call, fits, Status::NeedsColourScaleType);
}

// Each value goes to its own internal series. All are stored or none: a part would leave the series out of step.
void StoreGroup(CGraph& chart, int32_t series, std::optional<int32_t> point, Values values) {
    const CSeriesDefaults defaults = chart.SeriesDefaults();
    const auto size = static_cast<int32_t>(values.size());
    // The first refusal leaves before any value is written, which keeps the group whole. Series 2
    // of a triple prepares the internal series 4, 5 and 6. A single value cannot be stored in
    // part, so it skips this pass.
    for (int32_t index = 0; size > 1 && index < size; ++index) {
        if (!chart.seriesList.bPreparePoint(defaults, InternalSeries(series, size, index), point)) {
            return NoteStore(chart, false);
        }
    }
    // The length of the list is the group size and the position picks the series: the pair {10,
    // 20} for series 3 puts 10 into internal series 5 and 20 into 6.
    for (int32_t index = 0; const double value : values) {
        const int32_t target = InternalSeries(series, size, index++);
        NoteStore(chart, point ? chart.seriesList.bSetPointValue(defaults, target, *point, value)
                               : chart.seriesList.bAppendValue(defaults, target, value));
    }
}

// A new group takes that colour of the palette. So does one whose series a name or another setting made before its
// values, while it has no colour of its own: the palette's colour for the rank of its first series would be that of a
// later group, and two groups would look alike.
void StoreColouredGroup(CGraph& chart, int32_t series, std::optional<int32_t> point, Values values, int64_t rank) {
    const int32_t first = InternalSeries(series, static_cast<int32_t>(values.size()));
    const CSeriesList& list = chart.seriesList;
    // An empty series is one whose last number lies below its first.
    const bool holdsNothing = list.nGetSeriesLastNumber(first) < list.nGetSeriesFirstNumber(first);
    // This has to be worked out before StoreGroup runs. Afterwards the series exists and holds a
    // value, and the group would no longer look new.
    const bool isNew = chart.nGetSeriesCountOfType(ChartType::Any) <= first ||
                       (holdsNothing && list.Style(first).colour == kPaletteColour);
    StoreGroup(chart, series, point, values);
    if (!isNew) return;
    const CSeriesDefaults defaults = chart.SeriesDefaults();
    // Only the first internal series of the group is given the colour. The rank comes in 64 bits,
    // so that the callers' subtraction of 1 cannot overflow, and is brought back into range here.
    const Colour colour = palette::nGetColour(defaults.palette, Saturate(rank));
    NoteStore(chart, chart.seriesList.bSetStyle(defaults, first, &CSeriesStyle::colour, colour));
}

void PutPair(Call& call, CGraph& chart, int32_t series, std::optional<int32_t> point, Values values) {
    if (RequireNonZero(call, series)) {
        // The rank counts groups and not internal series: pair 3 gets rank 2, although its values
        // lie in the internal series 5 and 6.
        StoreColouredGroup(chart, series, point, values, int64_t{series} - 1);
    }
}

// A series of 0 and a point without a value both give 0, but only the former is reported. The
// result alone does not tell a missing value from a stored 0.
double ReadGroup(Call& call, const CGraph& chart, int32_t series, int32_t groupSize, int32_t index, int32_t point) {
    if (!RequireNonZero(call, series)) return 0;
    return chart.bGetPointValue(InternalSeries(series, groupSize, index), point).value_or(0);
}

// The language numbers the values of a group from 2; every other number means the last.
int32_t IndexOfWhich(int32_t which, int32_t groupSize) {
    // In a group of four, 2, 3 and 4 give the indexes 0, 1 and 2, while 1, 5 or a negative number
    // gives 3. The result lies inside the group for any input, so callers pass `which` on
    // unchecked.
    return which >= 2 && which <= groupSize ? which - 2 : groupSize - 1;
}

bool IsTemporal(ValueType type) {
    using enum ValueType;
    return type == Date || type == Time || type == DateTime || type == Duration || type == DateA || type == TimeA;
}

// Without the host's format object a date is kept as bare digits, and a chart gets that only when it is first drawn.
void ProvideFormatFor(const CDynamicValue& label, Call& call, CGraph& chart) {
    // A host object that the chart already has is kept.
    if (IsTemporal(label.Type()) && !chart.HostObject()) chart.SetHostObject(&call.host);
}

}  // namespace

// A program may call this a million times for one chart.
[[gnu::flatten]] void AppendValue(Call& call, CGraph& chart, int32_t series, double value) {
    // One value is a group of one, so the internal number equals the given one and the preparing
    // pass does not run.
    if (RequirePositive(call, series)) StoreGroup(chart, series, kAppend, {value});
}

void StoreValue(Call& call, CGraph& chart, int32_t series, int32_t point, double value) {
    if (RequirePositive(call, series)) StoreGroup(chart, series, point, {value});
}

void AddToValue(Call& call, CGraph& chart, int32_t series, int32_t point, double amount) {
    if (!RequirePositive(call, series)) return;
    // The series number needs no conversion, because a group of one maps it to itself: (5 - 1) * 1
    // + 1 = 5.
    NoteStore(chart, chart.seriesList.bAddToPointValue(chart.SeriesDefaults(), series, point, amount));
}

void AppendPair(Call& call, CGraph& chart, int32_t series, double first, double second) {
    PutPair(call, chart, series, kAppend, {first, second});
}

void StorePair(Call& call, CGraph& chart, int32_t series, int32_t point, double first, double second) {
    PutPair(call, chart, series, point, {first, second});
}

void AppendTriple(Call& call, CGraph& chart, int32_t series, double x, double y, double size, Colour colour,
                  int32_t markerShape) {
    const int32_t first = InternalSeries(series, kTriple);
    // By the number of the group, as pairs do: the ranks 1, 4 and 7 of the palette are hard to tell apart.
    StoreColouredGroup(chart, series, kAppend, {x, y, size}, int64_t{series} - 1);
    // The number read next must be that of the point just added. Going on after a failed store
    // could put the colour and the shape on an earlier point.
    if (!call.Check(chart)) return;

    // Colour and shape are attached to the internal series that holds x, which is number 4 for the
    // second triple.
    const int32_t point = chart.seriesList.nGetSeriesLastNumber(first);
    if (colour != kColourNotSet) NoteStore(chart, chart.seriesList.Categories().bSetPointColour(first, point, colour));
    if (markerShape != kMarkerNotSet) PointMarkerShape(chart, first, point, markerShape);
}

void AppendStock(Call& call, CGraph& chart, int32_t series, double first, double second, double third, double fourth) {
    // A group of four gets no palette colour from here, unlike pairs and triples.
    if (RequireNonZero(call, series)) StoreGroup(chart, series, kAppend, {first, second, third, fourth});
}

void StoreStock(Call& call, CGraph& chart, int32_t series, int32_t point, double first, double second, double third,
                double fourth) {
    if (RequireNonZero(call, series)) StoreGroup(chart, series, point, {first, second, third, fourth});
}

void XYZValue(Call& call, CGraph& chart, double x, double y, double z) {
    // In this host mode the type test on the right is not reached, so a chart of any type takes
    // the values and nothing is reported.
    if (Host().mode == host_kind::kNoEndUser ||
        RequireType(call, chart, ChartType::Surface, ChartType::HeatMap, ChartType::PointCloud)) {
        StoreGroup(chart, kOnlySeries, kAppend, {x, y, z});
    }
}

void HeatMapValue(Call& call, CGraph& chart, int32_t column, int32_t row, double value) {
    if (!RequireType(call, chart, ChartType::HeatMap)) return;
    // Column, row and value become the internal series 1, 2 and 3 of one new point. Writing a cell
    // again appends another point and does not replace the earlier one; HeatMapValueAt relies on
    // that order.
    StoreGroup(chart, kOnlySeries, kAppend, {static_cast<double>(column), static_cast<double>(row), value});
}

void ValueAtCategoryValue(Call& call, CGraph& chart, int32_t series, const CDynamicValue& category, double value) {
    // This is only a warning: the value is stored under such a category all the same.
    if (!IsTemporal(category.Type()) && call::bAcceptsWarnings(&call.host)) {
        CXError warning(Status::CategoryNotTemporal);
        call::SendWarning(&call.host, &warning);
    }
    // The host object has to be in place before the category is looked up or added, since a date
    // label depends on it.
    ProvideFormatFor(category, call, chart);
    const int32_t point = chart.nFindOrAddCategory(category);
    // A negative number gives no category to store at, and the value is then dropped.
    if (point >= 0) StoreGroup(chart, series, point, {value});
}

void ValueByCategoryName(CGraph& chart, std::wstring_view label, double value) {
    // The report does not end the function; the negative value is still passed on to the chart.
    if (value < 0) chart.ReportError(Status::NegativeValue, /*force=*/true);
    chart.bSetValueByCategoryName(label, kOnlySeries, value);
}

double ValueAt(Call& call, const CGraph& chart, int32_t series, int32_t point) {
    return ReadGroup(call, chart, series, 1, 0, point);
}

double PairValueAt(Call& call, const CGraph& chart, int32_t series, int32_t point, int32_t which) {
    return ReadGroup(call, chart, series, kPair, IndexOfWhich(which, kPair), point);
}

double StockValueAt(Call& call, const CGraph& chart, int32_t series, int32_t point, int32_t which) {
    return ReadGroup(call, chart, series, kQuadruple, IndexOfWhich(which, kQuadruple), point);
}

// Here the values go by the numbers of their axes.
double XYZValueAt(Call& call, const CGraph& chart, int32_t point, int32_t which) {
    if (!RequireType(call, chart, ChartType::Surface)) return 0;
    const auto axis = static_cast<Axis>(which);
    // Any number that is neither the category axis nor the value axis reads z, the third value.
    const int32_t index = axis == Axis::Category ? 0 : axis == Axis::Value ? 1 : 2;
    return ReadGroup(call, chart, kOnlySeries, kTriple, index, point);
}

// Of several values for one cell, the last is the one that shows.
double HeatMapValueAt(const CGraph& chart, int32_t column, int32_t row) {
    constexpr int32_t kValueSeries = 3;
    // The search runs backwards from the last visible category and stops at the first match, which
    // is the latest one stored. The counter has 64 bits, so that stepping down by 1 cannot
    // overflow before Saturate narrows it again.
    const int32_t first = chart.nGetFirstVisibleCategory();
    // Only a category where the cell's value may be is read.
    for (int64_t category = chart.nPreviousPointWithValue(kValueSeries, chart.nGetLastVisibleCategory(), first);
         category >= first; category = chart.nPreviousPointWithValue(kValueSeries, Saturate(category - 1), first)) {
        const auto read = [&](int32_t series) { return chart.bGetPointValue(series, static_cast<int32_t>(category)); };
        const auto x = read(1), y = read(2), value = read(kValueSeries);
        // The coordinates are compared without their fractions, so a stored x of 2.9 belongs to
        // column 2. A category that lacks one of the three values is passed over.
        if (x && y && value && Truncate(*x) == column && Truncate(*y) == row) return *value;
    }
    return 0;
}

double ValueByCategoryNameAt(CGraph& chart, std::wstring_view label) {
    return chart.bGetValueByCategoryName(label, kOnlySeries).value_or(0);
}

void DeleteAllSeries(CGraph& chart) { chart.RemoveAllSeries(); }

// The two codes are tested before the argument counts as a series number: -1 clears all series, -2
// removes them all, and 4 removes only group 4.
void DeleteSeries(CGraph& chart, int32_t seriesOrCode) {
    switch (seriesOrCode) {
        case kClearValues: return chart.ClearAllSeries();
        case kRemoveAll: return chart.RemoveAllSeries();
        default: return chart.RemoveSeriesGroup(seriesOrCode);
    }
}

void DeleteSeriesInMode(Call& call, CGraph& chart, int32_t series, int32_t mode) {
    if (!Require(call, series > 0, Status::SeriesNumberNotPositive)) return;
    // Here -1 is the mode and concerns the one series; every other mode removes that series.
    mode == kClearValues ? chart.ClearSeriesGroup(series) : chart.RemoveSeriesGroup(series);
}

void SetCategoryLabel(Call& call, CGraph& chart, int32_t category, const CDynamicValue& label) {
    ProvideFormatFor(label, call, chart);
    chart.SetCategoryLabel(category, label);
}

CDynamicValue GetCategoryLabel(const CGraph& chart, int32_t category) {
    // The label comes back as text, even if it was set as a date or a number.
    return CDynamicValue::FromText(chart.pszGetCategoryText(category));
}

void CategoryColour(CGraph& chart, int32_t category, Colour colour) {
    // Automatic and default are stored as "not set", so such a category keeps no colour of its
    // own.
    if (colour == kColourAutomatic || colour == kColourDefault) colour = kColourNotSet;
    NoteStore(chart, chart.seriesList.Categories().bSetColour(category, colour));
}

void ColourByCategoryName(CGraph& chart, std::wstring_view label, Colour colour) {
    chart.bSetColourByCategoryName(label, colour);
}

void CategoryAttribute(CGraph& chart, int32_t category, int32_t attribute) {
    NoteStore(chart, chart.seriesList.Categories().bSetCategoryAttribute(category, attribute));
}

void CategoryPicture(CGraph& chart, int32_t category, IHostImage* image) {
    NoteStore(chart, chart.bSetCategoryObject(category, image));
}

void CategoryMarkerShape(CGraph& chart, int32_t category, int32_t shape) {
    PointMarkerShape(chart, kAnySeries, category, shape);
}

void PointMarkerShape(CGraph& chart, int32_t series, int32_t point, int32_t shape) {
    // The series number is used as it is, without conversion from a group: for triple 2,
    // AppendTriple passes 4.
    NoteStore(chart, chart.seriesList.Categories().bSetPointOptionA(series, point, shape));
}

void PointMarkerSize(CGraph& chart, int32_t series, int32_t point, int32_t size) {
    NoteStore(chart, chart.seriesList.Categories().bSetPointOptionB(series, point, size));
}

void PointColours(CGraph& chart, int32_t series, int32_t point, Colour first, Colour second) {
    // The two colours are stored and noted separately, so a refusal of the first does not hold
    // back the second.
    NoteStore(chart, chart.seriesList.Categories().bSetPointColour(series, point, first));
    NoteStore(chart, chart.seriesList.Categories().bSetPointColour2(series, point, second));
}

void PointText(CGraph& chart, int32_t series, int32_t point, std::wstring_view text) {
    NoteStore(chart, chart.seriesList.Categories().bSetPointText(series, point, text));
}

}  // namespace qelmar::functions
