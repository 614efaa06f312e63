#pragma once

#include "model/colour_scale.h"
#include "model/series/data_sequence.h"
#include "model/series/point_values.h"
#include "model/series/series_style.h"
#include "qelmar/painter_records.h"
#include "qelmar/palette.h"

namespace qelmar {

// One series: values by point number, and how they are drawn. Make it with MakeCounted.
class CSeries final : public CDataSequence {
public:
    // The palette, which may be null, answers the host's question for the automatic colour.
    CSeries(CSeriesStyle style, IPalette* palette);
    ~CSeries() override;

    // As the host gets it when it asks for a series that is in no chart.
    static HostRef<CSeries> NewFreeSeries();
    // Null when no source could be made; one that refuses the descriptor is still bound, and says so in `status`.
    static HostRef<CSeries> NewWithSource(CSeriesStyle style, const CDataSourceDesc& desc, Status& status);
    // Null for null, and for the handle of a category list.
    static CSeries* FromHandle(IDataHandle* handle);

    CSeries* pAsSeries() override { return this; }
    // Without the snapshot and the item provider.
    HostRef<CSeries> pclClone(bool mark) const;

    // A refused store leaves the series as it was.
    bool bSetValue(int32_t point, double value);
    bool bAppendValue(double value) { return bSetValue(nGetAppendNumber(), value); }
    // When this has succeeded, storing at that point cannot fail; without a point, appending.
    bool bPreparePoint(std::optional<int32_t> point) { return pGetSlot(point.value_or(nGetAppendNumber())) != nullptr; }
    const CPointValues& Values() const { return values_ ? *values_ : kNoValues; }
    // The range of the values held. Overwriting or removing a value at its edge leaves it to be worked out again when
    // next read.
    const CValueRange& ValueRange() const;
    // Whether the last stores took a value from the edge of the range, which may now be narrower.
    bool bRangeMayNarrow() const { return rangeStale_; }
    // Whether every value held is whole, to a millionth.
    bool bIsAllInteger() const { return fractionalValues_ == 0; }

    // As the language reads it: the missing value for a gap, but 0 beyond the numbers that have been stored.
    double dGetValueForHost(int32_t point) const;

    // The values from which the next animation starts.
    void vSnapshotValues() { snapshot_ = values_; }
    std::optional<double> GetSnapshotValue(int32_t point) const;

    // Its own colour, else its palette's for its index.
    Colour nGetShownColour() const;

    bool bAddHostValue(IValueReader* reader, const CReaderRecord& where, ValueType type,
                       const CLabelFormat& format) override;
    bool bSetTypedValue(int32_t point, const CDynamicValue& value, bool isNull, ValueType type,
                        const CLabelFormat& format) override;
    bool bAcceptsText(std::wstring_view text) const override;
    bool bAddFromText(std::wstring_view text) override;
    bool bHasValue(int32_t point) const override { return Values().At(point).has_value(); }
    void Reserve(int32_t count) override;
    std::function<void()> PrepareMove(const CRearrangement& order) override;

    CSeriesStyle style;
    CPlacementRecord imageRecord;
    CColorScale colourScale;
    int32_t ownIndex = 0;
    bool changed = false;  // set by every store

private:
    void ClearItems(ResetMode mode) override;
    CPointValues& WritableValues();
    CPointValue* pGetSlot(int32_t point);

    // Null while empty. Shared with the snapshot and with clones until it is written.
    std::shared_ptr<CPointValues> values_;
    std::shared_ptr<const CPointValues> snapshot_;
    mutable CValueRange valueRange_;
    mutable bool rangeStale_ = false;
    int64_t fractionalValues_ = 0;  // of those held
    HostRef<IPalette> palette_;
};

}  // namespace qelmar
