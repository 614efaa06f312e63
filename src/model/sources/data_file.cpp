/*
 * Fills sequences from the records of a data file, through the host's data engine. There are two
 * ways in: CDataFileSource fetches one sequence by itself, and RefreshDataFiles groups the
 * sequences without a key by file and fills each group in a single pass. Both end in bBrowse,
 * which walks the records and adds one value per column. The sources' pending flags link the two:
 * the shared pass clears them only when it has succeeded, so whatever it could not finish is still
 * marked for a separate fetch. CEngineUse has to live for as long as the engine is in use.
 */
#include "model/sources/data_file.h"

#include <algorithm>

#include "model/graph.h"
#include "model/series/category_label.h"
#include "model/sources/source_kinds.h"
#include "qelmar/data_sources.h"
#include "qelmar/table.h"
#include "runtime/scope_exit.h"
#include "runtime/text/locale_text.h"
#include "runtime/text/text_helpers.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

// What the texts of the source are.
constexpr size_t kFile = 0;
constexpr size_t kItem = 1;
constexpr size_t kKey = 2;

// Holds the chart's data engine, and brackets its use by a running program.
class CEngineUse {
public:
    explicit CEngineUse(CGraph& graph)
        : engine_(Share(graph.pGetHostDataEngine())), begun_(engine_ && graph.HostObject() && !graph.IsDesignTime()) {
        if (begun_) data_engine::BeginUse(engine_, graph.HostObject(), graph.display.window);
    }
    // A copy would end the same use twice.
    CEngineUse(const CEngineUse&) = delete;
    CEngineUse& operator=(const CEngineUse&) = delete;
    ~CEngineUse() {
        if (begun_) data_engine::EndUse(engine_);
    }

    // Null when the host has none.
    operator IDataEngine*() const { return engine_; }

private:
    HostRef<IDataEngine> engine_;
    bool begun_;
};

// One item of a file, and where its values go.
struct Column {
    HostRef<IItemReader> reader;
    HostRef<CDataSequence> owner;
};

HostRef<IItemReader> OpenItem(IDataEngine* engine, const CDataSource& source) {
    // A source set up at design time may hold an empty file name, which never reaches the engine.
    if (source.Text(kFile).empty()) return nullptr;
    return Adopt(data_engine::pGetItemReader(engine, source.Text(kFile).c_str(), source.Text(kItem).c_str()));
}

std::wstring DefaultKey(IDataEngine* engine, const std::wstring& file) {
    CDynamicValue key;
    if (!data_engine::bGetProperty(engine, file.c_str(), data_engine::kNoIndex, DataProperty::DefaultKey, &key,
                                   nullptr)) {
        return {};
    }
    return key.ToText().value_or(L"");
}

// A flag that can't be read counts as not null; the caller also tests the value itself.
bool IsNullItem(IItemReader* reader) {
    CDynamicValue flag;
    return item_reader::bGetProperty(reader, data_engine::kNoIndex, DataProperty::IsNull, &flag, nullptr) &&
           flag.AsInteger().value_or(0) != 0;
}

// Files keep dates and times as digits. Answers what the value stands for, or None when it is no kind of time.
ValueType vConvertDataFileValue(DataItemType itemType, CDynamicValue& value) {
    // Date-times and durations only get their type here; the value stays as it was read. Dates and
    // times are parsed from their text below.
    if (itemType == DataItemType::DateTime) return ValueType::DateTime;
    if (itemType == DataItemType::Duration) return ValueType::Duration;
    if (itemType != DataItemType::Date && itemType != DataItemType::Time) return ValueType::None;

    const ValueType type = itemType == DataItemType::Date ? ValueType::Date : ValueType::Time;
    value = ParseDateOrTime(value.ToText().value_or(L""), type);
    return type;
}

bool bAddCurrentValue(const Column& column, const CLabelFormat& format) {
    CDynamicValue value;
    // A failed read still takes up a place, so the columns of a shared browse stay in step record
    // by record.
    if (!item_reader::bRead(column.reader, &value, data_engine::kNoIndex, nullptr)) return column.owner->bAddGap();

    // Must come before the conversion, which may replace the value.
    const bool isNull = IsNullItem(column.reader) || IsNull(value);
    const ValueType type = vConvertDataFileValue(item_reader::nGetType(column.reader), value);
    return column.owner->bAddTypedValue(value, isNull, type, format);
}

