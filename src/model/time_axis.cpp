/*
 * Places the categories of a time axis on a scale of milliseconds and works out the units, tick
 * grid and bounds that go with it. bPrepare reads the categories into one list sorted by time and
 * one by number, and derives origin, range and span; the lookups and conversions answer from that
 * state. SetTickUnit needs the span and origin, so it follows bPrepare, and the grid methods then
 * use the units it stores. Steps of whole months or years are counted in calendar months, others
 * in fixed milliseconds.
 */
#include "model/time_axis.h"

#include <algorithm>
#include <array>

#include "model/series/category_list.h"
#include "runtime/values/calendar.h"

namespace qelmar {
namespace {

constexpr int64_t kLastYear = 9999;

// Months counted from January of year 0, so that steps across years are plain sums: January 2024
// is 2024 * 12 + 0 = 24288. MonthValue turns the number back into a date.
int64_t MonthNumber(const CXDate& date) { return int64_t{date.year} * 12 + date.month - 1; }

// Plain division rounds towards zero, which would put values before an anchor into the wrong
// period. -7 / 3 gives -2 with a remainder, so 1 is taken off and the result is -3.
int64_t FloorDivide(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// The span from which the next unit takes over, for each unit below the year.
constexpr std::array<int64_t, 6> kSpanLimits = {
    kMsPerSecond, 300 * kMsPerSecond, 360 * kMsPerMinute, 360 * kMsPerHour, 330 * kMsPerDay, 10'950 * kMsPerDay,
};

TimeUnit ClampUnit(int64_t unit) {
    return static_cast<TimeUnit>(std::clamp<int64_t>(unit, 0, static_cast<int64_t>(TimeUnit::Year)));
}

// The number of limits that the span has reached is the unit's number. Two hours, 7,200,000 ms,
// reach the first two limits and give the minute; a span equal to a limit already counts as having
// reached it.
TimeUnit UnitForSpan(int64_t span) {
    return ClampUnit(std::ranges::upper_bound(kSpanLimits, span) - kSpanLimits.begin());
}

bool HoldsDates(const CGraph& graph) {
    const ValueType type = graph.seriesList.Categories().nGetValueType();
    return type == ValueType::Date || type == ValueType::DateA;
}

bool HoldsTimesOfDay(const CGraph& graph) {
    const ValueType type = graph.seriesList.Categories().nGetValueType();
    return type == ValueType::Time || type == ValueType::TimeA;
}

// The start of the second, minute, hour, day, month or year that holds the moment.
CXDateTime UnitStart(CXDateTime moment, TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Second:
        case TimeUnit::Minute:
        case TimeUnit::Hour: {
            const auto length = static_cast<uint32_t>(nTimeUnitMilliseconds(unit));
            return {moment.date, moment.milliseconds - moment.milliseconds % length};
        }
        case TimeUnit::Day: return {moment.date, 0};
        case TimeUnit::Month: vSetDay(moment.date, 1); return {moment.date, 0};
        case TimeUnit::Year:
            vSetDay(moment.date, 1);
            vSetMonth(moment.date, 1);
            return {moment.date, 0};
        default: return moment;
    }
}

// Where a grid of `length` is anchored: on the next unit's start, as long as the period that holds the first moment
// begins within the first moment's unit; else on the start of that unit.
int64_t GridAnchor(int64_t unitStart, int64_t first, int64_t nextStart, int64_t length) {
    // In minutes of an hour, with the first moment at 7 and the next hour at 60: a length of 15
    // gives 60 - 4 * 15 = 0, still in the hour, so the anchor is 60. A length of 25 gives 60 - 3 *
    // 25 = -15, in the hour before, so the anchor is 0.
    const int64_t holding = nextStart + FloorDivide(first - nextStart, length) * length;
    return holding < unitStart ? unitStart : nextStart;
}

}  // namespace

int64_t nTimeUnitMilliseconds(TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Second: return kMsPerSecond;
        case TimeUnit::Minute: return kMsPerMinute;
        case TimeUnit::Hour: return kMsPerHour;
        case TimeUnit::Day: return kMsPerDay;
        case TimeUnit::Month: return 31 * kMsPerDay;
        case TimeUnit::Year: return 366 * kMsPerDay;
        // Milliseconds and unknown units count 1, which keeps the result usable as a divisor.
        default: return 1;
    }
}

