#include "charts2d/axis/tick_labels.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "charts2d/axis/axis_ticks.h"
#include "charts2d/axis/log_ticks.h"
#include "charts2d/axis/time_labels.h"
#include "charts2d/renderers/renderer.h"
#include "drawing/geometry.h"
#include "model/number_format.h"
#include "model/series/series.h"
#include "presentation/chart_frame.h"
#include "presentation/text.h"
#include "runtime/ticks.h"

namespace qelmar {
namespace {

enum class Pass { Measure, Draw };

// The bars of the categories, as the labels of the category axis ask for them, once for each tick. The series are
// looked through once: a chart may have tens of thousands that hold no value, and those have no bar anywhere.
class CategoryBars {
public:
    explicit CategoryBars(const CAxisGraph& graph) : graph_(graph) {
        const CSeriesList& list = graph.seriesList;
        const bool sample = graph.ShowsSampleSeries();
        for (CSeriesIterator walk(graph); walk.bIsValid();) {
            const int32_t series = walk.Current();
            const CSeries* held = list.pGetSeries(series);
            if (!sample && !held) {
                walk.vPassBeyond(list.nNextSeries(series) - 1);
                continue;
            }
            const ChartType type = graph.nGetSeriesType(series);
            allPlainBars_ = allPlainBars_ && IsPlainBarType(type);
            if (sample || !held->Numbers().bIsEmpty()) valued_.push_back({series, type});
            if (!sample && IsOneOf(type, ChartType::Line, ChartType::Area) && !held->ValueRange().bIsEmpty()) {
                lowestOfLines_ = std::min(lowestOfLines_, held->ValueRange().lowest);
            }
            walk.vNext();
        }
    }

    // Every series is of bars, and those of the category that are not 0 are negative. There is at least one.
    bool HasOnlyNegativeBars(int32_t category) const {
        if (!allPlainBars_) return false;
        bool negative = false;
        for (const auto& [series, type] : valued_) {
            const double value = ValueAt(series, category);
            if (value > 0) return false;
            negative = negative || value < 0;
        }
        return negative;
    }

    // Some bar of the category, of any series, is negative. The bars of a two-sided chart are bars of their own type.
    bool HasNegativeBar(int32_t category) const {
        return std::ranges::any_of(valued_, [&](const ValuedSeries& each) {
            return (IsPlainBarType(each.type) || each.type == ChartType::TwoSidedBar) &&
                   ValueAt(each.series, category) < 0;
        });
    }

    // Of the lines and areas among the bars; none is the largest number.
    double LowestOfLines() const { return lowestOfLines_; }

private:
    struct ValuedSeries {
        int32_t series;
        ChartType type;
    };

    // A missing value counts as 0.
    double ValueAt(int32_t series, int32_t category) const {
        return graph_.bGetPointValue(series, category).value_or(0);
    }

    const CAxisGraph& graph_;
    bool allPlainBars_ = true;
    std::vector<ValuedSeries> valued_;
    double lowestOfLines_ = std::numeric_limits<double>::max();
};

// An axis that ends between two ticks has its end tick close to the neighbour. Its label goes when the gap is less
// than half the usual one.
bool IsCrowdedEnd(const CAxisGraph& graph, Axis axis, const Tick& tick) {
    constexpr int32_t kFewestTicks = 5;
    const auto [first, last] = graph.Scale(axis).ticks;
    if (!IsOneOf(graph.Type(), ChartType::Line, ChartType::Scatter, ChartType::Range)) return false;
    if (int64_t{last} - first + 1 < kFewestTicks || (tick.index != first && tick.index != last)) return false;

    const int32_t inwards = tick.index == first ? 1 : -1;
    const int32_t neighbour = TickAt(graph, axis, tick.index + inwards).pixel;
    const int32_t beyond = TickAt(graph, axis, tick.index + 2 * inwards).pixel;
    // The first tick of a time axis is given twice when it falls on the calendar.
    if (neighbour == tick.pixel && axis == Axis::Category && graph.bIsTimeAxis()) return false;
    return 2 * std::abs(neighbour - tick.pixel) < std::abs(neighbour - beyond);
}

// A text's box is not quite where its letters are: centred, it lacks the last pixel of an odd length, and turned, it
// straddles a right anchor that all the letters lie left of.
Rect CoveredRect(const TextBox& text, const TextPlace& place) {
    const auto [length, height] = text.size;
    if (place.direction == TextDirection::Horizontal) return RectAt({text.box.left, text.box.top}, text.size);
    const int32_t left = place.align == TextAlign::MiddleRight ? place.rect.left - height : text.box.left;
    return RectAt({left, text.box.bottom - length}, {height, length});
}

// The labels of all axes, in one pass that measures or draws them.
class TickLabeller {
public:
    TickLabeller(CAxisGraph& graph, Pass pass)
        : graph_(graph),
          pass_(pass),
          font_(pSelectFont(graph, FontRole::Labels)),
          format_(graph, TextKind::AxisMask),
          drawing_(graph.axisLayout.drawing) {}

    void LabelAxes() {
        const CAxesRecord& axes = graph_.working.axes;
        if (axes.categoryAxisDisplay != AxisDisplay::Nothing) {
            LabelCategories();
            for (size_t row = 1; row < graph_.Scale(Axis::Category).rows.size(); ++row) LabelBands(row);
        }
        if (axes.valueAxisDisplay != AxisDisplay::Nothing) {
            LabelValues(Axis::Value);
            if (graph_.HasSecondaryAxis()) LabelValues(Axis::Secondary);
        }
    }

private:
    struct Label {
        Axis axis;
        std::wstring text;
        int32_t pixel;  // along the axis
        size_t row = 0;
        bool farSide = false;   // above or to the right, whatever side the axis' other labels are on
        bool roomOnly = false;  // measured for its row's room, but not drawn
        // What it covers, once measured. A value label keeps its place through the pass, and each question asked of
        // it (does it meet a category label, or its neighbour; where is it drawn) would otherwise measure it again.
        std::optional<Rect> covered;
    };

