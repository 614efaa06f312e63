/*
 * Serves data files to the engine from the map `files`, all in memory. A browse starts in
 * bReadFirst, which puts the record numbers in order into the file's cursor; bReadNext then moves
 * the cursor on, and an item reader looks up the field at the cursor each time it is asked. One
 * reader therefore follows the whole browse, and restoring a saved position moves what it reads as
 * well. Uses of the engine and saved positions are noted in the ledger, which can also make saving
 * a position or getting a reader fail.
 */
#include "devhost/data_engine.h"

#include <algorithm>
#include <numeric>

#include "qelmar/table.h"

namespace qelmar::devhost {
namespace {

constexpr char kUse[] = "use of the data engine";
constexpr auto kNoSuchFile = static_cast<DataFileKind>(-1);

// The type of `a` alone picks the comparison, so the values of an item used as a key must be all
// texts or all non-texts.
bool IsBefore(const Value& a, const Value& b) {
    return a.Type() == ValueType::Text ? a.AsText() < b.AsText() : a.AsReal() < b.AsReal();
}

// Holds the file by reference, so the file must stay in `files` for as long as the reader lives.
// Adding other files does no harm, because a std::map leaves its elements in place.
class ItemReader : public IItemReader, public CountedObject<ItemReader> {
public:
    ItemReader(const DataFile& file, size_t item) : CountedObject("item reader"), file_(file), item_(item) {
        static const auto kTable =
            Table<ItemReader, item_reader::kOperationCount>()
                .AddCounting<IItemReader>()
                .Add(item_reader::bRead, Method<&ItemReader::bRead>)
                .Add(item_reader::bGetProperty, Method<&ItemReader::bGetProperty>)
                .Add(item_reader::nGetType, [](ItemReader& self) { return self.file_.items[self.item_].type; });
        table = kTable.Slots();
    }

private:
    // The cursor's place leads to a record number, and that to the record: with order {2, 0, 1}
    // and place 1, this is record 0. A browse must stand on a record, or at() throws.
    const DataField& Field() const { return file_.records.at(file_.cursor.order.at(file_.cursor.place)).at(item_); }

    bool bRead(DynamicValueRecord* out, int32_t, ErrorRecord*) const {
        // A field without a value, as Unreadable() makes it, fails the read and leaves `out`
        // untouched.
        if (Field().value.Type() == ValueType::None) return false;
        Field().value.CopyTo(out);
        return true;
    }

    bool bGetProperty(int32_t, DataProperty property, DynamicValueRecord* out, ErrorRecord*) const {
        if (property != DataProperty::IsNull) return false;
        Value(Field().isNull).CopyTo(out);
        return true;
    }

