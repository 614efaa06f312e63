// The category axis of a chart whose categories are moments or durations.
//
// An axis value is a count of milliseconds: from the earliest category on a date-time axis, and the duration itself
// on a duration axis. Everything answers from the last bPrepare.
#pragma once

#include <optional>
#include <vector>

#include "model/graph.h"
#include "qelmar/dates.h"

namespace qelmar {

// A month counts 31 days and a year 366.
int64_t nTimeUnitMilliseconds(TimeUnit unit);

// `count` units larger, up to the year.
TimeUnit UnitAbove(TimeUnit unit, int32_t count = 1);

// The start of the next second, minute, hour, day, month or year.
CXDateTime vNextUnitBoundary(CXDateTime moment, TimeUnit unit);

// The setting, which may hold anything, as a unit.
TimeUnit LargestTimeUnit(const CGraph& graph);

class CTimeAxis {
public:
    enum class Kind { None, DateTime, Duration };
    enum class Mode {
        Normal,
        Countdown,  // labels show the time that is left up to the last category
        DateOnly,   // these two have one row of whole dates or times
        TimeOnly,
    };

    // Reads the range from the categories. False when the chart has no time axis.
    bool bPrepare(const CGraph& graph);

    Kind GetKind() const { return kind_; }
    Mode GetMode() const { return mode_; }
    bool HasWholeLabels() const { return mode_ == Mode::DateOnly || mode_ == Mode::TimeOnly; }

    double dGetMin() const;
    double dGetMax() const;
    // The range that the categories' times fill. A single moment fills none: it stands in the middle of a few units
    // of its finest part, so that a line has room on either side of it and each row of labels a band to stand in; a
    // duration too near 0 for that has its few units from 0.
    Range ShownRange() const;
    // The value 0 is the earliest date, or a duration that the categories of a single one may not hold: neither is a
    // zero that a value axis would stand at.
    bool HasNoZero() const { return kind_ == Kind::DateTime || MomentUnit().has_value(); }
    // None for a category that has no time: it is not on the axis.
    std::optional<double> dGetCategoryValue(const CGraph& graph, int32_t category) const;
    // The earlier of two that are equally near.
    std::optional<int32_t> nFindNearestCategory(double value, double tolerance) const;
    // Among the categories that bPrepare read, the first from `from` on, in the direction, that had a time; the
    // first number beyond them when none had. None when `from` lies outside them.
    std::optional<int64_t> NextTimedCategory(int64_t from, Direction direction) const;

    double dDateTimeToValue(CXDateTime moment) const;
    static double dDurationToValue(int64_t duration) { return static_cast<double>(duration); }
    CXDateTime vValueToDateTime(double value) const;

    // ---- Units and ticks

    TimeUnit TickUnit() const { return tickUnit_; }
    // How many units there are from the ticks' to the upper one, which is the largest that may have a row of labels.
    int32_t UnitCount() const;
    // The smallest unit that suits the span, whatever room its labels need.
    TimeUnit SmallestTickUnit() const;
    // Settles the upper unit too.
    void SetTickUnit(const CGraph& graph, TimeUnit unit);
    // Tick 0 is the axis' minimum and the others fall on the calendar. None where ticks are simply evenly spaced.
    std::optional<double> bGetTickValue(const CGraph& graph, int32_t tick, double minimum, double step) const;
    // Whether a step of the ticks is a whole number of months or years, which differ in length.
    bool HasCalendarSteps(double step) const { return CalendarMonths(step).has_value(); }

    // The ticks after the first stand on a grid of steps, whose point 1 is the earliest at or after the minimum. Its
    // points before the minimum and beyond the last tick bound the periods of a bar.
    double GridPoint(double minimum, double step, int64_t point) const;
    // The point at or before the value.
    int64_t GridPointAtOrBefore(double minimum, double step, double value) const;

    // ---- Bounds. With a time step the axis shows a window of that length, which ends at the last category.

    std::optional<double> bGetUserMinimum(const CGraph& graph) const;
    std::optional<double> bGetUserMaximum(const CGraph& graph) const;
    // The distance between the two bounds in the settings.
    std::optional<int64_t> bGetUserSpan(const CGraph& graph) const;
    // False once the user has moved the window away from the last category.
    bool bStepWindowHolds(const CGraph& graph) const;
    // The next animation slides the window on from where it ends now.
    void vSnapshotStepWindow(const CGraph& graph);

private:
    struct TimedCategory {
        int64_t instant;
        int32_t category;
        auto operator<=>(const TimedCategory&) const = default;
    };
    struct Snapshot {
        double windowEnd;  // as an instant, which does not move when the earliest category is dropped
        double maximum;
    };

    void ChooseMode(const CGraph& graph);
    void ReadCategories(const CGraph& graph);
    // A duration, or the milliseconds of a moment from day 0.
    std::optional<int64_t> Instant(const CGraph& graph, int32_t category) const;
    double OriginInstant() const;
    double InstantToValue(int64_t instant) const;
    std::optional<double> BoundValue(const TimeBound& bound) const;
    std::optional<double> bGetSetMinimum(const CGraph& graph) const;
    std::optional<double> bGetSetMaximum(const CGraph& graph) const;
    std::optional<double> WindowEnd(const CGraph& graph) const;
    double FirstCalendarTick(double minimum, double step) const;
    double FirstGridPoint(double minimum, double step) const;
    // Of a step that the calendar gives, as months; a year is twelve of them.
    std::optional<int64_t> CalendarMonths(double step) const;
    // The first month number of the grid: one that begins at or after the minimum.
    int64_t FirstGridMonth(double minimum, int64_t months) const;
    double MonthValue(int64_t month) const;
    // The finest unit in which the one moment of the axis differs from the start of its day (of a duration, from 0).
    // None where the categories span some time, or hold none.
    std::optional<TimeUnit> MomentUnit() const;

    Kind kind_ = Kind::None;
    Mode mode_ = Mode::Normal;
    CXDateTime origin_;
    int64_t earliest_ = 0;  // instants
    int64_t latest_ = 0;
    int64_t span_ = 0;  // between the ends that are shown
    TimeUnit tickUnit_ = TimeUnit::Millisecond;
    TimeUnit upperUnit_ = TimeUnit::Year;
    std::vector<TimedCategory> byTime_;
    std::vector<int32_t> timedInOrder_;  // the same categories, by number
    int32_t readFirst_ = 0;              // the numbers that bPrepare read
    int32_t readLast_ = -1;
    std::optional<Snapshot> snapshot_;
};

}  // namespace qelmar
