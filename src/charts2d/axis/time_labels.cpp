/*
 * Chooses the unit and step of the ticks on a time axis, and writes their labels and the rows of
 * larger units above them. vChooseTimeUnits comes first, because the step, the texts and the rows
 * all start from the tick unit it stores in graph.timeAxis. Both it and dGetTimeTickStep weigh the
 * measured size of a label against the pixel scale of the category axis, so that scale must be set
 * before them. vAddTimeLabelRows then groups the finished ticks into bands, and the rows it adds
 * in turn change what duration labels show.
 */
#include "charts2d/axis/time_labels.h"

#include "charts2d/axis/axis_ticks.h"
#include "model/time_masks.h"
#include "presentation/fonts.h"
#include "runtime/masks/date_mask.h"
#include "runtime/masks/duration_mask.h"
#include "runtime/text/text_helpers.h"
#include "runtime/values/calendar.h"

namespace qelmar {
namespace {

using Kind = CTimeAxis::Kind;
using Mode = CTimeAxis::Mode;

struct UnitTraits {
    std::wstring_view defaultMask;
    // The limit itself is already too many: at exactly 30 seconds a label, minutes take over.
    double mostPerLabel;               // the next unit takes over when a label covers this many
    std::array<int32_t, 9> multiples;  // the steps that ticks may take; zeros follow the last
};

// Indexed by the value of TimeUnit, so the entries must stay in the order of that enum, as must
// the array in Component.
constexpr UnitTraits kUnits[] = {
    {L"CCC", 500, {1, 5, 10, 50, 100, 500}},
    {L"SS", 30, {1, 5, 10, 30}},
    {L"mm", 30, {1, 5, 10, 15, 30}},
    {L"HHh", 15, {1, 3, 6, 12}},
    {L"JJ", 15, {1, 3, 5, 7, 15}},
    {L"MMMM", 6, {1, 3, 4, 6}},
    {L"AAAA", HUGE_VAL, {1, 5, 10, 100, 500, 1'000, 10'000, 100'000, 1'000'000}},
};

const UnitTraits& TraitsOf(TimeUnit unit) { return kUnits[static_cast<size_t>(unit)]; }

// ---- Texts

enum class LabelUse { Tick, Band };

std::wstring UnitMask(const CAxisGraph& graph, TimeUnit unit) {
    if (graph.timeAxis.GetMode() == Mode::DateOnly) return pszGetDateMask(graph);
    if (graph.timeAxis.GetMode() == Mode::TimeOnly) return pszGetTimeMask(graph);
    // A mask set for the unit wins over the default. In the two modes above, one mask serves every
    // unit.
    std::wstring mask = graph.working.Text(nTimeUnitMaskField(unit));
    if (mask.empty()) return std::wstring(TraitsOf(unit).defaultMask);
    ReplaceAll(mask, L"\r\n", L" ");
    return mask;
}

// A mask writes no figure for less than its unit. A band then stays blank, but a tick reads 0.
std::wstring DurationLabel(const CAxisGraph& graph, TimeUnit unit, double duration, LabelUse use) {
    // A duration has no months, so its masks write minutes in capitals.
    const std::wstring layout = UnitMask(graph, unit);
    const CDurationMask mask(unit == TimeUnit::Minute && layout == L"mm" ? L"MM" : layout);
    const std::wstring text = mask.nFormatValue(Truncate<int64_t>(duration));
    // A lone minus sign counts as no figure too, so a tick does not show a bare dash.
    if (!text.empty() && text != L"-") return text;
    return use == LabelUse::Tick ? mask.FormatZero() : std::wstring();
}

// Where a row of larger units names the hours, a label of minutes shows what is left of the hour.
double WithinUnitAbove(const CAxisGraph& graph, double duration, TimeUnit unit, size_t row) {
    // Counts the rows present at the time of the call, so the same value can read differently once
    // vAddTimeLabelRows has run.
    if (graph.Scale(Axis::Category).rows.size() <= row + 1) return duration;
    // With hours in the row above, 90 minutes (5,400,000 ms) leave 1,800,000 ms, and the label
    // reads 30.
    return std::fmod(std::trunc(duration), static_cast<double>(nTimeUnitMilliseconds(UnitAbove(unit))));
}

std::wstring UnitLabel(const CAxisGraph& graph, double value, TimeUnit unit, LabelUse use, size_t row = 0) {
    const CTimeAxis& time = graph.timeAxis;
    if (time.GetKind() == Kind::None) return {};
    if (time.GetMode() == Mode::Countdown || time.GetKind() == Kind::Duration) {
        // A countdown shows what remains until the axis' maximum: with a maximum of 60,000, the
        // value 15,000 is labelled as 45,000 ms.
        const double duration = time.GetMode() == Mode::Countdown ? time.dGetMax() - std::trunc(value) : value;
        return DurationLabel(graph, unit, WithinUnitAbove(graph, duration, unit, row), use);
    }

    const CXDateTime moment = time.vValueToDateTime(value);
    const std::wstring mask = UnitMask(graph, unit);
    if (time.GetMode() == Mode::DateOnly) return FormatDate(moment.date, mask);
    if (time.GetMode() == Mode::TimeOnly) return FormatTime(moment.milliseconds, mask);
    return FormatDateTime(moment, mask);
}

// ---- Their room

// For dates, the largest among all names of months and weekdays.
Size LabelSize(CAxisGraph& graph, TimeUnit unit) {
    constexpr uint8_t kMonths = 12;
    constexpr uint8_t kWeekdays = 7;
    const ChartFont font = pSelectFont(graph, FontRole::Labels);
    if (graph.timeAxis.GetKind() == Kind::Duration || unit < TimeUnit::Day) {
        // Measured as a tick, since a duration of zero would give a blank text as a band and so no
        // width.
        return font.Measure(UnitLabel(graph, 0, unit, LabelUse::Tick));
    }

    const std::wstring mask = UnitMask(graph, unit);
    CXDate date;
    vSetReferenceYear(date);
    Size largest;
    for (date.month = 1; date.month <= kMonths; ++date.month) {
        // Seven days in a row meet every weekday, so the first week of each month is enough to
        // pair all weekdays with all months.
        for (date.day = 1; date.day <= kWeekdays; ++date.day) {
            const Size size = font.Measure(FormatDateTime({date}, mask));
            largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
        }
    }
    return largest;
}

// How many units one label covers along the axis.
double UnitsPerLabel(CAxisGraph& graph, TimeUnit unit) {
    constexpr int32_t kWidestUnturned = 20;
    const Size size = LabelSize(graph, unit);
    const int32_t padding = 2 * graph.nGetScaledLabelPadding();
    const int32_t width = size.width + 1 + padding;
    // Whole labels stay in line only up to a small scaled width. Beyond it they count as turned,
    // and their height takes up the axis instead.
    const bool inLine =
        graph.timeAxis.HasWholeLabels() ? width <= graph.ScaleX(kWidestUnturned) : graph.CategoriesHorizontal();
    const double pixelsPerUnit =
        static_cast<double>(nTimeUnitMilliseconds(unit)) * graph.Scale(Axis::Category).pixelScale;
    // An axis without scale has room for no unit, and the infinite result avoids a division by
    // zero. The absolute value serves a scale that runs backwards. For example, a width of 40
    // pixels at 8 pixels a day covers 5 days.
    return pixelsPerUnit == 0 ? HUGE_VAL : std::abs((inLine ? width : size.height + padding) / pixelsPerUnit);
}

// ---- Rows

int64_t Component(const CXDateTime& moment, TimeUnit unit) {
    const DurationParts clock = SplitDuration(moment.milliseconds);
    const int64_t components[] = {clock.milliseconds, clock.seconds,     clock.minutes,   clock.hours,
                                  moment.date.day,    moment.date.month, moment.date.year};
    return components[static_cast<size_t>(unit)];
}

// Dates have bands of the calendar, and durations bands of one unit each from the first tick on.
std::vector<int32_t> BandStarts(const CTimeAxis& time, const std::vector<Tick>& ticks, TimeUnit unit) {
    std::vector<int32_t> starts;
    std::optional<int64_t> previous;
    for (const Tick& tick : ticks) {
        // Ticks every 30 minutes under a row of hours give the bands 0, 0, 1, 1, so the first and
        // third ticks start one. Without ticks the loop never reaches front().
        const int64_t band = time.GetKind() == Kind::Duration
                                 ? Truncate<int64_t>(tick.value - ticks.front().value) / nTimeUnitMilliseconds(unit)
                                 : Component(time.vValueToDateTime(tick.value), unit);
        // The first tick always starts a band, as the empty optional equals no number. Only
        // neighbours are compared, so a month that returns a year later, after others, starts a
        // band of its own.
        if (std::exchange(previous, band) != band) starts.push_back(tick.index);
    }
    return starts;
}

// That of the ticks included.
int32_t RowCount(const CAxisGraph& graph) {
    const CTimeAxis& time = graph.timeAxis;
    if (time.HasWholeLabels()) return 1;
    if (time.GetKind() == Kind::DateTime && graph.working.chart.largestTimeUnitGiven) return time.UnitCount();
    // bUseTypedTimeAxis serves here as a number of rows, capped by the units there are.
    return std::min(graph.bUseTypedTimeAxis(), time.UnitCount());
}

}  // namespace

std::wstring FormatTimeLabel(const CAxisGraph& graph, double value, int32_t row) {
    // The row is clamped before it becomes unsigned, where a negative one would wrap round to a
    // huge number.
    return UnitLabel(graph, value, UnitAbove(graph.timeAxis.TickUnit(), row),
                     row == 0 ? LabelUse::Tick : LabelUse::Band, static_cast<size_t>(std::max(row, 0)));
}

std::wstring TimePeriodName(const CAxisGraph& graph, const Range& period) {
    constexpr std::wstring_view kDash = L" \u2013 ";
    const CTimeAxis& time = graph.timeAxis;
    if (time.GetKind() != Kind::DateTime || time.GetMode() != Mode::Normal) {
        // A period of whole dates ends with the day before the next period.
        const double end = time.GetMode() == Mode::DateOnly ? period.maximum - 1 : period.maximum;
        return FormatTimeLabel(graph, period.minimum, 0).append(kDash).append(FormatTimeLabel(graph, end, 0));
    }
    const auto format = [&](double value, std::wstring_view mask) {
        return FormatDateTime(time.vValueToDateTime(value), mask, graph.pGetHostFormat());
    };
    // Whole days are named by the first and the last; shorter times by where they begin and end.
    const TimeUnit unit = time.TickUnit();
    // One millisecond before the end falls on the last day included: from 1 March to 4 March, both
    // at midnight, the name ends with 3 March.
    const double end = unit >= TimeUnit::Day ? period.maximum - 1 : period.maximum;
    const std::wstring mask = unit == TimeUnit::Year    ? L"AAAA"
                              : unit == TimeUnit::Month ? L"MMMM AAAA"
                              : unit == TimeUnit::Day   ? pszGetDateMask(graph)
                                                        : sGetTimeAxisTooltipMask(graph);
    const std::wstring first = format(period.minimum, mask), last = format(end, mask);
    // A period within one month or year has the same text at both ends and is named once.
    return first == last ? first : first + std::wstring(kDash) + last;
}

void vChooseTimeUnits(CAxisGraph& graph) {
    // Climbs until a label covers fewer units than the limit: at 20 days a label, days fail
    // against 15 and months are tried next.
    TimeUnit unit = graph.timeAxis.SmallestTickUnit();
    while (unit < TimeUnit::Year && !(UnitsPerLabel(graph, unit) < TraitsOf(unit).mostPerLabel)) unit = UnitAbove(unit);
    // A search that ends at the year leaves the choice to LargestTimeUnit.
    graph.timeAxis.SetTickUnit(graph, unit == TimeUnit::Year ? LargestTimeUnit(graph) : unit);
}

double dGetTimeTickStep(CAxisGraph& graph) {
    const TimeUnit unit = graph.timeAxis.TickUnit();
    const double covered = UnitsPerLabel(graph, unit);
    int64_t step = 1;
    for (const int32_t multiple : TraitsOf(unit).multiples) {
        // Takes the first multiple above the units covered, or the largest if none is. For days
        // with 4 covered, the step goes 1, 3, 5 and stays at 5; with exactly 5 covered it moves on
        // to 7.
        if (multiple > 0 && !(step > covered)) step = multiple;
    }
    return static_cast<double>(step * nTimeUnitMilliseconds(unit));
}

bool HidesTimeTickLabels(const CAxisGraph& graph) {
    const CTimeAxis& time = graph.timeAxis;
    if (time.HasWholeLabels() || !graph.working.chart.largestTimeUnitGiven) return false;
    // Ticks coarser than the largest unit asked for, such as months where days were the limit, get
    // no labels.
    return LargestTimeUnit(graph) < time.TickUnit();
}

void vAddTimeLabelRows(CAxisGraph& graph) {
    const std::vector<Tick> ticks = AxisTicks(graph, Axis::Category);
    // Starts at 1 because row 0 belongs to the ticks themselves. Rows are appended, from the
    // nearest larger unit upwards, so their position tells FormatTimeLabel which unit to write.
    for (int32_t row = 1; row < RowCount(graph); ++row) {
        const TimeUnit unit = UnitAbove(graph.timeAxis.TickUnit(), row);
        graph.Scale(Axis::Category).rows.push_back({BandStarts(graph.timeAxis, ticks, unit)});
    }
}

}  // namespace qelmar
