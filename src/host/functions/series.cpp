/*
 * Sets the looks, kinds and data sources of series, mostly by writing one style field through
 * SetStyle and passing the outcome to NoteStore. Functions for pairs and triples first turn the
 * program's series number into internal ones, and then use the same path. Sources are described in
 * a CDataSourceDesc and go through Bind, which reports a refusal. The category list takes the same
 * route as a series, under the number kCategoryList.
 */
#include "host/functions/series.h"

#include <algorithm>

#include "host/functions/series_groups.h"
#include "model/series/category_list.h"
#include "qelmar/descriptor.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar::functions {
namespace {

constexpr size_t kWallCount = 3;

template <class Field>
bool SetStyle(CGraph& chart, int32_t series, Field CSeriesStyle::*field, std::type_identity_t<Field> value) {
    return chart.seriesList.bSetStyle(chart.SeriesDefaults(), series, field, std::move(value));
}

// From the language's number of a line style to the painter's.
PenStyle nMapMarkerKind(int32_t style) {
    using enum PenStyle;
    constexpr PenStyle kStyles[] = {None, Solid, Dash, Dot, DashDot};
    // 0 is no line and 4 is DashDot, while numbers outside the table, such as -1 or 5, give a
    // solid line.
    return style >= 0 && style < std::ssize(kStyles) ? kStyles[style] : Solid;
}

// Null when the number is not positive or there is no scale to give, so callers test the result
// and otherwise do nothing.
CColorScale* ScaleOfTriple(CGraph& chart, int32_t series) {
    return series > 0 ? chart.pGetPointAttribute(InternalSeries(series, kTriple)) : nullptr;
}

// A source that the host refuses changes nothing.
bool Bind(Call& call, CGraph& chart, int32_t target, const CDataSourceDesc& source) {
    // This status stands unless the target is a positive series or the category list, so any other
    // target is reported as out of range without touching the series list.
    Status status = Status::OutOfRange;
    bool bound = false;
    if (target > 0 || target == kCategoryList) {
        status = Status::Ok;
        bound = chart.seriesList.nSetSeriesSource(chart.SeriesDefaults(), target, source, status,
                                                  CDataSequence::Refused::ChangesNothing);
    }
    if (status != Status::Ok) call.Report(status);
    // Both are needed, because the status can be bad even when the list says that the source was
    // bound.
    return bound && status == Status::Ok;
}

// The number of text arguments that follow the kind in the program's call.
int32_t TextCountOf(SourceKind kind) {
    return kind == SourceKind::DataFile ? 3 : kind == SourceKind::HostArray ? 2 : 1;
}

// `firstText` is the position, among the arguments of the call, of the one that follows the kind.
bool BindToHost(Call& call, CGraph& chart, int32_t target, SourceKind kind, int32_t firstText) {
    // Tested before the host object is set or an argument is read, so an unknown kind changes
    // nothing. It relies on PageControl being the last kind that a program may name.
    if (kind > SourceKind::PageControl) {
        call.Report(Status::UnknownKind, {static_cast<int32_t>(kind)});
        return false;
    }
    chart.SetHostObject(&call.host);
    CDataSourceDesc source{.kind = kind, .chart = &chart};
    for (int32_t i = 0; i < TextCountOf(kind); ++i) {
        // A DataFile source with firstText 4 reads arguments 4, 5 and 6.
        source.texts[i] = call::pszGetArgument(&call.host, firstText + i, type_code::kPlainText);
    }
    return Bind(call, chart, target, source);
}

// One number stands for either a chart type or a formula, and a chart type wins if both would
// match. A formula becomes a computed source, and the series is then drawn as a line.
void SetKind(Call& call, CGraph& chart, int32_t series, int32_t kind, double parameter) {
    auto type = static_cast<ChartType>(kind);
    if (!IsKnownType(type)) {
        const auto code = static_cast<Formula>(kind);
        // Binding empties the series, so what would be refused must be refused first.
        if (!IsKnownFormula(code)) return call.Report(Status::OutOfRange);
        const CDataSourceDesc formula{.kind = SourceKind::Computed, .chart = &chart, .code = code, .value = parameter};
        // A failed binding ends the call only when the series number is not positive. A positive
        // series still gets the line type.
        if (!Bind(call, chart, series, formula) && series <= 0) return;
        type = ChartType::Line;
    }
    NoteStore(chart, SetStyle(chart, series, &CSeriesStyle::type, type));
}

}  // namespace