    Label LabelOf(Axis axis, const Tick& tick, size_t row = 0) const {
        const double place = graph_.Renderer().dGetCategoryX(graph_, axis, tick.value, Saturate(row));
        return {axis, Text(axis, tick.index, row), graph_.ValueToPixel(axis, place), row};
    }

    std::wstring Text(Axis axis, int32_t tick, size_t row = 0) const {
        return graph_.Renderer().GetTickLabelText(graph_, axis, tick, Saturate(row), format_);
    }

    bool EndLabelAtCrossing() const {
        if (!IsHorizontal(graph_, Axis::Category)) return false;
        const Range& values = graph_.Scale(Axis::Value).range;
        const int32_t line = graph_.axisLayout.valueOrigin.y;
        return graph_.ValueToPixel(Axis::Value, values.minimum) == line ||
               graph_.ValueToPixel(Axis::Value, values.maximum) == line;
    }

    double FirstTickValue(Axis axis) const { return graph_.TickValue(axis, graph_.Scale(axis).ticks.first); }

    // ---- The category axis

    void LabelCategories() {
        // The bars' sides are judged by every category that a tick stands at, labelled or not.
        const bool judgesBars =
            IsOneOf(graph_.Type(), ChartType::GroupedBar, ChartType::StackedBar, ChartType::HorizontalBar,
                    ChartType::StackedHorizontalBar, ChartType::TwoSidedBar);
        const TickUse use = judgesBars ? TickUse::Drawn : TickUse::Labelled;
        const std::vector<Tick> ticks = MayBeSeen(Axis::Category, MarkedTicks(graph_, Axis::Category, use));
        const CategoryBars bars(graph_);
        const auto isNegative = [&](const Tick& tick) { return bars.HasOnlyNegativeBars(Truncate(tick.value)); };
        allBarsNegative_ = IsOneOf(graph_.Type(), ChartType::GroupedBar, ChartType::StackedBar) &&
                           std::ranges::all_of(ticks, isNegative);
        labelFoot_ = LabelFoot(ticks, bars);
        const bool timed = graph_.bIsTimeAxis();
        if (timed && HidesTimeTickLabels(graph_)) return;

        const bool hasLyingBars = IsOneOf(graph_.Type(), ChartType::HorizontalBar, ChartType::StackedHorizontalBar);
        const bool axesCross = FirstTickValue(Axis::Value) < 0;
        std::vector<Label> kept;
        std::vector<bool> offStep;  // an end of the axis that is no multiple of the step
        for (const Tick& tick : timed ? ticks : Strided(ticks)) {
            Label label = LabelOf(Axis::Category, tick);
            if (label.text.empty() || IsCrowdedEnd(graph_, Axis::Category, tick)) continue;
            // At 0 the value axis runs on through the place of the label. On a time axis 0 is the earliest moment,
            // where the value axis stands at the end: the label then begins there, inside the plot.
            if (timed && tick.value == 0 && axesCross) {
                if (label.pixel == tick.pixel) label.pixel += InwardHalfLength(label);
            } else if (tick.value == 0 && axesCross) {
                if (FirstTickValue(Axis::Category) == 0) continue;
                // Where the line stands at a bound of the value axis, that bound's label holds the place beside the
                // crossing: the zero then goes to the other side of the value axis.
                const int32_t width = font_.Measure(label.text).width;
                label.pixel += EndLabelAtCrossing() && !graph_.axisLayout.labelsRight ? width : -width;
            }
            if (timed && !kept.empty() && RepeatsOrOverlaps(label, kept.back())) continue;
            if (!timed && !kept.empty() && Crowds(label, kept.back())) continue;
            label.farSide = hasLyingBars && !graph_.CategoriesHorizontal() && !labelFoot_ && isNegative(tick);
            offStep.push_back(!timed && IsOffStepEnd(Axis::Category, tick));
            kept.push_back(std::move(label));
        }
        // A bound between two ticks gives way to the tick beside it that its label runs into.
        size_t from = 0, to = kept.size();
        if (to - from >= 3 && offStep.back() && Collide(kept[to - 1], kept[to - 2])) --to;
        if (to - from >= 3 && offStep.front() && Collide(kept[from], kept[from + 1])) ++from;
        for (size_t at = from; at < to; ++at) Show(kept[at]);
    }

    // Side by side along a lying axis, labels were chosen to fit; but the user may have laid them so where they do
    // not. Only every few ticks is labelled then, as along a value axis.
    std::vector<Tick> Strided(const std::vector<Tick>& ticks) const {
        const bool laidByTheUser = graph_.working.axes.categoryLabelOrientation == LabelOrientation::Horizontal;
        if (!laidByTheUser || !graph_.CategoriesHorizontal() || !graph_.Scale(Axis::Category).horizontalLabels) {
            return ticks;
        }
        std::vector<Tick> strided = EveryNth(ticks, LabelStride(Axis::Category, ticks));
        measured_.clear();
        return strided;
    }

    bool IsOffStepEnd(Axis axis, const Tick& tick) const {
        const auto [first, last] = graph_.Scale(axis).ticks;
        const double multiple = tick.value / graph_.Scale(axis).step;
        return (tick.index == first || tick.index == last) && !IsLogAxis(graph_, axis) &&
               multiple != std::round(multiple);
    }