// Every record gives each column one value. The file is left on the record that it was on.
bool bBrowse(IDataEngine* engine, const std::wstring& file, std::wstring key, std::span<const Column> columns,
             const CLabelFormat& format) {
    int32_t position = 0;
    const bool saved = data_engine::bSavePosition(engine, &position, file.c_str(), 0);
    // Runs on every way out, including the early return when a column refuses a value. If the
    // position could not be saved, nothing is restored.
    const ScopeExit restore([&] {
        if (saved) data_engine::RestorePosition(engine, position, data_engine::kRestoreFlags);
    });

    // The key is passed by value so that it can be replaced here. If no default key can be read
    // either, the browse starts with an empty one.
    if (key.empty()) key = DefaultKey(engine, file);
    bool more = data_engine::bReadFirst(engine, file.c_str(), key.c_str(), data_engine::kFirstFlags);
    for (; more; more = data_engine::bReadNext(engine, file.c_str(), nullptr, data_engine::kNextFlags)) {
        for (const Column& column : columns) {
            // Stops in the middle of a record, so earlier columns may then hold one value more
            // than later ones.
            if (!bAddCurrentValue(column, format)) return false;
        }
    }
    // A file without records ends here too, as a success with no values.
    return true;
}

struct CQueryDesc : IQueryDesc {
    const wchar_t* name;
    const wchar_t* key;
};

// Poses as a query object for the engine: the table of answers is built once and shared, while the
// object itself lives on the stack for this one call. It borrows both strings, so they must stay
// valid until the call returns.
bool bCheckQuery(IDataEngine* engine, const wchar_t* name, const wchar_t* key) {
    static const auto kTable = Table<CQueryDesc, query_desc::kOperationCount>()
                                   .Add(query_desc::nGetKind, Answer<1>)
                                   .Add(query_desc::nGetVersion, Answer<1>)
                                   .Add(query_desc::nGetModuleTag, Answer<6>)
                                   .Add(query_desc::pszGetName, [](CQueryDesc& self) { return self.name; })
                                   .Add(query_desc::pszGetKey, [](CQueryDesc& self) { return self.key; })
                                   .Add(query_desc::nGetFlags, Answer<data_engine::kFirstFlags>);
    CQueryDesc query{{{kTable.Slots()}}, name, key};
    return data_engine::bCheckQuery(engine, &query);
}

class CDataFileSource final : public CCopiedSource<CDataFileSource> {
public:
    CDataFileSource() : CCopiedSource(SourceKind::DataFile) {}

    bool bSetUp(CDataSequence&, const CDataSourceDesc& desc, Status& status) override {
        // At design time the texts are kept unchecked, without touching the engine; only a null
        // file name is refused.
        if (desc.designTime) {
            KeepTexts(desc, kTextCount);
            return desc.texts[kFile] != nullptr;
        }
        if (!desc.chart) return Refuse(status, Status::DataUnavailable);
        const CEngineUse engine(*desc.chart);
        return engine ? bCheck(engine, desc, status) : Refuse(status, Status::DataUnavailable);
    }