void SeriesName(CGraph& chart, int32_t series, std::wstring_view name) {
    NoteStore(chart, SetStyle(chart, series, &CSeriesStyle::name, std::wstring(name)));
}

void PairSeriesName(CGraph& chart, int32_t series, std::wstring_view name) {
    // Only the first series of the pair gets the name, whereas PairSeriesColour colours both.
    SeriesName(chart, InternalSeries(series, kPair), name);
}

void SeriesColour(CGraph& chart, int32_t series, Colour colour) {
    NoteStore(chart, SetStyle(chart, series, &CSeriesStyle::colour, colour));
}

void PairSeriesColour(CGraph& chart, int32_t series, Colour colour) {
    for (int32_t index = 0; index < kPair; ++index) SeriesColour(chart, InternalSeries(series, kPair, index), colour);
}

void SeriesOpacity(CGraph& chart, int32_t series, int32_t percent) {
    // Multiplying before dividing keeps the fraction: 50 gives half of kOpaque, rounded down.
    // Percentages outside 0 to 100 are pulled to the nearer end, so 150 is fully opaque.
    SetStyle(chart, series, &CSeriesStyle::alpha, std::clamp(percent, 0, 100) * kOpaque / 100);
}

void SetLineWidth(Call& call, CGraph& chart, int32_t series, int32_t width) {
    // A negative width is refused before the list sees it, so that it has a report of its own with
    // the number in it.
    if (width < 0) return call.Report(Status::NegativeIndex, {width});
    if (!chart.seriesList.bSetSeriesLineWidth(chart.SeriesDefaults(), series, width)) call.Report(Status::NotStored);
}

int32_t GetLineWidth(const CGraph& chart, int32_t series) { return chart.nGetSeriesLineWidth(series); }

void SeriesLineStyle(CGraph& chart, int32_t series, int32_t style) {
    SetStyle(chart, series, &CSeriesStyle::lineStyle, nMapMarkerKind(style));
}

void ShowMarkers(CGraph& chart, bool on) { chart.stored.chart.defaultMarkers = on; }

void ShowPairMarkers(CGraph& chart, int32_t series, bool on) {
    chart.SetSeriesMarkerMode(InternalSeries(series, kPair), on ? MarkerMode::On : MarkerMode::Off);
}

void SeriesMarkerShape(CGraph& chart, int32_t series, int32_t shape) {
    NoteStore(chart, SetStyle(chart, series, &CSeriesStyle::markerShape, shape));
}

void TripleSeriesMarkers(CGraph& chart, int32_t series, int32_t style) {
    const int32_t first = InternalSeries(series, kTriple);
    chart.SetSeriesMarkerMode(first, style != 0 ? MarkerMode::On : MarkerMode::Off);
    // Style 0 turns the markers off and leaves the line style as it was, so turning them on again
    // with a style sets both.
    if (style != 0) SeriesLineStyle(chart, first, style);
}

void TripleSeriesLineStyle(CGraph& chart, int32_t series, int32_t wall, int32_t style) {
    // The cast makes a negative wall a huge number, so one comparison lets through 0, 1 and 2
    // only.
    if (static_cast<size_t>(wall) >= kWallCount) return;
    chart.SetSeriesProjectionStyle(InternalSeries(series, kTriple), wall, nMapMarkerKind(style));
}

// Sets the default and clears each series' own choice so that the default applies to it. A later
// SeriesSmoothing can again set one series apart, while an earlier one is lost.
void Smoothing(CGraph& chart, bool on) {
    chart.stored.chart.smoothing = on;
    for (const int32_t series : CSeriesIterator(chart)) {
        // The walk also yields the sample series of an empty chart, which must not be made.
        if (chart.seriesList.bHasSeries(series)) SetStyle(chart, series, &CSeriesStyle::smoothing, kOptionNotSet);
    }
}

