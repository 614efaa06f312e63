/*
 * Draws one series as a pie of sectors. Each build cuts the visible values into slices with an
 * angle, a signed share and an outward shift; the outline and the sectors are both made from these
 * slices, so they agree on where everything lies. Slice angles count from the chart's start angle,
 * and a half turn is added where they become positions. The constructor and the camera rig set the
 * view apart from this.
 */
#include "render3d/direct3d/charts/pie_graph.h"

#include "model/number_format.h"
#include "presentation/chart_frame.h"
#include "render3d/direct3d/scene/solids.h"

namespace qelmar {
namespace {

constexpr float kRadius = 0.5f;
constexpr float kThickness = 0.1f;
constexpr int kRimSamples = 200;
constexpr float kLightHeight = 1.76f;

struct Slice {
    int32_t category;
    double value;
    double share;  // of the sum of all magnitudes; it has the value's sign
    float start;
    float sweep;
    float explode;
};

// Walks the categories twice, as no sweep is known before the sum of the magnitudes is. Values 3
// and -1 sum to 4: they get three quarters and one quarter of the turn, with shares of 0.75 and
// -0.25.
std::vector<Slice> CutSlices(const CGraph& graph) {
    // Only the categories where the pie's series has a value have a slice: the walk passes over the others at once.
    constexpr int32_t kSliced[] = {1};
    CCategoryIterator categories(graph, graph.nGetFirstVisibleCategory(), graph.nGetLastVisibleCategory());
    double sum = 0;
    for (; categories.bIsValid(); categories.vNextWithValue(kSliced)) sum += std::abs(categories.Value(1).value_or(0));
    // No values, only zeros or a NaN sum end here, so the divisions below have a positive divisor.
    if (!(sum > 0)) return {};

    std::vector<Slice> slices;
    float start = ToScene(graph.dGetStartAngle());
    categories.vRestart(Direction::Forward);
    for (; categories.bIsValid(); categories.vNextWithValue(kSliced)) {
        const CCategoryIterator& at = categories;
        const auto value = at.Value(1);
        if (!value) continue;
        const float sweep = ToScene(std::abs(*value) / sum) * kWholeTurn;
        const float explode = ToScene(graph.nGetSeriesWidthPercent(at.Category()) / 100.0) * kRadius;
        slices.push_back({at.Category(), *value, *value / sum, start, sweep, explode});
        start += sweep;
        // Each slice takes one drawable of the scene. The sum still counts the values past this
        // cap, so the slices kept have their true shares.
        if (slices.size() == Scene::kMaxDrawables) break;
    }
    return slices;
}

// Points all around both rims, each slice's own pushed out with it along its middle, however thin the slice.
std::vector<Vector3f> RimOf(std::span<const Slice> slices) {
    constexpr float kStep = kWholeTurn / kRimSamples;
    std::vector<Vector3f> rim;
    for (const Slice& slice : slices) {
        const Vector3f centre = kSceneCentre + Radial(slice.start + slice.sweep / 2 + kHalfTurn) * slice.explode;
        const auto add = [&](float angle) {
            const Vector3f bottom = centre + Radial(angle + kHalfTurn) * kRadius;
            rim.push_back(bottom);
            rim.push_back(bottom + Vector3f{0, kThickness, 0});
        };
        for (float along = 0; along < slice.sweep; along += kStep) add(slice.start + along);
        // The steps need not land on the end angle, so it is added by itself; a slice thinner than
        // one step still gives both its edges.
        add(slice.start + slice.sweep);
    }
    return rim;
}

class SectorLabels {
public:
    explicit SectorLabels(const CGraph& graph)
        : graph_(graph), values_(graph, TextKind::ValueMask), percents_(graph, TextKind::PercentMask) {}

    std::wstring Of(const Slice& slice) const {
        std::wstring text;
        const auto add = [&](LabelPart part, const std::wstring& line) {
            if (line.empty() || !graph_.nGetSeriesLabelOption(kAnySeries, part)) return;
            text += text.empty() ? line : L"\r\n" + line;
        };
        add(LabelPart::Category, graph_.pszGetCategoryLabel(slice.category));
        add(LabelPart::Value, values_.Format(slice.value));
        add(LabelPart::Percentage, percents_.Format(slice.share * 100));
        return text;
    }

private:
    const CGraph& graph_;
    CNumberFormat values_;
    CNumberFormat percents_;
};

}  // namespace

C3DPieGraph::C3DPieGraph() {
    stored.view.elevation = -kHalfTurn / 3;
    stored.view.lightY = kLightHeight;
}

// A pie must stay round, and is seen from above.
CameraRig C3DPieGraph::Rig() {
    CameraRig rig = CD3DGraph::Rig();
    // An empty drawing keeps the base rig's aspect, as its height is the divisor and may be 0.
    if (const Rect drawing = GetDrawingRect(*this); !drawing.IsEmpty()) {
        rig.aspect = ToScene(1.0 * drawing.Width() / drawing.Height());
    }
    rig.staysLevel = false;
    return rig;
}

Scene C3DPieGraph::BuildScene(const SceneFinish& finish) {
    const std::vector<Slice> slices = CutSlices(*this);
    const SectorLabels labels(*this);
    // In the intro it opens like a fan.
    const float limit = finish.growth == 1 ? std::numeric_limits<float>::max() : finish.growth * kWholeTurn;

    Scene scene{.outline = RimOf(slices)};
    for (const Slice& slice : slices) {
        // Starts never decrease, so the later slices are beyond the limit too; stopping here also
        // keeps the sweep below from turning negative.
        if (slice.start > limit) break;
        auto& sector = scene.Add<CD3DPieSector>();
        Coat(sector, slice.category, finish);
        // The corner of the square around the pie before any shift, which goes separately into
        // explode.
        sector.position = kSceneCentre - Vector3f{kRadius, 0, kRadius};
        sector.width = 2 * kRadius;
        sector.height = kThickness;
        sector.start = slice.start + kHalfTurn;
        sector.sweep = std::min(slice.sweep, limit - slice.start);
        sector.explode = slice.explode;
        sector.label = labels.Of(slice);
    }
    return scene;
}

}  // namespace qelmar
