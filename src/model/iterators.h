// The walks over a chart's data. Each can be stepped by hand or used in a range-for:
//
//     for (int32_t series : CSeriesIterator(graph, ChartType::Line))
//         for (const auto& at : graph.pNewCategoryIterator(series, first, last, budget))
//             if (auto value = at.Value(series)) Plot(at.Category(), *value);
#pragma once

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "qelmar/point_runs.h"

namespace qelmar {

class CGraph;

// Lets a range-for step a walk, from wherever that stands.
template <class Walk>
struct WalkCursor {
    Walk* walk;

    decltype(auto) operator*() const { return **walk; }
    void operator++() { walk->vNext(); }
    bool operator==(std::default_sentinel_t) const { return !walk->bIsValid(); }
};

// The series of one type, or of all: the first internal series of each series of the program. The type counts only
// in a chart whose series have their own. An empty chart at design time yields its sample series.
class CSeriesIterator {
public:
    explicit CSeriesIterator(const CGraph& graph, ChartType filter = ChartType::Any,
                             Direction direction = Direction::Forward);

    bool bIsValid() const { return IsValid(current_); }
    int32_t Current() const { return current_; }
    void vNext();
    // From now on a step goes to the neighbouring internal series, whatever its type.
    void StepByOne() { stepByOne_ = true; }
    // Steps on until the walk stands beyond `series` in its direction, as the steps one by one would, but passing over
    // a stretch of numbers without a series at once: each of them keeps its place, and all are alike. Answers the
    // number of steps.
    int64_t vPassBeyond(int32_t series);

    int32_t operator*() const { return current_; }
    WalkCursor<CSeriesIterator> begin() { return {this}; }
    std::default_sentinel_t end() const { return {}; }

private:
    bool IsValid(int32_t series) const;
    bool IsOfOtherType(int32_t series) const;
    int32_t Following(int32_t series, Direction direction) const;
    int32_t Width(int32_t series) const;
    int32_t LastComplete() const;

    const CGraph* graph_;
    ChartType filter_;
    Direction direction_;
    int32_t first_;
    int32_t last_;
    int32_t current_;
    bool stepByOne_ = false;
};

// The entries of a legend in its order. Each step goes on from where the walk stands, so that listing a whole legend
// costs what it lists, not the square of it.
class CLegendWalk {
public:
    virtual ~CLegendWalk() = default;
    // The first entry beyond `entry` in the walk's order, or -1 after the last; 0 asks for the first. `entry` never
    // lies before the one asked about last.
    virtual int32_t nNext(int32_t entry) = 0;
};

// A legend that lists the series of one type: the walk of them stays where it answered.
class CSeriesLegendWalk final : public CLegendWalk {
public:
    CSeriesLegendWalk(const CGraph& graph, ChartType type, Direction direction = Direction::Forward)
        : walk_(graph, type, direction) {}
    int32_t nNext(int32_t entry) override;

private:
    CSeriesIterator walk_;
};

// A legend whose every step is found on its own, cheaply.
class CLegendSteps final : public CLegendWalk {
public:
    explicit CLegendSteps(std::function<int32_t(int32_t)> next) : next_(std::move(next)) {}
    int32_t nNext(int32_t entry) override { return next_(entry); }

private:
    std::function<int32_t(int32_t)> next_;
};

// One kept point of a reduced series, or the neighbouring categories that share one bar.
struct CategoryRun {
    int32_t category = 0;  // the point, or the middle of the group
    int32_t from = 0;
    int32_t to = 0;  // the category after the last
    bool operator==(const CategoryRun&) const = default;
};

struct RunList {
    Grouping grouping = Grouping::None;  // None: the runs are kept points
    std::vector<CategoryRun> runs;
};

// The categories of a plain range, the kept points of a reduced series, or groups: a renderer draws all alike.
class CCategoryIterator {
public:
    CCategoryIterator(const CGraph& graph, int32_t first, int32_t last);
    CCategoryIterator(const CGraph& graph, std::shared_ptr<const RunList> list);

    bool bIsValid() const { return first_ <= position_ && position_ <= last_; }
    void vNext() { position_ += bIsValid() ? step_ : 0; }
    // A plain range moves on, in its direction, to the next category where one of the series may have a value, so
    // that a walk passes over what was never written; a walk of groups to the next group that holds such a category;
    // a walk of kept points takes its next step.
    void vNextWithValue(std::span<const int32_t> series);
    // A plain range moves on to `category`, which lies ahead of it in its direction; a walk of runs takes its next
    // step.
    void vNextAt(int32_t category);
    bool bIsPlainRange() const { return !list_; }
    void vRestart(Direction direction);
    // Leaves out the categories, or the runs whose category is, before `first` or after `last`, and restarts.
    void vKeepWithin(int32_t first, int32_t last);
    // The number of steps of the whole walk.
    int64_t Count() const { return last_ < first_ ? 0 : last_ - first_ + 1; }
    // In a plain range the category, otherwise the index of the run.
    int64_t Position() const { return position_; }

    // -1 when the walk is over.
    int32_t Category() const;
    // The series' value here, or its sum, average, minimum or maximum over the group.
    std::optional<double> Value(int32_t series) const;
    // Null unless the walk stands on a group.
    const CategoryRun* Group() const;

    const CCategoryIterator& operator*() const { return *this; }
    WalkCursor<CCategoryIterator> begin() { return {this}; }
    std::default_sentinel_t end() const { return {}; }

private:
    void vNextGroupWithValue(std::span<const int32_t> series);

    const CGraph* graph_;
    std::shared_ptr<const RunList> list_;
    int64_t first_;
    int64_t last_;
    int64_t position_;
    int64_t step_ = 1;
    mutable std::map<std::pair<int64_t, int32_t>, std::optional<double>> aggregates_;  // by run and series
};

}  // namespace qelmar