TimeUnit UnitAbove(TimeUnit unit, int32_t count) { return ClampUnit(static_cast<int64_t>(unit) + count); }

TimeUnit LargestTimeUnit(const CGraph& graph) {
    return ClampUnit(static_cast<int64_t>(graph.working.chart.largestTimeUnit));
}

CXDateTime vNextUnitBoundary(CXDateTime moment, TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Second:
        case TimeUnit::Minute:
        case TimeUnit::Hour: {
            const int64_t length = nTimeUnitMilliseconds(unit);
            // A moment that already stands on a boundary moves on by a full unit: 10:00 becomes
            // 11:00 for the hour.
            bAddMilliseconds(moment, length - moment.milliseconds % length);
            return moment;
        }
        case TimeUnit::Day: bAddDays(moment.date, 1); return {moment.date, 0};
        case TimeUnit::Month:
            // The day goes to 1 before the month moves, so that 31 January does not pass through a
            // 31 February.
            vSetDay(moment.date, 1);
            vNextMonth(moment.date);
            return {moment.date, 0};
        case TimeUnit::Year:
            vSetDay(moment.date, 1);
            vSetMonth(moment.date, 1);
            vNextYear(moment.date);
            return {moment.date, 0};
        default: return moment;
    }
}

// ---- Values

bool CTimeAxis::bPrepare(const CGraph& graph) {
    kind_ = Kind::None;
    byTime_.clear();
    timedInOrder_.clear();
    // Leaves an empty range of numbers, so that NextTimedCategory answers none when there is no
    // time axis.
    readLast_ = readFirst_ - 1;
    if (!graph.bIsTimeAxis()) return false;

    kind_ = graph.bIsDurationCategoryAxis() ? Kind::Duration : Kind::DateTime;
    // The order matters: Instant depends on kind_, and the bounds used for the span can depend on
    // the mode and on the range that ReadCategories finds.
    ChooseMode(graph);
    ReadCategories(graph);
    span_ = Truncate<int64_t>(std::trunc(bGetUserMaximum(graph).value_or(dGetMax())) -
                              std::trunc(bGetUserMinimum(graph).value_or(dGetMin())));
    return true;
}

void CTimeAxis::ChooseMode(const CGraph& graph) {
    mode_ = graph.working.chart.timeDisplay == TimeDisplay::Countdown ? Mode::Countdown : Mode::Normal;
    // With any answer but 1 the type of the categories has no say. With 1, a date or time type
    // also overrides the countdown chosen above.
    if (graph.bUseTypedTimeAxis() != 1) return;
    if (HoldsDates(graph)) mode_ = Mode::DateOnly;
    if (HoldsTimesOfDay(graph)) mode_ = Mode::TimeOnly;
}

void CTimeAxis::ReadCategories(const CGraph& graph) {
    std::vector<TimedCategory> timed;
    // Only a category that is there has a time: the numbers between are passed over.
    const int32_t first = graph.nGetFirstVisibleCategory(), last = graph.nGetLastVisibleCategory();
    const CCategoryList& categories = graph.seriesList.Categories();
    for (int32_t category = categories.nNextCategory(first, last); category <= last;
         category = categories.nNextCategory(category + 1, last)) {
        if (const auto instant = Instant(graph, category)) {
            timed.push_back({*instant, category});
            // Numbers are visited in ascending order, which the binary searches of
            // NextTimedCategory rely on.
            timedInOrder_.push_back(category);
        }
    }
    readFirst_ = first;
    readLast_ = last;
    // Orders by instant and then by category number, so among equal times the lowest number comes
    // first.
    if (!std::ranges::is_sorted(timed)) std::ranges::sort(timed);
    byTime_ = std::move(timed);

    earliest_ = byTime_.empty() ? 0 : byTime_.front().instant;
    latest_ = byTime_.empty() ? 0 : byTime_.back().instant;
    origin_ = {};
    if (kind_ == Kind::DateTime && !byTime_.empty()) {
        // The value is there: this category got into the list because the same call gave Instant a
        // moment.
        origin_ = *graph.seriesList.Categories().GetDateTimeValue(byTime_.front().category);
    }
}

std::optional<int64_t> CTimeAxis::Instant(const CGraph& graph, int32_t category) const {
    const CCategoryList& categories = graph.seriesList.Categories();
    if (kind_ == Kind::Duration) return categories.GetDurationValue(category);
    if (kind_ == Kind::DateTime) {
        if (const auto moment = categories.GetDateTimeValue(category)) return nDifferenceEx(*moment, {});
    }
    return std::nullopt;
}

