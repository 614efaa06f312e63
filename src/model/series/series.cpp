/*
 * Stores the values of one series by point number, together with what is derived from them: the
 * range of numbers, the range of values and a count of fractional values. Host and typed values
 * come down to bSetValue, which updates these with the store. Clones share one value store until
 * WritableValues gives the writer its own, so writes have to go through it. A value range that may
 * have shrunk is only marked stale, and ValueRange walks the values at the next read.
 */
#include "model/series/series.h"

#include <cmath>
#include <utility>

#include "model/graph.h"
#include "model/series/rearrangement.h"
#include "model/sources/data_source.h"
#include "qelmar/barrier.h"
#include "qelmar/data_sources.h"
#include "runtime/text/number_text.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

// Measured from the whole number below: 2.0000001 counts as whole, while 2.5 and 1.9999999 count
// as fractional.
constexpr double kSmallestFraction = 0.000001;

// std::floor is a slow library call on this target: nearly all values can do without it.
bool IsFractional(double value) { return value != Truncate(value) && value - std::floor(value) >= kSmallestFraction; }

// An empty text is a gap; any other must be a number from end to end.
std::optional<double> ParseValue(std::wstring_view text) {
    if (text.empty()) return kMissingValue;
    size_t unitsRead = 0;
    const double value = dWcsToDouble(text, &unitsRead);
    if (unitsRead != text.size()) return std::nullopt;
    return value;
}

}  // namespace

constinit const CPointValues kNoValues;

CSeries::CSeries(CSeriesStyle style, IPalette* palette) : style(std::move(style)), palette_(Share(palette)) {}

CSeries::~CSeries() { UnbindSource(); }

HostRef<CSeries> CSeries::NewFreeSeries() {
    return MakeCounted<CSeries>(CSeriesStyle{.lineWidth = 2, .markerShape = kNoMarker}, nullptr);
}

HostRef<CSeries> CSeries::NewWithSource(CSeriesStyle style, const CDataSourceDesc& desc, Status& status) {
    IPalette* palette = desc.chart ? desc.chart->pGetPalette(PaletteKind::Chart) : nullptr;
    auto series = MakeCounted<CSeries>(std::move(style), palette);
    // Null only when no source could be made. A source that refuses its set-up still gives a
    // series, with the reason left to `status`.
    return series->bStartOnSource(desc, status) ? series : nullptr;
}

CSeries* CSeries::FromHandle(IDataHandle* handle) {
    CDataSequence* object = CDataSequence::FromHandle(handle);
    return object ? object->pAsSeries() : nullptr;
}

HostRef<CSeries> CSeries::pclClone(bool mark) const {
    auto clone = MakeCounted<CSeries>(style, palette_);
    clone->CloneStateOf(*this);
    clone->cloneMark_ |= mark;
    clone->imageRecord = imageRecord;
    clone->colourScale = colourScale;
    clone->ownIndex = ownIndex;
    clone->changed = changed;
    clone->values_ = values_;
    clone->valueRange_ = valueRange_;
    clone->rangeStale_ = rangeStale_;
    clone->fractionalValues_ = fractionalValues_;
    return clone;
}

CPointValue* CSeries::pGetSlot(int32_t point) {
    return IsStorablePoint(point) ? Guarded([&] { return &WritableValues()[point]; }) : nullptr;
}

bool CSeries::bSetValue(int32_t point, double value) {
    CPointValue* slot = pGetSlot(point);
    if (!slot) return false;

    const double replaced = std::exchange(slot->value, value);
    // A gap counts here as well: storing kMissingValue at 9 in a series that ends at 5 makes the
    // next append go to 10.
    numbers_.Widen(point);
    // A value that no longer reaches an edge where the old one stood may leave the range narrower: only then must the
    // values be walked again, and not before the range is read, so that a loop of such stores stays linear.
    const bool leavesLowest = replaced == valueRange_.lowest && !(value <= replaced);
    // Say the highest is 9 and its point gets 4: the range is stale. With 12 it just widens. The
    // negated comparison also catches a NaN, for which `>=` is false.
    const bool leavesHighest = replaced == valueRange_.highest && !(value >= replaced);
    if (leavesLowest || leavesHighest) rangeStale_ = true;
    if (!rangeStale_) valueRange_.Widen(value);
    fractionalValues_ += static_cast<int64_t>(IsFractional(value)) - static_cast<int64_t>(IsFractional(replaced));
    changed = true;
    return true;
}