    // Bars of both signs, or a line beside them that runs below the axis, leave no side of a crossing axis free for the
    // labels: they then stand beside the plot, at the end where the negative values end. The line of the axis itself
    // stays where it crosses. Lying bars that are all negative in a category have their label moved across the axis
    // instead.
    std::optional<int32_t> LabelFoot(const std::vector<Tick>& ticks, const CategoryBars& bars) const {
        if (IsOneOf(graph_.Type(), ChartType::Line, ChartType::Area)) return LineLabelFoot(graph_);
        const AxisLayout& axes = graph_.axisLayout;
        const bool upright = graph_.CategoriesHorizontal();
        const ChartType type = graph_.Type();
        if (upright
                ? !IsOneOf(type, ChartType::GroupedBar, ChartType::StackedBar) || allBarsNegative_ || axes.labelsAbove
                : !IsOneOf(type, ChartType::HorizontalBar, ChartType::StackedHorizontalBar, ChartType::TwoSidedBar) ||
                      axes.labelsRight || graph_.GetSecondaryMode() == SecondaryMode::BackToBack ||
                      graph_.GetSecondaryMode() == SecondaryMode::AroundLabels) {
            return std::nullopt;
        }
        const CAxisScale& values = graph_.Scale(Axis::Value);
        const Rect& plot = graph_.layout.plot;
        const int32_t least = values.ToPixel(values.range.minimum);
        const int32_t foot = upright ? std::min(least, plot.bottom) : std::max(least, plot.left);
        if (upright ? foot <= axes.valueOrigin.y : foot >= axes.valueOrigin.x) return std::nullopt;
        const bool flips = type != ChartType::TwoSidedBar && !upright;
        const auto covered = [&](const Tick& tick) {
            const int32_t category = Truncate(tick.value);
            return bars.HasNegativeBar(category) && !(flips && bars.HasOnlyNegativeBars(category));
        };
        // A line beside the bars that runs below the axis may run anywhere along it.
        const bool lineBelow = bars.LowestOfLines() < graph_.Scale(Axis::Category).crossing;
        if (!lineBelow && std::ranges::none_of(ticks, covered)) return std::nullopt;
        return upright ? foot : foot - axes.valueLabelsPastFoot;
    }

    bool RepeatsOrOverlaps(const Label& label, const Label& previous) const {
        const bool inLine = graph_.CategoriesHorizontal() && graph_.Scale(Axis::Category).horizontalLabels;
        const int32_t distance = std::abs(label.pixel - previous.pixel);
        if (label.text == previous.text) return true;
        if (inLine) return distance < font_.Measure(previous.text).width;
        // Turned time labels across a lying axis follow their step.
        return !graph_.CategoriesHorizontal() && Crowds(label, previous);
    }

    // Labels turned across a lying axis, or standing up an upright one, may take more than their category's room, in
    // a large type: one that would run into the last shown is left out. Each takes its length along the axis, half of
    // it on either side of its place. Side by side along a lying axis, labels were chosen to fit, and turned where they
    // did not; those that the user laid so all the same keep apart by their stride.
    bool Crowds(const Label& label, const Label& previous) const {
        const bool lying = graph_.CategoriesHorizontal();
        if (lying && graph_.Scale(Axis::Category).horizontalLabels) return false;
        // Turned across a lying axis, a label takes a line's height along it, whatever its text: a long axis of many
        // categories need not measure each.
        const int32_t lengths =
            lying ? 2 * font_.Measure(L"X").height : LengthAlongAxis(label) + LengthAlongAxis(previous);
        return 2 * std::abs(PlacedPixel(label) - PlacedPixel(previous)) < lengths;
    }

    int32_t LengthAlongAxis(const Label& label) const {
        std::wstring cut;
        const Size size = font_.Measure(ShownText(label, cut));
        const bool runsAlong = IsHorizontal(graph_, label.axis) == graph_.Scale(label.axis).horizontalLabels;
        return runsAlong ? size.width : size.height;
    }

    // Half the label's length, towards larger values along its axis.
    int32_t InwardHalfLength(const Label& label) const {
        const int32_t half = LengthAlongAxis(label) / 2;
        return graph_.Scale(label.axis).pixelScale < 0 ? -half : half;
    }

    bool FitsUpTo(const Label& label, double x) const {
        return LengthAlongAxis(label) <= std::abs(graph_.nValueToPixelX(x) - label.pixel);
    }

    // The last tick; but the end of the axis where a bar begins at that tick, or where the label needs the room.
    double LastBandEnd(const Label& label) const {
        const CAxisScale& scale = graph_.Scale(Axis::Category);
        const double lastTick = std::min(graph_.TickValue(Axis::Category, scale.ticks.last), scale.range.maximum);
        return !graph_.Renderer().bIsBarFamily() && FitsUpTo(label, lastTick) ? lastTick : scale.range.maximum;
    }

    // Each label stands in the middle of its day, month or year. One that is longer than that is not drawn, since it
    // would run into the next; its row keeps its room.
    void LabelBands(size_t row) {
        const std::vector<int32_t>& starts = graph_.Scale(Axis::Category).rows[row].bandStarts;
        for (size_t band = 0; band < starts.size(); ++band) {
            Label label = LabelOf(Axis::Category, TickAt(graph_, Axis::Category, starts[band]), row);
            const bool isLast = band + 1 == starts.size();
            const double end = isLast ? LastBandEnd(label) : graph_.TickValue(Axis::Category, starts[band + 1]);
            if (!FitsUpTo(label, end)) {
                if (pass_ == Pass::Draw) continue;
                label.roomOnly = true;
            }
            label.pixel = (label.pixel + graph_.nValueToPixelX(end)) / 2;
            Show(label);
        }
    }

    // ---- The value axes

    // An end of the axis may be any number. Its label is shown only if it is about as short as its neighbours', at
    // either end: the labels below 0 are as long as those above it, and a sign longer.
    size_t LongestEndLabel(Axis axis) const {
        if (const int32_t given = graph_.Renderer().nGetTickLabelChars(); given > 0) return given;
        const auto [first, last] = graph_.Scale(axis).ticks;
        if (last <= first) return Text(axis, first).size() + 1;
        size_t longest = std::max(Text(axis, last - 1).size(), Text(axis, first + 1).size());
        if (last - 1 > first) longest = std::max({longest, Text(axis, last - 2).size(), Text(axis, first + 2).size()});
        return longest + 1;
    }

