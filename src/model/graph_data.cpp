/*
 * Answers what a chart has to draw and stores what a program puts in. Reads first ask whether the
 * sample is showing, which replaces missing data at design time, and otherwise go to the series
 * list. Writes go to the series list or its categories, and Stored turns a failure there into a
 * refusal with the NotStored status. The iterators at the end walk the categories, either one by
 * one or as runs taken from a cache kept in the links.
 */
#include "model/graph.h"
#include "model/graph_links.h"
#include "model/series/category_list.h"
#include "model/type_groups.h"
#include "runtime/host_services.h"
#include "runtime/text/text_helpers.h"
#include "runtime/values/dynamic_value.h"

namespace qelmar {
namespace {

// Hosts below this level know no other time axis than the plain typed one.
constexpr int32_t kTypedTimeAxisSettingLevel = 23;

// A tab separates a parent's label from its child's.
constexpr std::wstring_view kLevelSeparator = L"\t";
// The order matters: category numbers index this table from 1, and the part before the tab repeats
// the label of the parent.
constexpr const wchar_t* kSampleNodeLabels[] = {L"A", L"B", L"C", L"A\t1", L"A\t2", L"C\t1"};

// The first number after the values that has no label. It may have a colour: a program can set those beforehand.
int32_t NewCategoryNumber(const CSeriesList& list) {
    const CNumberRange& points = list.Points();
    const CCategoryList& categories = list.Categories();
    // With values up to 5 the search starts at 6. If 6 has a label and 7 has none, the answer is
    // 7; past the highest known category the loop stops by itself.
    int32_t category = points.bIsEmpty() ? 1 : points.highest + 1;
    while (category <= categories.Numbers().highest && categories.bHasValue(category)) ++category;
    return category;
}

}  // namespace

bool CGraph::ShowsSample() const { return seriesList.Points().bIsEmpty() && IsDesignTime(); }
// Broader than ShowsSample: it also holds at design time when there are points but no series.
bool CGraph::ShowsSampleSeries() const { return ShowsSample() || (nGetSeriesCount() == 0 && IsDesignTime()); }

bool CGraph::bHasDataToDraw() const {
    if (ShowsSampleSeries()) return true;
    // A type that needs several values for one point cannot be drawn with fewer series than that,
    // even if there are points.
    return !seriesList.Points().bIsEmpty() && nGetSeriesCount() >= nGetValuesPerPoint(1);
}

int32_t CGraph::nGetFirstVisibleCategory() const {
    return ShowsSample() ? nGetSampleFirstCategory() : seriesList.Points().lowest;
}

int32_t CGraph::nGetLastVisibleCategory() const {
    return ShowsSample() ? nGetSampleLastCategory() : seriesList.Points().highest;
}

int32_t CGraph::nGetVisibleCategoryCount() const {
    if (ShowsSample()) return nGetSampleCategoryCount();
    const CNumberRange& points = seriesList.Points();
    // Both ends count, so points 3 to 7 make 5 categories, including those in between that have no
    // value. The empty range is tested first, as its ends mean nothing.
    return points.bIsEmpty() ? 0 : points.highest - points.lowest + 1;
}

double CGraph::dGetDataMinimum() const { return ShowsSample() ? 0 : seriesList.Bounds().values.lowest; }

double CGraph::dGetDataMaximum() const {
    if (ShowsSample()) return Type() == ChartType::Line ? 100 : 10;
    return seriesList.Bounds().values.highest;
}

std::optional<double> CGraph::bGetPointValue(int32_t series, int32_t point) const {
    if (ShowsSample()) return bGetSampleValue(series, point);
    const auto value = seriesList.GetValue(series, point);
    // A missing value stays missing during an animation; the animated value is asked for only when
    // there is a real one to start from.
    return value && animation.IsRunning() ? dGetAnimatedValue(series, point, *value) : value;
}

int32_t CGraph::nNextPointWithValue(int32_t series, int32_t point, int32_t last) const {
    // While the sample shows, the given point is returned unchanged, because the series list has
    // no slots to search.
    return ShowsSample() ? point : seriesList.Values(series).nNextSlot(point, last);
}

int32_t CGraph::nPreviousPointWithValue(int32_t series, int32_t point, int32_t first) const {
    return ShowsSample() ? point : seriesList.Values(series).nPreviousSlot(point, first);
}

// Passes the result through, so that callers can report a failure and still act on it in the same
// expression.
bool CGraph::Stored(bool done) {
    if (!done) Refuse(Status::NotStored);
    return done;
}

bool CGraph::bSetPointValue(int32_t series, int32_t point, double value) {
    return Stored(seriesList.bSetPointValue(SeriesDefaults(), series, point, value));
}

std::optional<int32_t> CGraph::AppendCategory(std::wstring_view label, int32_t series, double value) {
    const int32_t category = NewCategoryNumber(seriesList);
    const auto text = CDynamicValue::FromText(label);
    // The label first: a value without its label could never be found again.
    const bool labelled = Stored(seriesList.Categories().bSetCategoryLabel(category, text, CLabelFormat::Of(*this)));
    // The value is not tried if the label failed. If the value fails, the label stays, and a later
    // call with the same name finds that category instead of adding another.
    return labelled && bSetPointValue(series, category, value) ? std::optional(category) : std::nullopt;
}

bool CGraph::bSetValueByCategoryName(std::wstring_view label, int32_t series, double value) {
    const int32_t category = seriesList.Categories().nFindByLabel(label);
    // An unknown name becomes a new category at the end, so the caller need not add it first.
    if (category == CCategoryList::kNotFound) return AppendCategory(label, series, value).has_value();
    return bSetPointValue(series, category, value);
}

bool CGraph::bSetColourByCategoryName(std::wstring_view label, Colour colour) {
    std::optional category = seriesList.Categories().nFindByLabel(label);
    if (category == CCategoryList::kNotFound) {
        // A colour for an unknown name creates the category with the value 0 in series 1, so the
        // call adds a point as well as a colour.
        category = AppendCategory(label, 1, 0);
    } else {
        // The label may have been found in another case.
        SetCategoryLabel(*category, CDynamicValue::FromText(label));
    }
    // An empty category means that AppendCategory failed and has already reported it; the test
    // also keeps the dereference valid.
    return category && Stored(seriesList.Categories().bSetColour(*category, colour));
}

// ---- Categories

std::wstring CGraph::pszGetCategoryText(int32_t category) const {
    // The bounds check protects the table: category 4 reads index 3, which is A with the child 1,
    // while 0 or 7 falls through to the stored labels.
    if (Type() == ChartType::MultiLevelPie && ShowsSample() && category >= 1 &&
        category <= std::ssize(kSampleNodeLabels)) {
        return kSampleNodeLabels[category - 1];
    }
    return seriesList.Categories().pszGetLabel(category);
}

std::wstring CGraph::pszGetCategoryLabel(int32_t category) const {
    std::wstring label = pszGetCategoryText(category);
    // A multi-level pie keeps the tab, which carries its hierarchy. For other types a label of A,
    // tab, 1 reads as A / 1.
    if (Type() != ChartType::MultiLevelPie) ReplaceAll(label, kLevelSeparator, L" / ");
    return label;
}

int32_t CGraph::nFindOrAddCategory(const CDynamicValue& label) {
    return seriesList.Categories().nFindOrAddCategory(label, CLabelFormat::Of(*this));
}

void CGraph::SetCategoryLabel(int32_t category, const CDynamicValue& label) {
    // There is no result to return, so a failure shows only through the refusal that Stored makes.
    Stored(seriesList.Categories().bSetCategoryLabel(category, label, CLabelFormat::Of(*this)));
}

bool CGraph::bSetCategoryObject(int32_t category, IHostImage* image) {
    return Stored(seriesList.Categories().bSetValueObject(category, image));
}

HostRef<IPicture> CGraph::pGetCategoryValue(int32_t category) {
    return seriesList.Categories().pGetValueObject(category, pGetMainPainter(), HostObject());
}

// Durations are not included; bIsTimeAxis has to ask for them separately.
bool CGraph::bIsDateTimeCategoryAxis() const {
    const ValueType type = seriesList.Categories().nGetValueType();
    return IsDateType(type) || IsTimeType(type) || type == ValueType::DateTime;
}

bool CGraph::bIsDurationCategoryAxis() const { return seriesList.Categories().nGetValueType() == ValueType::Duration; }

// The X axis of points that have an X value of their own measures those values, whatever their categories hold.
bool CGraph::bIsTimeAxis() const {
    if (IsOneOf(Type(), ChartType::Scatter, ChartType::Scatter3D, ChartType::Bubble, ChartType::HeatMap)) return false;
    return working.chart.timeAxis && (bIsDateTimeCategoryAxis() || bIsDurationCategoryAxis());
}

int32_t CGraph::bUseTypedTimeAxis() const {
    // For an older host the setting is ignored and the answer is 1, whatever the program stored.
    return Host().level < kTypedTimeAxisSettingLevel ? 1 : working.chart.timeLabelRows;
}

// ---- Walks

CPointRunCache& CGraph::RunCache() const { return links_->runCache; }

CCategoryIterator CGraph::pNewCategoryIterator(int32_t series, int32_t first, int32_t last, int32_t budget) const {
    CCategoryIterator all(*this, first, last);
    // A budget of 0 or less means no limit. With 500 categories and a budget of 200 the reduced
    // walk is used; with a budget of 500 or more each category is visited.
    if (!working.reduceDenseSeries || budget <= 0 || budget >= all.Count()) return all;
    return RunCache().Reduced(series, first, last, budget);
}

CCategoryIterator CGraph::pNewRunIterator(Grouping grouping, int32_t series, int32_t first, int32_t last,
                                          int32_t minimumWidth) const {
    // Without grouping the walk covers the plain categories, and neither the cache nor
    // minimumWidth plays a part.
    if (grouping == Grouping::None) return {*this, first, last};
    return RunCache().Grouped(grouping, series, first, last, minimumWidth);
}

}  // namespace qelmar
