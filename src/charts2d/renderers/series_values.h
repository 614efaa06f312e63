#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "model/graph.h"

namespace qelmar {

// Reads the points of a series that has `N` values for each, in as many consecutive internal series. The values are
// those of CGraph::bGetPointValue, without its look-ups at every point. Good until the chart's data is next written.
template <size_t N>
class SeriesValues {
public:
    SeriesValues(const CGraph& graph, int32_t series)
        : graph_(graph), series_(series), asStored_(!graph.animation.IsRunning() && !graph.ShowsSample()) {
        for (const CPointValues*& values : stored_) values = &graph.seriesList.Values(series++);
    }

    // None unless all of them are there, and are numbers.
    std::optional<std::array<double, N>> At(int32_t point) const {
        std::array<double, N> values;
        for (size_t i = 0; i < N; ++i) {
            const auto value = asStored_ ? stored_[i]->At(point) : graph_.bGetPointValue(series_ + Saturate(i), point);
            if (!value || std::isnan(*value)) return std::nullopt;
            values[i] = *value;
        }
        return values;
    }

    // The first point from `point` on, up to `last`, where the values may be there; past `last` when there is none.
    // A walk that steps so passes over what was never written.
    int32_t NextFrom(int32_t point, int32_t last) const { return graph_.nNextPointWithValue(series_, point, last); }
    // The same downwards, below `first` when there is none.
    int32_t PreviousFrom(int32_t point, int32_t first) const {
        return graph_.nPreviousPointWithValue(series_, point, first);
    }

private:
    const CGraph& graph_;
    int32_t series_;
    bool asStored_;
    std::array<const CPointValues*, N> stored_;
};

// What a hit test answers for a point with these values.
template <size_t N>
CPointInfo ElementOf(int32_t series, int32_t point, const std::array<double, N>& values) {
    CPointInfo element;
    element.series = series;
    element.point = point;
    std::ranges::copy(values, element.values.begin());
    return element;
}

}  // namespace qelmar