    // Where both axes start at 0, one 0 stands for both, if the categories are labelled at all; but a time axis writes
    // no 0 there. A line's 0 at the foot of its axis gives way to the first category label at the corner, where they
    // would meet.
    bool HidesZero(const Tick& tick, const Label& label) const {
        const double firstX = FirstTickValue(Axis::Category);
        const bool isFirst = tick.index == graph_.Scale(Axis::Value).ticks.first;
        const bool oneForBoth = isFirst && firstX == 0 && !graph_.bIsTimeAxis() && !categoryBoxes_.empty();
        if (firstX < 0 || oneForBoth) return true;
        const bool givesWay = firstX == 0 || !graph_.Renderer().bDrawsZeroValueLabel();
        return isFirst && givesWay && MeetsCategoryLabel(label);
    }

    // Along a long axis most value labels lie far from every category label: the edges around them all tell so at once.
    bool MeetsCategoryLabel(const Label& label) const {
        const Rect box = CoveredBox(label);
        if (!categoryExtent_ || !bRectsMeet(box, *categoryExtent_)) return false;
        return std::ranges::any_of(categoryBoxes_, [&](const Rect& other) { return bRectsMeet(box, other); });
    }

    bool HidesPrimaryLabel(const Tick& tick, const Tick* previous) const {
        constexpr int32_t kLeastDistance = 6;
        const bool tooClose = previous && std::abs(tick.pixel - previous->pixel) < kLeastDistance;
        return (tooClose && graph_.Type() != ChartType::HeatMap) || IsCrowdedEnd(graph_, Axis::Value, tick);
    }

    // Printed, the pixels are the page's: a drawing far larger than its page would otherwise label more ticks than
    // the page has pixels along the axis.
    double PageScale(Axis axis) const {
        const SizeF page = graph_.display.pageScale;
        return IsHorizontal(graph_, axis) ? page.width : page.height;
    }

    // The pixels of the page between two neighbouring ticks.
    double TickSpacing(Axis axis) const {
        const CAxisScale& mapped = graph_.Scale(axis);
        const double spacing =
            IsLogAxis(graph_, axis) ? std::abs(mapped.pixelScale) * mapped.logTicks.step : mapped.PixelsPerStep();
        return spacing * PageScale(axis);
    }

    // Where the labels of every tick would run into each other, only every second, fifth or tenth one is labelled
    // (and so on), so that those shown still fall on round values. The step, and with it the grid, stays.
    // Ticks closer than a pixel are never all labelled: the labels are then measured from the first stride that
    // leaves a pixel for each, so that no more labels are written than the axis is pixels long.
    int32_t LabelStride(Axis axis, const std::vector<Tick>& ticks) const {
        const CAxisScale& mapped = graph_.Scale(axis);
        // A logarithmic axis steps by whole decades, or within one by values that are not evenly apart on the screen.
        const bool decades = mapped.logTicks.kind == LogTicks::Kind::Decades;
        if (IsLogAxis(graph_, axis) && !decades) return 1;
        const double spacing = TickSpacing(axis);
        if (!(spacing > 0)) return 1;
        const double scale = PageScale(axis);
        bool measured = false;
        constexpr int32_t kFactors[] = {1, 2, 5};
        for (int64_t power = 1; power <= kMaxTicks; power *= 10) {
            for (const int32_t factor : kFactors) {
                const int64_t stride = factor * power;
                const double room = spacing * static_cast<double>(stride);
                if (room < 1) continue;
                if (!measured) MeasureLabels(axis, ticks, stride);
                measured = true;
                if (room >= RoomBetween(axis, ticks, stride) * scale) return Saturate(stride);
            }
        }
        return kMaxTicks;
    }

    // The labels measured are kept for the walk that follows, which labels the same ticks or some of them: a long
    // mask makes a label far dearer to write than to keep.
    void MeasureLabels(Axis axis, const std::vector<Tick>& ticks, int64_t stride) const {
        measured_.clear();
        measuredLengths_.clear();
        for (const Tick& tick : ticks) {
            if (tick.index % stride != 0) continue;
            measured_.push_back({tick.index, LabelOf(axis, tick)});
            measuredLengths_.push_back(LengthAlongAxis(measured_.back().second));
        }
    }

    // Two labels centred on neighbouring ticks need half the length of each between those ticks, and a gap that tells
    // them apart, but never more than the longer of the two. Along a logarithmic axis a number grows by a digit a
    // decade: room for the longest between every two would leave out short ones that fit. Numbers too long to be laid
    // out take no room, nor do ticks without a label, as many categories are.
    int32_t RoomBetween(Axis axis, const std::vector<Tick>& ticks, int64_t stride) const {
        const int64_t gap = graph_.nGetScaledLabelPadding();
        int64_t room = 0;
        std::optional<int32_t> before;
        for (const Tick& tick : ticks) {
            if (tick.index % stride != 0) continue;
            const auto kept = std::ranges::lower_bound(measured_, tick.index, {}, &MeasuredLabel::first);
            const bool known = kept != measured_.end() && kept->first == tick.index;
            const Label label = known ? Label{} : LabelOf(axis, tick);
            const Label& shown = known ? kept->second : label;
            if (shown.text.empty() || IsLeftOut(axis, shown)) continue;
            const int32_t length =
                known ? measuredLengths_[static_cast<size_t>(kept - measured_.begin())] : LengthAlongAxis(label);
            if (before) {
                const int64_t apart = (int64_t{*before} + length + 1) / 2 + gap;
                room = std::max(room, std::min(apart, int64_t{std::max(*before, length)}));
            }
            before = length;
        }
        return Saturate(room);
    }

    // The label of a tick, taken from those measured for the stride where it is among them.
    Label TakeLabel(Axis axis, const Tick& tick) const {
        const auto kept = std::ranges::lower_bound(measured_, tick.index, {}, &MeasuredLabel::first);
        if (kept == measured_.end() || kept->first != tick.index) return LabelOf(axis, tick);
        kept->first = kTaken;
        return std::move(kept->second);
    }

