// The part of the series list that deals with data sources.
#include <algorithm>
#include <set>

#include "model/graph.h"
#include "model/series/category_sort.h"
#include "model/series/series.h"
#include "model/sources/data_file.h"
#include "qelmar/barrier.h"

namespace qelmar {
namespace {

bool IsComputed(const CDataSequence& sequence) { return sequence.Source().nGetKind() == SourceKind::Computed; }

// A computed series follows the order that it finds.
bool WillDeliverUnsorted(const HostRef<CDataSequence>& sequence) {
    return sequence->Source().bHasWork() && !IsComputed(*sequence);
}

bool SortsCategories(const CGraph& graph, ValueType type) {
    return graph.bIsTimeAxis() &&
           (graph.bUseTypedTimeAxis() >= 2 || type == ValueType::DateTime || type == ValueType::Duration);
}

}  // namespace

// The series in order, then the category list. The host may have put one object in several places: it comes once.
std::vector<HostRef<CDataSequence>> CSeriesList::Sequences() const {
    std::vector<HostRef<CDataSequence>> sequences;
    std::set<const CSeries*> seen;
    for (const auto& series : series_) {
        if (series && seen.insert(series).second) sequences.emplace_back(series);
    }
    sequences.emplace_back(categories_);
    return sequences;
}

bool CSeriesList::bComputeBounds(CGraph& graph) {
    const auto sequences = Sequences();
    for (const auto& sequence : sequences) {
        if (sequence->Source().refresh) sequence->Source().pending = true;
    }
    const bool undone = std::ranges::any_of(sequences, WillDeliverUnsorted);
    if (undone) UndoCategorySort(*categories_, sequences);
    Guarded([&] { RefreshDataFiles(graph, sequences); });  // what it leaves pending is fetched singly

    ResetBounds();
    bool fetched = bFetchAndWiden(graph, false);
    fetched &= bFetchAndWiden(graph, true);
    fetched &= bFetchCategorySource(graph);

    if (SortsCategories(graph, categories_->nGetValueType())) {
        // What was undone must be sorted again, the dates beyond the values as well: fewer values than before
        // would leave them in the order they were given.
        CNumberRange sorted = bounds_.points;
        if (undone) sorted.Widen(categories_->Numbers());
        SortCategories(*categories_, sorted, Sequences());
        // Such a sort may take values beyond the points they held: the chart must show the points they went to.
        if (undone) {
            bounds_.points = {};
            for (const auto& series : series_) {
                if (series) bounds_.points.Widen(series->Numbers());
            }
        }
    }
    return fetched;
}

// A fetch runs the host's code, which may change this list: no position in it is kept across one.
bool CSeriesList::bFetchAndWiden(CGraph& graph, bool computed) {
    bool fetched = true;
    for (int32_t number = 1; number <= nGetCount(); ++number) {
        const HostRef<CSeries> series = Share(pGetSeriesAt(number - 1));
        if (!series || IsComputed(*series) != computed) continue;
        fetched &= series->bFetch(graph, number);
        WidenBounds(*series);
    }
    return fetched;
}

bool CSeriesList::bFetchSeriesSource(CGraph& graph, int32_t series) {
    return bHasSeries(series) && pGetSeries(series)->bFetch(graph, series);
}

bool CSeriesList::bFetchCategorySource(CGraph& graph) { return categories_->bFetch(graph, kCategoryList); }

bool CSeriesList::nSetSeriesSource(const CSeriesDefaults& defaults, int32_t series, const CDataSourceDesc& desc,
                                   Status& status, CDataSequence::Refused refused) {
    if (series == kCategoryList) return HostRef(categories_)->nSetDataSource(desc, status, refused);
    if (series < 1) return Refuse(status, Status::OutOfRange);
    if (!bGrowTo(series)) return Refuse(status, Status::NotStored);
    if (const HostRef<CSeries> existing = series_[series - 1]) return existing->nSetDataSource(desc, status, refused);

    const CSeriesStyle style{
        .colour = defaults.palette
                      ? palette::nGetColour(defaults.palette, (series - 1) / std::max(defaults.seriesPerColour, 1))
                      : kPaletteColour,
        .lineWidth = defaultStyle_.lineWidth,
        .markerShape = kNoMarker,
        .type = defaults.type,
    };
    Status outcome = Status::Ok;
    const auto made = Guarded([&] { return CSeries::NewWithSource(style, desc, outcome); });
    if (outcome != Status::Ok) return Refuse(status, outcome);
    return (made && bSetSeriesObject(series - 1, made)) || Refuse(status, Status::DataUnavailable);
}

void CSeriesList::nApplyToSeries(const CSeriesDefaults& defaults, int32_t series, int32_t refresh) {
    if (series == kCategoryList) {
        categories_->Source().refresh = refresh;
    } else if (series == kEverySeries) {
        for (const auto& each : series_) {
            if (each) each->Source().refresh = refresh;
        }
    } else if (CSeries* target = pGetOrCreateSeries(defaults, series)) {
        target->Source().refresh = refresh;
    }
}

int32_t CSeriesList::nGetSeriesSourceWord(int32_t series) const {
    if (series == kCategoryList) return categories_->Source().refresh;
    return bHasSeries(series) ? pGetSeries(series)->Source().refresh : 0;
}

}  // namespace qelmar
