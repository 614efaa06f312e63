/*
 * Keeps the series of one chart in numbered slots, some of which may be empty, next to one
 * category list and a summary of the ranges that the series hold. Writers go through
 * pGetOrCreateSeries, which grows the slots and makes the series on demand; readers fall back to a
 * default when a slot is empty. A store widens the summary at once, while removing, clearing or
 * copying over series has it worked out afresh. Point settings are looked up from the cell
 * outwards to the category or the series. Code that changes which slots are filled must also clear
 * heldKnown_, since the neighbour searches read a cached list.
 */
#include "model/series/series_list.h"

#include <algorithm>

#include "model/series/category_list.h"
#include "model/series/category_sort.h"
#include "model/series/series.h"
#include "qelmar/barrier.h"

namespace qelmar {
namespace {

// SeriesImageRecord hands this out by reference for a missing series, so it must outlive the call.
constexpr CPlacementRecord kDefaultPlacement;

}  // namespace

// The category list exists from the start and SetCategoryList ignores null, so the point readers
// use categories_ without testing it.
CSeriesList::CSeriesList() : categories_(MakeCounted<CCategoryList>()) {}

CSeriesList::~CSeriesList() = default;

// ---- Series

CSeries* CSeriesList::pGetSeriesAt(int32_t index) const {
    // The test against the count comes before the addition, so the largest index cannot overflow;
    // a negative index becomes a number below 1, for which pGetSeries answers null.
    CSeries* series = index < nGetCount() ? pGetSeries(index + 1) : nullptr;
    if (series) series->ownIndex = index;
    return series;
}

// The new slots are empty, so the cached list of held numbers stays right and is not forgotten
// here. Running out of memory in the resize comes back as false.
bool CSeriesList::bGrowTo(int32_t series) {
    if (series < 1 || series > kSeriesNumberLimit) return false;
    return Guarded([&] {
        if (series > nGetCount()) series_.resize(series);
        return true;
    });
}

HostRef<CSeries> CSeriesList::NewSeries(const CSeriesDefaults& defaults, int32_t series) const {
    CSeriesStyle style{.lineWidth = defaultStyle_.lineWidth, .type = defaults.type};
    // With seriesPerColour 3, series 4 to 6 all take palette index 1, as (4 - 1) / 3 and (6 - 1) /
    // 3 are both 1. A count of 0 or less is treated as 1, which also avoids dividing by zero.
    if (creationMode_ == kCreateWithColour && defaults.palette) {
        style.colour = palette::nGetColour(defaults.palette, (series - 1) / std::max(defaults.seriesPerColour, 1));
    }
    return MakeCounted<CSeries>(std::move(style), defaults.palette);
}

CSeries* CSeriesList::pGetOrCreateSeries(const CSeriesDefaults& defaults, int32_t series) {
    if (CSeries* existing = pGetSeries(series)) return existing;
    if (!bGrowTo(series)) return nullptr;
    heldKnown_ = false;
    // When the series cannot be made, the slot stays empty and the caller gets null, but the list
    // keeps the length it has grown to.
    return series_[series - 1] = Guarded([&] { return NewSeries(defaults, series); });
}

// With series at 2 and 5 and a count of 7, the next after 2 is 5 and the next after 5 is 8;
// nPreviousSeries answers 2 for 5 and 0 for 2.
int32_t CSeriesList::nNextSeries(int32_t series) const {
    const std::vector<int32_t>& held = Held();
    const auto next = std::ranges::upper_bound(held, series);
    return next == held.end() ? nGetCount() + 1 : *next;
}

int32_t CSeriesList::nPreviousSeries(int32_t series) const {
    const std::vector<int32_t>& held = Held();
    const auto next = std::ranges::lower_bound(held, series);
    return next == held.begin() ? 0 : *std::prev(next);
}

// Walks ask for the neighbours of every point they draw, and a far series number leaves tens of thousands of empty
// numbers between two series: they look among the series that there are. Every change of the slots forgets them.
const std::vector<int32_t>& CSeriesList::Held() const {
    if (heldKnown_) return held_;
    held_.clear();
    for (int32_t index = 0; index < nGetCount(); ++index) {
        if (series_[index]) held_.push_back(index + 1);
    }
    // Set only once the list is complete: if push_back throws, the next call starts over.
    heldKnown_ = true;
    return held_;
}

int32_t CSeriesList::nGetFirstSeriesOfType(ChartType type) const {
    for (int32_t series = 1; type != ChartType::Any && series <= nGetCount(); ++series) {
        if (Style(series).type == type) return series;
    }
    return 1;
}

int32_t CSeriesList::nGetLastSeriesOfType(ChartType type) const {
    for (int32_t series = nGetCount(); type != ChartType::Any && series >= 1; --series) {
        if (Style(series).type == type) return series;
    }
    return nGetCount();
}

// A null series empties the slot. The bounds are not touched, so values that come or go this way
// count only from the next recomputation.
bool CSeriesList::bSetSeriesObject(int32_t index, CSeries* series) {
    if (index >= kSeriesNumberLimit || !bGrowTo(index + 1)) return false;
    series_[index] = Share(series);
    heldKnown_ = false;
    return true;
}

void CSeriesList::nRemoveSeries(int32_t series) {
    if (series < 1 || series > nGetCount()) return;
    // Holds the reference until the function ends, so the series is let go only after the slots
    // and the bounds agree again.
    const HostRef<CSeries> removed = std::move(series_[series - 1]);
    series_.erase(series_.begin() + (series - 1));
    heldKnown_ = false;
    if (removed) vRecomputeBounds();
}

void CSeriesList::vRemoveAll() {
    const auto removed = std::exchange(series_, {});
    heldKnown_ = false;
    ResetBounds();
}

bool CSeriesList::bClearSeries(int32_t series) {
    if (!bGrowTo(series) || !bHasSeries(series)) return false;
    pGetSeries(series)->Reset();
    vRecomputeBounds();
    return true;
}

// ---- Values

const CPointValues& CSeriesList::Values(int32_t series) const {
    const CSeries* found = pGetSeries(series);
    return found ? found->Values() : kNoValues;
}

std::optional<double> CSeriesList::GetSnapshotValue(int32_t series, int32_t point) const {
    const CSeries* found = pGetSeries(series);
    return found ? found->GetSnapshotValue(point) : std::nullopt;
}

// The point is checked first, so a bad point number makes no series. If a series holds 3 and 9 and
// the 9 is overwritten with 4, the bounds still reach 9 after widening; the flag makes the next
// call of Bounds work them out as 3 to 4.
bool CSeriesList::bSetPointValue(const CSeriesDefaults& defaults, int32_t series, int32_t point, double value) {
    CSeries* target = IsStorablePoint(point) ? pGetOrCreateSeries(defaults, series) : nullptr;
    if (!target || !target->bSetValue(point, value)) return false;
    WidenBounds(*target, {point, point}, {value, value});
    valuesMayNarrow_ |= target->bRangeMayNarrow();
    return true;
}

bool CSeriesList::bAddToPointValue(const CSeriesDefaults& defaults, int32_t series, int32_t point, double delta) {
    // A gap or a missing series counts as 0, so adding 2 there stores 2.
    return bSetPointValue(defaults, series, point, GetValue(series, point).value_or(0) + delta);
}

bool CSeriesList::bAppendValue(const CSeriesDefaults& defaults, int32_t series, double value) {
    CSeries* target = pGetOrCreateSeries(defaults, series);
    if (!target || !target->bAppendValue(value)) return false;
    // The series picks the point number itself, so the points are widened by its whole range of
    // numbers.
    WidenBounds(*target, target->Numbers(), {value, value});
    return true;
}

bool CSeriesList::bPreparePoint(const CSeriesDefaults& defaults, int32_t series, std::optional<int32_t> point) {
    CSeries* target = !point || IsStorablePoint(*point) ? pGetOrCreateSeries(defaults, series) : nullptr;
    return target && target->bPreparePoint(point);
}

double CSeriesList::dGetSeriesMin(int32_t series) const {
    return bHasSeries(series) ? pGetSeries(series)->ValueRange().lowest : 0;
}

double CSeriesList::dGetSeriesMax(int32_t series) const {
    return bHasSeries(series) ? pGetSeries(series)->ValueRange().highest : 0;
}

int32_t CSeriesList::nGetSeriesFirstNumber(int32_t series) const {
    return bHasSeries(series) ? pGetSeries(series)->Numbers().lowest : 0;
}

int32_t CSeriesList::nGetSeriesLastNumber(int32_t series) const {
    return bHasSeries(series) ? pGetSeries(series)->Numbers().highest : 0;
}

void CSeriesList::vSnapshotAll() {
    for (const auto& series : series_) {
        if (series) series->vSnapshotValues();
    }
}

// Both levels are cleared together; a mark left on a series would raise changed_ again at the next
// recomputation.
void CSeriesList::ResetSeriesMarks() {
    changed_ = false;
    for (const auto& series : series_) {
        if (series) series->changed = false;
    }
}

// ---- Styles

const CSeriesStyle& CSeriesList::Style(int32_t series) const {
    const CSeries* found = pGetSeries(series);
    return found ? found->style : defaultStyle_;
}

// Edits through this pointer do not reach the bounds: a series moved to the other axis counts
// there only when the ranges are next worked out.
CSeriesStyle* CSeriesList::pEditStyle(const CSeriesDefaults& defaults, int32_t series) {
    CSeries* target = pGetOrCreateSeries(defaults, series);
    return target ? &target->style : nullptr;
}

bool CSeriesList::bSetSeriesLineWidth(const CSeriesDefaults& defaults, int32_t series, int32_t width) {
    if (series != kEverySeries) return bSetStyle(defaults, series, &CSeriesStyle::lineWidth, width);

    defaultStyle_.lineWidth = width;
    // Empty slots are filled too: with a count of 3 and no series 2, this makes series 2. A
    // failure stops the loop, and the widths already set remain.
    for (int32_t each = 1; each <= nGetCount(); ++each) {
        if (!bSetStyle(defaults, each, &CSeriesStyle::lineWidth, width)) return false;
    }
    return true;
}

Colour CSeriesList::nGetSeriesColour(IPalette* palette, int32_t series, int32_t rank) const {
    if (!palette) return kColourNotSet;
    const Colour own = Style(series).colour;
    // The subtraction is done in 64 bits and then clamped, so the lowest rank cannot overflow.
    return own != kPaletteColour ? own : palette::nGetColour(palette, Saturate(int64_t{rank} - 1));
}

const CPlacementRecord& CSeriesList::SeriesImageRecord(int32_t series) const {
    return bHasSeries(series) ? pGetSeries(series)->imageRecord : kDefaultPlacement;
}

CColorScale* CSeriesList::pGetSeriesColourScale(const CSeriesDefaults& defaults, int32_t series) {
    CSeries* target = pGetOrCreateSeries(defaults, series);
    return target ? &target->colourScale : nullptr;
}

const CColorScale* CSeriesList::pFindSeriesColourScale(int32_t series) const {
    return bHasSeries(series) ? &pGetSeries(series)->colourScale : nullptr;
}

bool CSeriesList::bIsSeriesCloneMarked(int32_t series) const {
    return bHasSeries(series) && pGetSeries(series)->bIsCloneMarked();
}

// ---- Categories and points

void CSeriesList::SetCategoryList(CCategoryList* categories) {
    if (categories) categories_ = Share(categories);
}

int32_t CSeriesList::nGetPointOptionA(int32_t series, int32_t category) const {
    const int32_t shape = categories_->nGetMarkerShape(series, category);
    if (shape != kMarkerNotSet) return shape;
    // A missing series shows no marker, whereas nGetPointSize falls back to the default style.
    return bHasSeries(series) ? Style(series).markerShape : kNoMarker;
}

int32_t CSeriesList::nGetPointSize(int32_t series, int32_t category) const {
    const int32_t size = categories_->Cell(series, category).markerSize;
    return size != kOptionNotSet ? size : Style(series).pointSize;
}

Colour CSeriesList::nGetPointOwnColour(int32_t series, int32_t category) const {
    const Colour colour = categories_->Cell(series, category).colour;
    return colour != kColourNotSet ? colour : categories_->Entry(category).colour;
}

Colour CSeriesList::nGetPointColour(IPalette* palette, int32_t series, int32_t category, int32_t rank) const {
    const Colour own = nGetPointOwnColour(series, category);
    return own != kColourNotSet ? own : nGetSeriesColour(palette, series, rank);
}

Colour CSeriesList::nGetPointColour2(int32_t series, int32_t category) const {
    return categories_->Cell(series, category).colour2;
}

const std::wstring& CSeriesList::pszGetPointText(int32_t series, int32_t category) const {
    return categories_->Cell(series, category).text;
}

// ---- Bounds

void CSeriesList::ResetBounds() {
    bounds_ = {};
    valuesMayNarrow_ = false;
    // The default line width goes as well, so code that wants to keep it across a recomputation
    // must set it again afterwards, as vCopyList does.
    defaultStyle_ = {};
}

// Each series counts in the overall range and in that of its axis: 1 to 5 on the primary and 10 to
// 40 on the secondary give 1 to 40 overall. allInteger can only turn false here; it takes
// ResetBounds to make it true again.
void CSeriesList::WidenBounds(const CSeries& series, const CNumberRange& points, const CValueRange& values) {
    const bool secondary = series.style.bIsOnSecondaryAxis();
    bounds_.points.Widen(points);
    bounds_.values.Widen(values);
    (secondary ? bounds_.secondary : bounds_.primary).Widen(values);
    bounds_.secondaryUsed |= secondary;
    bounds_.allInteger &= series.bIsAllInteger();
}

void CSeriesList::WidenBounds(const CSeries& series) {
    // Marks are gathered here and not when a value is stored, so changed_ lags behind the stores
    // until the series is widened as a whole.
    changed_ |= series.changed;
    WidenBounds(series, series.Numbers(), series.ValueRange());
}

const CDataBounds& CSeriesList::Bounds() const {
    if (valuesMayNarrow_) NarrowValueRanges();
    return bounds_;
}

// Only the values: the points, the marks and the default width wait for the next recomputation.
void CSeriesList::NarrowValueRanges() const {
    bounds_.values = bounds_.primary = bounds_.secondary = {};
    for (const auto& series : series_) {
        if (!series) continue;
        const CValueRange& values = series->ValueRange();
        bounds_.values.Widen(values);
        (series->style.bIsOnSecondaryAxis() ? bounds_.secondary : bounds_.primary).Widen(values);
    }
    valuesMayNarrow_ = false;
}

void CSeriesList::vRecomputeBounds() {
    ResetBounds();
    for (const auto& series : series_) {
        if (series) WidenBounds(*series);
    }
}

// ---- Copies

void CSeriesList::vCopyList(CSeriesList& other, bool deep) {
    if (&other == this) return;

    // Works on a copy of the slots, so a clone that throws leaves this list's series and
    // categories as they were. Empty slots at the end are dropped.
    std::vector<HostRef<CSeries>> copies = other.series_;
    while (!copies.empty() && !copies.back()) copies.pop_back();
    if (deep) {
        for (auto& series : copies) {
            if (series) series = series->pclClone(false);
        }
        categories_ = other.categories_->pclClone();
    } else {
        std::swap(categories_, other.categories_);
    }
    series_ = std::move(copies);
    heldKnown_ = false;
    vRecomputeBounds();
    // Must follow the recomputation, which resets the default style.
    defaultStyle_.lineWidth = other.defaultStyle_.lineWidth;
    creationMode_ = other.creationMode_;
}

void CSeriesList::vCopyFrom(const CSeriesList& other, ChartType type,
                            std::span<const Bool, kLabelOptionCount> labelDefaults) {
    if (&other == this) return;

    for (const auto& series : other.series_) {
        if (!series) continue;
        HostRef<CSeries> clone = series->pclClone(true);
        // Point numbers refer to categories, and the two charts may have theirs in different
        // orders, so the clone is adapted before it joins this list.
        FollowCategoryOrder(*clone, *other.categories_, *categories_);
        CSeriesStyle& style = clone->style;
        if (style.type == ChartType::Any) style.type = type;
        for (size_t part = 0; part < kLabelOptionCount; ++part) {
            if (style.labelOptions[part] == kOptionNotSet) style.labelOptions[part] = labelDefaults[part] != 0;
        }
        series_.push_back(std::move(clone));
        // Cleared in the loop, so that the cache is not left stale when a later clone throws. The
        // bounds are left for the caller to recompute.
        heldKnown_ = false;
    }
}

void CSeriesList::vRemoveMarkedSeries() {
    // Runs downwards because each removal shifts the later series: going up with 2 and 3 marked,
    // removing 2 would move 3 into its place and the loop would step past it.
    for (int32_t series = nGetCount(); series >= 1; --series) {
        if (bIsSeriesCloneMarked(series)) nRemoveSeries(series);
    }
}

}  // namespace qelmar
