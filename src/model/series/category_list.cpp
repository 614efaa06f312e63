/*
 * Keeps what is known of each category: its label, its settings and the cells of single series, in
 * slots found by number. Setters funnel into bEdit, which makes an entry on first use, while
 * readers get shared empty objects for what is absent. Labels are also found by text, without
 * regard to case, through an index that is brought up to date only when it is next asked for. That
 * index and its queue point at entries, so whatever destroys entries must first drop them from
 * both.
 */
#include "model/series/category_list.h"

#include <windows.h>

#include <algorithm>

#include "model/image_fill.h"
#include "model/series/rearrangement.h"
#include "model/sources/data_source.h"
#include "qelmar/barrier.h"
#include "qelmar/data_sources.h"
#include "qelmar/picture.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

// Through Windows, because the C library's answer depends on a locale that belongs to the host.
wchar_t UpperCase(wchar_t unit) {
    // ASCII is folded without a system call. Everything else is folded one unit at a time, so a
    // label never changes its length.
    if (unit < 0x80) return unit >= L'a' && unit <= L'z' ? static_cast<wchar_t>(unit - L'a' + L'A') : unit;
    CharUpperBuffW(&unit, 1);
    return unit;
}

template <class Time>
std::optional<Time> TimeOf(const CCategoryEntry& entry) {
    const Time* time = std::get_if<Time>(&entry.label.time);
    return time ? std::optional(*time) : std::nullopt;
}

}  // namespace

// Entry and Cell return references to these for a number or series that holds nothing, so callers
// read defaults instead of testing for null.
const CCategoryEntry kNoCategory;
const CPointCell kNoCell;

const CPointCell* CCategoryEntry::pFindCell(int32_t series) const {
    const auto found = std::ranges::find(cells, series, &CPointCell::series);
    return found == cells.end() ? nullptr : &*found;
}

// Labels that compare equal must hash alike, so both operators fold with UpperCase: "ab" and "AB"
// each give (5381 * 33 + 65) * 33 + 66 = 5862120.
size_t CCategoryList::NoCase::operator()(std::wstring_view label) const {
    size_t hash = 5381;  // djb2
    for (const wchar_t unit : label) hash = hash * 33 + UpperCase(unit);
    return hash;
}

bool CCategoryList::NoCase::operator()(std::wstring_view a, std::wstring_view b) const {
    return std::ranges::equal(a, b, {}, UpperCase, UpperCase);
}

CCategoryList::CCategoryList() = default;

CCategoryList::~CCategoryList() { UnbindSource(); }

HostRef<CCategoryList> CCategoryList::NewWithSource(const CDataSourceDesc& desc, Status& status) {
    auto list = MakeCounted<CCategoryList>();
    return list->bStartOnSource(desc, status) ? list : nullptr;
}

CCategoryList* CCategoryList::FromHandle(IDataHandle* handle) {
    CDataSequence* object = CDataSequence::FromHandle(handle);
    return object ? object->pAsCategoryList() : nullptr;
}

HostRef<CCategoryList> CCategoryList::pclClone() const {
    auto clone = MakeCounted<CCategoryList>();
    clone->CloneStateOf(*this);
    clone->valueType_ = valueType_;
    entries_.ForEachSlot([&](int32_t number, const std::unique_ptr<CCategoryEntry>& entry) {
        if (!entry) return;
        const auto& copy = clone->entries_[number] = std::make_unique<CCategoryEntry>(*entry);
        // With one label on numbers 1 and 5 the index knows only one of them; queueing just that
        // copy makes the clone find the same number, whatever order the slots are visited in.
        if (bIsIndexed(*entry)) clone->unindexed_.push_back(copy.get());
    });
    return clone;
}

const CCategoryEntry* CCategoryList::pFind(int32_t number) const {
    const auto* slot = entries_.pFind(number);
    return slot ? slot->get() : nullptr;
}

const CCategoryEntry& CCategoryList::Entry(int32_t number) const {
    const CCategoryEntry* entry = pFind(number);
    return entry ? *entry : kNoCategory;
}

const CPointCell& CCategoryList::Cell(int32_t series, int32_t number) const {
    const CCategoryEntry* entry = pFind(number);
    const CPointCell* cell = entry ? entry->pFindCell(series) : nullptr;
    return cell ? *cell : kNoCell;
}

std::optional<CXDateTime> CCategoryList::GetDateTimeValue(int32_t number) const {
    return TimeOf<CXDateTime>(Entry(number));
}

std::optional<int64_t> CCategoryList::GetDurationValue(int32_t number) const { return TimeOf<int64_t>(Entry(number)); }

int32_t CCategoryList::nGetMarkerShape(int32_t series, int32_t number) const {
    const int32_t own = Cell(series, number).markerShape;
    return own != kMarkerNotSet ? own : Entry(number).markerShape;
}

int32_t CCategoryList::nFindByLabel(std::wstring_view label) const {
    const LabelIndex& index = ByLabel();
    const auto found = index.find(label);
    return found == index.end() ? kNotFound : found->second->number;
}

