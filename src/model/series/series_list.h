// All the data of one chart: its series, numbered from 1, and its categories.
//
// Readers answer defaults for a series that does not exist. Writers make it, and answer false (the caller's
// Status::NotStored) when a number is out of bounds or memory is short; they do not throw.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/series/data_sequence.h"
#include "model/series/point_values.h"
#include "model/series/ranges.h"
#include "model/series/series_style.h"
#include "qelmar/host_ref.h"
#include "qelmar/status.h"

namespace qelmar {

class CCategoryList;
class CColorScale;
class CGraph;
class CSeries;
struct CDataSourceDesc;
struct CPlacementRecord;
struct IPalette;

// What a series that is made on demand starts with: see CGraph::SeriesDefaults.
struct CSeriesDefaults {
    IPalette* palette = nullptr;
    ChartType type = ChartType::Any;
    int32_t seriesPerColour = 1;  // consecutive series that take one colour of the palette
};

// As a series number, where an operation says so.
inline constexpr int32_t kEverySeries = 0;
inline constexpr int32_t kCategoryList = -1;

// In this creation mode a new series takes its palette colour at once, and keeps it when others are removed.
inline constexpr uint32_t kCreateWithColour = 2;

// What the series hold between them. Stores widen it; a recomputation narrows it, and so, for the values, does the
// next read after a store that took a value from the edge of its series' range.
struct CDataBounds {
    CNumberRange points;
    CValueRange values;
    CValueRange primary;
    CValueRange secondary;
    bool allInteger = true;
    bool secondaryUsed = false;
};

class CSeriesList {
public:
    CSeriesList();
    CSeriesList(const CSeriesList&) = delete;
    CSeriesList& operator=(const CSeriesList&) = delete;
    ~CSeriesList();

    // Series. The count is that of the numbers in use, some of which may have no series.
    int32_t nGetCount() const { return static_cast<int32_t>(series_.size()); }
    bool bHasSeries(int32_t series) const { return pGetSeries(series) != nullptr; }
    CSeries* pGetSeries(int32_t series) const {
        return series >= 1 && series <= nGetCount() ? series_[series - 1].Get() : nullptr;
    }
    // By index from 0. The series learns its index, and with it the automatic colour that it tells the host.
    CSeries* pGetSeriesAt(int32_t index) const;
    CSeries* pGetOrCreateSeries(const CSeriesDefaults& defaults, int32_t series);
    // The first number after `series` that holds a series; the count + 1 when none does.
    int32_t nNextSeries(int32_t series) const;
    // The last number before `series` that holds a series; 0 when none does.
    int32_t nPreviousSeries(int32_t series) const;
    int32_t nGetFirstSeriesOfType(ChartType type) const;  // 1 for Any or when none matches
    int32_t nGetLastSeriesOfType(ChartType type) const;   // the count for Any or when none matches
    // Puts the host's own object, or null, at an index from 0.
    bool bSetSeriesObject(int32_t index, CSeries* series);
    // The later series move down by one.
    void nRemoveSeries(int32_t series);
    void vRemoveAll();
    // Empties the values and keeps the style.
    bool bClearSeries(int32_t series);
    void SetCreationMode(uint32_t mode) { creationMode_ = mode; }

    // Values.
    std::optional<double> GetValue(int32_t series, int32_t point) const { return Values(series).At(point); }
    std::optional<double> GetSnapshotValue(int32_t series, int32_t point) const;
    // For loops over many points. The reference holds until the series is next written or removed.
    const CPointValues& Values(int32_t series) const;
    bool bSetPointValue(const CSeriesDefaults& defaults, int32_t series, int32_t point, double value);
    bool bAddToPointValue(const CSeriesDefaults& defaults, int32_t series, int32_t point, double delta);
    bool bAppendValue(const CSeriesDefaults& defaults, int32_t series, double value);
    bool bPreparePoint(const CSeriesDefaults& defaults, int32_t series, std::optional<int32_t> point);
    // These four answer 0 for a missing series, and the ends of an empty range for one without values.
    double dGetSeriesMin(int32_t series) const;
    double dGetSeriesMax(int32_t series) const;
    int32_t nGetSeriesFirstNumber(int32_t series) const;
    int32_t nGetSeriesLastNumber(int32_t series) const;
    void vSnapshotAll();
    // Whether the last recomputation of the bounds met a series that was written since ResetSeriesMarks.
    bool bHasChanged() const { return changed_; }
    void ResetSeriesMarks();