    bool bFetch(const CFetch& fetch) override {
        // Comes before the engine is tested, so a chart without an engine ends up with an empty
        // sequence and a successful fetch.
        BeginFetch(fetch.owner);
        const CEngineUse engine(fetch.graph);
        if (!engine) return true;
        const Column column{OpenItem(engine, *this), Share(&fetch.owner)};
        return column.reader && bBrowse(engine, Text(kFile), Text(kKey), {&column, 1}, CLabelFormat::Of(fetch.graph));
    }

private:
    bool bCheck(IDataEngine* engine, const CDataSourceDesc& desc, Status& status) {
        const auto [file, item, key] = desc.texts;
        if (TextOrEmpty(file).empty()) return Refuse(status, Status::UnknownDataFile);
        if (TextOrEmpty(item).empty()) return Refuse(status, Status::UnknownDataItem);

        const DataFileKind kind = data_engine::nGetFileKind(engine, file);
        if (kind != DataFileKind::File && kind != DataFileKind::Query && kind != DataFileKind::Unchecked) {
            return Refuse(status, Status::UnknownDataFile);
        }
        // Items can be looked up in a plain file, or in a query that passes its check. In the
        // other accepted cases the item name is taken on trust, and a wrong one shows up only when
        // a fetch opens it.
        const bool itemsKnown =
            kind == DataFileKind::File || (kind == DataFileKind::Query && bCheckQuery(engine, file, key));
        if (itemsKnown && !data_engine::bHasItem(engine, file, item)) return Refuse(status, Status::UnknownDataItem);

        // A key that is not found is no error. Only the first two texts are then kept, so in a new
        // source the key stays empty: the browse uses the file's default key, and the sequence can
        // join a shared pass.
        const bool keyFound = itemsKnown && !TextOrEmpty(key).empty() && data_engine::bHasItem(engine, file, key);
        KeepTexts(desc, keyFound ? kTextCount : kKey);
        return true;
    }
};

using Members = std::vector<HostRef<CDataSequence>>;

// Grouped by file. A name that differs from an earlier one only in case joins no group.
std::vector<Members> GroupByFile(std::span<const HostRef<CDataSequence>> sequences) {
    // A group is created with its first member, so group[0] exists.
    const auto fileOf = [](const Members& group) -> const std::wstring& { return group[0]->Source().Text(kFile); };
    std::vector<Members> groups;
    for (const auto& sequence : sequences) {
        const CDataSource& source = sequence->Source();
        if (source.nGetKind() != SourceKind::DataFile || !source.Text(kKey).empty()) continue;

        const std::wstring& file = source.Text(kFile);
        const auto group =
            std::ranges::find_if(groups, [&](const Members& g) { return bEqualsNoCase(fileOf(g), file); });
        // For "Orders", "orders", "Orders" the first opens a group, the second matches it only
        // without regard to case and is left out, and the third joins the first.
        if (group == groups.end()) {
            groups.push_back({sequence});
        } else if (fileOf(*group) == file) {
            group->push_back(sequence);
        }
    }
    return groups;
}

void RefreshFile(IDataEngine* engine, const Members& members, const CLabelFormat& format) {
    const std::wstring file = members[0]->Source().Text(kFile);
    std::vector<Column> columns;
    for (const auto& member : members) {
        HostRef<IItemReader> reader = OpenItem(engine, member->Source());
        if (!reader) break;
        columns.push_back({std::move(reader), member});
    }
    // Columns stop at the first member whose item can't be opened; that member and those after it
    // keep their values and flags.
    if (columns.empty()) return;

    // They count as pending until the browse is through: after a failure, their own fetch tries again and reports.
    for (const Column& column : columns) {
        // Set even for members that were not pending, because the reset empties them and a failed
        // browse must not leave them looking complete.
        column.owner->Source().pending = true;
        column.owner->Reset(CDataSequence::ResetMode::ForFetch);
    }
    if (!bBrowse(engine, file, {}, columns, format)) return;
    for (const Column& column : columns) column.owner->Source().pending = false;
}

}  // namespace

std::shared_ptr<CDataSource> MakeDataFileSource() { return std::make_shared<CDataFileSource>(); }

void RefreshDataFiles(CGraph& graph, std::span<const HostRef<CDataSequence>> sequences) {
    std::vector<Members> groups = GroupByFile(sequences);
    // One pending member keeps its whole group, since the pass over the file serves the others as
    // well.
    std::erase_if(groups, [](const Members& members) {
        return std::ranges::none_of(members, [](const auto& member) { return member->Source().pending; });
    });
    if (groups.empty()) return;

    // Begun only once there is work, and held across all the groups. A file that fails does not
    // stop the ones after it.
    const CEngineUse engine(graph);
    if (!engine) return;
    const CLabelFormat format = CLabelFormat::Of(graph);
    for (const Members& members : groups) RefreshFile(engine, members, format);
}

}  // namespace qelmar