double CTimeAxis::OriginInstant() const { return kind_ == Kind::DateTime ? static_cast<double>(earliest_) : 0; }

double CTimeAxis::InstantToValue(int64_t instant) const { return static_cast<double>(instant) - OriginInstant(); }

double CTimeAxis::dGetMin() const { return kind_ == Kind::None ? 0 : InstantToValue(earliest_); }

double CTimeAxis::dGetMax() const { return kind_ == Kind::None ? 0 : InstantToValue(latest_); }

Range CTimeAxis::ShownRange() const {
    constexpr int64_t kUnitsAside = 3;
    const Range range{dGetMin(), dGetMax()};
    const auto unit = MomentUnit();
    if (!unit) return range;
    // Three units on each side, in a unit no finer than the ticks can be. A single date at
    // midnight on a normal axis without other bounds is shown from three days before to three days
    // after.
    const auto reach = static_cast<double>(kUnitsAside * nTimeUnitMilliseconds(std::max(*unit, SmallestTickUnit())));
    // A duration that is not negative is shown from 0 at the earliest: the axis would otherwise be labelled with
    // negative times that no category holds.
    const double below = kind_ == Kind::Duration && range.minimum >= 0 ? std::min(reach, range.minimum) : reach;
    // The width stays twice the reach; what is cut below is added above. A lone duration of 2 s
    // has a reach of 3 s but only 2 s below it, so it is shown from 0 to 6 s.
    return {range.minimum - below, range.maximum + 2 * reach - below};
}

std::optional<TimeUnit> CTimeAxis::MomentUnit() const {
    if (kind_ == Kind::None || byTime_.empty() || earliest_ != latest_) return std::nullopt;
    // The second remainder brings instants before day 0 to a time within their day, since % keeps
    // the sign of a negative number.
    const int64_t part = kind_ == Kind::DateTime ? (latest_ % kMsPerDay + kMsPerDay) % kMsPerDay : latest_;
    // Midnight and a zero duration divide by every unit, so the loop could not tell their unit.
    if (part == 0) return kind_ == Kind::DateTime ? TimeUnit::Day : TimeUnit::Second;
    for (const TimeUnit unit : {TimeUnit::Millisecond, TimeUnit::Second, TimeUnit::Minute, TimeUnit::Hour}) {
        // The first unit whose next larger one does not divide the time is the finest part in use.
        // 08:30 is whole in seconds and minutes but not in hours, so the answer is the minute.
        if (part % nTimeUnitMilliseconds(UnitAbove(unit)) != 0) return unit;
    }
    // Reached by durations of whole days; a time of day that is not 0 has stopped at the hour or
    // before.
    return TimeUnit::Day;
}

std::optional<double> CTimeAxis::dGetCategoryValue(const CGraph& graph, int32_t category) const {
    const auto instant = Instant(graph, category);
    return instant ? std::optional(InstantToValue(*instant)) : std::nullopt;
}

std::optional<int32_t> CTimeAxis::nFindNearestCategory(double value, double tolerance) const {
    if (byTime_.empty()) return std::nullopt;
    const auto valueOf = [this](const TimedCategory& timed) { return InstantToValue(timed.instant); };
    const auto distance = [&](auto at) { return std::abs(valueOf(*at) - value); };

    auto nearest = std::ranges::lower_bound(byTime_, value, {}, valueOf);
    // lower_bound gives the first time at or after the value, so the one before it is the other
    // candidate. Past the end there is still one before, as the list is not empty.
    if (nearest == byTime_.end() || (nearest != byTime_.begin() && distance(nearest - 1) <= distance(nearest))) {
        // Goes back to the first of equal instants. With times 0, 100, 100 and 300, the value 150
        // lies nearer to 100 and gets the first of the two, the one with the lower number.
        nearest = std::ranges::lower_bound(byTime_, (nearest - 1)->instant, {}, &TimedCategory::instant);
    }
    return distance(nearest) <= tolerance ? std::optional(nearest->category) : std::nullopt;
}

