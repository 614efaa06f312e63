#pragma once

#include "model/number_format.h"
#include "render3d/direct3d/charts/walls.h"
#include "render3d/direct3d/d3d_graph.h"

namespace qelmar {

// A Direct3D chart that stands between walls, and whose legend lists its series. The first category is at x = 1,
// which is the left of the screen; rows go back along -z.
class CD3DSeriesGraph : public CD3DGraph {
public:
    CD3DSeriesGraph();

    int32_t nGetLegendEntryCount() const final { return nGetSeriesCountOfType(ChartType::Any); }
    // The series that there are: a number far out does not make entries of the numbers before it.
    int32_t nGetNextCategory(int32_t entry) const final;
    std::wstring GetVisibleCategoryLabel(int32_t entry) const final { return seriesList.Style(entry).name; }
    LegendRun GetBlankEntries(int32_t, int32_t) const final { return {}; }

protected:
    // In the units of a SceneSpace. Bars are as deep as they are wide.
    static constexpr double kBarWidth = 15;
    static constexpr double kBarGap = 3;
    static constexpr float kWallMargin = 0.05f;

    // A scene while it is being built.
    struct Site {
        Site(const CGraph& graph, const SceneSpace& space, const WallPlan& walls, const SceneFinish& finish);

        Scene scene;
        SceneSpace space;
        SceneFinish finish;
        std::optional<CNumberFormat> labelFormat;  // none without value labels
    };

    // In the series' colour and with the value as its label. The scene must have room.
    template <class Solid>
    Solid& AddSolid(Site& site, int32_t series, double value, Vector3f position) const {
        Solid& solid = site.scene.Add<Solid>();
        Coat(solid, series, site.finish);
        solid.position = position;
        if (site.labelFormat) solid.label = site.labelFormat->Format(value);
        return solid;
    }

    // One that reaches from `position` as far as the value; null when the scene is full. In the intro, all grow at
    // one speed.
    template <class Solid>
    Solid* pAddBar(Site& site, int32_t series, double value, Vector3f position) const {
        if (site.scene.IsFull()) return nullptr;
        Solid& bar = AddSolid<Solid>(site, series, value, position);
        bar.width = site.space.X(kBarWidth);
        const float reach = site.space.Height(value);
        const float grown =
            site.finish.growth == 1 ? reach : std::copysign(std::min(std::abs(reach), site.finish.growth), reach);
        bar.vSetHeight(grown);
        return &bar;
    }
};

}  // namespace qelmar