void SeriesSmoothing(CGraph& chart, int32_t series, bool on) {
    NoteStore(chart, SetStyle(chart, series, &CSeriesStyle::smoothing, on));
}

void SeriesOnSecondaryAxis(CGraph& chart, int32_t series, bool secondary) {
    // Clears what earlier calls left in the status before this store is noted.
    chart.status = Status::Ok;
    NoteStore(chart, SetStyle(chart, series, &CSeriesStyle::axis, secondary));
}

void SeriesAxis(CGraph& chart, int32_t series, Axis axis) {
    // Only Secondary selects the second axis, and any other value puts the series on the first.
    SeriesOnSecondaryAxis(chart, series, axis == Axis::Secondary);
}

void DefaultLabelOption(CGraph& chart, LabelPart part, bool on) { chart.SetLabelOptionDefault(part, on); }

void DefaultWidth(CGraph& chart, int32_t percent) { chart.stored.chart.defaultWidthPercent = percent; }

void SeriesWidth(CGraph& chart, int32_t number, int32_t percent) {
    chart.stored.vSetSeriesWidthPercent(number, percent);
}

void CategoryWidth(CGraph& chart, std::wstring_view label, int32_t percent) {
    // A function, because the lookup runs twice: the index of a category that had to be added is
    // known only after the second search.
    const auto find = [&] { return chart.seriesList.Categories().nFindByLabel(label); };
    chart.seriesList.bComputeBounds(chart);
    // A label that is not yet in the list is added by storing a value under it, so a width can be
    // set before the data arrive. If that fails, the second search finds nothing and no width is
    // set.
    if (find() == CCategoryList::kNotFound) chart.bSetValueByCategoryName(label, 1, 0);
    if (const int32_t category = find(); category != CCategoryList::kNotFound) SeriesWidth(chart, category, percent);
}

void SeriesColourStop(CGraph& chart, int32_t series, Colour colour, double value) {
    if (CColorScale* scale = ScaleOfTriple(chart, series)) scale->vAddStop(value, colour);
}

void RemoveSeriesColourStops(CGraph& chart, int32_t series) {
    if (CColorScale* scale = ScaleOfTriple(chart, series)) scale->vClear();
}

void RemoveSeriesColourStop(CGraph& chart, int32_t series, double value) {
    if (CColorScale* scale = ScaleOfTriple(chart, series)) scale->vRemoveStop(value);
}

void SeriesKind(Call& call, CGraph& chart, int32_t series, int32_t kind) { SetKind(call, chart, series, kind, 0); }

void SeriesKindWith(Call& call, CGraph& chart, int32_t series, int32_t kind, const CDynamicValue& parameter) {
    // A parameter that cannot be converted to a real number counts as 0.
    SetKind(call, chart, series, kind, parameter.ToReal().value_or(0));
}

bool SeriesSource(Call& call, CGraph& chart, int32_t series, SourceKind kind) {
    // The texts start at argument 4 because chart, series and kind come first. CategorySource has
    // no series argument, so its texts start at 3.
    return BindToHost(call, chart, series, kind, /*firstText=*/4);
}

bool CategorySource(Call& call, CGraph& chart, SourceKind kind) {
    return BindToHost(call, chart, kCategoryList, kind, /*firstText=*/3);
}

bool GetSeriesSourceOption(const CGraph& chart, int32_t series) {
    // The word is narrowed to a bool, so any value but 0 answers true.
    return chart.seriesList.nGetSeriesSourceWord(series);
}

void SetSeriesSourceOption(CGraph& chart, int32_t series, bool refresh) {
    chart.seriesList.nApplyToSeries(chart.SeriesDefaults(), series, refresh);
}

bool GetCategorySourceOption(const CGraph& chart) { return GetSeriesSourceOption(chart, kCategoryList); }

void SetCategorySourceOption(CGraph& chart, bool refresh) { SetSeriesSourceOption(chart, kCategoryList, refresh); }

}  // namespace qelmar::functions