std::optional<int64_t> CTimeAxis::NextTimedCategory(int64_t from, Direction direction) const {
    // If 0 to 6 were read and 2 and 5 have times, going forward gives 5 from 3 and 7 from 6, and
    // going backward gives -1 from 1.
    if (from < readFirst_ || from > readLast_) return std::nullopt;
    if (direction == Direction::Forward) {
        const auto next = std::ranges::lower_bound(timedInOrder_, from);
        return next == timedInOrder_.end() ? int64_t{readLast_} + 1 : *next;
    }
    const auto after = std::ranges::upper_bound(timedInOrder_, from);
    return after == timedInOrder_.begin() ? int64_t{readFirst_} - 1 : *(after - 1);
}

double CTimeAxis::dDateTimeToValue(CXDateTime moment) const {
    return static_cast<double>(nDifferenceEx(moment, origin_));
}

CXDateTime CTimeAxis::vValueToDateTime(double value) const {
    CXDateTime moment = origin_;
    bAddMilliseconds(moment, Truncate<int64_t>(value));
    return moment;
}

// ---- Units and ticks

int32_t CTimeAxis::UnitCount() const { return static_cast<int32_t>(upperUnit_) - static_cast<int32_t>(tickUnit_) + 1; }

TimeUnit CTimeAxis::SmallestTickUnit() const {
    // A span of 0 says nothing about the unit, so the finest part of the single moment decides.
    // Without such a moment the span is used after all.
    const auto moment = span_ == 0 ? MomentUnit() : std::nullopt;
    const TimeUnit unit = moment.value_or(UnitForSpan(span_));
    if (mode_ == Mode::DateOnly) return std::max(unit, TimeUnit::Day);
    if (mode_ == Mode::TimeOnly) return std::max(unit, TimeUnit::Second);
    return unit;
}

void CTimeAxis::SetTickUnit(const CGraph& graph, TimeUnit unit) {
    TimeUnit upper = LargestTimeUnit(graph);
    if (kind_ == Kind::Duration && !graph.working.chart.largestTimeUnitGiven) {
        // Without a given limit, a duration's upper unit follows its span but is at least the
        // hour: ten minutes suit the minute and still get the hour.
        upper = std::max(UnitForSpan(span_), TimeUnit::Hour);
    }
    // Times that the program sets one by one come as moments without a date.
    const bool hasNoDates = kind_ == Kind::DateTime && origin_.date.IsEmpty() && latest_ - earliest_ < kMsPerDay;
    // Without dates, a row of days, months or years would have nothing to name.
    if (HoldsTimesOfDay(graph) || hasNoDates) upper = std::min(upper, TimeUnit::Hour);
    tickUnit_ = unit;
    // The ticks' unit wins over a smaller upper limit, so the upper unit is never below it.
    upperUnit_ = std::max(upper, unit);
}

// Ticks stand on the calendar whichever way the axis lies.
std::optional<double> CTimeAxis::bGetTickValue(const CGraph&, int32_t tick, double minimum, double step) const {
    // Written as !(step > 0) so that a NaN step is turned away along with zero and negative ones.
    if (HasWholeLabels() || kind_ != Kind::DateTime || !(step > 0)) return std::nullopt;
    if (tick == 0) return std::ceil(minimum);
    return GridPoint(minimum, step, tick);
}

std::optional<int64_t> CTimeAxis::CalendarMonths(double step) const {
    constexpr double kMostSteps = 12 * kLastYear;
    const bool byCalendar = tickUnit_ == TimeUnit::Month || tickUnit_ == TimeUnit::Year;
    if (kind_ != Kind::DateTime || mode_ != Mode::Normal || !byCalendar) return std::nullopt;
    const auto length = static_cast<double>(nTimeUnitMilliseconds(tickUnit_));
    const double count = std::round(step / length);
    // A step counts as calendar months when it is a whole number of nominal months or years,
    // within 1 ms. 93 days in months are 3 * 31 and give 3, one year of 366 days gives 12, and 30
    // days give none. The limit on the count also keeps the cast below in range.
    if (!(count >= 1 && count <= kMostSteps) || std::abs(step - count * length) >= 1) return std::nullopt;
    return static_cast<int64_t>(count) * (tickUnit_ == TimeUnit::Year ? 12 : 1);
}