    static std::vector<Tick> EveryNth(const std::vector<Tick>& ticks, int32_t stride) {
        if (stride <= 1) return ticks;
        std::vector<Tick> kept;
        for (const Tick& tick : ticks) {
            if (tick.index % stride == 0) kept.push_back(tick);
        }
        return kept;
    }

    bool Collide(const Label& a, const Label& b) const {
        const Rect one = CoveredBox(a), other = CoveredBox(b);
        return one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
    }

    // No two labels of an axis overlap. An end of the axis that is no multiple of the step gives way to its
    // neighbour, and otherwise the later of two gives way. The places of those that stay.
    std::vector<size_t> Apart(const std::vector<Label>& labels, const std::vector<bool>& isEnd) const {
        size_t from = 0, to = labels.size();
        if (to - from >= 2 && isEnd.front() && Collide(labels[from], labels[from + 1])) ++from;
        if (to - from >= 2 && isEnd.back() && Collide(labels[to - 1], labels[to - 2])) --to;
        std::vector<size_t> apart;
        for (size_t at = from; at < to; ++at) {
            if (apart.empty() || !Collide(labels[apart.back()], labels[at])) apart.push_back(at);
        }
        return apart;
    }

    struct Spare {
        size_t at;  // among the labels that stay
        Label label;
        bool isEnd;
    };

    static constexpr size_t kFewestLabels = 2;

    // Up to two of the spares, the first and then the last, until the labels that stay apart are two.
    static void BringBack(std::vector<Spare>& spares, std::vector<Label>& labels, std::vector<bool>& isEnd,
                          size_t apart) {
        std::vector<Spare*> back;
        if (!spares.empty() && apart < kFewestLabels) back.push_back(&spares.front());
        if (spares.size() > 1 && apart + back.size() < kFewestLabels) back.push_back(&spares.back());
        // The later first, so that the earlier keeps its place.
        for (auto spare = back.rbegin(); spare != back.rend(); ++spare) {
            const auto at = static_cast<std::ptrdiff_t>(std::min((*spare)->at, labels.size()));
            labels.insert(labels.begin() + at, std::move((*spare)->label));
            isEnd.insert(isEnd.begin() + at, (*spare)->isEnd);
        }
    }

    // The ends of a logarithmic axis are ticks of their own, one more digit for each decade.
    void LabelValues(Axis axis) {
        const std::vector<Tick> all = MarkedTicks(graph_, axis);
        const std::vector<Tick> seen = MayBeSeen(axis, all);
        measured_.clear();
        int32_t stride = LabelStride(axis, seen);
        LaidValues laid = LayValues(axis, all, EveryNth(seen, stride));
        // The stride that gives each label room may fall on values whose labels give way at the corner or to an end,
        // and leave one: a finer stride, of labels a pixel apart at least, may keep two apart on the same axis. A
        // logarithmic axis keeps to its strides of decades.
        while (laid.apart.size() < kFewestLabels && !IsLogAxis(graph_, axis)) {
            const int32_t finer = FinerStride(stride);
            if (finer == stride || !(TickSpacing(axis) * finer >= 1)) break;
            stride = finer;
            LaidValues again = LayValues(axis, all, EveryNth(seen, stride));
            if (again.apart.size() > laid.apart.size()) laid = std::move(again);
        }
        if (pass_ == Pass::Measure) CountWritten(axis, laid.laidOut, laid.labels, laid.apart);
        for (const size_t at : laid.apart) Show(laid.labels[at]);
    }

    // The next stride below, of the 1, 2 or 5 times a power of ten that label round values.
    static int32_t FinerStride(int32_t stride) {
        int32_t power = 1;
        while (stride / power >= 10) power *= 10;
        const int32_t factor = stride / power;
        if (factor >= 5) return 2 * power;
        if (factor >= 2) return power;
        return power > 1 ? 5 * (power / 10) : stride;
    }

    struct LaidValues {
        std::vector<Label> labels;
        std::vector<size_t> apart;
        size_t laidOut = 0;
    };

    LaidValues LayValues(Axis axis, const std::vector<Tick>& all, std::vector<Tick> ticks) {
        const auto [first, last] = graph_.Scale(axis).ticks;
        const size_t longestEnd = IsLogAxis(graph_, axis) ? SIZE_MAX : LongestEndLabel(axis);
        // An end is labelled even where the stride passes it by.
        if (!all.empty() && IsNear(axis, all.front().pixel) &&
            (ticks.empty() || ticks.front().index != all.front().index)) {
            ticks.insert(ticks.begin(), all.front());
        }
        if (!all.empty() && IsNear(axis, all.back().pixel) &&
            (ticks.empty() || ticks.back().index != all.back().index)) {
            ticks.push_back(all.back());
        }
        std::vector<Label> labels;
        std::vector<bool> isEnd;
        // Where the axes meet, the labels of the categories were there first, and a 0 may stand for both axes. Those
        // labels of the ends, and the 0, give way; but they come back where the axis would keep fewer than two. So
        // does an end crowding the tick beside it, whose own label may have given way at the corner.
        std::vector<Spare> spares;
        for (size_t i = 0; i < ticks.size(); ++i) {
            const Tick& tick = ticks[i];
            Label label = TakeLabel(axis, tick);
            const bool end = tick.index == first || tick.index == last;
            const bool crowded = axis == Axis::Value && HidesPrimaryLabel(tick, i > 0 ? &ticks[i - 1] : nullptr);
            if (crowded && !end) continue;
            if (label.text.empty() || (end && label.text.size() > longestEnd)) continue;
            if (IsTurnedNumber(label) && !TurnsWhole(label)) continue;
            if (IsLeftOut(axis, label)) continue;
            label.covered = CoveredBox(label);
            const bool offStep = IsOffStepEnd(axis, tick);
            const bool hiddenZero = axis == Axis::Value && tick.value == 0 && HidesZero(tick, label);
            if (crowded || hiddenZero || MeetsCategoryLabel(label)) {
                if (hiddenZero || end) spares.push_back({labels.size(), std::move(label), offStep});
                continue;
            }
            isEnd.push_back(offStep);
            labels.push_back(std::move(label));
        }
        measured_.clear();
        // Two labels may run into each other and leave one: the spares count against those that stay apart.
        std::vector<size_t> apart = Apart(labels, isEnd);
        if (apart.size() < kFewestLabels && !spares.empty()) {
            BringBack(spares, labels, isEnd, apart.size());
            apart = Apart(labels, isEnd);
        }
        // The labels between may run into both ends, and one of them be all that is left: the two ends then stand for
        // the axis, where they stand clear of each other.
        if (apart.size() < kFewestLabels && labels.size() >= kFewestLabels && !Collide(labels.front(), labels.back())) {
            apart = {0, labels.size() - 1};
        }
        const size_t laidOut = labels.size() + spares.size();
        return {std::move(labels), std::move(apart), laidOut};
    }