int32_t CCategoryList::nCompareCategories(int32_t a, int32_t b) const {
    const CCategoryEntry* first = pFind(a);
    const CCategoryEntry* second = pFind(b);
    if (!first || !second) return (first != nullptr) - (second != nullptr);

    const CCategoryLabel& left = first->label;
    const CCategoryLabel& right = second->label;
    // Plain texts are compared by code unit, case included. As soon as one side has a time, the
    // variant decides: different kinds go by their order in it, text before date-times before
    // durations, and equal kinds by value.
    const bool bothText = left.time.index() == 0 && right.time.index() == 0;
    const auto order = bothText ? left.text <=> right.text : left.time <=> right.time;
    return (order > 0) - (order < 0);
}

template <class Change>
bool CCategoryList::bEdit(int32_t number, Change change) {
    if (!IsStorablePoint(number)) return false;
    return Guarded([&] {
        std::unique_ptr<CCategoryEntry>& slot = entries_[number];
        if (slot) {
            change(*slot);
            return true;
        }
        // The new entry is finished before it goes into the slot, so a change that throws leaves
        // the slot empty, not half filled.
        auto entry = std::make_unique<CCategoryEntry>(CCategoryEntry{.number = number});
        change(*entry);
        slot = std::move(entry);
        numbers_.Widen(number);
        return true;
    });
}

template <class Change>
bool CCategoryList::bEditCell(int32_t series, int32_t number, Change change) {
    // With a negative series nothing is stored, and the call still succeeds.
    if (series < 0) return true;
    return bEdit(number, [&](CCategoryEntry& entry) {
        const auto found = std::ranges::find(entry.cells, series, &CPointCell::series);
        change(found != entry.cells.end() ? *found : entry.cells.emplace_back(CPointCell{.series = series}));
    });
}

// Works off the labels set since the last lookup. The one set last wins: after "A" on 1 and then
// on 5, a search for it finds 5.
CCategoryList::LabelIndex& CCategoryList::ByLabel() const {
    for (const CCategoryEntry* entry : unindexed_) {
        byLabel_.erase(entry->label.text);  // that key is another entry's text
        byLabel_.emplace(entry->label.text, entry);
    }
    unindexed_.clear();
    return byLabel_;
}

// False for an entry whose text the index gives to another. If 1 and 5 both read "A" and the index
// holds 5, relabelling 1 must leave that key alone.
bool CCategoryList::bIsIndexed(const CCategoryEntry& entry) const {
    if (entry.label.text.empty()) return false;
    const LabelIndex& index = ByLabel();
    const auto found = index.find(entry.label.text);
    return found != index.end() && found->second == &entry;
}

bool CCategoryList::bSetLabel(int32_t number, CCategoryLabel label) {
    return bEdit(number, [&](CCategoryEntry& entry) {
        // The old key has to go while the entry still holds its old text, by which it is looked
        // up. The new text is only queued, since it is not moved in until below.
        if (bIsIndexed(entry)) byLabel_.erase(entry.label.text);
        if (!label.text.empty()) unindexed_.push_back(&entry);
        entry.label = std::move(label);
        numbers_.Widen(number);  // an entry that a fetch has kept lies outside the range until now
    });
}

void CCategoryList::NoteTypeOf(const CCategoryLabel& label) {
    if (std::holds_alternative<CXDateTime>(label.time)) valueType_ = ValueType::DateTime;
    if (std::holds_alternative<int64_t>(label.time)) valueType_ = ValueType::Duration;
}

bool CCategoryList::bSetLabelAndType(int32_t number, CCategoryLabel label) {
    if (!bSetLabel(number, std::move(label))) return false;
    NoteTypeOf(Entry(number).label);
    return true;
}

bool CCategoryList::bSetCategoryLabel(int32_t number, const CDynamicValue& value, const CLabelFormat& format) {
    Source().pending = false;
    return Guarded([&] { return bSetLabelAndType(number, MakeCategoryLabel(value, value.Type(), format)); });
}

int32_t CCategoryList::nFindOrAddCategory(const CDynamicValue& value, const CLabelFormat& format) {
    Source().pending = false;
    CCategoryLabel label = MakeCategoryLabel(value, value.Type(), format);
    if (label.text.empty()) return kNotFound;
    const LabelIndex& index = ByLabel();
    // A match ignores case, so "Jan" and "JAN" share a number. The label stored first stays; only
    // the value type follows the new one.
    if (const auto found = index.find(label.text); found != index.end()) {
        NoteTypeOf(label);
        return found->second->number;
    }
    const int32_t number = nGetAppendNumber();
    // Not kNotFound: the value that goes with the label would be dropped without a word.
    if (!bSetLabelAndType(number, std::move(label))) throw std::bad_alloc();
    return number;
}

bool CCategoryList::bSetColour(int32_t number, Colour colour) {
    return bEdit(number, [&](CCategoryEntry& entry) { entry.colour = colour; });
}

bool CCategoryList::bSetCategoryAttribute(int32_t number, int32_t attribute) {
    return bEdit(number, [&](CCategoryEntry& entry) { entry.attribute = attribute; });
}

