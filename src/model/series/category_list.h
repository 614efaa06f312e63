#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "model/series/category_label.h"
#include "model/series/data_sequence.h"
#include "model/series/series_style.h"
#include "model/series/signed_array.h"

namespace qelmar {

class CGraphImageFill;
struct ICallInterface;
struct IHostImage;
struct IPaintingService;
struct IPicture;

struct CCategoryEntry {
    CCategoryLabel label;
    int32_t number = 0;
    Colour colour = kColourNotSet;
    int32_t attribute = 0;
    int32_t markerShape = kMarkerNotSet;  // for the cells that name none
    std::shared_ptr<CGraphImageFill> picture;
    std::vector<CPointCell> cells;

    const CPointCell* pFindCell(int32_t series) const;
    // Whether the series' point here may look different from its others.
    bool StylesPointOf(int32_t series) const {
        return colour != kColourNotSet || markerShape != kMarkerNotSet || (!cells.empty() && pFindCell(series));
    }
};

// What a category, and a cell, read as before anything is set for them.
extern const CCategoryEntry kNoCategory;
extern const CPointCell kNoCell;

// The categories of a chart, by signed number, with the settings of every series at each. Make it with MakeCounted.
//
// A category takes up memory only once something is set for it; until then it reads as a default entry. Setters
// answer false when the number is out of bounds or memory is short.
class CCategoryList final : public CDataSequence {
public:
    static constexpr int32_t kNotFound = -1;

    CCategoryList();
    ~CCategoryList() override;

    // Null when no source could be made; one that refuses the descriptor is still bound, and says so in `status`.
    static HostRef<CCategoryList> NewWithSource(const CDataSourceDesc& desc, Status& status);
    // Null for null, and for the handle of a series.
    static CCategoryList* FromHandle(IDataHandle* handle);
    CCategoryList* pAsCategoryList() override { return this; }
    HostRef<CCategoryList> pclClone() const;

    // The type of the values that the labels were last made from.
    ValueType nGetValueType() const { return valueType_; }
    const CCategoryEntry& Entry(int32_t number) const;
    const CPointCell& Cell(int32_t series, int32_t number) const;
    const std::wstring& pszGetLabel(int32_t number) const { return Entry(number).label.text; }
    std::optional<CXDateTime> GetDateTimeValue(int32_t number) const;
    std::optional<int64_t> GetDurationValue(int32_t number) const;
    // Shows `visit` each number that holds a category, in rising order.
    template <class Visit>
    void ForEachCategory(Visit&& visit) const {
        entries_.ForEachSlot([&](int32_t number, const std::unique_ptr<CCategoryEntry>& entry) {
            if (entry) visit(number);
        });
    }
    // The first number from `number` on, up to `last`, that may hold a category; past `last` when none does.
    int32_t nNextCategory(int32_t number, int32_t last) const { return entries_.nNextSlot(number, last); }
    // The same downwards, to `first`; below `first` when none does.
    int32_t nPreviousCategory(int32_t number, int32_t first) const { return entries_.nPreviousSlot(number, first); }
    // Nothing has been set for any category above this one.
    int32_t nLastWithSettings() const { return entries_.nLastSlot(); }
    // The cell's, else the category's.
    int32_t nGetMarkerShape(int32_t series, int32_t number) const;

    // Ignores case. Of equal labels it finds the one that was set last.
    int32_t nFindByLabel(std::wstring_view label) const;
    // Below, at or above 0. A missing category comes first, then texts, then dates and times, then durations.
    int32_t nCompareCategories(int32_t a, int32_t b) const;

    bool bSetLabel(int32_t number, CCategoryLabel label);
    // These two are the program's way in: they also keep a pending source from overwriting the labels.
    bool bSetCategoryLabel(int32_t number, const CDynamicValue& value, const CLabelFormat& format);
    // kNotFound for an empty label, and when a new category is refused.
    int32_t nFindOrAddCategory(const CDynamicValue& value, const CLabelFormat& format);

    bool bSetColour(int32_t number, Colour colour);
    bool bSetCategoryAttribute(int32_t number, int32_t attribute);
    bool bSetValueObject(int32_t number, IHostImage* image);
    // The picture of the image that was attached, loaded on first use; or null.
    HostRef<IPicture> pGetValueObject(int32_t number, IPaintingService* painting, ICallInterface* call) const;

    // With a negative series, the first sets the category's own marker shape and the others do nothing.
    bool bSetPointOptionA(int32_t series, int32_t number, int32_t markerShape);
    bool bSetPointOptionB(int32_t series, int32_t number, int32_t markerSize);
    bool bSetPointColour(int32_t series, int32_t number, Colour colour);
    bool bSetPointColour2(int32_t series, int32_t number, Colour colour);
    bool bSetPointText(int32_t series, int32_t number, std::wstring_view text);

    bool bAddHostValue(IValueReader* reader, const CReaderRecord& where, ValueType type,
                       const CLabelFormat& format) override;
    bool bSetTypedValue(int32_t number, const CDynamicValue& value, bool isNull, ValueType type,
                        const CLabelFormat& format) override;
    bool bAcceptsText(std::wstring_view) const override { return true; }
    bool bAddFromText(std::wstring_view text) override;
    bool bHasValue(int32_t number) const override { return !pszGetLabel(number).empty(); }
    // Drops the categories beyond `count`, which an earlier, longer fetch left.
    void Reserve(int32_t count) override;
    std::function<void()> PrepareMove(const CRearrangement& order) override;

private:
    struct NoCase {
        size_t operator()(std::wstring_view label) const;
        bool operator()(std::wstring_view a, std::wstring_view b) const;
    };
    // Each key is the text of its own entry's label.
    using LabelIndex = std::unordered_map<std::wstring_view, const CCategoryEntry*, NoCase, NoCase>;

    void ClearItems(ResetMode mode) override;
    const CCategoryEntry* pFind(int32_t number) const;
    template <class Change>
    bool bEdit(int32_t number, Change change);
    template <class Change>
    bool bEditCell(int32_t series, int32_t number, Change change);
    void NoteTypeOf(const CCategoryLabel& label);
    bool bSetLabelAndType(int32_t number, CCategoryLabel label);
    LabelIndex& ByLabel() const;
    bool bIsIndexed(const CCategoryEntry& entry) const;

    CSignedArray<std::unique_ptr<CCategoryEntry>> entries_;
    // Most charts never look a label up, so new labels wait, in the order they were set, until ByLabel is asked.
    mutable LabelIndex byLabel_;
    mutable std::vector<const CCategoryEntry*> unindexed_;
    ValueType valueType_ = ValueType::HeapText;
};

}  // namespace qelmar