    static size_t CountIndex(Axis axis) { return axis == Axis::Secondary ? 1 : 0; }

    // Only numbers are too long to be laid out.
    bool IsLeftOut(Axis axis, const Label& label) const {
        if (axis == Axis::Category) return false;
        const auto& longest = graph_.axisLayout.longestValueLabel[CountIndex(axis)];
        return longest && font_.Measure(label.text).width > *longest;
    }

    void CountWritten(Axis axis, size_t laidOut, const std::vector<Label>& labels, const std::vector<size_t>& shown) {
        AxisLayout::ValueLabelCount& count = graph_.axisLayout.valueLabels[CountIndex(axis)];
        count = {.laidOut = Saturate(laidOut)};
        for (const Label& label : labels) {
            count.longestLaidOut = std::max(count.longestLaidOut, font_.Measure(label.text).width);
        }
        for (const size_t at : shown) {
            const Label& label = labels[at];
            std::wstring cut;
            if (!IsWritten(label, PlaceOf(label), ShownText(label, cut), CoveredBox(label))) continue;
            ++count.written;
            count.longestWritten = std::max(count.longestWritten, font_.Measure(label.text).width);
        }
    }

    // ---- Where labels can be seen

    bool IsNear(Axis axis, int32_t pixel) const { return IsNearDrawing(graph_, axis, pixel); }

    // The layout of labels far off would cost as many as the axis has ticks, in each of its passes.
    std::vector<Tick> MayBeSeen(Axis axis, const std::vector<Tick>& ticks) const {
        std::vector<Tick> kept;
        std::ranges::copy_if(ticks, std::back_inserter(kept),
                             [&](const Tick& tick) { return IsNear(axis, tick.pixel); });
        return kept;
    }

    // ---- One label

    void MeasureRowHeight(const Label& label) {
        CAxisScale& scale = graph_.Scale(label.axis);
        int32_t& height = scale.rows[label.row].height;
        if (height > 0) return;
        const Size sample = font_.Measure(L"XXX");
        const bool inLine = IsHorizontal(graph_, label.axis) && scale.horizontalLabels;
        height = ClampPixel((inLine ? sample.height : sample.width) + 2 * graph_.nGetScaledLabelPadding());
    }

    TextPlace PlaceOf(const Label& label) const {
        const AxisLayout& axes = graph_.axisLayout;
        const CAxisScale& scale = graph_.Scale(label.axis);
        const bool opposite = label.axis == Axis::Secondary && !graph_.IsTwoSided();
        const bool atFoot = label.axis == Axis::Category && labelFoot_;
        Point origin = opposite ? axes.secondaryOrigin : axes.valueOrigin;
        if (atFoot) (IsHorizontal(graph_, label.axis) ? origin.y : origin.x) = *labelFoot_;
        const int32_t rowOffset = scale.nGetRowOffset(label.row);
        const int32_t gap = graph_.nGetScaledLabelPadding() + rowOffset;
        const int32_t depth = graph_.nGetReliefDepth();
        const auto at = [&](int32_t x, int32_t y, TextAlign align) {
            // A number turned is counted whole where it is no longer than half the room, which is where it stays
            // turned: counted at half the plot, the plot would leave it too little room to be written. Numbers on
            // both sides of the plot would take the whole room so; they keep to half the plot.
            return TextPlace{.rect = RectAt({x, y}),
                             .align = align,
                             .direction = HorizontalIf(scale.horizontalLabels),
                             .limitWidth = true,
                             .limitToRoom = label.axis == Axis::Value && !graph_.HasSecondaryAxis()};
        };

        if (IsHorizontal(graph_, label.axis)) {
            const bool above = opposite ? !axes.labelsAbove : axes.labelsAbove || allBarsNegative_;
            if (above) return at(label.pixel + depth, origin.y - gap - depth, TextAlign::BottomCentre);
            return at(label.pixel, origin.y + gap, TextAlign::TopCentre);
        }
        if (axes.labelsRight != opposite || label.farSide) {
            return at(origin.x + gap + depth, PlacedPixel(label) - depth, TextAlign::MiddleLeft);
        }
        const SecondaryMode mode = graph_.GetSecondaryMode();
        // Between the panels, not between the zero lines, which negative values move into the panels.
        const bool twoSided = graph_.IsTwoSided() && axes.primaryInnerEdge != 0;
        const int32_t middle = twoSided ? axes.primaryInnerEdge : origin.x;
        if (const int32_t column = std::abs(middle - (twoSided ? axes.secondaryInnerEdge : axes.secondaryOrigin.x));
            mode == SecondaryMode::AroundLabels && column > 0) {
            if (!twoSided || axes.rowsColumn == 0) {
                return at((2 * (middle - rowOffset) - column) / 2, PlacedPixel(label), TextAlign::Centre);
            }
            // The categories' own labels beside the primary panel, each further row in its own part beyond them.
            const int32_t own = column - axes.rowsColumn;
            const int32_t x = label.row == 0 ? (2 * middle - own) / 2
                                             : RowsOrigin(graph_) - rowOffset - scale.rows[label.row].height / 2;
            return at(x, PlacedPixel(label), TextAlign::Centre);
        }
        return at((atFoot ? *labelFoot_ : middle) - gap, PlacedPixel(label),
                  mode == SecondaryMode::BackToBack ? TextAlign::Centre : TextAlign::MiddleRight);
    }

