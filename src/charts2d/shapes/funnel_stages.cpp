#include "charts2d/shapes/funnel_stages.h"

#include "charts2d/whole/category_view.h"
#include "model/graph.h"

namespace qelmar {
namespace {

constexpr double kValueOfMissingPoint = 1;

}  // namespace

std::vector<FunnelStage> ViewFunnelStages(const CGraph& graph) {
    const std::vector<CategoryItem> items = ViewCategories(graph);
    const size_t first = graph.working.chart.firstPointIsBase ? 1 : 0;
    if (items.size() <= first) return {};

    std::vector<FunnelStage> stages;
    double total = 0;
    double magnitude = 0;
    for (const CategoryItem& item : std::span(items).subspan(first)) {
        const double value = item.value.value_or(kValueOfMissingPoint);
        stages.push_back({item.category, item.label, item.colour, value, 0, std::nullopt});
        total += value;
        magnitude += std::abs(value);
    }
    if (total == 0 || !std::isfinite(magnitude)) return {};

    const double base = items.front().value.value_or(stages.front().value);
    for (FunnelStage& stage : stages) {
        stage.share = std::abs(stage.value) / magnitude;
        if (const double percent = stage.value / base * 100; std::isfinite(percent)) stage.percent = percent;
    }
    return stages;
}

}  // namespace qelmar
