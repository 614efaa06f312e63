#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devhost/ledger.h"
#include "devhost/value.h"
#include "qelmar/data_sources.h"

namespace qelmar::devhost {

struct DataItem {
    std::wstring name;
    DataItemType type = {};  // matters only for dates, times and durations
};

struct DataField {
    DataField(auto&& given) requires std::constructible_from<Value, decltype(given)> : value(given) {}
    static DataField Null();
    static DataField Unreadable() { return Value(); }

    Value value;
    bool isNull = false;
};

struct DataFile {
    DataFileKind kind = DataFileKind::File;
    std::vector<DataItem> items;
    std::vector<std::vector<DataField>> records;
    std::wstring defaultKey;  // empty: the records are browsed as they stand

    std::optional<size_t> FindItem(std::wstring_view name) const;

    // The browse under way: the records in the key's order, and the place in that order.
    struct Cursor {
        std::vector<size_t> order;
        size_t place = 0;
    } cursor;
    int browseCount = 0;
};

// Data files in memory. Make it with MakeCounted. A use that has not ended and a position that has not been restored
// stay in the ledger.
class DataEngine : public IDataEngine, public CountedObject<DataEngine> {
public:
    DataEngine();

    std::map<std::wstring, DataFile> files;
    bool savesPositions = true;

private:
    struct SavedPosition {
        DataFile* file;
        DataFile::Cursor cursor;
        LedgerEntry entry{"saved position"};
    };

    DataFile* pFind(const wchar_t* name);
    void EndUse();
    DataFileKind nGetFileKind(const wchar_t* name);
    bool bHasItem(const wchar_t* name, const wchar_t* item);
    bool bCheckQuery(IQueryDesc* query);
    bool bReadFirst(const wchar_t* name, const wchar_t* key, uint32_t flags);
    bool bReadNext(const wchar_t* name, const wchar_t* key, uint32_t flags);
    bool bSavePosition(int32_t* position, const wchar_t* name, uint32_t flags);
    void RestorePosition(int32_t position, uint32_t flags);
    bool bGetProperty(const wchar_t* name, int32_t index, DataProperty property, DynamicValueRecord* out, ErrorRecord*);
    IItemReader* pGetItemReader(const wchar_t* name, const wchar_t* item);

    std::map<int32_t, SavedPosition> saved_;
    int32_t lastPosition_ = 0;
};

}  // namespace qelmar::devhost