bool CCategoryList::bSetValueObject(int32_t number, IHostImage* image) {
    return bEdit(number, [&](CCategoryEntry& entry) {
        // A clone shares the picture with its original, so a new object is made instead of
        // altering the one that both hold.
        auto picture = std::make_shared<CGraphImageFill>();
        picture->vSet(image, 0);
        entry.picture = std::move(picture);
    });
}

HostRef<IPicture> CCategoryList::pGetValueObject(int32_t number, IPaintingService* painting,
                                                 ICallInterface* call) const {
    const auto picture = Entry(number).picture;
    return picture ? picture->pGetImage(painting, call) : nullptr;
}

bool CCategoryList::bSetPointOptionA(int32_t series, int32_t number, int32_t markerShape) {
    // A negative series sets the shape for the whole category, which nGetMarkerShape falls back on
    // when the point has none of its own.
    if (series < 0) return bEdit(number, [&](CCategoryEntry& entry) { entry.markerShape = markerShape; });
    return bEditCell(series, number, [&](CPointCell& cell) { cell.markerShape = markerShape; });
}

bool CCategoryList::bSetPointOptionB(int32_t series, int32_t number, int32_t markerSize) {
    return bEditCell(series, number, [&](CPointCell& cell) { cell.markerSize = markerSize; });
}

bool CCategoryList::bSetPointColour(int32_t series, int32_t number, Colour colour) {
    return bEditCell(series, number, [&](CPointCell& cell) { cell.colour = colour; });
}

bool CCategoryList::bSetPointColour2(int32_t series, int32_t number, Colour colour) {
    return bEditCell(series, number, [&](CPointCell& cell) { cell.colour2 = colour; });
}

bool CCategoryList::bSetPointText(int32_t series, int32_t number, std::wstring_view text) {
    // The text may be another cell's, which moves when a cell is added.
    return Guarded([&] {
        std::wstring copy(text);
        return bEditCell(series, number, [&](CPointCell& cell) { cell.text = std::move(copy); });
    });
}

bool CCategoryList::bAddHostValue(IValueReader* reader, const CReaderRecord& where, ValueType type,
                                  const CLabelFormat& format) {
    const bool asDigits = IsDateType(type) || IsTimeType(type);
    CDynamicValue value;
    // Dates and times are asked for as text and parsed below; a value that cannot be read leaves a
    // gap.
    if (!value_reader::bRead(reader, &where, static_cast<uint32_t>(asDigits ? ValueType::HeapText : type), &value)) {
        return bAddGap();
    }
    if (asDigits) value = ParseDateOrTime(value.ToText().value_or(L""), type);
    return bAddTypedValue(value, false, type, format);
}

bool CCategoryList::bSetTypedValue(int32_t number, const CDynamicValue& value, bool, ValueType type,
                                   const CLabelFormat& format) {
    valueType_ = type;
    return bSetLabel(number, MakeCategoryLabel(value, type, format));
}

bool CCategoryList::bAddFromText(std::wstring_view text) { return bSetLabel(nGetAppendNumber(), {std::wstring(text)}); }

void CCategoryList::Reserve(int32_t count) {
    if (count < 0 || !IsStorablePoint(count)) return;
    // Keys go before their entries do, or the index would point at destroyed ones; ByLabel also
    // empties the queue. Reserve(10) drops the keys of 11 and -11 and keeps that of -10.
    std::erase_if(ByLabel(), [&](const auto& item) { return std::abs(item.second->number) > count; });
    entries_.Trim(count);
}

// Splits a move in two: all slots are made here, where allocation may fail, and the function
// returned only shifts pointers. Run it once, with the list still alive and unchanged since: an
// entry added in between is not among the moves and would be lost. Each number needs a destination
// of its own, or one entry would replace another.
std::function<void()> CCategoryList::PrepareMove(const CRearrangement& order) {
    struct Move {
        int32_t from, to;
    };
    auto moves = std::make_shared<std::vector<Move>>();
    // std::function needs a target that can be copied, and an array of unique pointers cannot be,
    // hence the shared pointer.
    auto moved = std::make_shared<CSignedArray<std::unique_ptr<CCategoryEntry>>>();
    CNumberRange numbers = numbers_;
    entries_.ForEachSlot([&](int32_t number, const std::unique_ptr<CCategoryEntry>& entry) {
        if (!entry) return;
        const int32_t to = order.nDestination(number);
        moves->push_back({number, to});
        (*moved)[to];
        numbers.Widen(to);
    });
    // Every slot that this reaches was made above.
    return [this, moves = std::move(moves), moved = std::move(moved), numbers] {
        for (const auto& [from, to] : *moves) {
            // Entries keep their addresses, so the label index stays valid and gives the new
            // numbers.
            std::unique_ptr<CCategoryEntry>& entry = (*moved)[to] = std::move(entries_[from]);
            entry->number = to;
        }
        entries_ = std::move(*moved);
        numbers_ = numbers;
    };
}

void CCategoryList::ClearItems(ResetMode mode) {
    // In the other modes the entries stay with their settings, but their labels are no longer
    // found until they are set again.
    byLabel_.clear();
    unindexed_.clear();
    if (mode == ResetMode::Everything) entries_ = {};
}

}  // namespace qelmar