    const DataFile& file_;
    size_t item_;
};

}  // namespace

// The value is 0 rather than none, so bRead still succeeds on a null field; only the IsNull
// property tells it from a real 0.
DataField DataField::Null() {
    DataField field = 0;
    field.isNull = true;
    return field;
}

// The name must match exactly; of two items with the same name, the first is found.
std::optional<size_t> DataFile::FindItem(std::wstring_view name) const {
    const auto found = std::ranges::find(items, name, &DataItem::name);
    return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

DataEngine::DataEngine() : CountedObject("data engine") {
    using Self = DataEngine;
    static const auto kTable = Table<Self, data_engine::kOperationCount>()
                                   .AddCounting<IDataEngine>()
                                   .Add(data_engine::BeginUse, [](Self&, auto...) { TheLedger().Add(kUse); })
                                   .Add(data_engine::EndUse, Method<&Self::EndUse>)
                                   .Add(data_engine::nGetFileKind, Method<&Self::nGetFileKind>)
                                   .Add(data_engine::bHasItem, Method<&Self::bHasItem>)
                                   .Add(data_engine::bCheckQuery, Method<&Self::bCheckQuery>)
                                   .Add(data_engine::bReadFirst, Method<&Self::bReadFirst>)
                                   .Add(data_engine::bReadNext, Method<&Self::bReadNext>)
                                   .Add(data_engine::bSavePosition, Method<&Self::bSavePosition>)
                                   .Add(data_engine::RestorePosition, Method<&Self::RestorePosition>)
                                   .Add(data_engine::bGetProperty, Method<&Self::bGetProperty>)
                                   .Add(data_engine::pGetItemReader, Method<&Self::pGetItemReader>);
    table = kTable.Slots();
}

DataFile* DataEngine::pFind(const wchar_t* name) {
    const auto found = files.find(name);
    return found == files.end() ? nullptr : &found->second;
}

void DataEngine::EndUse() {
    // Checked before the removal, so that an end without a beginning leaves the ledger as it was.
    if (TheLedger().Outstanding(kUse) == 0)
        return TheLedger().Complain("a use of the data engine ended but never begun");
    TheLedger().Remove(kUse);
}

DataFileKind DataEngine::nGetFileKind(const wchar_t* name) { return pFind(name) ? pFind(name)->kind : kNoSuchFile; }

bool DataEngine::bHasItem(const wchar_t* name, const wchar_t* item) {
    return pFind(name) && pFind(name)->FindItem(item);
}

// The flags must equal kFirstFlags exactly; a further flag makes the answer false, even for a
// known file.
bool DataEngine::bCheckQuery(IQueryDesc* query) {
    return query_desc::nGetFlags(query) == data_engine::kFirstFlags && pFind(query_desc::pszGetName(query));
}

bool DataEngine::bReadFirst(const wchar_t* name, const wchar_t* key, uint32_t) {
    DataFile* file = pFind(name);
    if (!file) return false;

    std::vector<size_t> order(file->records.size());
    std::iota(order.begin(), order.end(), 0);
    // A key that names no item leaves the records as they stand. Otherwise keys 30, 10, 20 give
    // the order {1, 2, 0}; the sort is stable, so records with equal keys keep their stored order.
    if (const auto item = file->FindItem(key)) {
        std::ranges::stable_sort(order, IsBefore, [&](size_t record) { return file->records[record][*item].value; });
    }
    // Replaces the whole cursor, which also sets the place back to 0.
    file->cursor = {std::move(order)};
    ++file->browseCount;
    return !file->records.empty();
}

// Ignores the key, since bReadFirst has fixed the order. With three records, the third call moves
// the place to 3 and answers false; before a first read the order is empty, so the answer is false
// too.
bool DataEngine::bReadNext(const wchar_t* name, const wchar_t*, uint32_t) {
    DataFile* file = pFind(name);
    return file && ++file->cursor.place < file->cursor.order.size();
}

bool DataEngine::bSavePosition(int32_t* position, const wchar_t* name, uint32_t) {
    DataFile* file = pFind(name);
    if (!file || !savesPositions || TheLedger().Fails()) return false;
    *position = ++lastPosition_;
    // Keeps a copy of the order along with the place, so a later bReadFirst with another key
    // cannot disturb it. Numbers start at 1 and are not reused.
    saved_.emplace(*position, SavedPosition{file, file->cursor});
    return true;
}

void DataEngine::RestorePosition(int32_t position, uint32_t) {
    // Taking the position out of the map lets it be restored only once, and its ledger entry goes
    // with it when this returns.
    const auto saved = saved_.extract(position);
    if (!saved) return TheLedger().Complain("a position restored but never saved");
    saved.mapped().file->cursor = saved.mapped().cursor;
}

bool DataEngine::bGetProperty(const wchar_t* name, int32_t, DataProperty property, DynamicValueRecord* out,
                              ErrorRecord*) {
    const DataFile* file = pFind(name);
    if (!file || property != DataProperty::DefaultKey || file->defaultKey.empty()) return false;
    Value(file->defaultKey).CopyTo(out);
    return true;
}

IItemReader* DataEngine::pGetItemReader(const wchar_t* name, const wchar_t* item) {
    // Past this check both the file and the item are known to exist, so the lookups below can be
    // dereferenced.
    if (!bHasItem(name, item) || TheLedger().Fails()) return nullptr;
    const DataFile& file = *pFind(name);
    return MakeCounted<ItemReader>(file, *file.FindItem(item)).Detach();
}

}  // namespace qelmar::devhost