// Years start in years that the step divides, and months on the grid that runs through a start of the next larger
// unit, with the first period in the year of the earliest category.
int64_t CTimeAxis::FirstGridMonth(double minimum, int64_t months) const {
    const CXDateTime start = vValueToDateTime(std::ceil(minimum));
    const bool startsMonth = start.date.day == 1 && start.milliseconds == 0;
    // A minimum inside a month starts the search at the next one, as the grid may not begin before
    // the minimum.
    const int64_t first = MonthNumber(start.date) + (startsMonth ? 0 : 1);
    const TimeUnit above = std::min(UnitAbove(tickUnit_), upperUnit_);
    const int64_t anchor = tickUnit_ == TimeUnit::Year
                               ? 0
                               : GridAnchor(MonthNumber(UnitStart(origin_, above).date), MonthNumber(origin_.date),
                                            MonthNumber(vNextUnitBoundary(origin_, above).date), months);
    // The doubled remainder gives a distance from 0 to months - 1 even if the anchor lies earlier.
    // With the earliest category and the minimum on 10 February 2024, quarters and the year as
    // upper unit, the anchor is 24300 and first is 24290; 10 % 3 = 1 leads to 24291, April.
    return first + ((anchor - first) % months + months) % months;
}

double CTimeAxis::MonthValue(int64_t month) const {
    // Held from January of year 1 to December 9999, as points asked for outside the axis may leave
    // the calendar. Points beyond either end fall together there.
    const int64_t held = std::clamp<int64_t>(month, 12, 12 * kLastYear + 11);
    return dDateTimeToValue({{1, static_cast<uint8_t>(held % 12 + 1), static_cast<uint16_t>(held / 12)}, 0});
}

double CTimeAxis::FirstGridPoint(double minimum, double step) const {
    if (kind_ == Kind::DateTime && !HasWholeLabels()) return FirstCalendarTick(minimum, step);
    // On an evenly spaced axis the minimum is point 0 and the first point lies one step on, while
    // a calendar grid may have point 1 on the minimum itself.
    return std::ceil(minimum) + step;
}

double CTimeAxis::GridPoint(double minimum, double step, int64_t point) const {
    if (const auto months = CalendarMonths(step)) {
        // Counted from point 1, so 0 and negative points give the periods before it.
        return MonthValue(FirstGridMonth(minimum, *months) + (point - 1) * *months);
    }
    return FirstGridPoint(minimum, step) + static_cast<double>(point - 1) * step;
}

int64_t CTimeAxis::GridPointAtOrBefore(double minimum, double step, double value) const {
    if (const auto months = CalendarMonths(step)) {
        const int64_t month = MonthNumber(vValueToDateTime(value).date);
        // The inverse of GridPoint. With point 1 in April 2024 (24291) and quarters, August
        // (24295) gives 4 / 3 rounded down, plus 1: point 2, July. February gives -2 / 3 rounded
        // down to -1, plus 1: point 0, January.
        return FloorDivide(month - FirstGridMonth(minimum, *months), *months) + 1;
    }
    if (!(step > 0)) return 1;
    // Held far inside int64, so that callers may count on from it.
    constexpr double kFarthest = 0x1p53;
    return Truncate<int64_t>(
        std::clamp(std::floor((value - FirstGridPoint(minimum, step)) / step) + 1, -kFarthest, kFarthest));
}

// The grid of steps runs through the next start of the unit above the earliest category: from 10:07, quarters of an
// hour begin at 10:15. A step that does not divide that unit could begin the earliest category's period in the unit
// before, so that a band would name a day, month or year without data (weeks from 1 January on a grid through
// 1 February begin on 28 December); the grid then runs through the start of the earliest category's unit. It is the
// same grid wherever the axis begins, so that a bar's period does not move with it.
double CTimeAxis::FirstCalendarTick(double minimum, double step) const {
    const TimeUnit above = std::min(UnitAbove(tickUnit_), upperUnit_);
    // Far beyond any calendar, the grid need only stay finite: within 2^53 on each side, no sum below overflows.
    static constexpr int64_t kFarthest = int64_t{1} << 53;
    const auto held = [](double value) { return std::clamp(Truncate<int64_t>(value), -kFarthest, kFarthest); };
    // At least 1, so that the divisions below never meet a zero.
    const int64_t length = std::clamp<int64_t>(Truncate<int64_t>(step), 1, kFarthest);
    // The earliest category has the value 0 on a date-time axis, hence the 0 as first moment.
    const int64_t through = GridAnchor(held(dDateTimeToValue(UnitStart(origin_, above))), 0,
                                       held(dDateTimeToValue(vNextUnitBoundary(origin_, above))), length);
    const int64_t from = held(std::ceil(minimum)) - through;
    // Rounds up: a negative quotient is already cut towards zero, a positive one with a remainder
    // needs one more. From 10:07 with quarters, through is 53 minutes and from is -53, which gives
    // -3 steps and 53 - 45 = 8 minutes, 10:15.
    const int64_t steps = from / length + (from % length > 0 ? 1 : 0);
    return static_cast<double>(through + steps * length);
}

