#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "model/series/ranges.h"
#include "qelmar/host_ref.h"
#include "qelmar/series.h"
#include "qelmar/status.h"

namespace qelmar {

class CCategoryList;
class CDataSource;
class CDynamicValue;
class CRearrangement;
class CSeries;
struct CLabelFormat;
struct CReaderRecord;

// What a series and a category list have in common: numbered items, a source that delivers them, and the faces that
// the host holds. It starts with an empty value list as its source.
class CDataSequence : public Counted<CDataSequence>, public IDataHandle, public IDataObject, public IDataType {
public:
    CDataSequence(const CDataSequence&) = delete;
    CDataSequence& operator=(const CDataSequence&) = delete;
    virtual ~CDataSequence();

    IDataHandle* Handle() { return this; }
    // The object behind a handle that the host gives back; null for null.
    static CDataSequence* FromHandle(IDataHandle* handle);

    // Each is null for the other kind.
    virtual CSeries* pAsSeries() { return nullptr; }
    virtual CCategoryList* pAsCategoryList() { return nullptr; }

    const CNumberRange& Numbers() const { return numbers_; }
    bool bIsCloneMarked() const { return cloneMark_; }

    CDataSource& Source() const { return *source_; }
    // What a source that the host refuses does: it stays bound but is not pending, as a description read back needs
    // for its texts; or it leaves the values and the source that were there, as the program expects of a call that
    // fails. An unknown kind, or lack of memory, always leaves the old source.
    enum class Refused { StaysBound, ChangesNothing };
    // Empties the object and binds it to a new source, which takes over the refresh flag.
    bool nSetDataSource(const CDataSourceDesc& desc, Status& status, Refused refused = Refused::StaysBound);
    // Fetches when the source is pending. `series` is the object's number in the chart.
    bool bFetch(CGraph& graph, int32_t series);

    // ---- What the sources deliver to. Each bAdd appends one item, and answers false when that is refused.

    virtual bool bAddHostValue(IValueReader* reader, const CReaderRecord& where, ValueType type,
                               const CLabelFormat& format) = 0;
    virtual bool bAddTypedValue(const CDynamicValue& value, bool isNull, ValueType type, const CLabelFormat& format) {
        return bSetTypedValue(nGetAppendNumber(), value, isNull, type, format);
    }
    // The same at a number of its own, for a source that delivers its items where they belong.
    virtual bool bSetTypedValue(int32_t number, const CDynamicValue& value, bool isNull, ValueType type,
                                const CLabelFormat& format) = 0;
    virtual bool bAcceptsText(std::wstring_view text) const = 0;
    virtual bool bAddFromText(std::wstring_view text) = 0;
    // Keeps the place of an item that has no value.
    bool bAddGap() { return bAddFromText({}); }
    virtual bool bHasValue(int32_t number) const = 0;
    // Says how many items a fetch is about to deliver.
    virtual void Reserve(int32_t count) = 0;

    // Before a fetch, categories keep their colours and cells for the labels to come.
    enum class ResetMode { Everything, ForFetch };
    void Reset(ResetMode mode = ResetMode::Everything);

    // ---- Sorting (category_sort.h)

    // Moves each item to where `order` sends it, in two steps: this one makes all that the move needs, and may fail;
    // the one that it answers cannot. Several objects are thus moved together, or none is.
    virtual std::function<void()> PrepareMove(const CRearrangement& order) = 0;
    // How the items have been moved since they were delivered; null when they have not.
    std::shared_ptr<const CRearrangement> sortedBy;

    // ---- What the host has prepared for its next change of source

    SourceKind announcedKind = SourceKind::ValueList;
    IItemProvider* itemProvider = nullptr;

protected:
    CDataSequence();

    // For a new object: unlike nSetDataSource, the source keeps its own refresh flag. False when none was made.
    bool bStartOnSource(const CDataSourceDesc& desc, Status& status);
    // The part of cloning that is common.
    void CloneStateOf(const CDataSequence& other);
    int32_t nGetAppendNumber() const { return numbers_.bIsEmpty() ? 1 : numbers_.highest + 1; }
    virtual void ClearItems(ResetMode mode) = 0;
    // A derived class calls this first in its destructor: an item provider may still look at the object.
    void UnbindSource();

    CNumberRange numbers_;
    bool cloneMark_ = false;

private:
    bool bBind(std::shared_ptr<CDataSource> source, const CDataSourceDesc& desc, Status& status,
               Refused refused = Refused::StaysBound);

    // Shared with a fetch under way, from inside which the host may bind another.
    std::shared_ptr<CDataSource> source_;
};

}  // namespace qelmar