    // Turned up a vertical axis, a label runs half its length above its place and half below: near an end of the axis
    // it is moved in, so that it stays whole within the chart.
    int32_t PlacedPixel(const Label& label) const {
        if (IsHorizontal(graph_, label.axis) || graph_.Scale(label.axis).horizontalLabels) return label.pixel;
        const Rect& frame = graph_.layout.frame;
        std::wstring cut;
        const int32_t length = font_.Measure(ShownText(label, cut)).width;
        const int32_t least = frame.top + length / 2, most = frame.bottom - (length - length / 2);
        return least <= most ? std::clamp(label.pixel, least, most) : label.pixel;
    }

    // A turned label across a horizontal axis counts as at most half the plot high. A longer one is cut to that, as it
    // was measured when the plot made room for it, so that it does not run into the axis title. Drawn from an axis
    // that crosses inside a plot that could not make room enough, it is also cut where it would pass the chart's edge.
    // A category's name turned up a vertical axis is cut to the same length, which the chart's height can hold.
    // The label's own text where it is shown whole, else the cut one, kept in `cut`. Most labels are shown whole, and
    // the same label is asked for many times in a pass: a copy each time would cost more than the rest of the asking.
    std::wstring_view ShownText(const Label& label, std::wstring& cut) const {
        if (graph_.Scale(label.axis).horizontalLabels) return label.farSide ? cut = FarSideText(label) : label.text;
        int32_t& longest = graph_.axisLayout.longestTurnedLabel;
        if (longest == 0) longest = std::max(graph_.layout.plot.Height() / 2, 1);
        if (!IsHorizontal(graph_, label.axis)) {
            return label.axis == Axis::Category ? cut = FittedText(font_, label.text, longest) : label.text;
        }
        if (IsTurnedNumber(label)) return label.text;
        if (pass_ != Pass::Draw) return cut = FittedText(font_, label.text, longest);
        const TextPlace place = PlaceOf(label);
        const Rect& frame = graph_.layout.frame;
        const int32_t room =
            place.align == TextAlign::TopCentre ? frame.bottom - place.rect.top : place.rect.top - frame.top;
        return cut = FittedText(font_, label.text, std::clamp(room, 1, longest));
    }

    // The name of a category whose bars are all negative stands across the axis from them, whole, unless the fits
    // found no room for it so: it is then cut at the chart's edge. Only a name that lies along its line is: one turned
    // up the axis is cut to its length as the others are, and where it stands is worked out from that length.
    std::wstring FarSideText(const Label& label) const {
        if (!graph_.axisLayout.cutFarSideNames) return label.text;
        const int32_t room = graph_.layout.frame.right - PlaceOf(label).rect.left;
        return FittedText(font_, label.text, std::max(room, 1));
    }

    // A number cut short reads as another number: a value label turned across its axis is measured whole, so that the
    // plot makes room for it, and where the chart still has not room enough it is left out.
    bool IsTurnedNumber(const Label& label) const {
        return label.axis != Axis::Category && IsHorizontal(graph_, label.axis) &&
               !graph_.Scale(label.axis).horizontalLabels;
    }

    // A turned number counts as no longer than the plot may give up for it. One that is longer will not be written
    // whole, nor at all: it takes no room and stands in no other's way.
    bool TurnsWhole(const Label& label) const {
        const TextPlace place = PlaceOf(label);
        return MeasureTextBox(graph_, font_, label.text, place).size.width >= font_.Measure(label.text).width;
    }

    // Turned, a text runs from its place down or up by its length.
    bool FitsInChart(std::wstring_view text, const TextPlace& place) const {
        const Rect& frame = graph_.layout.frame;
        const int32_t length = font_.Measure(text).width;
        return place.align == TextAlign::TopCentre ? place.rect.top + length <= frame.bottom
                                                   : place.rect.top - length >= frame.top;
    }

    // A number turned that would pass the chart's edge is not written; nor is a label where no one can see it.
    bool IsWritten(const Label& label, const TextPlace& place, std::wstring_view text, const Rect& covered) const {
        return (!IsTurnedNumber(label) || FitsInChart(text, place)) && bRectsMeet(covered, drawing_);
    }

    Rect CoveredBox(const Label& label) const {
        if (label.covered) return *label.covered;
        const TextPlace place = PlaceOf(label);
        std::wstring cut;
        return CoveredRect(MeasureTextBox(graph_, font_, ShownText(label, cut), place), place);
    }

    // The fits may run out with a label a pixel or two outside the chart, and it is moved in. Beside a two-sided
    // chart's middle column the labels move with the plot's middle, half as far as its edges. A name centred on the
    // category at the end of a lying axis does not move at all where the value axis, its numbers and the relief take
    // most of a narrow plot's room at that end: it may reach past the chart's other edge, where the plot gives way in
    // vain. It is moved along the axis, as little as keeps it whole. Labels that no one sees stay where they are.
    void MoveIntoTheChart(const Label& label, TextPlace& place, Rect& covered) const {
        const Rect& frame = graph_.layout.frame;
        const bool along = IsHorizontal(graph_, label.axis);
        // Centred, a text of an odd length begins half a pixel before its box, and ends half a pixel short of it.
        const TextAlign align = place.align;
        const bool centred =
            place.direction == TextDirection::Horizontal &&
            (align == TextAlign::TopCentre || align == TextAlign::Centre || align == TextAlign::BottomCentre);
        const int32_t before = centred && covered.Width() % 2 != 0 ? 1 : 0;
        if (pass_ != Pass::Draw || covered.Width() + before > frame.Width()) return;
        if (along && !bRectsMeet(covered, frame)) return;
        const int32_t by = covered.left < frame.left + before ? frame.left + before - covered.left
                           : covered.right > frame.right      ? frame.right - covered.right
                                                              : 0;
        for (Rect* rect : {&place.rect, &covered}) {
            rect->left += by;
            rect->right += by;
        }
    }