// ---- Bounds

std::optional<double> CTimeAxis::BoundValue(const TimeBound& bound) const {
    // A bound counts only if its kind fits the axis; a date set for a duration axis is passed
    // over, and the callers fall back to the fixed number, if one is set.
    if (const auto* duration = std::get_if<int64_t>(&bound); duration && kind_ == Kind::Duration) {
        return dDurationToValue(*duration);
    }
    if (const auto* moment = std::get_if<CXDateTime>(&bound); moment && kind_ == Kind::DateTime) {
        return dDateTimeToValue(*moment);
    }
    return std::nullopt;
}

std::optional<double> CTimeAxis::bGetSetMinimum(const CGraph& graph) const {
    if (const auto bound = BoundValue(graph.working.timeMinimum)) return bound;
    return graph.working.axes.xMinimumFixed ? std::optional(graph.working.axes.xMinimum) : std::nullopt;
}

std::optional<double> CTimeAxis::bGetSetMaximum(const CGraph& graph) const {
    if (const auto bound = BoundValue(graph.working.timeMaximum)) return bound;
    return graph.working.axes.xMaximumFixed ? std::optional(graph.working.axes.xMaximum) : std::nullopt;
}

std::optional<int64_t> CTimeAxis::bGetUserSpan(const CGraph& graph) const {
    const auto minimum = bGetSetMinimum(graph);
    const auto maximum = bGetSetMaximum(graph);
    return minimum && maximum ? std::optional(Truncate<int64_t>(*maximum - *minimum)) : std::nullopt;
}

bool CTimeAxis::bStepWindowHolds(const CGraph& graph) const {
    constexpr double kTolerance = 1e-6;
    if (!graph.bHasTimeStep()) return false;
    if (!snapshot_) return true;
    const CAxesRecord& axes = graph.working.axes;
    const auto maximum = axes.xMaximumFixed ? axes.xMaximum : BoundValue(graph.working.timeMaximum);
    // The settings still agree with the end of the data at the snapshot, or hold no maximum. Any
    // other maximum means that the window was moved.
    return !maximum || std::abs(*maximum - snapshot_->maximum) < kTolerance;
}

std::optional<double> CTimeAxis::WindowEnd(const CGraph& graph) const {
    if (kind_ == Kind::None || !bStepWindowHolds(graph)) return std::nullopt;
    const Animation& animation = graph.animation;
    // A countdown on a date-time axis does not slide; its window goes to the new end at once.
    const bool slides = animation.IsRunning() && snapshot_ && (kind_ == Kind::Duration || mode_ != Mode::Countdown);
    if (!slides) return dGetMax();
    // Converted with the present origin, since dropping the earliest category shifts all values of
    // a date-time axis.
    const double from = snapshot_->windowEnd - OriginInstant();
    // From 1000 to a new end of 5000, step 3 of 10 puts the window's end at 1000 + 1200 = 2200.
    return from + std::trunc((dGetMax() - from) * animation.step / animation.stepCount);
}

std::optional<double> CTimeAxis::bGetUserMinimum(const CGraph& graph) const {
    const auto end = WindowEnd(graph);
    // Both bounds hang on the same end, so the window keeps its length while it slides.
    return end ? *end - graph.working.chart.timeStep : bGetSetMinimum(graph);
}

std::optional<double> CTimeAxis::bGetUserMaximum(const CGraph& graph) const {
    const auto end = WindowEnd(graph);
    return end ? end : bGetSetMaximum(graph);
}

void CTimeAxis::vSnapshotStepWindow(const CGraph& graph) {
    // Cleared before the end is asked for, because bGetUserMaximum looks at the snapshot too and
    // could answer with a point halfway through the old slide. Call this before bPrepare reads new
    // categories, or the old end is lost.
    snapshot_.reset();
    if (const auto end = bGetUserMaximum(graph)) snapshot_ = {*end + OriginInstant(), dGetMax()};
}

}  // namespace qelmar