const CValueRange& CSeries::ValueRange() const {
    if (rangeStale_) {
        valueRange_ = {};
        Values().ForEachSlot([&](int32_t, const CPointValue& slot) { valueRange_.Widen(slot.value); });
        rangeStale_ = false;
    }
    return valueRange_;
}

double CSeries::dGetValueForHost(int32_t point) const {
    if (numbers_.bIsEmpty()) return 0;
    const bool inside = nZigzagIndex(point) <= std::max(nZigzagIndex(numbers_.lowest), nZigzagIndex(numbers_.highest));
    // Inside the span an unset point answers kMissingValue; beyond it, and in an empty series, the
    // answer is 0.
    return inside ? Values().At(point).value_or(kMissingValue) : 0;
}

std::optional<double> CSeries::GetSnapshotValue(int32_t point) const {
    return snapshot_ ? snapshot_->At(point) : std::nullopt;
}

Colour CSeries::nGetShownColour() const {
    return style.colour == kPaletteColour && palette_ ? palette::nGetColour(palette_, ownIndex) : style.colour;
}

bool CSeries::bAddHostValue(IValueReader* reader, const CReaderRecord& where, ValueType, const CLabelFormat& format) {
    CDynamicValue value;
    const bool found = value_reader::bRead(reader, &where, static_cast<uint32_t>(ValueType::Real), &value);
    // A failed read is stored as a gap and not refused, so the items after it keep their numbers.
    return bAddTypedValue(value, !found, ValueType::Real, format);
}

bool CSeries::bSetTypedValue(int32_t point, const CDynamicValue& value, bool isNull, ValueType, const CLabelFormat&) {
    return bSetValue(point, isNull || IsNull(value) ? kMissingValue : value.ToReal().value_or(kMissingValue));
}

bool CSeries::bAcceptsText(std::wstring_view text) const { return ParseValue(text).has_value(); }

bool CSeries::bAddFromText(std::wstring_view text) {
    const auto value = ParseValue(text);
    return value && bAppendValue(*value);
}

// The count comes from outside, and pages are made as values arrive: nothing is set aside for it.
void CSeries::Reserve(int32_t) {}

std::function<void()> CSeries::PrepareMove(const CRearrangement& order) {
    auto moved = std::make_shared<CPointValues>();
    CNumberRange numbers = numbers_;
    Values().ForEachSlot([&](int32_t point, const CPointValue& slot) {
        if (IsMissing(slot.value)) return;
        const int32_t to = order.nDestination(point);
        (*moved)[to] = slot;
        numbers.Widen(to);
    });
    // The closure holds `this`, so the series must outlive it, and a value stored between the two
    // steps would be lost. The value range and the fractional count stay as they are, because the
    // same values only change their numbers.
    return [this, moved = std::move(moved), numbers] {
        values_ = moved;
        numbers_ = numbers;
    };
}

void CSeries::ClearItems(ResetMode) {
    values_ = nullptr;
    valueRange_ = {};
    rangeStale_ = false;
    fractionalValues_ = 0;
}

CPointValues& CSeries::WritableValues() {
    // A count of 0 means that nothing is stored yet, one above 1 that the values are shared;
    // either way the writer gets its own copy first.
    if (values_.use_count() != 1) values_ = std::make_shared<CPointValues>(Values());
    return *values_;
}

}  // namespace qelmar