    void Show(const Label& label) {
        if (label.text.empty()) return;
        MeasureRowHeight(label);
        TextPlace place = PlaceOf(label);
        std::wstring cut;
        const std::wstring_view text = ShownText(label, cut);
        Rect covered = label.covered ? *label.covered : CoveredRect(MeasureTextBox(graph_, font_, text, place), place);
        MoveIntoTheChart(label, place, covered);
        // What is not drawn leaves the value labels their place, in the layout as in the drawing.
        if (label.axis == Axis::Category && !label.roomOnly) {
            categoryBoxes_.push_back(covered);
            categoryExtent_ = categoryExtent_ ? UnionOfEdges(*categoryExtent_, covered) : covered;
        }
        if (label.farSide) graph_.axisLayout.farSideNames = true;
        if (pass_ == Pass::Draw) {
            if (IsWritten(label, place, text, covered)) DrawTextBox(graph_, font_, text, place);
        } else {
            graph_.layout.labelExtent = Union(graph_.layout.labelExtent, covered);
        }
    }

    CAxisGraph& graph_;
    Pass pass_;
    ChartFont font_;
    // The labels of the value ticks that the stride was sought among, by tick, in the order of the ticks.
    using MeasuredLabel = std::pair<int32_t, Label>;
    static constexpr int32_t kTaken = INT32_MIN;
    mutable std::vector<MeasuredLabel> measured_;
    mutable std::vector<int32_t> measuredLengths_;
    CNumberFormat format_;
    // What the chart is given to draw in. An axis that runs far beyond it, as one inside margins far below 0 does, has
    // labels that no one can see: they are laid out, but the host is not asked to write them.
    Rect drawing_;
    bool allBarsNegative_ = false;      // the labels then go above the axis, clear of the bars
    std::optional<int32_t> labelFoot_;  // where the category labels stand instead of at the axis, clear of the bars
    std::vector<Rect> categoryBoxes_;
    std::optional<Rect> categoryExtent_;  // the edges of all of them
};

bool HasSecondaryArea(const CAxisGraph& graph) {
    const CSeriesList& list = graph.seriesList;
    for (int32_t series = list.nNextSeries(0); series <= list.nGetCount(); series = list.nNextSeries(series)) {
        const CSeries* held = list.pGetSeries(series);
        if (held && !held->Numbers().bIsEmpty() && graph.nGetSeriesType(series) == ChartType::Area &&
            graph.ValueAxisOf(series) == Axis::Secondary) {
            return true;
        }
    }
    return false;
}

// A series on the secondary axis is drawn to that axis' own scale, wherever the primary one crosses: it runs under
// the labels where some of its values stand, within the plot, on the side of the crossing that they hang towards. An
// area covers all from that axis' 0 to its values, and so runs under them also where all its values lie beyond the
// bounds on the other side.
bool SecondaryRunsPastLabels(const CAxisGraph& graph) {
    const CValueRange& values = graph.seriesList.Bounds().secondary;
    if (!graph.HasSecondaryAxis() || values.bIsEmpty()) return false;
    const AxisLayout& axes = graph.axisLayout;
    const Rect& plot = graph.layout.plot;
    const bool upright = graph.CategoriesHorizontal();
    const int32_t origin = upright ? axes.valueOrigin.y : axes.valueOrigin.x;
    const bool towardsLess = upright ? axes.labelsAbove : !axes.labelsRight;
    const auto runsPast = [&](double value) {
        const int32_t at = graph.ValueToPixel(Axis::Secondary, value);
        const int32_t pixel = upright ? std::clamp(at, plot.top, plot.bottom) : std::clamp(at, plot.left, plot.right);
        return towardsLess ? pixel < origin : pixel > origin;
    };
    return runsPast(values.lowest) || runsPast(values.highest) || (runsPast(0) && HasSecondaryArea(graph));
}

}  // namespace

int32_t RowsOrigin(const CAxisGraph& graph) {
    const AxisLayout& axes = graph.axisLayout;
    const int32_t own = std::abs(axes.primaryInnerEdge - axes.secondaryInnerEdge) - axes.rowsColumn;
    return axes.primaryInnerEdge - own + graph.Scale(Axis::Category).rows.front().height;
}

std::optional<int32_t> LineLabelFoot(const CAxisGraph& graph) {
    if (!IsOneOf(graph.Type(), ChartType::Line, ChartType::Area) || graph.IsTwoSided()) return std::nullopt;
    const AxisLayout& axes = graph.axisLayout;
    const Rect& plot = graph.layout.plot;
    const bool upright = graph.CategoriesHorizontal();
    const double lowest = graph.bHasTimeStep() ? axes.visibleValues.lowest : graph.dGetDataMinimum();
    if (!(lowest < graph.Scale(Axis::Category).crossing) && !SecondaryRunsPastLabels(graph)) return std::nullopt;
    // The plot's edge at the lowest value, where it lies on the side of the axis that its labels hang towards.
    const CAxisScale& values = graph.Scale(Axis::Value);
    const int32_t least = values.ToPixel(values.range.minimum);
    const int32_t foot = upright ? std::clamp(least, plot.top, plot.bottom) : std::clamp(least, plot.left, plot.right);
    const int32_t origin = upright ? axes.valueOrigin.y : axes.valueOrigin.x;
    const bool towardsLess = upright ? axes.labelsAbove : !axes.labelsRight;
    if (towardsLess ? foot >= origin : foot <= origin) return std::nullopt;
    return foot;
}

void MeasureTickLabels(CAxisGraph& graph) { TickLabeller(graph, Pass::Measure).LabelAxes(); }

void DrawTickLabels(CAxisGraph& graph) { TickLabeller(graph, Pass::Draw).LabelAxes(); }

}  // namespace qelmar