    // The style of a series: Style(n).name, bSetStyle(defaults, n, &CSeriesStyle::colour, red).
    const CSeriesStyle& Style(int32_t series) const;
    CSeriesStyle* pEditStyle(const CSeriesDefaults& defaults, int32_t series);
    template <class Field>
    bool bSetStyle(const CSeriesDefaults& defaults, int32_t series, Field CSeriesStyle::*field,
                   std::type_identity_t<Field> value) {
        CSeriesStyle* style = pEditStyle(defaults, series);
        if (style) style->*field = std::move(value);
        return style != nullptr;
    }
    // kEverySeries also sets the width of the series made until the bounds are next recomputed.
    bool bSetSeriesLineWidth(const CSeriesDefaults& defaults, int32_t series, int32_t width);
    int32_t nGetSeriesLineWidth(int32_t series) const { return Style(series).nGetLineWidth(); }
    // Its own colour, else the palette's for `rank`, which counts from 1; kColourNotSet without a palette.
    Colour nGetSeriesColour(IPalette* palette, int32_t series, int32_t rank) const;
    const CPlacementRecord& SeriesImageRecord(int32_t series) const;
    CColorScale* pGetSeriesColourScale(const CSeriesDefaults& defaults, int32_t series);
    const CColorScale* pFindSeriesColourScale(int32_t series) const;
    bool bIsSeriesCloneMarked(int32_t series) const;

    // Categories, with their labels, values and colours, and the setters of single points.
    CCategoryList& Categories() { return *categories_; }
    const CCategoryList& Categories() const { return *categories_; }
    void SetCategoryList(CCategoryList* categories);  // null is ignored

    // The settings of one point: its cell's, else its category's, else its series'.
    int32_t nGetPointOptionA(int32_t series, int32_t category) const;  // the marker shape
    int32_t nGetPointSize(int32_t series, int32_t category) const;
    // kColourNotSet when neither the cell nor the category has one.
    Colour nGetPointOwnColour(int32_t series, int32_t category) const;
    Colour nGetPointColour(IPalette* palette, int32_t series, int32_t category, int32_t rank) const;
    Colour nGetPointColour2(int32_t series, int32_t category) const;
    const std::wstring& pszGetPointText(int32_t series, int32_t category) const;

    // Bounds.
    const CDataBounds& Bounds() const;
    // The point numbers alone, which no store narrows: reading them leaves the values' ranges to their next reader.
    const CNumberRange& Points() const { return bounds_.points; }
    void vRecomputeBounds();
    // The refresh before a layout: fetches what is due, recomputes the bounds and sorts the categories of a time axis.
    // False when a fetch failed.
    bool bComputeBounds(CGraph& graph);

    // Data sources. A failure leaves its reason in `status`, though a source set at design time may give none.
    bool nSetSeriesSource(const CSeriesDefaults& defaults, int32_t seriesOrCategoryList, const CDataSourceDesc& desc,
                          Status& status, CDataSequence::Refused refused = CDataSequence::Refused::StaysBound);
    bool bFetchSeriesSource(CGraph& graph, int32_t series);
    bool bFetchCategorySource(CGraph& graph);
    // The flag that makes a source fetch again before every layout: of a series, kEverySeries or kCategoryList.
    void nApplyToSeries(const CSeriesDefaults& defaults, int32_t series, int32_t refresh);
    int32_t nGetSeriesSourceWord(int32_t seriesOrCategoryList) const;

    // Takes over another chart's data: clones when `deep`; else shares the series and exchanges the category lists.
    // Like vCopyFrom, it throws when memory is short.
    void vCopyList(CSeriesList& other, bool deep);
    // Appends marked clones of a linked chart's series, which keep the type and the label options they had there.
    void vCopyFrom(const CSeriesList& other, ChartType type, std::span<const Bool, kLabelOptionCount> labelDefaults);
    void vRemoveMarkedSeries();

private:
    bool bGrowTo(int32_t series);
    const std::vector<int32_t>& Held() const;
    HostRef<CSeries> NewSeries(const CSeriesDefaults& defaults, int32_t series) const;
    void ResetBounds();
    void WidenBounds(const CSeries& series, const CNumberRange& points, const CValueRange& values);
    void WidenBounds(const CSeries& series);
    void NarrowValueRanges() const;
    std::vector<HostRef<CDataSequence>> Sequences() const;
    bool bFetchAndWiden(CGraph& graph, bool computed);

    std::vector<HostRef<CSeries>> series_;
    // The numbers of series_ that hold a series, in rising order, while heldKnown_.
    mutable std::vector<int32_t> held_;
    mutable bool heldKnown_ = false;
    HostRef<CCategoryList> categories_;
    mutable CDataBounds bounds_;
    mutable bool valuesMayNarrow_ = false;
    CSeriesStyle defaultStyle_;
    uint32_t creationMode_ = 0;
    bool changed_ = false;
};

}  // namespace qelmar
